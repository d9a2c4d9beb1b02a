// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/ForwardingLetterWindow.h"

#include "app/Guarded.h"
#include "app/ReceiptBox.h"
#include "app/MainStatus.h"
#include "platform/ui/Controls.h"
#include "postal/common/PostalKeys.h"
#include "platform/ui/TextBoxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

// Gives the letter windows a common column, number frame, buttons and closing behaviour. A derived
// constructor calls the add functions in the order the parts should appear, places the buttons
// itself and names the box from which Enter moves on. Clicks come back through the virtual
// printLetter() and allowReprint(), so the base class knows nothing of what is printed.
ForwardingLetterWindow::ForwardingLetterWindow(const QString &name, const QString &title,
                                               OnClose onClose, QWidget *parent)
    : ui::Form(parent)
    , m_onClose(onClose)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(name);
    setWindowTitle(title);
    useLetterWindowKeys(*this);
}

QGroupBox *ForwardingLetterWindow::addNumberFrame(const QString &caption)
{
    auto *frame = ui::named(new QGroupBox(caption, this), QStringLiteral("Frame1"));
    // A layout built on the frame becomes the frame's own layout; addNumberBox() and derived
    // windows cast frame->layout() to QGridLayout and rely on this.
    new QGridLayout(frame);
    m_column->addWidget(frame);
    return frame;
}

// The frame must come from addNumberFrame(), because the cast of its layout is unchecked. The box
// goes into row 0, so a second call on the same frame would use the same row.
QLineEdit *ForwardingLetterWindow::addNumberBox(QGroupBox *frame, const QString &name,
                                                const QString &caption, Number number)
{
    QLineEdit *box = ui::addRowBox(static_cast<QGridLayout *>(frame->layout()), 0, name, caption,
                                   false, 0, QStringLiteral("Label1"));
    if (number == Number::Receipt)
        app::makeReceiptBox(box, app::ReceiptLetters::Capitals);
    else
        ui::makeUpperCase(box);
    return box;
}

ForwardingLetterWindow::Buttons ForwardingLetterWindow::addButtons(const QString &printName,
                                                                   const QString &reprintCaption)
{
    Buttons buttons;
    buttons.print = ui::addButton(this, printName, QStringLiteral("&Print..."));
    buttons.exit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    // The lambda makes a virtual call at the time of the click, so the derived window's override
    // runs although the connection is made in the base class.
    connect(buttons.print, &QPushButton::clicked, this, [this] { printLetter(); });
    connect(buttons.exit, &QPushButton::clicked, this, &QWidget::close);
    if (!reprintCaption.isEmpty()) {
        buttons.reprint = ui::addButton(this, QStringLiteral("cmdReprint"), reprintCaption);
        connect(buttons.reprint, &QPushButton::clicked, this, [this] { allowReprint(); });
    }
    return buttons;
}

void ForwardingLetterWindow::selectTrimmedTextOnFocus()
{
    setFocusSelectsTrimmedText(true);
}

// Compares the control that had Enter pressed with the given box and ignores others. Each call
// adds a connection, so calling it for two boxes lets Enter move on from both.
void ForwardingLetterWindow::moveOnFromOnly(QWidget *box)
{
    connect(this, &ui::Form::enterPressed, this, [this, box](QWidget *control) {
        if (control == box)
            tabFrom(control);
    });
}

void ForwardingLetterWindow::closeEvent(QCloseEvent *event)
{
    // The result of guarded() is ignored on purpose of order: the status text is tried first, and
    // the base handler below runs whether or not that worked.
    if (m_onClose == OnClose::PutsMenuStatusBack)
        app::guarded([] { app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText)); });
    ui::Form::closeEvent(event);
}

} // namespace qeb::postal
