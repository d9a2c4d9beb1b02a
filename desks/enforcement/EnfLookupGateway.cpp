// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfLookupGateway.h"

#include "app/SchemaCatalogue.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"


namespace qeb::enforcement {

// Answers the case windows' lookups with fresh queries on a borrowed connection and keeps no
// results between calls. Names and registration keys are bound as given, without trimming, so a
// caller has to pass them in their stored form. The two amount methods return column limits rather
// than data, for checking typed amounts before a save.
QStringList EnfLookupGateway::officerNames(bool presentOnly)
{
    // The comparison with '' also drops NULL names, because in SQL it is not true for NULL.
    QString sql = QStringLiteral("SELECT enf_officer_name FROM tpx_enf_officer"
                                 " WHERE enf_officer_name <> ''");
    if (presentOnly)
        sql += QStringLiteral(" AND present = 'Y'");
    // The table's own order: officers are listed as they were entered.
    sql += QStringLiteral(" ORDER BY ctid");
    return firstColumn(m_cnn.query(sql));
}

std::optional<QString> EnfLookupGateway::officerCategory(const QString &name)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT enf_catagory FROM tpx_enf_officer WHERE enf_officer_name = ?"
                       " ORDER BY ctid LIMIT 1"),
        {name});
    if (rs.isEmpty())
        return std::nullopt;
    const QString category = rs.text(QStringLiteral("enf_catagory"));
    // An officer without a category still yields a value, which keeps that case apart from an
    // unknown name.
    return category.isEmpty() ? QStringLiteral("NG") : category;
}

QStringList EnfLookupGateway::officeNames()
{
    return firstColumn(m_cnn.query(QStringLiteral("SELECT arto FROM tpx_enf_arto ORDER BY arto")));
}

QString EnfLookupGateway::ownerName(const QString &regnKey)
{
    return m_cnn.scalar(QStringLiteral("SELECT o_name FROM owner WHERE regn_no = ?"), {regnKey})
        .toString();
}

bool EnfLookupGateway::isRegistered(const QString &regnKey)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ?"), {regnKey})
                .isEmpty();
}

app::AmountColumn EnfLookupGateway::caseAmount()
{
    std::optional<app::AmountColumn> narrowest;
    for (const char *name : {"tax_amnt", "penalty", "fee_amnt", "fine"}) {
        const app::AmountColumn column =
            app::AmountColumn::of(m_cnn, QStringLiteral("tpx_enforcement_trans"),
                                  QString::fromLatin1(name));
        // With 8, 6, 8 and 6 whole digits the penalty column is kept, as the strict comparison
        // leaves the first of equals.
        if (!narrowest || column.wholeDigits() < narrowest->wholeDigits())
            narrowest = column;
    }
    // The list of names is fixed and not empty, so the first pass has set narrowest.
    return *narrowest;
}

app::AmountColumn EnfLookupGateway::otherOfficeAmount()
{
    return app::AmountColumn::of(m_cnn, QStringLiteral("tpx_enf_oth_rto_tax"),
                                 QStringLiteral("amnt"));
}

} // namespace qeb::enforcement
