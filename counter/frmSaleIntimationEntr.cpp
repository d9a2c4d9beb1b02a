// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmSaleIntimationEntr.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "counter/CounterSaleGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Records a sale intimation for a registered vehicle. Leaving the number box runs
// leaveRegistration(), which shows the owner's name and holds the focus until the box is empty or
// names a registered vehicle. save() repeats the registration test, asks before adding to earlier
// intimations and passes the entries to the gateway. The owner label links the two: a change of
// the number empties it, the leave check fills it, and save() stores its text. After a successful
// save the window is emptied for the next vehicle.
frmSaleIntimationEntr::frmSaleIntimationEntr(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSaleIntimationEntr"));
    setWindowTitle(QStringLiteral("                              S  A  L  E       I  N  T  I  M  A"
                                  "  T  I  O  N "));

    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Enter Regn.No.  :"), this),
                             QStringLiteral("Frame1"));
    m_txtRegn = ui::named(new QLineEdit(frame1), QStringLiteral("txtRegn"));
    ui::makeUpperCase(m_txtRegn);
    (new QVBoxLayout(frame1))->addWidget(m_txtRegn);

    auto *frame2 = ui::named(new QGroupBox(this), QStringLiteral("Frame2"));
    m_lblOname = ui::named(new QLabel(frame2), QStringLiteral("lblOname"));
    auto *owner = new QHBoxLayout(frame2);
    owner->addWidget(ui::addCaption(frame2, QStringLiteral("Owner Name :"), QStringLiteral("Label1")));
    owner->addWidget(m_lblOname, 1);

    auto *frame3 = ui::named(new QGroupBox(this), QStringLiteral("Frame3"));
    m_txtSaleTo = ui::named(new QLineEdit(frame3), QStringLiteral("txtSaleTo"));
    ui::makeUpperCase(m_txtSaleTo);
    m_DTPicker1 = ui::named(new ui::DatePicker(frame3), QStringLiteral("DTPicker1"));
    m_DTPicker2 = ui::named(new ui::DatePicker(frame3), QStringLiteral("DTPicker2"));
    // Both pickers get the same display, so the sale and intimation dates read alike.
    for (ui::DatePicker *picker : {m_DTPicker1, m_DTPicker2})
        picker->showMonthName();
    m_cmdSave = ui::addButton(frame3, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_CmdExit = ui::addButton(frame3, QStringLiteral("CmdExit"), QStringLiteral("&Exit"));
    auto *grid = new QGridLayout(frame3);
    grid->addWidget(ui::addCaption(frame3, QStringLiteral("Sale To  :"), QStringLiteral("Label3")), 0, 0);
    grid->addWidget(m_txtSaleTo, 0, 1, 1, 3);
    grid->addWidget(ui::addCaption(frame3, QStringLiteral("Sale Date :"), QStringLiteral("Label12")),
                    1, 0);
    grid->addWidget(m_DTPicker1, 1, 1);
    grid->addWidget(
        ui::addCaption(frame3, QStringLiteral("Intimation Date :"), QStringLiteral("Label11")), 1, 2);
    grid->addWidget(m_DTPicker2, 1, 3);
    grid->addLayout(ui::buttonRow({m_cmdSave, m_CmdExit}), 2, 0, 1, 4);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(frame3);
    ui::chainTabOrder({m_txtRegn, m_txtSaleTo, m_DTPicker1, m_DTPicker2, m_cmdSave, m_CmdExit});

    // The office's keys: Enter moves on (the number box's look-up first), Esc closes without
    // it, and the focused box is light green with its text selected.
    connect(m_txtRegn, &QLineEdit::textChanged, m_lblOname, &QLabel::clear);
    addLeaveCheck(m_txtRegn, [this] { return leaveRegistration(); });
    connect(m_cmdSave, &QPushButton::clicked, this,
            [this] { app::guarded([this] { save(); }, ui::MessageKind::Plain); });
    connect(m_CmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Needs both pickers, so it follows the layout; save() calls it again for the next entry.
    app::guarded([this] { resetDates(); });
    m_txtRegn->setFocus();
}

void frmSaleIntimationEntr::resetDates()
{
    // Both dates start at the server's today rather than the workstation's.
    app::startAtServerToday({m_DTPicker1, m_DTPicker2});
}

// Returns true to let the focus go and false to keep it in the box. The name is looked up before
// the tests, so the label can be filled even when a message follows. When no name is found the
// label is left alone; it is already empty if the number has just been changed.
bool frmSaleIntimationEntr::leaveRegistration()
{
    const QString typed = app::regnNoKeyOf(m_txtRegn->text());
    CounterSaleGateway gateway(db::cnnMain());
    if (const auto name = gateway.ownerName(typed))
        m_lblOname->setText(*name);
    // Only an empty box passes; blanks are a number too short.
    if (m_txtRegn->text().isEmpty())
        return true;
    // The length is taken from the key without its outer blanks: nine characters are refused here,
    // ten go on to the registration test.
    if (typed.trimmed().size() < 10) {
        ui::Messages::information(QStringLiteral("Enter Correct Regn. No.   "),
                                  QStringLiteral("Wrong Entry"));
        return false;
    }
    // Reached by numbers that are long enough, so a short entry gets the message about its form
    // and not this one.
    if (!gateway.isRegistered(typed)) {
        ui::Messages::information(
            QStringLiteral("The Registration Number is not available in DORUM"));
        return false;
    }
    return true;
}

void frmSaleIntimationEntr::save()
{
    // The same key is used for the test, the count and the stored record, so all three speak of
    // one vehicle.
    const QString typed = app::regnNoKeyOf(m_txtRegn->text());
    // Blanks count as a number, one not registered.
    if (m_txtRegn->text().isEmpty()) {
        // The leave check lets an empty box pass so that the user can move on; a record needs a
        // number, so here it is refused.
        ui::Messages::information(QStringLiteral("Enter Regn No."), windowTitle());
        m_txtRegn->setFocus();
        return;
    }
    CounterSaleGateway gateway(db::cnnMain());
    // Asked again because save() does not depend on the leave check having run. The length has no
    // test of its own here: a number must simply be registered.
    if (!gateway.isRegistered(typed)) {
        ui::Messages::information(
            QStringLiteral("The Registration Number is not available in DORUM"));
        m_txtRegn->setFocus();
        return;
    }
    // The question appears only when the count is above 0, since the right side is not evaluated
    // otherwise. Answering no returns to the number box with all entries kept; answering yes goes
    // on to record().
    if (gateway.intimationCount(typed) > 0
        && !ui::Messages::show(ui::MessageKind::YesNo,
                               QStringLiteral("Sale Intimation already recorded for this Vehicle. "
                                              "Want to record Further"))) {
        m_txtRegn->setFocus();
        return;
    }
    CounterSaleGateway::Intimation i;
    i.regnNo = typed;
    // The name is taken from the label, not read again, so the record holds what the user saw, or
    // an empty name if none was found.
    i.ownerName = m_lblOname->text();
    i.buyer = m_txtSaleTo->text();
    i.saleDate = m_DTPicker1->date();
    i.intimationDate = m_DTPicker2->date();
    i.user = app::globals().strCurrentUser;
    // If this throws, guarded ends the save here: no success message appears and the entries stay
    // for another try.
    gateway.record(i);
    ui::Messages::information(QStringLiteral("Sale Intimation created successfully."),
                              ui::kMainWindowTitle);
    // Clearing the number also empties the owner label through its textChanged connection. The
    // dates go back to today as well, so nothing of this sale carries over to the next.
    m_txtRegn->clear();
    m_lblOname->clear();
    m_txtSaleTo->clear();
    resetDates();
    m_txtRegn->setFocus();
}

} // namespace qeb::counter
