// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmRCedit.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Corrects the card data queued under one Govt. receipt number. Leaving the number box runs
// lookup(), which fills the boxes from the gateway, keeps the whole result in m_values and locks
// the number. update() then lays the edited texts over that result and sends it back under the
// same number. clearAll() drops the result and unlocks the number for the next card. m_lookedUp
// ties the steps together: without a finished lookup, update() writes nothing.
frmRCedit::frmRCedit(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCedit"));
    setWindowTitle(QStringLiteral("RC-Info Updation :"));
    setDescribedSize(8415, 6375);

    auto *frame12 = ui::named(new QGroupBox(QStringLiteral("Enter The Govt. Receipt No.:"), this),
                              QStringLiteral("frame12"));
    m_txtAppno = ui::named(new QLineEdit(frame12), QStringLiteral("txtAppno"));
    m_txtAppno->setMaxLength(9);
    (new QVBoxLayout(frame12))->addWidget(m_txtAppno);

    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame1);
    const QList<RcRefreshBox> &boxes = RcCardRefreshGateway::boxes();
    // row is the position in the gateway's list, not the grid row. Column and grid row are both
    // worked out from it, so reordering that list moves boxes here.
    int row = 0;
    for (const RcRefreshBox &box : boxes) {
        const QString name = QString::fromLatin1(box.name);
        // Twelve boxes on the left, the rest on the right; A/C, audio and video share a row.
        const bool right = row >= 12;
        // The right half starts again at the top: position 14 lands in grid row 2, column 2.
        int gridRow = right ? row - 12 : row;
        int column = right ? 2 : 0;
        if (name == QLatin1String("txtAudio") || name == QLatin1String("txtVedio")) {
            gridRow = 6;
            column = name == QLatin1String("txtAudio") ? 4 : 6;
        } else if (right && row > 20) {
            // Audio and video take positions in the list but no grid row of their own, so the
            // boxes after them move up by two: position 21 gives 21 - 12 - 2 = 7, just below the
            // shared row 6.
            gridRow -= 2;
        }
        QLineEdit *edit = ui::addRowBox(grid, gridRow, name, QString::fromLatin1(box.caption), true,
                                        column);
        if (box.upperCase)
            ui::makeUpperCase(edit);
        // Maker, class, financier and colour names run to 25 capitals; A/C, audio
        // and video hold one letter.
        const bool flag = name == QLatin1String("txtAc") || name == QLatin1String("txtAudio")
                          || name == QLatin1String("txtVedio");
        if (flag)
            edit->setAlignment(Qt::AlignCenter);
        else
            ui::fitCapitals(edit, 25);
        // The box name is the key by which lookup(), update() and the tab order below find the box
        // again.
        m_boxes.insert(name, edit);
        ++row;
    }
    // This box stays hidden and only carries the garage text: lookup() puts it in and update()
    // reads it out again with the visible boxes.
    m_txtGrgAdd = ui::named(new QLineEdit(this), QStringLiteral("txtGrgAdd"));
    m_txtGrgAdd->setReadOnly(true);
    m_txtGrgAdd->hide();
    ui::makeUpperCase(m_txtAppno);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Update"));
    m_cmdSave->setEnabled(false);
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *buttons = ui::buttonRow({m_cmdSave, m_cmdClear, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame12);
    layout->addWidget(frame1);
    QFrame *frame2 = ui::named(ui::separator(this), QStringLiteral("Frame2"));
    layout->addWidget(frame2);
    layout->addLayout(buttons);

    QList<QWidget *> order{m_txtAppno};
    for (const char *name : {"txtName", "txtFathername", "txtPadd1", "txtPadd2", "txtCity",
                             "txtPin", "txtRegNo", "txtChesNo", "txtEngno", "txtVhClass",
                             "txtMaker", "txtModel", "txtLnDtWt", "txtDtofReg", "txtRegVlUpto",
                             "txtCc", "txtSetCap", "txtUnLdtWt"})
        order << m_boxes.value(QString::fromLatin1(name));
    order << m_cmdSave << m_cmdClear << m_cmdExit;
    // These boxes follow the buttons in the chain, so Tab goes from Exit on to txtAc and not back
    // to the number.
    for (const char *name : {"txtAc", "txtAudio", "txtVedio", "txtFncr", "txtclour", "txtFuel",
                             "txtyrofmfc", "txtRemark"})
        order << m_boxes.value(QString::fromLatin1(name));
    order << m_txtGrgAdd;
    ui::chainTabOrder(order);

    addLeaveCheck(m_txtAppno, [this] { return lookup(); });
    // Exit closes, and Clear starts afresh, from any state: a refused number, whose look-up
    // keeps the focus in its box, must not hold them back.
    setSkipsLeaveChecks(m_cmdExit);
    setSkipsLeaveChecks(m_cmdClear);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmRCedit::update);
    connect(m_cmdClear, &QPushButton::clicked, this, [this] {
        // Clearing comes first because it enables the number box again, and a disabled widget
        // cannot take the focus.
        clearAll();
        m_txtAppno->setFocus();
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtAppno->setFocus();
}

void frmRCedit::clearAll()
{
    app::clearControls(this);
    // The result and its flag go together, so update() cannot write one card's data under the next
    // number typed.
    m_values = RcRefreshValues();
    m_lookedUp = false;
    m_txtAppno->setEnabled(true);
}

// The return value says whether the focus may leave the number box. A blank number, a failed call
// and a found vehicle let it go; an unknown receipt or vehicle holds it there.
bool frmRCedit::lookup()
{
    // Emptied before the query, so the financier lines of an earlier card are gone even when this
    // look-up fails or finds nothing.
    m_values.financierLines = {QString(), QString(), QString()};
    RcRefreshValues found;
    auto lookedUp = RcCardRefreshGateway::Lookup::Blank;
    if (!app::guarded([&] {
            lookedUp = RcCardRefreshGateway(db::cnnMain()).lookup(m_txtAppno->text(), &found);
        }))
        return true;
    switch (lookedUp) {
    case RcCardRefreshGateway::Lookup::Blank:
        return true;
    case RcCardRefreshGateway::Lookup::NoReceipt:
        ui::Messages::information(
            QStringLiteral("There is No Such Record Regarding This Aplication No.!!!"));
        return false;
    case RcCardRefreshGateway::Lookup::NoVehicle:
        ui::Messages::information(QStringLiteral("There Is No Such Application Number"));
        return false;
    case RcCardRefreshGateway::Lookup::Found:
        break;
    }
    // Every box is set, and a name without an entry in the result gives an empty text, so nothing
    // of an earlier card stays on screen.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(found.boxes.value(it.key()));
    m_txtGrgAdd->setText(found.garage);
    m_values = found;
    m_lookedUp = true;
    // The number is locked while its data is shown, since update() reads it from this box again to
    // choose what to write.
    m_txtAppno->setEnabled(false);
    m_cmdSave->setEnabled(true);
    return true;
}

void frmRCedit::update()
{
    // Starting from the looked-up values keeps the parts that have no box here, such as the
    // financier lines; the loop then replaces just the texts the user can see.
    RcRefreshValues shown = m_values;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        shown.boxes.insert(it.key(), it.value()->text());
    shown.garage = m_txtGrgAdd->text();
    // Only what a finished lookup showed may be written over the queued row.
    bool updated = false;
    if (!app::guarded([&] {
            // Without a finished lookup the gateway is not called at all, and updated stays false,
            // so the user gets the same message as for a number the gateway does not find.
            updated = m_lookedUp
                && RcCardRefreshGateway(db::cnnMain()).update(m_txtAppno->text(), shown);
        }))
        return;
    if (!updated) {
        ui::Messages::information(
            QStringLiteral("There Is No Such Application Number For Printing"));
        clearAll();
        m_txtAppno->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("The Record Has Been Updated"));
    clearAll();
    m_cmdSave->setEnabled(false);
    m_txtAppno->setFocus();
}

} // namespace qeb::rccard
