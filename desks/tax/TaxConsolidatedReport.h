// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/CashierList.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The arrear tax collected over a range of receipt days: one line per cashier
/// and day for all cashiers (rptConTaxReport), one line per receipt for one
/// cashier (rptDtlTaxReport), each with its grand total in figures and words.
class TaxConsolidatedReport
{
public:
    enum class Refusal {
        None,
        NoCashier,
        NoFromDate,
        FromNotADate,
        NoToDate,
        ToNotADate,
        ToBeforeFrom,
        NoReceipt, ///< no row of the range (and cashier) at all
        NoPaid,    ///< rows in the range, none paid
    };

    static QString message(Refusal refusal);
    /// The list entry that stands for every cashier.
    static QString allCashiers() { return app::CashierList::kAllCashier; }

    /// "All Cashier" followed by every user id of the vehicle system, as its table gives them.
    static QStringList cashierList(db::Connection &connection);

    /// What the window's boxes hold at Generate.
    struct Criteria
    {
        QString cashier;
        bool fromTyped = false;
        QDate from; ///< null unless a real date
        bool toTyped = false;
        QDate to;
    };
    /// The checks of the criteria, in the window's order; None when they pass.
    static Refusal check(const Criteria &criteria);

    TaxConsolidatedReport(db::Connection &connection, Criteria criteria);

    /// The report to preview, or the refusal when there is nothing to show.
    /// @p reportDay and @p reportTime are the server's.
    Refusal build(const QString &officeHead, const QString &reportDay, const QString &reportTime);
    /// The report made by the last build() that succeeded.
    const std::optional<report::Report> &report() const & { return m_report; }
    std::optional<report::Report> report() const && { return m_report; }

private:
    bool allCashiersChosen() const { return m_criteria.cashier == allCashiers(); }

    db::Connection &m_cnn;
    Criteria m_criteria;
    std::optional<report::Report> m_report;
};

} // namespace qeb::tax
