// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsIssueGateway.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::forms {

namespace {

// Checks an issue of forms and books it as an issue row plus a higher count in hand. The rules sit
// in check, which touches no database: it gets today's date and the lists of sellers and forms
// from its caller. issue runs the same check inside its transaction, with lists built from fresh
// queries, and writes only when nothing is refused. Texts are trimmed before they are compared or
// stored, and countOf turns the count into the value both steps use.
bool listed(const QStringList &list, const QString &text)
{
    // Both sides are trimmed, so a stored "F1 " matches a typed "F1"; case still has to agree.
    const QString wanted = text.trimmed();
    for (const QString &entry : list) {
        if (entry.trimmed() == wanted)
            return true;
    }
    return false;
}

QStringList firstColumn(const db::Recordset &rows)
{
    QStringList list;
    for (const db::Recordset::Row &row : rows.rows())
        list << row.value(0).toString();
    return list;
}

} // namespace

FormsIssueGateway::FormsIssueGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QString FormsIssueGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return {};
    case Refusal::NoForm: return QStringLiteral("Form No. can't be empty.");
    case Refusal::NoDate: return QStringLiteral("Issue Date can't be empty.");
    case Refusal::InvalidDate: return QStringLiteral("Invalid Issue Date.");
    case Refusal::FutureDate: return QStringLiteral("Issue date can not be future date.");
    case Refusal::NoSeller: return QStringLiteral("Select User.");
    case Refusal::ZeroCount: return QStringLiteral("Issue no. can't be zero.");
    case Refusal::UnknownSeller: return QStringLiteral("User does not exist.");
    case Refusal::UnknownForm: return QStringLiteral("Form no. does not exist.");
    }
    return {};
}

QString FormsIssueGateway::holdsEnoughMessage()
{
    return QStringLiteral("Already more than 500 forms available.\r\nSo, Can't Issue forms");
}

QVariant FormsIssueGateway::countOf(const QString &text)
{
    const QString typed = text.trimmed();
    bool whole = false;
    // toLongLong gives 0 when it fails, so an empty box yields 0 through the branch below, while
    // "12" yields 12. A text of twenty nines overflows and falls through to the floating-point
    // result.
    const qint64 count = typed.toLongLong(&whole);
    if (whole || typed.isEmpty())
        return count;
    // Too many digits for a whole number: the database refuses the count for its columns.
    return typed.toDouble();
}

// The first failing check decides the answer, so the blank checks come before those that need a
// value, and the date is parsed before it is compared.
FormsIssueGateway::Refusal FormsIssueGateway::check(const IssueEntry &entry, const QDate &today,
                                                    const QStringList &sellers,
                                                    const QStringList &forms)
{
    if (entry.formNo.trimmed().isEmpty())
        return Refusal::NoForm;
    if (entry.issueDate.trimmed().isEmpty())
        return Refusal::NoDate;
    const QDate date = app::parseDateText(entry.issueDate);
    if (!date.isValid())
        return Refusal::InvalidDate;
    // Today itself passes; only a later day is refused.
    if (today < date)
        return Refusal::FutureDate;
    if (entry.seller.trimmed().isEmpty())
        return Refusal::NoSeller;
    // Comparing as a double covers both kinds of value countOf returns. An empty, zero or negative
    // count stops here.
    if (countOf(entry.count).toDouble() <= 0)
        return Refusal::ZeroCount;
    if (!listed(sellers, entry.seller))
        return Refusal::UnknownSeller;
    if (!listed(forms, entry.formNo))
        return Refusal::UnknownForm;
    return Refusal::None;
}

QStringList FormsIssueGateway::formNumbers()
{
    return firstColumn(m_cnn.query(QStringLiteral("SELECT form_no FROM tpx_form_cd")));
}

QStringList FormsIssueGateway::sellers()
{
    return firstColumn(m_cnn.query(QStringLiteral("SELECT user_id FROM users")));
}

std::optional<qint64> FormsIssueGateway::inHand(const QString &seller, const QString &formNo)
{
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT cnt FROM tpx_user_form_stock WHERE deal_cd = ? AND form_no = ?"
                       " LIMIT 1"),
        {seller.trimmed(), formNo.trimmed()});
    // No row and a row with a count of 0 stay distinct: the first gives nothing, the second gives
    // 0.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.integer(QStringLiteral("cnt"));
}

FormsIssueGateway::Refusal FormsIssueGateway::issue(const IssueEntry &entry,
                                                    const QString &issuer)
{
    const QString formNo = entry.formNo.trimmed();
    const QString seller = entry.seller.trimmed();

    db::Transaction tx(m_cnn);
    // The window's checks, against the tables as they stand now.
    const auto listedIn = [this](const char *sql, const QString &value) {
        // Gives check a list it can search: the value itself when the table has it, otherwise an
        // empty list that makes check refuse.
        const db::Recordset rows = m_cnn.query(QString::fromLatin1(sql), {value});
        return rows.isEmpty() ? QStringList() : QStringList{value};
    };
    const Refusal refused =
        check(entry, m_cnn.serverToday(),
              listedIn("SELECT 1 FROM users WHERE btrim(user_id) = ? LIMIT 1", seller),
              listedIn("SELECT 1 FROM tpx_form_cd WHERE btrim(form_no) = ? LIMIT 1", formNo));
    // A refusal leaves before the first write, with the transaction uncommitted.
    if (refused != Refusal::None)
        return refused;
    const QDate date = app::parseDateText(entry.issueDate);
    const QVariant count = countOf(entry.count);
    // One stock row per seller and form, also when two workstations issue at once.
    db::lockKey(m_cnn, QStringLiteral("forms-stock:") + seller + QLatin1Char('\n') + formNo);
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on,"
                              " issued_by, status) VALUES (?, ?, ?, ?, ?, 'A')"),
               {formNo, count, seller, date, issuer});
    // The number of rows changed tells whether the seller already had a stock row. With 40 in
    // hand, an issue of 25 makes 65; without a row, nothing changes and the insert below starts
    // the count at 25.
    const int added = m_cnn.exec(
        QStringLiteral("UPDATE tpx_user_form_stock SET cnt = cnt + ?"
                       " WHERE deal_cd = ? AND form_no = ?"),
        {count, seller, formNo});
    if (added == 0) {
        // No columns are named, so the values must follow the table's own column order.
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_user_form_stock VALUES (?, ?, ?)"),
                   {seller, formNo, count});
    }
    tx.commit();
    return Refusal::None;
}

} // namespace qeb::forms
