// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxModify.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/ReceiptBox.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/TaxArrearModifyGateway.h"
#include "desks/tax/TaxRegistrationFrame.h"
#include "desks/tax/frmTaxHistory.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {

using ModRefusal = TaxArrearModifyGateway::Refusal;

} // namespace

// Corrects the tax case of a vehicle before it is paid. Leaving the registration box runs
// lookUp(), which loads the case into the boxes and remembers its identifying values in m_shown.
// save() gathers the edited values into a Correction, adds m_shown if the number still matches,
// and lets the gateway accept or refuse; the refusal picks the box that gets the focus.
// clearWindow() drops the remembered case together with the entries. The history link opens a
// separate window on the same number.
frmTaxModify::frmTaxModify(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxModify"));
    setWindowTitle(QStringLiteral("Modify Tax Data :"));
    // Enter moves on and Esc closes; a focused box is neither coloured nor selected.
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(registrationFrame(this, QStringLiteral("txtRegNo"), &m_txtRegNo));
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->addWidget(ui::addCaption(panel, QStringLiteral("Vehicle Code :")), 0, 0);
    m_combo1 = ui::named(new QComboBox(panel), QStringLiteral("Combo1"));
    // Not editable, so a code can be picked from the loaded list but not typed; save() relies on
    // the index being -1 when none is picked.
    m_combo1->setEditable(false);
    grid->addWidget(m_combo1, 0, 1);
    grid->addWidget(ui::addCaption(panel, QStringLiteral("Tax To :")), 1, 0);
    m_txtto = ui::named(new ui::MaskedDateBox(panel), QStringLiteral("txtto"));
    grid->addWidget(m_txtto, 1, 1);
    m_txtrecno = ui::addRowBox(grid, 2, QStringLiteral("txtrecno"), QStringLiteral("Receipt No :"));
    app::makeReceiptBox(m_txtrecno);
    grid->addWidget(ui::addCaption(panel, QStringLiteral("Receipt Date :")), 3, 0);
    m_txtrecdate = ui::named(new ui::MaskedDateBox(panel), QStringLiteral("txtrecdate"));
    grid->addWidget(m_txtrecdate, 3, 1);
    m_txtAmount = ui::addRowBox(grid, 4, QStringLiteral("txtAmount"), QStringLiteral("Amount :"));
    ui::makeAmountBox(m_txtAmount);
    // No longer than the amount the table can hold.
    app::guarded(
        [this] { m_txtAmount->setMaxLength(TaxArrearModifyGateway(db::cnnMain()).amountLength()); },
        ui::MessageKind::Information);
    layout->addWidget(panel);

    m_label6 = ui::named(new QLabel(QStringLiteral("Tax History"), this),
                         QStringLiteral("Label6"));
    QFont linkFont = m_label6->font();
    // The link is drawn 1.3 times the label's own size, so a 10 point font becomes 13 points and
    // the proportion holds under other font settings.
    linkFont.setPointSizeF(linkFont.pointSizeF() * 1.3);
    linkFont.setUnderline(true);
    linkFont.setItalic(true);
    m_label6->setFont(linkFont);
    m_label6->setStyleSheet(QStringLiteral("color: #FFFF80;"));
    m_label6->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal of its own, so the click is attached through a helper.
    ui::onClick(m_label6, [this] { app::guarded([this] { showHistory(); }); });
    layout->addWidget(m_label6, 0, Qt::AlignRight);

    m_cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Save"));
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addWidget(ui::buttonFrame(this, {m_cmdReprint, m_cmdCancel, m_cmdExit}));
    ui::chainTabOrder({m_txtRegNo, m_combo1, m_txtto, m_txtrecno, m_txtAmount, m_cmdReprint,
                       m_cmdCancel, m_cmdExit, m_txtrecdate});

    // lookUp() both loads the case and decides, by its return value, whether the focus may move on
    // to the other boxes.
    addLeaveCheck(m_txtRegNo, [this] { return lookUp(); });
    ui::addDateCheck(this, m_txtto);
    ui::addDateCheck(this, m_txtrecdate);
    connect(m_cmdReprint, &QPushButton::clicked, this, [this] {
        app::guarded([this] { save(); }, ui::MessageKind::Information);
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        app::guarded(
            [this] {
                clearWindow();
                m_txtRegNo->setFocus();
            },
            ui::MessageKind::Critical, ui::kMainWindowTitle);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([this] { fillVehicleCodes(); }, ui::MessageKind::Information);
    m_txtRegNo->setFocus();
}

// Trimmed text for the empty test and the history window. Database calls here use
// app::regnNoKeyOf() on the box text instead.
QString frmTaxModify::registrationNo() const
{
    return m_txtRegNo->text().trimmed();
}

// The window is a local object, so it must run through exec(), which returns once it is closed;
// show() would return at once and destroy it.
void frmTaxModify::showHistory()
{
    frmTaxHistory history(this);
    history.setRegistrationNo(registrationNo());
    history.exec();
}

// Replaces the whole list, so it can be called repeatedly without doubling entries. A combo box
// selects its first item when filled from empty, hence the final -1: otherwise a code nobody chose
// would be saved.
void frmTaxModify::fillVehicleCodes()
{
    m_combo1->clear();
    m_combo1->addItems(TaxArrearModifyGateway(db::cnnMain()).vehicleCodes());
    m_combo1->setCurrentIndex(-1);
}

// Besides the entries it forgets m_shown, so a later save cannot carry the key of the case just
// finished. It does not move the focus, which is why the Clear button does that itself.
void frmTaxModify::clearWindow()
{
    m_txtto->clear();
    m_txtrecdate->clear();
    app::clearControls(this);
    fillVehicleCodes();
    m_shown.reset();
}

// Returns true if the registration box may be left: when it is blank, or when an unpaid case was
// found and loaded. passed starts false and is set after loading, so an unknown vehicle, a paid
// case or a search that breaks off holds the focus in the box.
bool frmTaxModify::lookUp()
{
    if (registrationNo().isEmpty())
        return true;
    // Forgotten before the search, so none of the failing paths below leaves the key of an earlier
    // case behind.
    m_shown.reset();
    bool passed = false;
    app::guarded(
        [this, &passed] {
            // Of several cases of the vehicle, the one the desk would collect.
            const std::optional<TaxArrearCase> found =
                TaxArrearCaseGateway(db::cnnMain())
                    .find(app::regnNoKeyOf(m_txtRegNo->text()),
                          TaxArrearCaseGateway::Order::UnpaidFirst);
            TaxArrearModifyGateway corrections(db::cnnMain());
            if (!found) {
                ui::Messages::information(corrections.message(ModRefusal::NoRecord));
                m_txtRegNo->setFocus();
                return;
            }
            // A paid case is turned away before any box is filled, so its figures do not appear as
            // if they could be edited.
            if (found->paid) {
                ui::Messages::information(corrections.message(ModRefusal::AlreadyPaid));
                m_txtRegNo->setFocus();
                return;
            }
            // Nothing of an earlier vehicle may stay behind to be saved onto this one.
            for (QLineEdit *box : {m_txtrecno, m_txtAmount, static_cast<QLineEdit *>(m_txtto),
                                   static_cast<QLineEdit *>(m_txtrecdate)})
                box->clear();
            m_combo1->setCurrentIndex(-1);
            m_txtrecno->setText(found->receiptNo);
            m_txtrecdate->setDate(found->receiptDate);
            m_txtAmount->setText(TaxArrearCase::amountText(found->amount));
            m_txtto->setDate(found->taxTo);
            // Keeps the values as they were found. The boxes may be edited afterwards, for
            // instance to a new tax end date, and would then no longer tell which case was loaded.
            m_shown = TaxArrearDeskGateway::CaseKey{found->regNo, found->taxFrom, found->taxTo,
                                                    found->vehCd};
            // Set before the code is looked up in the list: a case with an unlisted code counts as
            // loaded, and the user may go on and pick another code.
            passed = true;
            const int code = m_combo1->findText(found->vehCd);
            // findText() gives -1 when nothing matches. The combo box then stays without a choice,
            // and the message names the code that was stored.
            if (code < 0) {
                ui::Messages::information(
                    QStringLiteral("The vehicle code \"%1\" of this case is not among the"
                                   " vehicle codes.")
                        .arg(found->vehCd));
                return;
            }
            m_combo1->setCurrentIndex(code);
        },
        ui::MessageKind::Information);
    return passed;
}

// Collects the window's values and leaves the decision to the gateway. The steps are: both dates
// must pass, the Correction is filled, the gateway answers, its message is shown, and the focus
// follows the answer.
void frmTaxModify::save()
{
    // Both dates are tested again here, in this order; the first that fails takes the focus and
    // nothing is sent to the gateway.
    for (ui::MaskedDateBox *box : {m_txtto, m_txtrecdate}) {
        if (!ui::dateMayBeLeft(box)) {
            box->setFocus();
            return;
        }
    }
    TaxArrearModifyGateway::Correction c;
    c.regNo = app::regnNoKeyOf(m_txtRegNo->text());
    // No choice is sent as an empty code, never as the text of some default entry.
    c.vehCd = m_combo1->currentIndex() < 0 ? QString() : m_combo1->currentText();
    // The flag records whether the box holds anything, so the gateway can tell an empty box from
    // one whose content gives no valid date. The receipt date below is handled the same way.
    c.taxToTyped = !m_txtto->isEmpty();
    c.taxTo = m_txtto->date();
    c.receiptNo = m_txtrecno->text();
    c.receiptDateTyped = !m_txtrecdate->isEmpty();
    c.receiptDate = m_txtrecdate->date();
    c.amount = m_txtAmount->text();
    c.user = app::globals().strCurrentUser;
    c.workstationDay = app::workstationToday();
    // The remembered case goes along only if the number is still its own. If one vehicle was
    // looked up and another number stands in the box now, the key is left out. Both sides are
    // trimmed, so padding blanks do not count as a difference.
    if (m_shown && m_shown->regNo.trimmed() == c.regNo.trimmed())
        c.shown = m_shown;

    TaxArrearModifyGateway corrections(db::cnnMain());
    const ModRefusal refused = corrections.save(c);
    // Shown for every answer, None included, so the success text also comes from the gateway. It
    // precedes the switch, so the user reads it before the window is cleared or the focus moves.
    ui::Messages::information(corrections.message(refused));
    // There is no default branch, so a compiler that checks enum switches can point out a refusal
    // added later without a focus target.
    switch (refused) {
    case ModRefusal::None:
        clearWindow();
        return;
    case ModRefusal::NoRegNo:
    case ModRefusal::NoRecord:
    case ModRefusal::AlreadyPaid:
        m_txtRegNo->setFocus();
        return;
    case ModRefusal::NoVehicleCode:
        m_combo1->setFocus();
        return;
    case ModRefusal::NoTaxTo:
        m_txtto->setFocus();
        return;
    // Three different receipt refusals lead to the receipt number box, including the one for an
    // incomplete receipt, whichever part is lacking.
    case ModRefusal::ReceiptIncomplete:
    case ModRefusal::BookStillGives:
    case ModRefusal::ReceiptNotPlain:
        m_txtrecno->setFocus();
        return;
    case ModRefusal::BadAmount:
        m_txtAmount->setFocus();
        return;
    }
}

} // namespace qeb::tax
