// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/licence/LicStatusGateway.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

namespace qeb::licence {

/// What the status log is asked for: one licence number, or the applications of a period.
struct StatusLogQuery
{
    bool byNumber = true;
    QString dlNo;
    QDate from;
    QDate to;
};

/// Which backlog entries are asked for: by old or new number, how the text is matched.
struct BacklogQuery
{
    bool byOldNumber = true;
    NumberMatch match = NumberMatch::Equal;
    QString text;
};

/// The texts a licence look-up prints above its lines.
struct LookUpHead
{
    QString officeHead;
    QString criteria;
    QString dateText;
    QString timeText;
};

/// The card-fee receipts, the status log, one licence's status and the backlog entries, as
/// the look-up windows list them and as their printouts show them.
class LicStatusReport
{
public:
    /// The card-fee receipts of the numbers beginning with @p prefix, one line each.
    static QList<QStringList> cardReceiptLines(LicStatusGateway &gateway, const QString &prefix);

    /// The status log as the list shows it, one line per row.
    static QList<QStringList> statusLogLines(LicStatusGateway &gateway,
                                             const StatusLogQuery &query);
    /// The printed status log (drptDLActivationLog) under "Report Name : " @p caption;
    /// nothing when no application is found.
    static std::optional<report::Report> statusLog(LicStatusGateway &gateway,
                                                   const StatusLogQuery &query,
                                                   const QString &caption, const LookUpHead &head);

    /// The backlog entries as the list shows them, one line per entry.
    static QList<QStringList> backlogLines(LicStatusGateway &gateway, const BacklogQuery &query);
    /// The backlog entries the printout takes.
    static db::Recordset backlogRows(LicStatusGateway &gateway, const BacklogQuery &query);
    /// The printed backlog entries @p rows (drptDLBacklog) with their count; nothing when
    /// there are none.
    static std::optional<report::Report> backlog(const db::Recordset &rows,
                                                 const LookUpHead &head);

    /// Each row's values as a list shows them: texts without blanks around them (one of
    /// blanks only shows empty), dates and numbers as the workstation writes them.
    static QList<QStringList> lines(const db::Recordset &rows);
};

} // namespace qeb::licence
