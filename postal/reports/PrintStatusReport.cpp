// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reports/PrintStatusReport.h"

#include "app/DayText.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Recordset.h"

namespace qeb::postal {

// Describes the three print-status reports and fills the one layout they share. Each accessor
// returns a reference to a single static spec, so a spec's address identifies its letter type.
// Both searches query the gateway first and return an empty optional when no row comes back.
// Otherwise they pass the rows to fill for the common captions, then set the date captions, which
// depend on the kind of search.
const PrintStatusSpec &rcPrintStatus()
{
    // The fields are set by position, and all but the last are strings, so a swapped pair would
    // still compile and show up only in the report or window.
    static const PrintStatusSpec spec{"frmRcPrintStatus", "RC", "Receipt No.", "Registration No.",
                                      "Consolidated Statement of RC Forwarding Letter", 3105};
    return spec;
}

const PrintStatusSpec &dlPrintStatus()
{
    static const PrintStatusSpec spec{"frmDLFLetterPrintStatus", "DL", "Rcpt/Inward No.",
                                      "DL No.", "Consolidated Statement of DL Forwarding Letter", 3180};
    return spec;
}

const PrintStatusSpec &permitPrintStatus()
{
    static const PrintStatusSpec spec{"frmPermitFLetterStatus", "PMT", "Receipt No.",
                                      "Permit No.",
                                      "Consolidated Statement of Permit Forwarding Letter",
                                      3465};
    return spec;
}

// Leaves the captions lblfrdate and lbltodate to the caller, because a range and a single number
// show them differently.
report::Report PrintStatusReport::fill(const db::Recordset &rows, const QString &officeHead)
{
    // A fresh layout each time: every print starts from the stored captions.
    report::Report rpt = report::Report::fromResource(QStringLiteral("postal"),
                                                      QStringLiteral("rptRCFLetterPrntStatus"));
    rpt.setCaption(QStringLiteral("lblRTOName"), officeHead);
    rpt.setCaption(QStringLiteral("Label4"), QString::fromLatin1(m_spec.receiptCaption));
    rpt.setCaption(QStringLiteral("Label5"), QString::fromLatin1(m_spec.numberCaption));
    rpt.setCaption(QStringLiteral("Label1"), QString::fromLatin1(m_spec.title));
    rpt.setCaption(QStringLiteral("lblRptDate"), app::getServerDateText());
    rpt.setCaption(QStringLiteral("lblRptTime"), app::getServerTimeText());
    rpt.setData(rows);
    return rpt;
}

std::optional<report::Report> PrintStatusReport::byDates(const QDate &from, const QDate &to,
                                                          const QString &officeHead)
{
    // Only this search is narrowed to the type of the spec; byNumber passes no type.
    const db::Recordset rows = m_letters.byDates(QString::fromLatin1(m_spec.type), from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report rpt = fill(rows, officeHead);
    rpt.setCaption(QStringLiteral("lblfrdate"), app::toDayText(from));
    rpt.setCaption(QStringLiteral("lbltodate"), app::toDayText(to));
    return rpt;
}

std::optional<report::Report> PrintStatusReport::byNumber(const QString &refNo,
                                                           const QString &officeHead)
{
    // Every letter of any type that carries the number.
    const db::Recordset rows = m_letters.byNumber(refNo);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report rpt = fill(rows, officeHead);
    // One row's print date stands for the whole result; the empty check above makes sure there is
    // a row to read.
    rpt.setCaption(QStringLiteral("lblfrdate"),
                   app::valueText(rows.value(QStringLiteral("print_date"))));
    // A number search has no range, so Label3 goes and lbltodate is blanked below. Neither needs
    // restoring, as fill loads a fresh layout for the next report.
    rpt.setVisible(QStringLiteral("Section2"), QStringLiteral("Label3"), false);
    rpt.setCaption(QStringLiteral("Label2"), QStringLiteral("Print Date :"));
    rpt.setCaption(QStringLiteral("lbltodate"), QString());
    return rpt;
}

} // namespace qeb::postal
