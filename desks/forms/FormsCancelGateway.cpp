// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsCancelGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <tuple>

namespace qeb::forms {

namespace {

std::optional<qint64> countOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

} // namespace

FormsCancelGateway::FormsCancelGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QList<IssueRow> FormsCancelGateway::todaysIssues(const QString &user)
{
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT issued_by, issued_to, form_no, issue_no"
                       " FROM tpx_form_stock WHERE status = 'A' AND issued_by = ?"
                       " AND issued_on >= current_date AND issued_on < current_date + 1"
                       " ORDER BY issued_to, form_no, issue_no"),
        {user.trimmed()});
    QList<IssueRow> list;
    for (const db::Recordset::Row &row : rows.rows()) {
        // As stored: the issue is found again by these very values.
        list << IssueRow{row.value(0).toString(), row.value(1).toString(),
                         row.value(2).toString(), countOf(row.value(3))};
    }
    return list;
}

QList<SaleRow> FormsCancelGateway::todaysSales(const QString &user)
{
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT receipt_no, receipt_dt, form_no, cnt, amnt FROM tpx_sale_form"
                       " WHERE receipt_dt >= current_date AND receipt_dt < current_date + 1"
                       " AND deal_cd = ? AND status = 'A' ORDER BY receipt_no, form_no"),
        {user.trimmed()});
    QList<SaleRow> list;
    for (const db::Recordset::Row &row : rows.rows()) {
        // As stored: the line is cancelled by these very texts.
        list << SaleRow{row.value(0).toString(), row.value(1).toDate(),
                        row.value(2).toString(), countOf(row.value(3)),
                        row.value(4).toDouble()};
    }
    return list;
}

QList<int> FormsCancelGateway::cancelIssues(const QString &user, const QList<IssueRow> &rows)
{
    struct Returned
    {
        QString seller;
        QString formNo;
        qint64 count = 0;
    };
    QList<int> cancelled;
    QList<Returned> returned;
    db::Transaction tx(m_cnn);
    for (int i = 0; i < rows.size(); ++i) {
        const IssueRow &row = rows.at(i);
        // One issue with the row's values, still active and of today, locked until the end of
        // the transaction: a second desk cancelling the same issue waits, then finds it gone
        // (or the identical one beside it, which its operator's list showed as well).
        const db::Recordset issue = m_cnn.query(
            QStringLiteral("UPDATE tpx_form_stock SET status = 'C' WHERE ctid = (SELECT ctid"
                           " FROM tpx_form_stock WHERE issued_by = ? AND status = 'A'"
                           " AND issued_to IS NOT DISTINCT FROM ?"
                           " AND form_no IS NOT DISTINCT FROM ?"
                           " AND issue_no IS NOT DISTINCT FROM ?"
                           " AND issued_on >= current_date AND issued_on < current_date + 1"
                           " LIMIT 1 FOR UPDATE) AND status = 'A'"
                           " RETURNING issued_to, form_no, issue_no"),
            {user.trimmed(), row.issuedTo, row.formNo,
             row.count ? QVariant(*row.count) : QVariant()});
        if (issue.isEmpty())
            continue;
        returned << Returned{issue.text(QStringLiteral("issued_to")),
                             issue.text(QStringLiteral("form_no")),
                             issue.integer(QStringLiteral("issue_no"))};
        cancelled << i;
    }
    // The sellers' counts in seller and form order, the order a sale takes a seller's rows in,
    // so a cancel and a sale never wait on each other in a circle.
    std::stable_sort(returned.begin(), returned.end(), [](const Returned &a, const Returned &b) {
        return std::tie(a.seller, a.formNo) < std::tie(b.seller, b.formNo);
    });
    for (const Returned &r : returned) {
        m_cnn.exec(QStringLiteral("UPDATE tpx_user_form_stock SET cnt = cnt - ?"
                                  " WHERE deal_cd = ? AND form_no = ?"),
                   {r.count, r.seller, r.formNo});
    }
    tx.commit();
    return cancelled;
}

QList<int> FormsCancelGateway::cancelSales(const QString &user, const QList<SaleRow> &rows)
{
    QList<int> cancelled;
    // Only the day's own sales come back in hand, whatever day the caller names. In form
    // order, as a sale lowers the counts.
    QList<int> byForm;
    for (int i = 0; i < rows.size(); ++i)
        byForm << i;
    std::stable_sort(byForm.begin(), byForm.end(), [&rows](int a, int b) {
        return rows.at(a).formNo < rows.at(b).formNo;
    });
    db::Transaction tx(m_cnn);
    for (const int i : byForm) {
        const SaleRow &row = rows.at(i);
        const db::Recordset lines = m_cnn.query(
            QStringLiteral("UPDATE tpx_sale_form SET status = 'C'"
                           " WHERE receipt_no = ? AND form_no = ? AND deal_cd = ? AND status = 'A'"
                           " AND receipt_dt >= ? AND receipt_dt < ?"
                           " AND receipt_dt >= current_date AND receipt_dt < current_date + 1"
                           " RETURNING cnt"),
            {row.receiptNo, row.formNo, user.trimmed(), row.receiptDate,
             row.receiptDate.addDays(1)});
        for (const db::Recordset::Row &line : lines.rows()) {
            m_cnn.exec(QStringLiteral("UPDATE tpx_user_form_stock SET cnt = cnt + ?"
                                      " WHERE deal_cd = ? AND form_no = ?"),
                       {line.value(0).toLongLong(), user.trimmed(), row.formNo});
        }
        if (!lines.isEmpty())
            cancelled << i;
    }
    tx.commit();
    std::sort(cancelled.begin(), cancelled.end());
    return cancelled;
}

} // namespace qeb::forms
