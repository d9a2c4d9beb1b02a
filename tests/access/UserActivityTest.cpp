// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessUserActivityGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "tests/access/AccessFixture.h"

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

using Search = AccessUserActivityGateway::Search;

// Tests the searches that list one user's work over a range of days, and the user list that goes
// with them. Each SearchCase pairs a search with a separately written counting query, and
// SearchTest compares the two on the demo data. The remaining tests insert rows of their own for
// FIXUSER to pin down day borders, flags and duplicates. Days are reckoned from the database
// server's date.
class UserActivityTest : public AccessFixture
{
protected:
    // Taken from the server, so that ranges fit its data even when the test machine's clock or
    // time zone differs.
    QDate today() { return db::cnnMain().serverToday(); }

    AccessUserActivityGateway m_activity{db::cnnMain()};
};

/// One search and the rows it must find, counted by whole days straight from its tables.
struct SearchCase
{
    const char *name;
    Search kind;
    const char *user;
    const char *reference; ///< counts rows for p.u between the days p.f and p.t
};

// Prints the case by name; without this GoogleTest would dump the struct as raw bytes.
void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

// The casts to date drop the time of day, so both end days count whole. UNION without ALL merges
// equal rows, so a row held by both tables counts once. The joins leave out rows whose pur_cd has
// no match in transaction_mast.
const SearchCase kSearches[] = {
    {"Approval", Search::Approval, "CLERK1",
     "SELECT count(*) FROM verify_dtls v JOIN transaction_mast t ON t.pur_cd = v.pur_cd, p"
     " WHERE v.verified_by = p.u AND v.verified_on::date BETWEEN p.f AND p.t"},
    {"Inspection", Search::Inspection, "MVI1",
     "SELECT count(*) FROM (SELECT f_reg_no, fit_result, op_dt FROM fitness_info, p"
     " WHERE deal_cd = p.u AND op_dt::date BETWEEN p.f AND p.t UNION"
     " SELECT regn_no, passed, op_dt FROM pvt_mvi_chk, p"
     " WHERE deal_cd = p.u AND op_dt::date BETWEEN p.f AND p.t) x"},
    {"Fee", Search::Fee, "CASHIER1",
     "SELECT count(*) FROM account a JOIN transaction_mast t ON t.pur_cd = a.pur_cd, p"
     " WHERE a.deal_cd = p.u AND a.recp_dt::date BETWEEN p.f AND p.t"},
    {"TaxClear", Search::TaxClear, "CLERK1",
     "SELECT count(*) FROM tax_clear, p WHERE deal_cd = p.u AND op_dt::date BETWEEN p.f AND p.t"},
    {"Edit", Search::Edit, "CLERK1",
     "SELECT count(*) FROM (SELECT regn_no, o_name, op_dt FROM owner, p"
     " WHERE deal_cd = p.u AND op_dt::date BETWEEN p.f AND p.t UNION"
     " SELECT regn_no, o_name, op_dt FROM owner_admin, p"
     " WHERE deal_cd = p.u AND op_dt::date BETWEEN p.f AND p.t) x"},
};

class SearchTest : public UserActivityTest, public ::testing::WithParamInterface<SearchCase>
{
protected:
    int expected(const QDate &from, const QDate &to)
    {
        // The prefix puts user, first day and last day into a one-row table p. The reference can
        // then name p.u, p.f and p.t as often as it likes while each value is bound once, and
        // joining a single row multiplies nothing.
        const QString sql =
            QStringLiteral("WITH p (u, f, t) AS (SELECT ?::text, ?::date, ?::date) ")
            + QString::fromLatin1(GetParam().reference);
        return db::cnnMain()
            .scalar(sql, {QString::fromLatin1(GetParam().user), from, to})
            .toInt();
    }
};

} // namespace

TEST_P(SearchTest, FindsTheUsersRowsOfEveryDayOfTheRangeInOrder)
{
    // Going back 29 days makes a range of 30, as both ends count.
    const QDate from = today().addDays(-29);
    const int count = expected(from, today());
    // With an expected count of zero, a search that finds nothing would pass unnoticed.
    ASSERT_GT(count, 0) << "the demo data has work of this kind for this user";

    db::Recordset rs = m_activity.search(GetParam().kind, QString::fromLatin1(GetParam().user),
                                         from, today());
    EXPECT_EQ(rs.recordCount(), count);
    // The date is read by position: second column for TaxClear, third for the other kinds. A
    // changed column order in a search must be followed here.
    const int dateColumn = GetParam().kind == Search::TaxClear ? 1 : 2;
    // Starts unset, so the first row has nothing to be later than.
    QDateTime previous;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QDateTime stamp = rs.value(dateColumn).toDateTime();
        EXPECT_GE(stamp.date(), from);
        EXPECT_LE(stamp.date(), today());
        if (GetParam().kind != Search::Edit) { // the edit list keeps the server's order
            EXPECT_LE(previous, stamp);
        }
        previous = stamp;
    }
}

