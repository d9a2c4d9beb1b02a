// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlFeeReportGateway.h"

#include "app/LicenceSchema.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::dlcard {

// Reads one cashier's fee takings for one day from one of two tables, chosen by the Source given
// here and kept in m_source. table() and validDayCondition() turn that choice into a table name
// and a WHERE clause, which hasRows(), totals() and details() join to their own column lists. The
// statements only read and no result is kept between calls, so the methods need no fixed order.
DlFeeReportGateway::DlFeeReportGateway(db::Connection &connection, const QString &schema,
                                       Source source)
    : DlLicenceGateway(connection, schema)
    , m_source(source)
{
}

QString DlFeeReportGateway::table() const
{
    return app::licenceTable(m_schema, m_source == Source::BatchReceipts
                                      ? QStringLiteral("tpx_pelorin_acc")
                                      : QStringLiteral("tpx_cardowner_pelorin"));
}

// Holds three placeholders, so a caller binds the user, the day and the day again, in that order.
// A row stamped 23:59 on the day is in, one at 00:00 of the next day is out.
QString DlFeeReportGateway::validDayCondition() const
{
    // The whole day, also for rows stamped with a time of day.
    return m_source == Source::BatchReceipts
               ? QStringLiteral(" WHERE user_id = ? AND user_dt >= CAST(? AS date)"
                                " AND user_dt < CAST(? AS date) + 1 AND cancel IS NULL")
               : QStringLiteral(" WHERE user_id = ? AND cw_fees_dt >= CAST(? AS date)"
                                " AND cw_fees_dt < CAST(? AS date) + 1 AND cw_cancel IS NULL");
}

bool DlFeeReportGateway::hasRows(const QString &user, const QDate &day)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM %1").arg(table()) + validDayCondition()
                            + QStringLiteral(" LIMIT 1"),
                        {user.trimmed(), day, day})
                .isEmpty();
}

DlFeeReportGateway::Totals DlFeeReportGateway::totals(const QString &user, const QDate &day)
{
    // A batch receipt carries its own card count, so the counts are added: receipts of 3 and 2
    // cards give 5. Licence-only rows are counted singly, and count(cw_fees) leaves out a row
    // whose fee is null.
    const QString sums = m_source == Source::BatchReceipts
                             ? QStringLiteral("SELECT sum(totalcard) AS counttotal,"
                                              " sum(totalfees) AS exptotal FROM %1")
                             : QStringLiteral("SELECT count(cw_fees) AS counttotal,"
                                              " sum(cw_fees) AS exptotal FROM %1");
    // An aggregate without GROUP BY returns one row even when nothing matches, so no emptiness
    // test is needed.
    const db::Recordset rs =
        m_cnn.query(sums.arg(table()) + validDayCondition(), {user.trimmed(), day, day});
    Totals totals;
    totals.count = app::plainNumber(rs.number(QStringLiteral("counttotal")));
    totals.totalValue = rs.number(QStringLiteral("exptotal"));
    // The sum is null when there was no fee to add up; the text then stays empty, unlike a real
    // total of 0.
    totals.total =
        rs.isNull(QStringLiteral("exptotal")) ? QString() : app::plainNumber(totals.totalValue);
    return totals;
}

QString DlFeeReportGateway::cancelledList(const QString &user, const QDate &day)
{
    QString list = QStringLiteral("CANCELLED :  ");
    if (m_source != Source::BatchReceipts)
        return list;
    // validDayCondition() keeps cancelled rows out, so the day range is spelled out again here and
    // has to change together with it.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT acc_no FROM %1 WHERE user_id = ? AND user_dt >= CAST(? AS date)"
                       " AND user_dt < CAST(? AS date) + 1 AND cancel IS NOT NULL")
            .arg(table()),
        {user.trimmed(), day, day});
    for (const db::Recordset::Row &row : rs.rows())
        list += QLatin1Char(' ') + row.at(0).toString() + QLatin1Char(',');
    return list;
}

db::Recordset DlFeeReportGateway::details(const QString &user, const QDate &day)
{
    // The window and the final ORDER BY share one key, so slno runs 1, 2, 3 down the list when
    // receipt numbers are distinct. As plain text "10" comes before "9".
    const QString select =
        m_source == Source::BatchReceipts
            ? QStringLiteral("SELECT row_number() OVER (ORDER BY acc_no COLLATE \"C\") AS slno,"
                             " acc_no, fromwhom, totalcard, totalfees, card_desc FROM %1")
            : QStringLiteral("SELECT row_number() OVER () AS slno, cw_rcpt_no, cw_dlno, cw_fees"
                             " FROM %1");
    // Receipt numbers are ordered as plain text, whatever the collation.
    const QString order = m_source == Source::BatchReceipts
                              ? QStringLiteral(" ORDER BY acc_no COLLATE \"C\"")
                              : QString();
    return m_cnn.query(select.arg(table()) + validDayCondition() + order,
                       {user.trimmed(), day, day});
}

} // namespace qeb::dlcard
