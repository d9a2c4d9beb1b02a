// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxConsolidatedReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "app/UserIdsService.h"
#include "desks/tax/TaxConsolidatedGateway.h"

#include <cmath>

namespace qeb::tax {

// Turns a cashier choice and a range of days into a filled report, or into the reason why there is
// none. build() runs check() first, then asks the gateway whether the range holds receipts at all,
// and only then reads the paid rows and their total. It drops the earlier report before anything
// else, so report() is empty after a refusal. message() gives the window's text for a refusal and
// an empty one for None.
QString TaxConsolidatedReport::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoCashier:
        return QStringLiteral("Please select user id.");
    case Refusal::NoFromDate:
        return QStringLiteral("Enter From Date.");
    case Refusal::FromNotADate:
        return QStringLiteral("Please Insert A Valid Date. ! ");
    case Refusal::NoToDate:
        return QStringLiteral("Enter To Date.");
    case Refusal::ToNotADate:
        return QStringLiteral("Invalid Date.");
    case Refusal::ToBeforeFrom:
        return QStringLiteral("To date is less than from date.");
    case Refusal::NoReceipt:
        return QStringLiteral("No receipt found for the given date range.");
    case Refusal::NoPaid:
        return QStringLiteral("There Is No Such Record On This Date Or User");
    }
    return {};
}

QStringList TaxConsolidatedReport::cashierList(db::Connection &connection)
{
    return QStringList{allCashiers()} + app::UserIdsService(connection).userIdsAsStored();
}

// The first failing check decides the answer. Both boxes are tested for being filled before either
// date is tested for being real, and the To date goes first there, so two unreal dates give
// ToNotADate.
TaxConsolidatedReport::Refusal TaxConsolidatedReport::check(const Criteria &c)
{
    if (c.cashier.trimmed().isEmpty())
        return Refusal::NoCashier;
    if (!c.fromTyped)
        return Refusal::NoFromDate;
    if (!c.toTyped)
        return Refusal::NoToDate;
    if (!c.to.isValid())
        return Refusal::ToNotADate;
    if (!c.from.isValid())
        return Refusal::FromNotADate;
    // Both dates are valid by now, which the comparison needs. Equal dates pass and make a range
    // of one day.
    if (c.to < c.from)
        return Refusal::ToBeforeFrom;
    return Refusal::None;
}

TaxConsolidatedReport::TaxConsolidatedReport(db::Connection &connection, Criteria criteria)
    : m_cnn(connection)
    , m_criteria(std::move(criteria))
{
    // Trimmed once here because allCashiersChosen() and the query both compare the whole text.
    // check() trims for itself, as it can be called with the raw box contents.
    m_criteria.cashier = m_criteria.cashier.trimmed();
}

TaxConsolidatedReport::Refusal TaxConsolidatedReport::build(const QString &officeHead,
                                                            const QString &reportDay,
                                                            const QString &reportTime)
{
    m_report.reset();
    const Refusal refused = check(m_criteria);
    if (refused != Refusal::None)
        return refused;
    TaxConsolidatedGateway receipts(m_cnn);
    // An empty cashier tells the gateway to leave out the cashier condition.
    const QString cashier = allCashiersChosen() ? QString() : m_criteria.cashier;
    if (!receipts.anyReceipt(m_criteria.from, m_criteria.to, cashier))
        return Refusal::NoReceipt;

    db::Recordset rows;
    QString layout;
    QString totalColumn;
    // Layout, total column and rows belong together: arrear exists only in the rows per cashier
    // and day, totamt only in the rows per receipt.
    if (allCashiersChosen()) {
        layout = QStringLiteral("rptConTaxReport");
        totalColumn = QStringLiteral("arrear");
        rows = receipts.paidByCashierAndDay(m_criteria.from, m_criteria.to);
    } else {
        layout = QStringLiteral("rptDtlTaxReport");
        totalColumn = QStringLiteral("totamt");
        rows = receipts.paidReceipts(m_criteria.from, m_criteria.to, cashier);
    }
    if (rows.isEmpty())
        return Refusal::NoPaid;

    // The grand total is the sum of the lines printed above it.
    const int totalAt = rows.fieldIndex(totalColumn);
    double grand = 0;
    for (const db::Recordset::Row &row : rows.rows())
        grand += row.at(totalAt).toDouble();
    // Adding doubles leaves small remainders, such as 0.30000000000000004 for 0.1 + 0.2. Rounding
    // to two decimals here gives the figure and the words the same clean amount.
    grand = std::round(grand * 100) / 100;

    report::Report report = report::Report::fromResource(QStringLiteral("tax"), layout);
    report.setCaption(QStringLiteral("lbluser"), m_criteria.cashier);
    report.setCaption(QStringLiteral("labelTOTAL"), app::plainNumber(grand));
    report.setCaption(QStringLiteral("lblDatedon"),
                      app::toDayText(m_criteria.from) + QStringLiteral(" To ")
                          + app::toDayText(m_criteria.to));
    report.setCaption(QStringLiteral("lblRTOName"), officeHead);
    report.setCaption(QStringLiteral("lblRptDate"), reportDay);
    report.setCaption(QStringLiteral("lblRptTime"), reportTime);
    report.setCaption(QStringLiteral("lblInWords"),
                      QStringLiteral("(Rs. ") + app::amountToWords(grand, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    report.setData(rows);
    // Stored only once every caption and the rows are set, so report() does not hold a half-filled
    // report.
    m_report = std::move(report);
    return Refusal::None;
}

} // namespace qeb::tax
