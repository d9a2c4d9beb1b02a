// SPDX-License-Identifier: LicenseRef-QEB
// The registration counter's receipt books: issue, expiry, the maintenance of one book, lists.
#include "vehiclerecord/clsRegistration.h"

#include "vehiclerecord/RegistrationSql.h"
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// The condition naming a book by prefix (blanks removed; empty for a book without one),
/// and, when @p numbers, its first and last numbers and user.
QString bookCondition(const QString &prefix, bool numbers)
{
    // A blank prefix yields a condition without a placeholder, since a book without prefix may be
    // stored as NULL or as an empty string and "= ?" never matches NULL. Callers must then bind no
    // prefix value.
    QString condition = prefix.trimmed().isEmpty() ? QStringLiteral("(prefix IS NULL OR prefix = '')")
                                                   : QStringLiteral("rtrim(prefix) = ?");
    if (numbers)
        condition += QStringLiteral(" AND number_no = ? AND u_no = ? AND user_id = ?");
    return condition;
}

// The values for bookCondition(prefix, true), in the order of its placeholders. The prefix is left
// out when blank, exactly as the condition leaves out its placeholder; otherwise every later value
// would shift by one.
db::Params bookValues(const QString &prefix, double fromBook, double toBook, const QString &user)
{
    db::Params values;
    if (!prefix.trimmed().isEmpty())
        values << prefix.trimmed();
    values << fromBook << toBook << user;
    return values;
}

} // namespace

// Expires the listed books or issues a new one, in one transaction. A std::exception does not
// reach the caller: it comes back as the returned text, so anything but "success" means failure.
QString clsRegistration::updateReceiptMaster(const QStringList &booksExp, const QStringList &usersExp,
                                             const QString &bookNo, double number, const QString &user,
                                             double endNo, bool toExpire, double currNo)
{
    try {
        db::Transaction tx(m_cnn);
        if (toExpire) {
            // The two lists are paired by position. A missing user throws before the commit, so
            // the books marked earlier in the loop are not committed either.
            for (qsizetype i = 0; i < booksExp.size(); ++i) {
                if (i >= usersExp.size())
                    throw std::runtime_error("Subscript out of range");
                m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE prefix = ? AND user_id = ?"),
                           {booksExp.at(i), usersExp.at(i)});
            }
        } else {
            // A common book replaces every book in use, the users' own ones included.
            if (user == QLatin1String("-All-"))
                m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
            // Inserted after the blanket expiry above, so a new common book does not expire
            // itself.
            m_cnn.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?)"),
                       {bookNo, number, currNo, endNo, user, QDate::currentDate()});
        }
        tx.commit();
        return QStringLiteral("success");
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

// The action name is matched in any case. "success" only means that no statement failed: an
// unknown action, or a book that matches no row, returns it too.
QString clsRegistration::updateBook(const QString &transType, const QString &bookNo, double fromBook,
                                    double toBook, const QString &user, double newToBook)
{
    try {
        const QString type = transType.toUpper();
        // Condition and values come from the same arguments and are shared by all branches, so
        // their placeholders stay in step.
        const QString where = bookCondition(bookNo, true);
        const db::Params book = bookValues(bookNo, fromBook, toBook, user);
        db::Transaction tx(m_cnn);
        if (type == QLatin1String("DELETE")) {
            m_cnn.exec(QStringLiteral("DELETE FROM rcptno_mast WHERE ") + where, book);
        } else if (type == QLatin1String("EXPIRE")) {
            m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE ") + where, book);
        } else if (type == QLatin1String("RESTORE")) {
            // NULL is the state of a newly issued book, and getBookNo counts it as not expired.
            m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET expired = NULL WHERE ") + where, book);
        } else if (type == QLatin1String("UPDATE")) {
            // A last number below the first is ignored; one equal to it leaves a book of a single
            // number.
            if (newToBook >= fromBook)
                m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET u_no = ? WHERE ") + where,
                           db::Params{newToBook} + book);
        } else if (type == QLatin1String("RESET")) {
            // The new number is bound first because the SET placeholder precedes those of the
            // condition.
            const int moved = m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET current_no = ? WHERE ") + where,
                                         db::Params{newToBook} + book);
            // The number just before the new current one is recorded as skipped, for a book
            // that exists.
            if (moved > 0) {
                const QDate today = QDate::currentDate();
                // With prefix AB and a reset to 51, the text joins AB and 50. The user goes into
                // deal_cd.
                m_cnn.exec(QStringLiteral("INSERT INTO account_cancel (a_reg_no, zncd, fees, fine, recp_no, recp_dt,"
                                          " pur_cd, deal_cd, flag, reason, can_dt)"
                                          " VALUES ('SKIPPED', NULL, 0, 0, ?, ?, 0, ?, NULL, 'SKIPPED', ?)"),
                           {bookNo.trimmed() + plain(newToBook - 1), today, user, today});
            }
        }
        // A reset and its skipped-number row take effect together.
        tx.commit();
        return QStringLiteral("success");
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

db::Recordset clsRegistration::getBookNo(bool expired)
{
    if (expired)
        return read(QStringLiteral("SELECT * FROM rcptno_mast WHERE (current_no > u_no OR expired = 'Y')"
                                   " ORDER BY user_id, prefix, number_no"));
    // The NULL test is needed because NULL <> 'Y' is not true in SQL. A book 1 to 100 still runs
    // at current number 100 and is finished at 101.
    return read(QStringLiteral("SELECT * FROM rcptno_mast"
                               " WHERE current_no <= u_no AND (expired <> 'Y' OR expired IS NULL)"
                               " ORDER BY user_id, prefix, number_no"));
}

bool clsRegistration::getDuplicateBookNo(const QString &bookNo, double fromBook, double toBook)
{
    // Any overlap of the two ranges, an enclosing one too.
    db::Params values;
    if (!bookNo.trimmed().isEmpty())
        values << bookNo.trimmed();
    // The bounds may come in either order. For 50 to 150 against a stored 101 to 200, 101 <= 150
    // and 200 >= 50 hold, so they overlap; sharing one end number is enough. Expired books count
    // too.
    values << std::max(fromBook, toBook) << std::min(fromBook, toBook);
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM rcptno_mast WHERE %1 AND number_no <= ? AND u_no >= ? LIMIT 1")
                            .arg(bookCondition(bookNo, false)),
                        values)
                .eof();
}

} // namespace qeb::vehiclerecord
