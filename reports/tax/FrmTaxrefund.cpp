// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/FrmTaxrefund.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxRefundGateway.h"
#include "reports/tax/TaxReportKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

// Takes the order for a road-tax refund on one registered vehicle and hands it to
// RoadTaxRefundGateway to be stored. Leaving the number box runs lookUp(), which pads the
// registration, reads the vehicle's latest tax period and owner, and keeps in m_regnKey and
// m_vehicleFound what save() works from. Changing either registration box empties the shown
// results and the typed order through emptyResults(). save() checks in a fixed order (vehicle,
// blank boxes, a real date, the order's details) before the gateway gives its own verdict, and a
// stored order clears the window.
FrmTaxrefund::FrmTaxrefund(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmTaxrefund"));
    setWindowTitle(QStringLiteral("Tax Refund"));
    // Enter moves on from the registration boxes only.
    taxReportKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *regFrame = new QGroupBox(QStringLiteral("Enter Regn.No. ::"), this);
    auto *reg = new QHBoxLayout(regFrame);
    m_txtReg = ui::named(new QLineEdit(regFrame), QStringLiteral("txtReg"));
    ui::makeUpperCase(m_txtReg);
    m_txtNo = ui::named(new QLineEdit(regFrame), QStringLiteral("txtNo"));
    ui::makeDigitsOnly(m_txtNo);
    reg->addWidget(m_txtReg);
    reg->addWidget(m_txtNo);
    layout->addWidget(regFrame);

    auto *statusFrame = new QGroupBox(QStringLiteral("Latest Tax Status ::"), this);
    auto *status = new QGridLayout(statusFrame);
    m_txtFrom = ui::named(new ui::MaskedDateBox(statusFrame), QStringLiteral("txtFrom"));
    m_txtTo = ui::named(new ui::MaskedDateBox(statusFrame), QStringLiteral("txtTo"));
    // Read-only because lookUp() fills both dates and save() copies them back into the order as
    // its tax period; typing here would alter that period.
    for (ui::MaskedDateBox *box : {m_txtFrom, m_txtTo}) {
        box->setReadOnly(true);
        box->setStyleSheet(QStringLiteral("background: #404040; color: white;"));
    }
    status->addWidget(ui::addCaption(statusFrame, QStringLiteral("Tax Paid from :")), 0, 0);
    status->addWidget(m_txtFrom, 0, 1);
    status->addWidget(ui::addCaption(statusFrame, QStringLiteral("Tax Paid To :")), 0, 2);
    status->addWidget(m_txtTo, 0, 3);
    layout->addWidget(statusFrame);

    auto *ownerFrame = new QGroupBox(QStringLiteral("Owner Name ::"), this);
    m_lblOName = ui::addCaption(ownerFrame, QString(), QStringLiteral("lblOName"));
    (new QHBoxLayout(ownerFrame))->addWidget(m_lblOName);
    layout->addWidget(ownerFrame);

    auto *orderFrame = new QGroupBox(QStringLiteral("Enter Correct Data  ::"), this);
    auto *order = new QGridLayout(orderFrame);
    m_txtOrderNo = ui::addRowBox(order, 0, QStringLiteral("txtOrderNo"), QStringLiteral("ORDER NO. :"));
    ui::makeUpperCase(m_txtOrderNo);
    m_txtOrderDt = ui::named(new ui::MaskedDateBox(orderFrame), QStringLiteral("txtOrderDt"));
    order->addWidget(ui::addCaption(orderFrame, QStringLiteral("ORDER DATE :")), 1, 0);
    order->addWidget(m_txtOrderDt, 1, 1);
    order->addWidget(ui::addCaption(orderFrame, QStringLiteral("(dd/mm/yyyy)")), 1, 2);
    m_txtOrderBy = ui::addRowBox(order, 2, QStringLiteral("txtOrderBy"), QStringLiteral("ORDER BY :"));
    ui::makeUpperCase(m_txtOrderBy);
    m_txtAmt = ui::addRowBox(order, 3, QStringLiteral("txtAmt"), QStringLiteral("REFUND AMOUNT :"));
    ui::makeAmountBox(m_txtAmt);
    // An amount no longer than its column stores.
    app::guarded([this] {
        // The limit is read from the database while the window is built, so it follows the column
        // instead of a number kept here.
        m_txtAmt->setMaxLength(RoadTaxRefundGateway(db::cnnMain()).amountLength());
    });
    layout->addWidget(orderFrame);

    auto *cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&SAVE"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&CLEAR"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&EXIT"));
    layout->addWidget(ui::buttonFrame(this, {cmdSave, cmdCancel, cmdExit}));
    ui::chainTabOrder({m_txtReg, m_txtNo, m_txtFrom, m_txtTo, m_txtOrderNo, m_txtOrderDt,
                       m_txtOrderBy, m_txtAmt, cmdSave, cmdCancel, cmdExit});

    enterMovesOnFrom(*this, {m_txtReg, m_txtNo});
    // Either box changes which vehicle is meant, so both are watched: results and a half-typed
    // order must not stay beside another number.
    connect(m_txtReg, &QLineEdit::textChanged, this, [this] { emptyResults(); });
    connect(m_txtNo, &QLineEdit::textChanged, this, [this] { emptyResults(); });
    // Leaving the number box looks the vehicle up (Clear and Exit too).
    addLeaveCheck(m_txtNo, [this] {
        // Starts as false so that a look-up broken off by an error counts like an unknown vehicle,
        // and the focus goes back to the first registration box.
        bool found = false;
        app::guarded([this, &found] { found = lookUp(); });
        if (!found)
            m_txtReg->setFocus();
        return found;
    });
    // Clear and Exit act after the look-up that leaving the box for them runs.
    setClicksActAfterChecks(true);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { clearWindow(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtReg->setFocus();
}

// The padding comes first, so any emptying it sets off is over before the dates and the owner are
// written. m_vehicleFound turns true as the last step, once all three results are shown.
bool FrmTaxrefund::lookUp()
{
    // Rewriting a box empties the shown results through its change handler.
    m_regnKey = app::padRegistrationBoxes(m_txtReg, m_txtNo);
    // A failed look-up leaves no vehicle to save against.
    m_vehicleFound = false;
    const std::optional<RefundVehicle> vehicle =
        RoadTaxRefundGateway(db::cnnMain()).lookUp(m_regnKey);
    if (!vehicle) {
        ui::Messages::information(QStringLiteral("This vehicle does not registered here..."));
        // A box that held text runs emptyResults() as it is cleared, so order details typed for
        // the unknown number go with it.
        m_txtReg->clear();
        m_txtNo->clear();
        return false;
    }
    m_txtFrom->setDate(vehicle->clearFrom);
    m_txtTo->setDate(vehicle->clearTo);
    m_lblOName->setText(vehicle->ownerName);
    m_vehicleFound = true;
    return true;
}

// Tests only for blanks, so that an empty date gets its own message before ui::requireDate judges
// what was typed. These refusals carry a message alone, without the name of a box.
std::optional<app::ReportRefusal> FrmTaxrefund::blankRefusal() const
{
    using app::ReportRefusal;
    if (m_txtOrderNo->text().trimmed().isEmpty())
        return ReportRefusal{QStringLiteral("Enter Order No Please .")};
    if (m_txtOrderDt->isEmpty())
        return ReportRefusal{QStringLiteral("Enter Order Date Please")};
    return std::nullopt;
}

// Must run after ui::requireDate has passed, since it reads the year by its position and compares
// the date. The first failed test decides the message: century, future date, order by, then
// amount.
std::optional<app::ReportRefusal> FrmTaxrefund::orderRefusal() const
{
    using app::ReportRefusal;
    const QString orderDate = QStringLiteral("txtOrderDt");
    // In dd/mm/yyyy the year starts at index 6, so two characters from there are its first half:
    // "15/08/2010" gives "20" and passes, while "15/08/0210" gives "02" and is refused.
    const QString century = m_txtOrderDt->maskedText().mid(6, 2);
    if (century != QLatin1String("19") && century != QLatin1String("20"))
        return ReportRefusal{
            QStringLiteral("Enter Year In This Format Like Example : 1950/2001/2010 ."), orderDate};
    bool later = false;
    // The limit is the database server's date, not the workstation's. The comparison is strict, so
    // an order dated today passes.
    app::guarded([&] { later = m_txtOrderDt->date() > db::cnnMain().serverToday(); });
    if (later)
        return ReportRefusal{QStringLiteral("Order Date Must Not Be Greater Than Current  Date"),
                             orderDate};
    if (m_txtOrderBy->text().trimmed().isEmpty())
        return ReportRefusal{QStringLiteral("Enter Order By Please .")};
    if (m_txtAmt->text().trimmed().isEmpty())
        return ReportRefusal{QStringLiteral("Enter Refund Amount Please .")};
    return std::nullopt;
}

void FrmTaxrefund::save()
{
    // Without a found vehicle the save ends with no message, before any box of the order is looked
    // at.
    if (!m_vehicleFound)
        return;
    if (const std::optional<app::ReportRefusal> refusal = blankRefusal()) {
        app::showRefusal(this, *refusal);
        return;
    }
    if (!ui::requireDate(m_txtOrderDt, QStringLiteral("Invalid date. Enter date as dd/mm/yyyy."),
                         QString(ui::kMainWindowTitle)))
        return;
    if (const std::optional<app::ReportRefusal> refusal = orderRefusal()) {
        app::showRefusal(this, *refusal);
        return;
    }

    // The key and the tax period come from the last look-up, the user and the two codes from the
    // globals. The amount travels as trimmed text, not as a number.
    RefundOrder order;
    order.regnKey = m_regnKey;
    order.taxFrom = m_txtFrom->date();
    order.taxTo = m_txtTo->date();
    order.orderNo = m_txtOrderNo->text();
    order.orderDate = m_txtOrderDt->date();
    order.orderBy = m_txtOrderBy->text();
    order.amount = m_txtAmt->text().trimmed();
    order.user = app::globals().strCurrentUser;
    order.stateCode = app::globals().strStateCode;
    order.rtoCode = app::globals().intRtoCode;
    // guarded() tells whether the block ran through, not whether the order was stored, because a
    // gateway refusal also ends the block normally. The refusal is therefore carried out in this
    // variable and tested after saved.
    std::optional<app::ReportRefusal> refused;
    const bool saved = app::guarded([&] {
        using Refusal = RoadTaxRefundGateway::Refusal;
        RoadTaxRefundGateway refunds(db::cnnMain());
        const Refusal refusal = refunds.save(order);
        if (refusal == Refusal::None)
            return;
        // Picks the box the refusal belongs to, by the object name given in the constructor. A
        // refusal that concerns neither the amount nor a future date points to the order number.
        const QString focus = refusal == Refusal::BadAmount     ? QStringLiteral("txtAmt")
                              : refusal == Refusal::FutureOrder ? QStringLiteral("txtOrderDt")
                                                                : QStringLiteral("txtOrderNo");
        refused = app::ReportRefusal{refunds.message(refusal), focus};
    });
    if (!saved)
        return;
    if (refused) {
        app::showRefusal(this, *refused);
        return;
    }
    ui::Messages::information(QStringLiteral("Record saved successfully...... "));
    clearWindow();
}

// Leaves the registration boxes alone, because it runs from their change handlers; clearing them
// here would start those handlers again.
void FrmTaxrefund::emptyResults()
{
    m_txtFrom->clear();
    m_txtTo->clear();
    m_txtOrderDt->clear();
    m_lblOName->clear();
    m_txtOrderNo->clear();
    m_txtOrderBy->clear();
    m_txtAmt->clear();
}

void FrmTaxrefund::clearWindow()
{
    // Emptying the registration boxes empties the rest through their change handlers.
    m_txtReg->clear();
    m_txtNo->clear();
    // Called directly as well, since clearing a box that is already empty signals no change and
    // would leave the other boxes filled.
    emptyResults();
    m_txtReg->setFocus();
}

} // namespace qeb::taxreports
