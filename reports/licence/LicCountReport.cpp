// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicCountReport.h"

#include "platform/db/Recordset.h"
#include "reports/licence/LicenceReports.h"

namespace qeb::licence {

// Lays counts that were already fetched onto the rptPL_NPL printout. The caller hands plNpl the
// counts, kind, status, days and heading; it takes the kind's wording from printedKind, puts the
// captions in Section2 and attaches the counts as the data.
QString LicCountReport::printedKind(LicenceKind kind)
{
    switch (kind) {
    case LicenceKind::Professional:
        return QStringLiteral("Professional License");
    case LicenceKind::NonProfessional:
        return QStringLiteral("Non-Professional License");
    case LicenceKind::Both:
        return QStringLiteral("Non-Professional & Professional License");
    case LicenceKind::PublicService:
        return QStringLiteral("Public Service Vehicle");
    case LicenceKind::ProfessionalOthers:
        return QStringLiteral("PL Others");
    }
    // Reached only for a value outside the five enumerators, such as a cast integer; the result is
    // then a null string.
    return {};
}

report::Report LicCountReport::plNpl(const SexCounts &counts, LicenceKind kind,
                                     LicenceStatus status, const QDate &from, const QDate &to,
                                     const QString &heading)
{
    const QString header = QStringLiteral("Section2");
    report::Report printout = licenceLayout("rptPL_NPL");
    printout.setCaption(header, QStringLiteral("lblRTO"), heading);
    printout.setCaption(header, QStringLiteral("lblDlType"), printedKind(kind));
    // The last branch takes All, so the sheet says "New & Renew" where the form's button says
    // "All".
    printout.setCaption(header, QStringLiteral("lblDlsts"),
                        status == LicenceStatus::New       ? QStringLiteral("New")
                        : status == LicenceStatus::Renewed ? QStringLiteral("Renew")
                                                           : QStringLiteral("New & Renew"));
    printout.setCaption(header, QStringLiteral("lblFromDate"), slashedDay(from));
    printout.setCaption(header, QStringLiteral("lblToDate"), slashedDay(to));
    // A single row, its values in the order of the column names. Total is passed on as counted,
    // not added up from Male and Female, so it can differ from their sum.
    printout.setData(db::Recordset({QStringLiteral("Male"), QStringLiteral("Female"),
                                    QStringLiteral("Total")},
                                   {{counts.male, counts.female, counts.total}}));
    return printout;
}

} // namespace qeb::licence
