// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/// What the performance report and the collection by date and group are asked for.
struct EnfCollectionCriteria
{
    enum class Kind { NonSuoMoto, SuoMoto, All };
    /// Which cases' figures: all cases, or only those with tax paid at another office.
    enum class TaxCollection { ThisOffice, OtherOffice, All };
    enum class Format { GroupWise, GroupAndDateWise, DateWise };

    QDate from;
    QDate to;
    QString group; ///< the chosen group; empty for "All Group"
    Kind kind = Kind::All;
    TaxCollection taxCollection = TaxCollection::All;
    Format format = Format::GroupAndDateWise;
    /// The heading texts of the printouts.
    QString kindCaption;   ///< the chosen kind's caption; empty when none was chosen
    QString groupText;     ///< the group list's text
    QString formatCaption; ///< the chosen format's caption
    QString fromText;      ///< the dates as typed (dd/mm/yyyy)
    QString toText;
};

/// The headings every printout of the two windows carries.
struct EnfCollectionHeading
{
    QString officeHead;
    QString serverDate;
    QString serverTime;
};

/**
 * @brief The collection reports over the paid cases of a period: the performance report
 * (the cases' own amounts plus what they record as paid at other offices, summed per case)
 * and the collection by date and group (the cases' own amounts, with roll-up totals), each as
 * a detail list or consolidated lines by group, by group and receipt date, or by receipt date.
 */
class EnfCollectionReports
{
public:
    /// One line per case (sl_date, receipt_dt, enf_category as stored, enf_no, ..., tottax,
    /// totpenalty, totfees, totfine, totservice_fee, totamt), by seizure date and number.
    static db::Recordset performanceDetail(db::Connection &connection,
                                           const EnfCollectionCriteria &criteria);
    /// The consolidated lines of the performance report in the chosen format.
    static db::Recordset performanceLines(db::Connection &connection,
                                          const EnfCollectionCriteria &criteria);
    /// The detail of the collection by date and group: case lines, a subtotal after each
    /// group's cases, a total after each seizure date and the grand total last.
    static db::Recordset groupDateDetail(db::Connection &connection,
                                         const EnfCollectionCriteria &criteria);
    /// The consolidated lines of the collection by date and group in the chosen format.
    static db::Recordset groupDateLines(db::Connection &connection,
                                        const EnfCollectionCriteria &criteria);
    /// The gross figures of the period by the tax-collection choice: tottax, totpenalty,
    /// totfees, totfine, totsrvfees, gt and cntrcpt (kind and group do not apply).
    static db::Recordset gross(db::Connection &connection, const EnfCollectionCriteria &criteria);

    /// "ENF. Type-" with the kind and its note, a line break, "ENF. Group - " and the group.
    static QString selectionText(const EnfCollectionCriteria &criteria);

    static report::Report fillPerformanceDetail(const db::Recordset &rows,
                                                const EnfCollectionCriteria &criteria,
                                                const EnfCollectionHeading &heading);
    static report::Report fillGroupDateDetail(const db::Recordset &rows,
                                              const EnfCollectionCriteria &criteria,
                                              const EnfCollectionHeading &heading);
    /**
     * @brief A consolidated printout of @p lines in the criteria's format, headed by
     * @p selection; @p heading replaces the stored title when not empty. The gross labels show
     * @p gross (empty when it is not open).
     */
    static report::Report fillConsolidated(const db::Recordset &lines,
                                           const EnfCollectionCriteria &criteria,
                                           const EnfCollectionHeading &heading,
                                           const QString &selection, const QString &title,
                                           const db::Recordset &gross);
};

} // namespace qeb::enforcementreports