TEST_P(SearchTest, AnotherUserOrAnEmptyRangeFindsNothing)
{
    // The range is wide and takes in the days for which the demo data has work, so a search that
    // ignored the user would find rows.
    EXPECT_TRUE(m_activity.search(GetParam().kind, QStringLiteral("NOPERM"),
                                  today().addDays(-400), today())
                    .isEmpty());
    // The range ends the day before it starts. That gives no rows, not an error, and the ends are
    // not swapped.
    EXPECT_TRUE(m_activity.search(GetParam().kind, QString::fromLatin1(GetParam().user),
                                  today(), today().addDays(-1))
                    .isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchTest, ::testing::ValuesIn(kSearches),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(UserActivityTest, TheLastDayCountsWholeAndTheNextDayNotAtAll)
{
    const QDate day = today().addDays(-3);
    // Three rows sit on the borders: the first moment of the day, its last full second, and
    // midnight of the next day. A search for that single day must find the first two.
    exec(QStringLiteral(
             "INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag,"
             " verified_by) VALUES ('FIX 0001', 'F1', 20, ?, 'Y', 'FIXUSER'),"
             " ('FIX 0002', 'F2', 20, ?, 'N', 'FIXUSER'),"
             " ('FIX 0003', 'F3', 20, ?, NULL, 'FIXUSER')"),
         {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)),
          QDateTime(day.addDays(1), QTime(0, 0))});

    db::Recordset rs = m_activity.search(Search::Approval, QStringLiteral("FIXUSER"), day, day);
    ASSERT_EQ(rs.recordCount(), 2);
    // Both rows fall on one day, so their order comes from the time: 00:00 before 23:59:59.
    rs.moveFirst();
    EXPECT_EQ(rs.text(QStringLiteral("regno")), QStringLiteral("FIX 0001"));
    EXPECT_EQ(rs.text(QStringLiteral("ar")), QStringLiteral("A"));
    rs.moveNext();
    EXPECT_EQ(rs.text(QStringLiteral("regno")), QStringLiteral("FIX 0002"));
    EXPECT_EQ(rs.text(QStringLiteral("ar")), QStringLiteral("R"));

    // A flag of NULL reads as rejected, as any flag but Y does.
    rs = m_activity.search(Search::Approval, QStringLiteral("FIXUSER"), day.addDays(1),
                           day.addDays(1));
    // The midnight row left out above turns up here, so it belongs to exactly one of the two days.
    ASSERT_EQ(rs.recordCount(), 1);
    rs.moveFirst();
    EXPECT_EQ(rs.text(QStringLiteral("ar")), QStringLiteral("R"));
}

TEST_F(UserActivityTest, UnionsShowRowsThatBothTablesHoldOnce)
{
    // One value is bound to each row, because rows merge only when all selected columns agree, the
    // time included.
    const QDateTime when(today(), QTime(9, 0));
    exec(QStringLiteral("INSERT INTO fitness_info (f_reg_no, op_dt, fit_result, deal_cd)"
                        " VALUES ('FIX 0001', ?, 'Y', 'FIXUSER')"), {when});
    exec(QStringLiteral("INSERT INTO pvt_mvi_chk (regn_no, op_dt, passed, deal_cd)"
                        " VALUES ('FIX 0001', ?, 'Y', 'FIXUSER'),"
                        " ('FIX 0002', ?, 'N', 'FIXUSER')"),
         {when, when});
    // Three rows were inserted but two are found: FIX 0001 is the same in both tables, FIX 0002 is
    // in one.
    EXPECT_EQ(m_activity.search(Search::Inspection, QStringLiteral("FIXUSER"), today(), today())
                  .recordCount(),
              2);

    // The edit search compares the user id without its blanks.
    exec(QStringLiteral("INSERT INTO owner (regn_no, o_name, op_dt, deal_cd)"
                        " VALUES ('FIX 0001', 'A B', ?, 'FIXUSER')"), {when});
    exec(QStringLiteral("INSERT INTO owner_admin (regn_no, o_name, op_dt, deal_cd)"
                        " VALUES ('FIX 0001', 'A B', ?, 'FIXUSER')"), {when});
    // A result of 1 needs both rules: with the blanks kept nothing would match, and without
    // merging there would be 2.
    EXPECT_EQ(m_activity.search(Search::Edit, QStringLiteral(" FIXUSER "), today(), today())
                  .recordCount(),
              1);
}

TEST_F(UserActivityTest, UsersAreListedByNameWithTheNamelessLast)
{
    const QVector<AccessUserActivityGateway::User> users = m_activity.users();
    ASSERT_FALSE(users.isEmpty());
    EXPECT_EQ(users.first().name, QStringLiteral("ANIL KUMAR DAS"));
    // NOPERM has no name stored; the text stands in for it, and the entry comes at the end.
    EXPECT_EQ(users.last().name, QStringLiteral("Not Available"));
    EXPECT_EQ(users.last().userId, QStringLiteral("NOPERM"));
    EXPECT_EQ(m_activity.userIdByName(QStringLiteral("MOHAN SAIKIA")), QStringLiteral("CLERK1"));
    // The apostrophe would break a statement that had the name pasted into it. No value, rather
    // than an error, is the right answer for an unknown name.
    EXPECT_EQ(m_activity.userIdByName(QStringLiteral("O'NOBODY")), std::nullopt);
}

} // namespace qeb::access::test
