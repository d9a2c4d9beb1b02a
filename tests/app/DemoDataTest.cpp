// SPDX-License-Identifier: LicenseRef-QEB
#include "AppDbFixture.h"

#include <QSet>

using namespace qeb;

namespace {

using DemoData = test::AppDbFixture;

/// A coded column of the demo's vehicles and the code table that names its codes. The
/// registration look-ups (the vehicle particulars printout among them) read the maker, fuel,
/// class and dealer codes as numbers, the body and registration types as text; the reports
/// join every one of them as text, so a number must also be stored as its row writes it.
struct CodedColumn
{
    const char *table;
    const char *column;
    const char *codeTable;
    const char *codeColumn;
    bool number;
    /// Codes some demo vehicles carry without a row on purpose, for the code a desk or
    /// report must show as unknown.
    QSet<QString> unknownOnPurpose;
};

// Every coded column of every demo vehicle finds its code row as the look-ups read it, so
// the printouts name the maker and body instead of "Wrong Code".
TEST_F(DemoData, EveryVehiclesCodesFindTheirRows)
{
    const CodedColumn columns[] = {
        {"owner", "maker", "maker", "m_code", true, {}},
        // "Z": the card desk's vehicles with a fuel no row names; "69": DV15 0003 of the
        // vehicle query.
        {"owner", "fuel", "fuel", "code", true, {QStringLiteral("Z"), QStringLiteral("69")}},
        // "999": DV 0008 of the vehicle statistics; "189": DV15 0004 of the vehicle query.
        {"owner", "vh_class", "vhclass_cd", "class_cd", true,
         {QStringLiteral("999"), QStringLiteral("189")}},
        // "109": DV 0008 of the vehicle statistics.
        {"owner", "dealer_cd", "dealer", "dealer_cd", true, {QStringLiteral("109")}},
        {"owner", "body_tp", "bd_type", "code", false, {}},
        {"owner", "regn_type", "regn_type", "code", false, {}},
        {"owner", "owner_cd", "owcode", "code", false, {}},
        {"trailer", "bd_type", "bd_type", "code", false, {}},
    };
    ASSERT_GT(count(QStringLiteral("SELECT count(*) FROM owner")), 300);
    for (const CodedColumn &c : columns) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(QLatin1String(c.table), QLatin1String(c.column))
                         .toStdString());
        const QString table = QLatin1String(c.table);
        const QString column = QLatin1String(c.column);
        const QString found =
            QStringLiteral("EXISTS (SELECT 1 FROM %1 k WHERE k.%2 = v.%3)")
                .arg(QLatin1String(c.codeTable), QLatin1String(c.codeColumn), column)
            + (c.number ? QStringLiteral(" AND v.%1 ~ '^[0-9]+$'").arg(column) : QString());
        const QStringList missing = rows(
            QStringLiteral("SELECT v.regn_no || ' ' || v.%1 FROM %2 v"
                           " WHERE v.%1 IS NOT NULL AND NOT (%3) ORDER BY 1")
                .arg(column, table, found));
        QStringList unexpected;
        for (const QString &line : missing) {
            if (!c.unknownOnPurpose.contains(line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1)))
                unexpected << line;
        }
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
