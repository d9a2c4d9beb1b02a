// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::enforcementreports {

class EnfReportCollectionGateway;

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
 * @brief The printouts of the collection reports over the paid cases of a period (the rows
 * come from EnfReportCollectionGateway): the performance report and the collection by date
 * and group, each as a detail list or consolidated lines by group, by group and receipt date,
 * or by receipt date.
 */
class EnfCollectionReports
{
public:
    /// "ENF. Type-" with the kind and its note, a line break, "ENF. Group - " and the group.
    static QString selectionText(const EnfCollectionCriteria &criteria);

    /// The detail list of the performance report (@p performance) or of the collection by
    /// date and group, read through @p cases; nothing when the criteria find no case.
    static std::optional<report::Report> detail(EnfReportCollectionGateway &cases,
                                                const EnfCollectionCriteria &criteria,
                                                const EnfCollectionHeading &heading,
                                                bool performance);
    /// The consolidated lines of the same reports, read through @p cases; nothing when the
    /// criteria find no line (or, for the collection by date and group, no gross figure).
    static std::optional<report::Report> consolidated(EnfReportCollectionGateway &cases,
                                                      const EnfCollectionCriteria &criteria,
                                                      const EnfCollectionHeading &heading,
                                                      bool performance);

private:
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
