// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/PictureStoreWindow.h"

#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "counter/CounterPictureGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileChoice.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace qeb::counter {

// Lets the operator choose a picture file, store it under an id and show a stored picture by its
// id. browse() remembers the path that save() later hands to the gateway, while get() works from
// the database alone. The chosen and the stored picture each have a label in one stack, and
// showStored() picks the visible one. Saving and viewing read different id boxes: txtId1 is for
// saving, txtId for viewing.
PictureStoreWindow::PictureStoreWindow(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Picture Upload And Download"));

    auto *frame = ui::named(
        new QGroupBox(QStringLiteral("Select Picture To Upload . Enter Id To See Uploaded  Picture"),
                      this),
        QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtId = ui::addRowBox(grid, 0, QStringLiteral("txtId"),
                            QStringLiteral("Enter Id To View Picture :"), false, 0,
                            QStringLiteral("Label1"));
    m_txtId1 = ui::addRowBox(grid, 1, QStringLiteral("txtId1"), QStringLiteral("Enter Id :"), false,
                             0, QStringLiteral("Label2"));
    m_cmdBrowse = ui::addButton(frame, QStringLiteral("cmdBrowse"), QStringLiteral("Browse Picture"));
    m_cmdSave = ui::addButton(frame, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    m_cmdGet = ui::addButton(frame, QStringLiteral("cmdGet"), QStringLiteral("Show Picture"));
    grid->addLayout(ui::buttonRow({m_cmdBrowse, m_cmdSave, m_cmdGet}), 2, 0, 1, 2);

    // The two pictures take the same place; one of them shows at a time.
    m_imgPhoto = ui::named(new QLabel(frame), QStringLiteral("imgPhoto"));
    m_Image1 = ui::named(new QLabel(frame), QStringLiteral("Image1"));
    m_pictures = new QStackedLayout;
    // The pictures are centred and not scaled; 320 by 240 is only the least room they get.
    for (QLabel *image : {m_imgPhoto, m_Image1}) {
        image->setMinimumSize(320, 240);
        image->setAlignment(Qt::AlignCenter);
        image->setScaledContents(false);
        m_pictures->addWidget(image);
    }
    grid->addLayout(m_pictures, 3, 0, 1, 2);
    (new QVBoxLayout(this))->addWidget(frame);

    app::handleNamedKeysWithOfficeLook(*this);
    // Both labels must be in the stack by now, since showStored() can only switch to a page that
    // was added.
    showStored(false);
    connect(m_cmdBrowse, &QPushButton::clicked, this, [this] { browse(); });
    // save() is guarded here as a whole, so its failures reach the operator; browse() and get()
    // guard their own work quietly inside.
    connect(m_cmdSave, &QPushButton::clicked, this,
            [this] { app::guarded([this] { save(); }, ui::MessageKind::Plain); });
    connect(m_cmdGet, &QPushButton::clicked, this, [this] { get(); });
}

void PictureStoreWindow::showStored(bool stored)
{
    m_pictures->setCurrentWidget(stored ? m_Image1 : m_imgPhoto);
}

void PictureStoreWindow::browse()
{
    showStored(false);
    m_imgPhoto->clear();
    // A failure (a file that is no picture) ends the choice without a word to the operator.
    app::guardedQuietly(
        [this] {
            const QString path = ui::chooseFileToOpen(this, QString(), QString());
            // A cancelled dialog gives an empty path and ends the choice here.
            if (path.isEmpty())
                return;
            // save() uses this path and not the pixmap on show.
            m_chosenFile = path;
            m_imgPhoto->setPixmap(QPixmap(path));
        },
        "Showing the chosen picture");
}

void PictureStoreWindow::save()
{
    if (m_txtId1->text().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter Id"));
        return;
    }
    // The id is a 16-bit number, so 32767 is the highest it can hold.
    const qint16 id = CounterPictureGateway::idOf(m_txtId1->text());
    qint64 length = 0;
    {
        // The inner block ends the busy cursor before a message box waits for the operator.
        ui::BusyCursor busy;
        length = CounterPictureGateway(db::cnnMain()).save(id, m_chosenFile);
    }
    // A length of zero is the gateway's sign that there was nothing to store; it is an ordinary
    // result here and not an exception.
    if (length == 0) {
        ui::Messages::plain(m_chosenFile + QStringLiteral(" empty or not found."));
        return;
    }
    ui::Messages::plain(QStringLiteral("saved"));
}

void PictureStoreWindow::get()
{
    // Switching and clearing come before every check, so an earlier picture can't stay on show
    // beside an id that is empty or not found.
    showStored(true);
    m_Image1->clear();
    if (m_txtId->text().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter Id To View Picture"));
        return;
    }
    // A failure leaves the picture area empty without a word to the operator.
    app::guardedQuietly(
        [this] {
            const qint16 id = CounterPictureGateway::idOf(m_txtId->text());
            CounterPictureGateway pictures(db::cnnMain());
            // No row for the id gives nullopt, and the window then stays empty without a message.
            // Otherwise the length tells read() how much to fetch.
            const std::optional<qint64> length = pictures.storedLength(id);
            if (!length)
                return;
            // Busy from the row found until the picture shows.
            ui::BusyCursor busy;
            // loadFromData() returns false for bytes that are no picture, and the label then stays
            // empty.
            QPixmap pixmap;
            // Loaded from memory: the program's folder need not be writable.
            if (pixmap.loadFromData(pictures.read(id, *length)))
                m_Image1->setPixmap(pixmap);
        },
        "Showing the stored picture");
}

} // namespace qeb::counter
