// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfReportCashSummaryGateway.h"

#include "app/LicenceSchema.h"
#include "app/LookedUpText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcementreports {

namespace {

/// Where a head's three sums go: fee or tax, fine, service fee.
enum class Columns {
    FeeFine,        ///< fee and fine; the service fee stays empty
    ServiceOnly,    ///< no fee, the fine, and the fee sum as the service fee
    FeeFineZero,    ///< fee and fine; the service fee 0
    FeeFineService, ///< all three
};

struct Head
{
    int number;
    const char *caption;
    const char *section;
    Columns columns;
    /// Selects cashier, c1, c2 and c3 (NULL where the head has none) with the two bound
    /// dates of the range: ?1 the first day, ?2 the day after the last.
    QString source;
};

QString sums(const QString &cashier, const char *c1, const char *c2, const char *c3)
{
    return QStringLiteral("SELECT %1 AS cashier, sum(coalesce(%2, 0)) AS c1,"
                          " sum(coalesce(%3, 0)) AS c2, %4 AS c3")
        .arg(cashier, QLatin1String(c1), QLatin1String(c2),
             c3 ? QStringLiteral("sum(coalesce(%1, 0))").arg(QLatin1String(c3))
                : QStringLiteral("NULL::numeric"));
}

QString range(const char *column)
{
    return QStringLiteral(" WHERE %1 >= ?::date AND %1 < ?::date").arg(QLatin1String(column));
}

std::vector<Head> heads(const QString &licenceSchema)
{
    const QString account = sums(QStringLiteral("deal_cd"), "fees", "fine", nullptr)
                            + QStringLiteral(" FROM account") + range("recp_dt");
    const QString conv = sums(QStringLiteral("deal_cd"), "fees", "fine", nullptr)
                         + QStringLiteral(" FROM dorumconv.account") + range("recp_dt");
    const QString byDay = QStringLiteral(" GROUP BY recp_dt, deal_cd");
    const QString misc = sums(QStringLiteral("usr_cd"), "amnt", "pnlty", "service_fee")
                         + QStringLiteral(" FROM tpx_misc_account") + range("receipt_dt");
    std::vector<Head> out = {
        // A fee line of no purpose is a registration fee: every line is in one head.
        {1, "1. REGISTRATION", "F", Columns::FeeFine,
         account + QStringLiteral(" AND pur_cd IS DISTINCT FROM 99") + byDay},
        {2, "2. SERVICE FEES", "S", Columns::ServiceOnly,
         account + QStringLiteral(" AND pur_cd = 99") + byDay},
        {3, "3. TAX", "T", Columns::FeeFineZero,
         sums(QStringLiteral("deal_cd"), "tax_amt", "fine", nullptr) + QStringLiteral(" FROM rd_tax")
             + range("recp_dt") + byDay},
        {4, "4. ADDITIONAL/AC TAX", "T", Columns::FeeFineZero,
         sums(QStringLiteral("deal_cd"), "tax_amt", "fine", nullptr) + QStringLiteral(" FROM ard_tax")
             + range("recp_dt") + byDay},
        {5, "5. FITNESS FEE", "F", Columns::FeeFineZero,
         sums(QStringLiteral("deal_cd"), "fees", "fine", nullptr) + QStringLiteral(" FROM fitness_fee")
             + range("recp_dt") + byDay},
    };
    if (!licenceSchema.trimmed().isEmpty()) {
        // The user's name where the licence system knows the user (the first of his names,
        // however many rows it holds for the id), else the id: a payment counts once whatever
        // the user table holds, and once however many rows the payments table holds for it.
        const QString licensee =
            QStringLiteral("coalesce(substr(b.usaname, 1, 10), substr(a.pauserid::text, 1, 10))");
        out.push_back(
            {6, "6. LICENSE", "L", Columns::FeeFineZero,
             sums(licensee, "a.pacashamt", "a.paddamt", nullptr)
                 + QStringLiteral(" FROM %1 a LEFT JOIN %2 b ON b.usid::text = a.pauserid::text")
                       .arg(app::licencePayments(licenceSchema.trimmed()),
                            app::onePerCode(app::licenceTable(licenceSchema.trimmed(),
                                                              QStringLiteral("usr")),
                                            {QStringLiteral("usid")}, {QStringLiteral("usaname")}))
                 + range("a.padate")
                 + QStringLiteral(" GROUP BY a.padate, a.pauserid, b.usaname")});
    }
    const std::vector<Head> rest = {
        {7, "7. TAX ARREAR", "T", Columns::FeeFineService,
         sums(QStringLiteral("usr_cd"), "amount", "penelty", "service_fee")
             + QStringLiteral(" FROM tpx_tax_arrear") + range("receipt_dt")
             + QStringLiteral(" GROUP BY receipt_dt, usr_cd")},
        // A receipt of no tax mode counts with the lifetime ones.
        {8, "8. LIFE TIME TAX DIFFERENCE", "T", Columns::FeeFineService,
         misc + QStringLiteral(" AND tax_mode IS DISTINCT FROM 'A' GROUP BY receipt_dt, usr_cd")},
        {9, "9. ADDITIONAL TAX ARREAR", "T", Columns::FeeFineService,
         misc + QStringLiteral(" AND tax_mode = 'A' GROUP BY receipt_dt, usr_cd")},
        {10, "10. ANNEX-I : REGISTRATION", "F", Columns::FeeFineZero,
         conv + QStringLiteral(" AND pur_cd IS DISTINCT FROM 99") + byDay},
        {11, "11. ANNEX-I :SERVICE FEE", "F", Columns::ServiceOnly,
         conv + QStringLiteral(" AND pur_cd = 99") + byDay},
        {12, "12.FEE for TEMPORARY REGISTRATION", "F", Columns::FeeFineService,
         sums(QStringLiteral("usr_cd"), "amnt", "penalty", "service_fee")
             + QStringLiteral(" FROM rto.reg_account") + range("log_dt")
             + QStringLiteral(" AND ops_cd = 'NR' GROUP BY log_dt, usr_cd")},
        {13, "13.TAX for TEMPORARY REGISTRATION", "F", Columns::FeeFineService,
         sums(QStringLiteral("usr_cd"),
              "tax_amnt, 0) + coalesce(atax_amnt, 0) + coalesce(actax_amnt",
              "ptax_amnt, 0) + coalesce(patax_amnt, 0) + coalesce(pactax_amnt", "service_fee")
             + QStringLiteral(" FROM rto.temp_registration") + range("receipt_dt")
             + QStringLiteral(" GROUP BY receipt_dt, usr_cd")},
        // Cancelled receipts are left out, as in every other statement of the misc desk; the
        // postal fee a receipt took counts with its fee.
        {14, "14.MISC COLLECTION", "M", Columns::FeeFineService,
         sums(QStringLiteral("arrear_user_cd"), "feeamount, 0) + coalesce(pfeeamount", "fineamount",
              "sfeeamount")
             + QStringLiteral(" FROM tpx_arrear_tax_collection") + range("arrear_dt")
             + QStringLiteral(" AND cancel IS DISTINCT FROM 'C' GROUP BY arrear_user_cd")},
    };
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

QString targetColumns(Columns columns)
{
    switch (columns) {
    case Columns::FeeFine:
        return QStringLiteral("c1, c2, NULL::numeric");
    case Columns::ServiceOnly:
        // A service-fee line's fine is money taken too: it is the head's fine.
        return QStringLiteral("0, c2, c1");
    case Columns::FeeFineZero:
        return QStringLiteral("c1, c2, 0");
    case Columns::FeeFineService:
        break;
    }
    return QStringLiteral("c1, c2, c3");
}

} // namespace

int EnfReportCashSummaryGateway::run(const QDate &from, const QDate &to,
                                     const QString &licenceSchema)
{
    const std::vector<Head> all = heads(licenceSchema);
    db::Transaction tx(m_cnn);
    // Readers keep seeing the last complete run; a second run waits for this one.
    m_cnn.exec(QStringLiteral("LOCK TABLE daily_rep IN EXCLUSIVE MODE"));
    m_cnn.exec(QStringLiteral("DELETE FROM daily_rep"));
    const QDate end = to.addDays(1);
    for (const Head &head : all) {
        m_cnn.exec(QStringLiteral("INSERT INTO daily_rep (head, deal_cd, fee_tax, fine, service_fee,"
                                  " recp_dt_from, recp_dt_to, sec, srl_no)"
                                  " SELECT ?::varchar, cashier, %1, ?::date, ?::date, ?::varchar, ?::int"
                                  " FROM (%2) s")
                       .arg(targetColumns(head.columns), head.source),
                   {QString::fromLatin1(head.caption), from, to, QString::fromLatin1(head.section),
                    head.number, from, end});
    }
    const int rows = m_cnn.scalar(QStringLiteral("SELECT count(*) FROM daily_rep")).toInt();
    tx.commit();
    return rows;
}

} // namespace qeb::enforcementreports
