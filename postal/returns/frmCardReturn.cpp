// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/returns/frmCardReturn.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/RegnNoKey.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/common/PostalKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace qeb::postal {

namespace {

// Records a posted card that came back. The clerk picks letter type and card kind, then leaves the
// serial and number boxes; each leave check looks up the entry and shows the addressee. A
// computerised letter is matched against the dispatch log by serial and card number, a manual one
// is looked up in the owner or licence data. Two members link the steps: m_regnKey holds the
// padded registration number, and m_detailsFound tells save() that an addressee was found. Typing
// in a number box resets that flag, so a save needs a fresh look-up.
const QString kReasonLeft = QStringLiteral("Addresse Left");
// Like the text above, this is both the option's caption and the reason written to the table, so
// rewording it also changes what later rows hold.
const QString kReasonAway = QStringLiteral("Addresse not Available at the time of delivery");

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption)
{
    return ui::named(new QRadioButton(caption, parent), name);
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption)
{
    return ui::named(new QGroupBox(caption, parent), name);
}

QLineEdit *box(QWidget *parent, const QString &name)
{
    return ui::named(new QLineEdit(parent), name);
}

} // namespace

frmCardReturn::frmCardReturn(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardReturn"));
    setWindowTitle(QStringLiteral("CARD RETURN"));
    useStickerWindowKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *frame4 = frame(this, QStringLiteral("Frame4"), QStringLiteral("Postal Letter Type"));
    auto *row4 = new QHBoxLayout(frame4);
    m_optM = option(frame4, QStringLiteral("OptM"), QStringLiteral("Manual"));
    m_optC = option(frame4, QStringLiteral("OptC"), QStringLiteral("Computerized "));
    row4->addWidget(m_optM);
    row4->addWidget(m_optC);
    layout->addWidget(frame4);

    auto *kinds = new QHBoxLayout;
    m_kinds = addCardKindOptions(this, kinds, QStringLiteral("optRecpt"), QStringLiteral("optdl"));
    layout->addLayout(kinds);

    auto *numbers = new QHBoxLayout;
    m_fSlno = frame(this, QStringLiteral("fSlno"), QStringLiteral("Enter Serial No."));
    m_txtslno = box(m_fSlno, QStringLiteral("txtslno"));
    (new QHBoxLayout(m_fSlno))->addWidget(m_txtslno);
    m_frameRcpt = frame(this, QStringLiteral("frameRcpt"), QStringLiteral("Enter Permit No."));
    m_txtRecptNo = box(m_frameRcpt, QStringLiteral("txtRecptNo"));
    (new QHBoxLayout(m_frameRcpt))->addWidget(m_txtRecptNo);
    m_frameDL = frame(this, QStringLiteral("frameDL"), QStringLiteral("Enter DL No."));
    m_tbDlno = box(m_frameDL, QStringLiteral("tbDlno"));
    (new QHBoxLayout(m_frameDL))->addWidget(m_tbDlno);
    m_frameRegNo = frame(this, QStringLiteral("frameRegNo"), QStringLiteral("Enter Regn. No."));
    m_txtregs = box(m_frameRegNo, QStringLiteral("txtregs"));
    m_txtNo = box(m_frameRegNo, QStringLiteral("txtNo"));
    auto *regRow = new QHBoxLayout(m_frameRegNo);
    regRow->addWidget(m_txtregs);
    regRow->addWidget(m_txtNo);
    numbers->addWidget(m_fSlno);
    for (QGroupBox *f : {m_frameRcpt, m_frameDL, m_frameRegNo})
        numbers->addWidget(f);
    layout->addLayout(numbers);
    // Three of these numbers go straight into SQL comparisons by =, which tell "ab1" from "AB1";
    // upper case makes them agree with numbers stored in capitals.
    for (QLineEdit *b : {m_txtslno, m_tbDlno, m_txtregs, m_txtRecptNo})
        ui::makeUpperCase(b);

    auto *dateRow = new QHBoxLayout;
    m_date = ui::named(new ui::MaskedDateBox(this), QStringLiteral("mskRtdate"));
    dateRow->addWidget(ui::addCaption(this, QStringLiteral("Date of Return:")));
    dateRow->addWidget(m_date);
    layout->addLayout(dateRow);

    auto *frame2 = frame(this, QStringLiteral("Frame2"), QStringLiteral("Reason"));
    auto *reasons = new QVBoxLayout(frame2);
    m_opt1 = option(frame2, QStringLiteral("opt1"), kReasonLeft);
    m_opt2 = option(frame2, QStringLiteral("Opt2"), kReasonAway);
    m_opt4 = option(frame2, QStringLiteral("Opt4"), QStringLiteral("Others"));
    m_tbOther = box(frame2, QStringLiteral("tbOther"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_opt1, m_opt2, m_opt4, m_tbOther})
        reasons->addWidget(w);
    layout->addWidget(frame2);

    auto *frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("Details"));
    auto *grid = new QGridLayout(frame1);
    const char *names[5] = {"tb1", "abAdd1", "tbAdd2", "tbCity", "tbPin"};
    const char *captions[5] = {"Name :", "Address :", "", "City :", "Pin :"};
    // The order here must match the values in showAddress(), which fills the boxes by index: box
    // 4, tbPin, gets the fifth value, the PIN.
    for (int i = 0; i < 5; ++i)
        m_details[i] = ui::addRowBox(grid, i, QString::fromLatin1(names[i]),
                                     QString::fromLatin1(captions[i]), true);
    layout->addWidget(frame1);

    auto *cmdSave = ui::addButton(this, QStringLiteral("cmdSave"),
                                  QStringLiteral("&Save Return Card Details"));
    auto *cmdClear = ui::addButton(this, QStringLiteral("cmdclear"), QStringLiteral("&Clear"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    layout->addLayout(ui::buttonRow({cmdSave, cmdClear, cmdExit}));
    ui::chainTabOrder({m_kinds.rc, m_kinds.permit, m_kinds.dl, m_txtslno, m_txtRecptNo, m_tbDlno,
                       m_txtregs, m_txtNo, m_date, m_opt1, m_opt2, m_opt4, m_tbOther, cmdSave,
                       cmdClear, cmdExit});

    // setChecked() does not emit clicked, so the handlers connected below would not run for these
    // defaults. The boxes that do not belong to them are therefore hidden by hand, which leaves
    // the registration frame on view.
    m_optC->setChecked(true);
    m_kinds.rc->setChecked(true);
    m_opt1->setChecked(true);
    m_tbOther->hide();
    m_frameRcpt->hide();
    m_frameDL->hide();

    // clicked answers to the user alone, not to setChecked(), so code that changes an option does
    // not start these handlers, which also empty the boxes.
    connect(m_kinds.rc, &QRadioButton::clicked, this, [this] { chooseRc(); });
    connect(m_kinds.dl, &QRadioButton::clicked, this, [this] { chooseDl(); });
    connect(m_kinds.permit, &QRadioButton::clicked, this, [this] { choosePermit(); });
    // A manual letter has no serial to match, so its box is merely disabled. Text left in it does
    // no harm, since the serial is read for computerised letters only.
    connect(m_optC, &QRadioButton::clicked, this, [this] { m_fSlno->setEnabled(true); });
    connect(m_optM, &QRadioButton::clicked, this, [this] { m_fSlno->setEnabled(false); });
    connect(m_opt1, &QRadioButton::clicked, m_tbOther, &QWidget::hide);
    connect(m_opt2, &QRadioButton::clicked, m_tbOther, &QWidget::hide);
    connect(m_opt4, &QRadioButton::clicked, this, [this] {
        m_tbOther->show();
        m_tbOther->setFocus();
    });
    // A leave check that returns false holds the focus in its box. The registration number is
    // checked on leaving its second box, when both parts can be there.
    addLeaveCheck(m_txtslno, [this] { return leaveSerial(); });
    addLeaveCheck(m_txtNo, [this] { return leaveRcNumber(); });
    addLeaveCheck(m_txtRecptNo, [this] { return leavePermit(); });
    addLeaveCheck(m_tbDlno, [this] { return leaveLicence(); });
    ui::addDateCheck(this, m_date);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtslno || control == m_tbDlno || control == m_txtNo || control == m_date)
            tabFrom(control);
    });
    // A number or serial typed anew is not the card found before.
    for (QLineEdit *b : {m_txtslno, m_txtRecptNo, m_tbDlno, m_txtregs, m_txtNo})
        connect(b, &QLineEdit::textEdited, this, [this] { showAddress(std::nullopt); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { clear(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // With a hand-made letter the permit box refuses every number it cannot find, the empty
    // one too, and no key closes the window: Exit then leaves it without its look-up (a
    // half-typed date still holds). A computerised letter's mismatch lets the box go.
    connect(m_optM, &QRadioButton::toggled, this,
            [this, cmdExit](bool manual) { setSkipsLeaveCheckOf(m_txtRecptNo, cmdExit, manual); });
    m_kinds.rc->setFocus();
}

// Made anew for each use, so it takes the licence schema current at that moment; it holds no more
// than a connection reference and that name.
PostalCardReturnGateway frmCardReturn::gateway() const
{
    return PostalCardReturnGateway(db::cnnMain(), app::licenceSchema());
}

PostalCardReturnGateway::Kind frmCardReturn::kind() const
{
    if (m_kinds.permit->isChecked())
        return PostalCardReturnGateway::Kind::Permit;
    if (m_kinds.dl->isChecked())
        return PostalCardReturnGateway::Kind::Dl;
    // RC is what remains when neither of the other two is chosen.
    return PostalCardReturnGateway::Kind::Rc;
}

bool frmCardReturn::computerised() const
{
    return m_optC->isChecked();
}

// For RC this is the key that leaveRcNumber() built, not the text of the two boxes, so it stays
// empty until that check has run. Permit and licence numbers are read from their boxes at each
// call, trimmed.
QString frmCardReturn::reference() const
{
    switch (kind()) {
    case PostalCardReturnGateway::Kind::Rc: return m_regnKey;
    case PostalCardReturnGateway::Kind::Permit: return m_txtRecptNo->text().trimmed();
    case PostalCardReturnGateway::Kind::Dl: return m_tbDlno->text().trimmed();
    }
    return {};
}

// Clearing by code does not emit textEdited, so the reset connected to that signal does not run;
// the details, the flag and the registration key are reset here. For the same reason the reason
// box is hidden by hand after opt1 is set. The date is left alone, which choosePermit() relies on.
void frmCardReturn::clearBoxes()
{
    for (QLineEdit *b : {m_txtRecptNo, m_txtregs, m_txtNo, m_tbDlno, m_tbOther, m_txtslno})
        b->clear();
    for (QLineEdit *d : m_details)
        d->clear();
    m_detailsFound = false;
    m_regnKey.clear();
    m_opt1->setChecked(true);
    m_tbOther->hide();
}

void frmCardReturn::clear()
{
    clearBoxes();
    m_date->clear();
}

// Shows the one frame of this kind and empties all boxes, so a number typed for another kind
// cannot be saved under this one. The focus moves to the serial box only for a computerised
// letter, as the box is disabled for a manual one.
void frmCardReturn::chooseRc()
{
    m_frameRegNo->show();
    m_frameRcpt->hide();
    m_frameDL->hide();
    clear();
    if (computerised())
        m_txtslno->setFocus();
}

void frmCardReturn::chooseDl()
{
    // When the licence kind is not allowed, the window goes back to the registration boxes and
    // returns before the licence frame is shown.
    if (!licenceKindAllowed(m_kinds)) {
        m_regnKey.clear();
        chooseRc();
        return;
    }
    m_frameDL->show();
    m_frameRegNo->hide();
    m_frameRcpt->hide();
    clear();
    if (computerised())
        m_txtslno->setFocus();
}

void frmCardReturn::choosePermit()
{
    m_frameRcpt->show();
    m_frameRegNo->hide();
    m_frameDL->hide();
    // The permit choice keeps the date.
    clearBoxes();
    if (computerised())
        m_txtslno->setFocus();
}

bool frmCardReturn::leaveSerial()
{
    // An empty serial may be left, so the clerk can still change the letter type or the kind;
    // save() asks for it later.
    if (m_txtslno->text().isEmpty())
        return true;
    // Starts as true so that a look-up that fails with an error does not lock the clerk in the
    // box. A serial that was looked up and not found does hold the focus.
    bool known = true;
    app::guarded([this, &known] {
        known = gateway().serialExists(m_txtslno->text());
        if (!known)
            ui::Messages::information(QStringLiteral("Serial NO. does not exist."));
    });
    return known;  // an unknown serial keeps the focus in its box
}

// Keeps the five boxes and m_detailsFound in step. Passing nothing empties the boxes and clears
// the flag, which is how an edited number or a mismatch blocks save().
void frmCardReturn::showAddress(const std::optional<PostalCardReturnGateway::Address> &address)
{
    const PostalCardReturnGateway::Address a = address.value_or(PostalCardReturnGateway::Address{});
    const QString values[5] = {a.name, a.add1, a.add2, a.city, a.pin};
    for (int i = 0; i < 5; ++i)
        m_details[i]->setText(values[i]);
    m_detailsFound = address.has_value();
}

void frmCardReturn::showLetterAddress()
{
    // Cleared before anything can fail: if the look-up throws, save() refuses the entry even
    // though older details may still stand in the boxes.
    m_detailsFound = false;
    if (m_txtslno->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Enter Serial No."));
        if (computerised())
            m_txtslno->setFocus();
        return;
    }
    // No letter for this serial and card gives no address, which empties the details without a
    // message.
    showAddress(gateway().letterAddress(m_txtslno->text(), reference()));
}

void frmCardReturn::showOwnerAddress()
{
    // Cleared first for the same reason as in showLetterAddress(): an error during the look-up
    // must not leave an earlier result valid.
    m_detailsFound = false;
    const auto found = gateway().ownerAddress(kind(), reference());
    if (!found) {
        // The permit case alone sets the focus, in keeping with leavePermit(), which holds the
        // clerk in that box when a manual look-up finds nothing.
        switch (kind()) {
        case PostalCardReturnGateway::Kind::Rc:
            ui::Messages::information(QStringLiteral("REGN.NO. does not exist ..."));
            break;
        case PostalCardReturnGateway::Kind::Permit:
            ui::Messages::information(QStringLiteral("PERMIT NO. does not exist ..."));
            m_txtRecptNo->setFocus();
            break;
        case PostalCardReturnGateway::Kind::Dl:
            ui::Messages::information(QStringLiteral("DL NO. does not exist ..."));
            break;
        }
    }
    // Runs for a missing address too and then empties the boxes, so the previous addressee does
    // not stay on view beside the new number.
    showAddress(found);
}

// Returns false on a mismatch alone. True means that a look-up was made, not that it found an
// address; callers that need to know that read m_detailsFound.
bool frmCardReturn::matchThenShow(const QString &mismatch, QWidget *focus)
{
    // The test of the letter type comes first, so a manual letter is not matched against the log
    // at all.
    if (computerised() && !gateway().matches(m_txtslno->text(), reference())) {
        // A card that does not go with the letter is not the one found before.
        showAddress(std::nullopt);
        ui::Messages::information(mismatch);
        focus->setFocus();
        return false;
    }
    if (computerised())
        showLetterAddress();
    else
        showOwnerAddress();
    return true;
}

// Does not hold the focus, whatever happens: the result of matchThenShow() is ignored, and a
// mismatch moves the focus to the first registration box itself.
bool frmCardReturn::leaveRcNumber()
{
    // Any failure of the key, the match or the look-up shows only the window's fixed text.
    app::guardedAs(
        [this] {
            // The key must be set before the match, because matchThenShow() reads it through
            // reference().
            m_regnKey = app::padRegistrationBoxes(m_txtregs, m_txtNo);
            matchThenShow(QStringLiteral("Serial NO. and Registration NO. Mismatch ..."),
                          m_txtregs);
        },
        "Card return: the registration number",
        QStringLiteral(" Just Click To Overcome System Message  !!!"));
    return true;
}

bool frmCardReturn::leavePermit()
{
    // Remains true if the look-up throws, so an error lets the clerk out of the box.
    bool leave = true;
    app::guarded([this, &leave] {
        // A mismatch points to the serial box, so that box gets the focus and this one is let go:
        // with a computerised letter the result is true either way. With a manual letter an
        // unknown permit gives false.
        matchThenShow(QStringLiteral("Serial NO. and Permit NO. Mismatch ..."), m_txtslno);
        // A permit that does not exist puts the focus back into its own box.
        leave = computerised() || m_detailsFound;
    });
    return leave;
}

bool frmCardReturn::leaveLicence()
{
    // Stays true on an error, and also for a manual letter whose licence is not found: the clerk
    // sees the message but may move on, and m_detailsFound stays false.
    bool leave = true;
    app::guarded([this, &leave] {
        // An empty licence box is not matched, since a mismatch would hold the clerk there. It
        // goes on to the letter look-up below and can be left.
        if (computerised() && !m_tbDlno->text().isEmpty()) {
            // A mismatch keeps the focus in the licence box.
            leave = matchThenShow(QStringLiteral("Serial NO. and DL NO. Mismatch."), m_tbDlno);
            return;
        }
        if (computerised())
            showLetterAddress();
        else
            showOwnerAddress();
    });
    return leave;
}

// Checks the entry step by step and stores it at the end. Each refusal returns with the boxes as
// they were, so the clerk can correct one field and try again. An exception from a check, the
// look-up or the save ends in the one critical message below.
void frmCardReturn::save()
{
    try {
        // A manual letter has no serial, so none is asked for.
        if (computerised() && m_txtslno->text().isEmpty()) {
            ui::Messages::information(QStringLiteral("Enter SL No."));
            return;
        }
        if (!ui::requireDate(m_date, QStringLiteral("Enter Valid Date.")))
            return;
        // The first option is the default, so its text applies unless one of the other two is
        // checked. A reason of blanks under Others is trimmed to nothing and refused.
        QString reason = kReasonLeft;
        if (m_opt2->isChecked())
            reason = kReasonAway;
        else if (m_opt4->isChecked()) {
            reason = m_tbOther->text().trimmed();
            if (reason.isEmpty()) {
                ui::Messages::information(QStringLiteral("Reason can not be blank."));
                m_tbOther->setFocus();
                return;
            }
        }
        const QString ref = reference();
        const QDate returned = m_date->date();
        PostalCardReturnGateway g = gateway();
        // Done before the test of the details, so a card already recorded for that day is reported
        // as a duplicate even when no addressee is on view. The gateway repeats this check under
        // its lock, and that one decides.
        if (g.isDuplicate(ref, returned)) {
            ui::Messages::information(
                PostalCardReturnGateway::message(PostalCardReturnGateway::Refusal::Duplicate));
            return;
        }
        // The flag vouches for the number now in the boxes: it is false after an edit, a mismatch,
        // a failed look-up or a clear. Without this test an unknown or empty number could be
        // stored.
        if (!m_detailsFound) {
            ui::Messages::information(QStringLiteral("Invalid Operation."));
            return;
        }
        const PostalCardReturnGateway::Refusal refusal =
            g.save(kind(), ref, reason, app::globals().strCurrentUser, returned);
        // Another workstation may have recorded the same card and day between the check above and
        // the save, so the refusal has to be handled here too.
        if (refusal != PostalCardReturnGateway::Refusal::None) {
            ui::Messages::information(PostalCardReturnGateway::message(refusal));
            return;
        }
        ui::Messages::information(QStringLiteral("Successfully Saved"));
        // Empties the date as well and resets the found flag, so pressing Save again does not
        // store the same return twice.
        clear();
    } catch (const std::exception &e) {
        ui::Messages::critical(app::errorText(QStringLiteral("ERROR : "), e) + QLatin1Char('.'));
    }
}

} // namespace qeb::postal
