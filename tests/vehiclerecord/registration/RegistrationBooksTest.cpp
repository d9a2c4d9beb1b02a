// SPDX-License-Identifier: LicenseRef-QEB
// The registration counter's receipt-book master.
#include "RegistrationFixture.h"

#include "tests/support/HeldLock.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace qeb;
using vehiclerecord::Refusal;

namespace {

class RegistrationBooks : public test::RegistrationFixture
{
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
    }

    void book(const QString &prefix, int first, int current, int last, const QString &user,
              const QString &expired = {})
    {
        cnn().exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt,"
                                  " expired) VALUES (?, ?, ?, ?, ?, DATE '2024-03-01', ?)"),
                   {prefix, first, current, last, user, expired});
    }

    /// Every book as "prefix first-last current user expired".
    QStringList books()
    {
        return rows(QStringLiteral("SELECT concat_ws(' ', coalesce(prefix, '-'), number_no || '-' || u_no, current_no,"
                                   " user_id, coalesce(expired, '.')) FROM rcptno_mast"
                                   " ORDER BY user_id, prefix NULLS FIRST, number_no"));
    }

    QStringList skipped()
    {
        return rows(QStringLiteral("SELECT concat_ws('|', a_reg_no, recp_no, fees, fine, pur_cd, deal_cd, reason,"
                                   " recp_dt = current_date, can_dt = current_date) FROM account_cancel"
                                   " WHERE a_reg_no = 'SKIPPED' ORDER BY recp_no"));
    }
};

TEST_F(RegistrationBooks, IssueAndExpiry)
{
    book(QStringLiteral("AB"), 1, 1, 100, QStringLiteral("U1"));
    book(QStringLiteral("AB"), 101, 101, 200, QStringLiteral("U1"));
    book(QStringLiteral("AB"), 1, 1, 100, QStringLiteral("U2"));
    book(QStringLiteral("CD"), 1, 1, 100, QStringLiteral("U2"));

    // A user's book leaves the others as they were; it is dated with today.
    EXPECT_TRUE(test::doneWith(reg().updateReceiptMaster({}, {}, QStringLiteral("EF"), 1, QStringLiteral("U3"), 50, false, 7)));
    EXPECT_EQ(books(), (QStringList{"AB 1-100 1 U1 .", "AB 101-200 101 U1 .", "AB 1-100 1 U2 .", "CD 1-100 1 U2 .",
                                    "EF 1-50 7 U3 ."}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rcptno_mast WHERE prefix = 'EF' AND issue_dt = current_date")), 1);

    // The expiry list pairs prefixes and users position by position.
    EXPECT_TRUE(test::doneWith(reg().updateReceiptMaster({"AB", "CD"}, {"U1", "U2"}, {}, 0, {}, 0, true)));
    EXPECT_EQ(books(), (QStringList{"AB 1-100 1 U1 Y", "AB 101-200 101 U1 Y", "AB 1-100 1 U2 .", "CD 1-100 1 U2 Y",
                                    "EF 1-50 7 U3 ."}));
    // A list without its users changes nothing.
    const QStringList before = books();
    EXPECT_FALSE(reg().updateReceiptMaster({"EF", "AB"}, {"U3"}, {}, 0, {}, 0, true).done());
    EXPECT_EQ(books(), before);

    // A common book expires every other book first.
    EXPECT_TRUE(test::doneWith(reg().updateReceiptMaster({}, {}, QStringLiteral("ALL"), 1, QStringLiteral("-All-"), 999, false, 1)));
    EXPECT_EQ(books(), (QStringList{"ALL 1-999 1 -All- .", "AB 1-100 1 U1 Y", "AB 101-200 101 U1 Y", "AB 1-100 1 U2 Y",
                                    "CD 1-100 1 U2 Y", "EF 1-50 7 U3 Y"}));
    EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U1")), QStringLiteral("ALL1"));
}

// A book stored without a prefix (null, empty or blanks) is named in the expiry list by an
// empty prefix, so a list holding it is expired whole; an entry naming no book refuses the list.
TEST_F(RegistrationBooks, TheExpiryListNamesABookWithoutPrefixByAnEmptyOne)
{
    book(QStringLiteral("AB"), 1, 1, 100, QStringLiteral("U1"));
    book(QString(), 101, 101, 200, QStringLiteral("U1"));
    cnn().exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                              " VALUES ('', 1, 1, 50, 'U2', DATE '2024-03-01'),"
                              " ('  ', 51, 51, 90, 'U3', DATE '2024-03-01')"));
    book(QStringLiteral("CD"), 1, 1, 100, QStringLiteral("U2"));

    const QStringList before = books();
    const vehiclerecord::Outcome refused =
        reg().updateReceiptMaster({"AB", "", "ZZ"}, {"U1", "U1", "U2"}, {}, 0, {}, 0, true);
    EXPECT_FALSE(refused.done());
    EXPECT_EQ(refused.refusal, Refusal::NotFound);
    EXPECT_EQ(refused.detail, QStringLiteral("There is no receipt book ZZ of U2."));
    EXPECT_EQ(books(), before);

    EXPECT_TRUE(test::doneWith(
        reg().updateReceiptMaster({"AB", "", " ", "", "CD"}, {"U1", "U1", "U2", "U3", "U2"}, {}, 0, {}, 0, true)));
    EXPECT_EQ(books(), (QStringList{"- 101-200 101 U1 Y", "AB 1-100 1 U1 Y", " 1-50 1 U2 Y", "CD 1-100 1 U2 Y",
                                    "   51-90 51 U3 Y"}));
}

TEST_F(RegistrationBooks, MaintenanceOfOneBook)
{
    struct Case
    {
        const char *name;
        const char *type;
        const char *prefix;
        double from, to;
        double value;
        QStringList after; ///< the book (AB 101-200 of U1, or the one without prefix 101-200 of U1)
        QStringList skippedRows;
    };
    const Case cases[] = {
        {"expire in any case", "expire", "AB", 101, 200, 0, {"AB 101-200 201 U1 Y"}, {}},
        {"restore", "RESTORE", "AB ", 101, 200, 0, {"AB 101-200 201 U1 ."}, {}},
        {"last number below the first", "UPDATE", "AB", 101, 200, 100, {"AB 101-200 201 U1 ."}, {}},
        {"a finished book runs again", "UPDATE", "AB", 101, 200, 300, {"AB 101-300 201 U1 ."}, {}},
        {"reset", "RESET", "AB", 101, 300, 251, {"AB 101-300 251 U1 ."},
         {"SKIPPED|AB250|0.00|0.00|0|U1|SKIPPED|t|t"}},
        {"another type", "RENAME", "AB", 101, 300, 0, {"AB 101-300 251 U1 ."}, {"SKIPPED|AB250|0.00|0.00|0|U1|SKIPPED|t|t"}},
        {"reset without prefix", "RESET", "", 101, 200, 151, {"- 101-200 151 U1 ."},
         {"SKIPPED|150|0.00|0.00|0|U1|SKIPPED|t|t", "SKIPPED|AB250|0.00|0.00|0|U1|SKIPPED|t|t"}},
    };
    book(QStringLiteral("AB"), 101, 201, 200, QStringLiteral("U1"));
    book(QString(), 101, 101, 200, QStringLiteral("U1"));
    book(QStringLiteral("AB"), 101, 101, 200, QStringLiteral("U2"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(test::doneWith(reg().updateBook(vehiclerecord::bookActionOf(QString::fromLatin1(c.type)),
                                                    QString::fromLatin1(c.prefix), c.from, c.to, QStringLiteral("U1"),
                                                    c.value)));
        const QString prefix = QString::fromLatin1(c.prefix).trimmed();
        const QStringList mine = books().filter(QRegularExpression(
            QStringLiteral("^%1 .* U1 ").arg(prefix.isEmpty() ? QStringLiteral("-") : prefix)));
        EXPECT_EQ(mine, c.after);
        EXPECT_EQ(skipped(), c.skippedRows);
        // The other user's book of the same prefix and numbers is never touched.
        EXPECT_TRUE(books().contains(QStringLiteral("AB 101-200 101 U2 .")));
    }

    // A refusal names the book without prefix as such.
    const struct
    {
        vehiclerecord::BookAction action;
        double value;
        const char *detail;
    } refusals[] = {
        {vehiclerecord::BookAction::Reset, 120,
         "The receipt numbers 120 to 150 of the book without prefix lie below its current number 151 and may have"
         " been given."},
        {vehiclerecord::BookAction::Reset, 250, "The current number 250 of the book without prefix lies past its last number 200."},
        {vehiclerecord::BookAction::Delete, 0,
         "The current number 151 of the book without prefix lies past its first number 101, so its numbers 101 to"
         " 150 may have been given: the book can be expired, not deleted."},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.detail);
        EXPECT_EQ(reg().updateBook(r.action, QString(), 101, 200, QStringLiteral("U1"), r.value).detail,
                  QString::fromLatin1(r.detail));
    }
    EXPECT_TRUE(books().contains(QStringLiteral("- 101-200 151 U1 .")));
}

// A book is named by its prefix as its receipts carry it, a blank inside included, and its
// skipped number is recorded as it would have been given.
TEST_F(RegistrationBooks, ABookIsNamedByItsPrefixAsItsReceiptsCarryIt)
{
    book(QStringLiteral("A B"), 101, 101, 200, QStringLiteral("U1"));
    EXPECT_EQ(reg().updateBook(vehiclerecord::BookAction::Expire, QStringLiteral("AB"), 101, 200, QStringLiteral("U1"))
                  .refusal,
              Refusal::NotFound);
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Reset, QStringLiteral(" A B "), 101, 200, QStringLiteral("U1"), 151)));
    EXPECT_EQ(books(), QStringList{"A B 101-200 151 U1 ."});
    EXPECT_EQ(skipped(), QStringList{"SKIPPED|A B150|0.00|0.00|0|U1|SKIPPED|t|t"});
    EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U1")), QStringLiteral("A B151"));
    EXPECT_TRUE(reg().getDuplicateBookNo(QStringLiteral("A B"), 150, 160));
    EXPECT_FALSE(reg().getDuplicateBookNo(QStringLiteral("AB"), 150, 160));
}

// A book whose row keeps blanks at the ends of its prefix (an older master stored " AB", or one
// was typed so) draws AB101; every maintenance finds it by that name, as by the stored one, and
// a book issued now is stored under the name.
TEST_F(RegistrationBooks, ABookIsNamedByItsPrefixWithoutTheBlanksAtItsEnds)
{
    enum class Op { Reset, Delete, Expire, Restore, Update, ExpiryList };
    struct Case
    {
        const char *name;
        const char *stored;  ///< the prefix the row of 101-200 of U1 keeps, at 101
        const char *expired; ///< the row's mark
        const char *given;   ///< the prefix the maintenance names
        Op op;
        double value;
        Refusal refusal;
        QStringList after;
        const char *drawn; ///< by U1 afterwards; "none" when no book gives
        QStringList skippedRows = {};
    };
    const Case cases[] = {
        {"a blank in front, reset", " AB", "", "AB", Op::Reset, 151, Refusal::None, {" AB 101-200 151 U1 ."}, "AB151",
         {"SKIPPED|AB150|0.00|0.00|0|U1|SKIPPED|t|t"}},
        {"a blank in front, deleted", " AB", "", "AB", Op::Delete, 0, Refusal::None, {}, "none"},
        {"a blank in front, expired", " AB", "", "AB", Op::Expire, 0, Refusal::None, {" AB 101-200 101 U1 Y"}, "none"},
        {"a blank in front, restored", " AB", "Y", "AB", Op::Restore, 0, Refusal::None, {" AB 101-200 101 U1 ."},
         "AB101"},
        {"a blank in front, its last number changed", " AB", "", "AB", Op::Update, 300, Refusal::None,
         {" AB 101-300 101 U1 ."}, "AB101"},
        {"a blank in front, in the expiry list", " AB", "", "AB", Op::ExpiryList, 0, Refusal::None,
         {" AB 101-200 101 U1 Y"}, "none"},
        {"blanks at both ends, named with others", "  AB ", "", " AB  ", Op::Expire, 0, Refusal::None,
         {"  AB  101-200 101 U1 Y"}, "none"},
        {"stored as its name, named with blanks", "AB", "", " AB ", Op::Reset, 111, Refusal::None,
         {"AB 101-200 111 U1 ."}, "AB111", {"SKIPPED|AB110|0.00|0.00|0|U1|SKIPPED|t|t"}},
        {"a blank inside is another book", " A B", "", "AB", Op::Expire, 0, Refusal::NotFound, {" A B 101-200 101 U1 ."},
         "A B101"},
        {"a blank inside, in the expiry list", " A B", "", "AB", Op::ExpiryList, 0, Refusal::NotFound,
         {" A B 101-200 101 U1 ."}, "A B101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
        cnn().exec(QStringLiteral("DELETE FROM account_cancel WHERE a_reg_no = 'SKIPPED'"));
        book(QString::fromLatin1(c.stored), 101, 101, 200, QStringLiteral("U1"), QString::fromLatin1(c.expired));
        const QString given = QString::fromLatin1(c.given);
        const auto maintain = [&](vehiclerecord::BookAction action) {
            return reg().updateBook(action, given, 101, 200, QStringLiteral("U1"), c.value);
        };
        vehiclerecord::Outcome outcome;
        switch (c.op) {
        case Op::Reset: outcome = maintain(vehiclerecord::BookAction::Reset); break;
        case Op::Delete: outcome = maintain(vehiclerecord::BookAction::Delete); break;
        case Op::Expire: outcome = maintain(vehiclerecord::BookAction::Expire); break;
        case Op::Restore: outcome = maintain(vehiclerecord::BookAction::Restore); break;
        case Op::Update: outcome = maintain(vehiclerecord::BookAction::Update); break;
        case Op::ExpiryList: outcome = reg().updateReceiptMaster({given}, {QStringLiteral("U1")}, {}, 0, {}, 0, true); break;
        }
        EXPECT_EQ(outcome.refusal, c.refusal) << outcome.detail.toStdString();
        EXPECT_EQ(books(), c.after);
        EXPECT_EQ(skipped(), c.skippedRows);
        EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U1")).value_or(QStringLiteral("none")), QString::fromLatin1(c.drawn));
    }

    // The overlap check and the issue name the book so too; the new book is stored under its name.
    cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
    book(QStringLiteral(" AB"), 101, 101, 200, QStringLiteral("U1"));
    EXPECT_TRUE(reg().getDuplicateBookNo(QStringLiteral("AB"), 150, 160));
    EXPECT_TRUE(reg().getDuplicateBookNo(QStringLiteral("AB "), 150, 160));
    EXPECT_FALSE(reg().getDuplicateBookNo(QStringLiteral("A B"), 150, 160));
    EXPECT_EQ(reg().updateReceiptMaster({}, {}, QStringLiteral("AB"), 150, QStringLiteral("U2"), 160, false, 150).refusal,
              Refusal::RangeIssued);
    EXPECT_TRUE(test::doneWith(
        reg().updateReceiptMaster({}, {}, QStringLiteral("  CD "), 1, QStringLiteral("U2"), 100, false, 1)));
    EXPECT_EQ(books(), (QStringList{" AB 101-200 101 U1 .", "CD 1-100 1 U2 ."}));
    EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U2")), QStringLiteral("CD1"));
}

// A number once given is never given again: a reset goes only forwards and records a number
// of its own book as skipped, and the numbers a book gave past a lowered last number stay its.
TEST_F(RegistrationBooks, NoReceiptNumberIsGivenTwiceByAResetOrALoweredBook)
{
    book(QStringLiteral("AB"), 101, 181, 200, QStringLiteral("U1")); // AB101 to AB180 given
    book(QStringLiteral("AB"), 201, 201, 300, QStringLiteral("U2"));
    struct Case
    {
        const char *name;
        double value;
        Refusal refusal;
        const char *after; ///< the book AB 101-200 of U1
        QStringList skippedRows;
    };
    const Case cases[] = {
        {"back over numbers given", 151, Refusal::RangeIssued, "AB 101-200 181 U1 .", {}},
        {"back before the first number", 50, Refusal::RangeIssued, "AB 101-200 181 U1 .", {}},
        {"past one after the last number", 251, Refusal::Invalid, "AB 101-200 181 U1 .", {}},
        {"to where it stands", 181, Refusal::None, "AB 101-200 181 U1 .", {}},
        {"forwards", 191, Refusal::None, "AB 101-200 191 U1 .", {"SKIPPED|AB190|0.00|0.00|0|U1|SKIPPED|t|t"}},
        {"to one after the last number", 201, Refusal::None, "AB 101-200 201 U1 .",
         {"SKIPPED|AB190|0.00|0.00|0|U1|SKIPPED|t|t", "SKIPPED|AB200|0.00|0.00|0|U1|SKIPPED|t|t"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const vehiclerecord::Outcome reset = reg().updateBook(vehiclerecord::BookAction::Reset, QStringLiteral("AB"),
                                                              101, 200, QStringLiteral("U1"), c.value);
        EXPECT_EQ(reset.refusal, c.refusal) << reset.detail.toStdString();
        EXPECT_EQ(books().filter(QStringLiteral(" U1 ")), QStringList{QString::fromLatin1(c.after)});
        EXPECT_EQ(skipped(), c.skippedRows);
    }
    EXPECT_EQ(reg().updateBook(vehiclerecord::BookAction::Reset, QStringLiteral("AB"), 101, 200, QStringLiteral("U1"), 151)
                  .detail,
              QStringLiteral("The receipt numbers 151 to 200 of book AB lie below its current number 201 and may"
                             " have been given."));

    // Lowered below its current number, the book keeps the numbers it gave: a new book over
    // them is refused, its own raise back is not.
    book(QStringLiteral("CD"), 1, 81, 100, QStringLiteral("U1")); // CD1 to CD80 given
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Update, QStringLiteral("CD"), 1, 100, QStringLiteral("U1"), 50)));
    EXPECT_EQ(reg().updateReceiptMaster({}, {}, QStringLiteral("CD"), 51, QStringLiteral("U2"), 100, false, 51).refusal,
              Refusal::RangeIssued);
    EXPECT_TRUE(test::doneWith(reg().updateReceiptMaster({}, {}, QStringLiteral("CD"), 81, QStringLiteral("U2"), 90, false, 81)));
    EXPECT_EQ(reg().updateBook(vehiclerecord::BookAction::Update, QStringLiteral("CD"), 1, 50, QStringLiteral("U1"), 100)
                  .refusal,
              Refusal::RangeIssued);
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Update, QStringLiteral("CD"), 1, 50, QStringLiteral("U1"), 80)));
    EXPECT_EQ(books().filter(QStringLiteral("CD ")), (QStringList{"CD 1-80 81 U1 .", "CD 81-90 81 U2 ."}));

    // A book that may have given numbers is kept, so that no later book gives them again; one
    // still at its first number is deleted.
    const vehiclerecord::Outcome deleted =
        reg().updateBook(vehiclerecord::BookAction::Delete, QStringLiteral("CD"), 1, 80, QStringLiteral("U1"));
    EXPECT_EQ(deleted.refusal, Refusal::RangeIssued);
    EXPECT_EQ(deleted.detail,
              QStringLiteral("The current number 81 of book CD lies past its first number 1, so its numbers 1 to 80"
                             " may have been given: the book can be expired, not deleted."));
    EXPECT_EQ(reg().updateReceiptMaster({}, {}, QStringLiteral("CD"), 1, QStringLiteral("U3"), 80, false, 1).refusal,
              Refusal::RangeIssued);
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Delete, QStringLiteral("CD"), 81, 90, QStringLiteral("U2"))));
    EXPECT_EQ(books().filter(QStringLiteral("CD ")), QStringList{"CD 1-80 81 U1 ."});
}

// A reset or a delete waits for a desk drawing from the book: the numbers the desk gave
// meanwhile are below the book's current number when the maintenance reads it, so a reset onto
// them, and the delete of the book that gave them, are refused.
TEST_F(RegistrationBooks, TheMaintenanceWaitsForADeskDrawingFromTheBook)
{
    struct Case
    {
        const char *name;
        vehiclerecord::BookAction action;
        int current; ///< of the book AB 101-200 of U1 before the desk draws two numbers
        double value;
        const char *detail;
    };
    const Case cases[] = {
        {"a reset onto the numbers drawn", vehiclerecord::BookAction::Reset, 150, 151,
         "The receipt numbers 151 to 151 of book AB lie below its current number 152 and may have been given."},
        {"the delete of a book that gave its first numbers meanwhile", vehiclerecord::BookAction::Delete, 101, 0,
         "The current number 103 of book AB lies past its first number 101, so its numbers 101 to 102 may have been"
         " given: the book can be expired, not deleted."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
        book(QStringLiteral("AB"), 101, c.current, 200, QStringLiteral("U1"));
        QStringList drawn;
        const vehiclerecord::Outcome outcome = test::whileHeld<vehiclerecord::Outcome>(
            m_db, db::cnnMain(),
            [&](db::Connection &cnn) {
                for (int i = 0; i < 2; ++i)
                    drawn << vehiclerecord::clsRegistration(cnn).getNewMloRcpt(QStringLiteral("U1")).value_or(QString());
            },
            [](db::Connection &) {},
            [&](db::Connection &cnn) {
                return vehiclerecord::clsRegistration(cnn).updateBook(c.action, QStringLiteral("AB"), 101, 200,
                                                                      QStringLiteral("U1"), c.value);
            });
        EXPECT_EQ(drawn, (QStringList{QStringLiteral("AB%1").arg(c.current), QStringLiteral("AB%1").arg(c.current + 1)}));
        EXPECT_EQ(outcome.refusal, Refusal::RangeIssued) << outcome.detail.toStdString();
        EXPECT_EQ(outcome.detail, QString::fromLatin1(c.detail));
        EXPECT_EQ(books(), QStringList{QStringLiteral("AB 101-200 %1 U1 .").arg(c.current + 2)});
        EXPECT_EQ(skipped(), QStringList{});
        EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U1")), QStringLiteral("AB%1").arg(c.current + 2));
    }
}

// A book kept with its current number below its first (an older master issued or reset it so):
// the numbers drawn from it stay its own once its current number has moved on, so no later book
// is issued over them, and the book is not deleted.
TEST_F(RegistrationBooks, NumbersDrawnBelowTheFirstStayTheBooks)
{
    book(QStringLiteral("AB"), 101, 50, 200, QStringLiteral("U1"));
    EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U1")), QStringLiteral("AB50"));

    const vehiclerecord::Outcome issued =
        reg().updateReceiptMaster({}, {}, QStringLiteral("AB"), 40, QStringLiteral("U2"), 60, false, 40);
    EXPECT_EQ(issued.refusal, Refusal::RangeIssued);
    EXPECT_EQ(issued.detail, QStringLiteral("The receipt numbers 40 to 60 of book AB could repeat numbers given before:"
                                            " a book of prefix AB holds or may have given every number up to 200."));
    EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U2")), std::nullopt);

    const vehiclerecord::Outcome deleted =
        reg().updateBook(vehiclerecord::BookAction::Delete, QStringLiteral("AB"), 101, 200, QStringLiteral("U1"));
    EXPECT_EQ(deleted.refusal, Refusal::RangeIssued);
    EXPECT_EQ(deleted.detail, QStringLiteral("The current number 51 of book AB lies below its first number 101, so it"
                                             " may have given numbers below 51: the book can be expired, not deleted."));
    EXPECT_EQ(books(), QStringList{"AB 101-200 51 U1 ."});

    // Reset to its first number, the book still gave AB50: the skipped AB100 tells that a reset
    // moved it there, so it is not deleted and AB50 is not given again.
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Reset, QStringLiteral("AB"), 101, 200, QStringLiteral("U1"), 101)));
    const vehiclerecord::Outcome deletedAtFirst =
        reg().updateBook(vehiclerecord::BookAction::Delete, QStringLiteral("AB"), 101, 200, QStringLiteral("U1"));
    EXPECT_EQ(deletedAtFirst.refusal, Refusal::RangeIssued);
    EXPECT_EQ(deletedAtFirst.detail,
              QStringLiteral("A reset may have moved book AB to its first number 101 (AB100 is recorded as skipped),"
                             " so it may have given numbers before the reset: the book can be expired, not deleted."));
    EXPECT_EQ(books(), QStringList{"AB 101-200 101 U1 ."});
    EXPECT_EQ(reg().updateReceiptMaster({}, {}, QStringLiteral("AB"), 40, QStringLiteral("U2"), 60, false, 50).refusal,
              Refusal::RangeIssued);
    // The same book without prefix is named so; another user's reset does not hold it.
    book(QString(), 101, 50, 200, QStringLiteral("U3"));
    book(QString(), 301, 301, 400, QStringLiteral("U4"));
    cnn().exec(QStringLiteral("INSERT INTO account_cancel (a_reg_no, recp_no, reason, deal_cd)"
                              " VALUES ('SKIPPED', '300', 'SKIPPED', 'U3')"));
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Reset, QString(), 101, 200, QStringLiteral("U3"), 101)));
    EXPECT_EQ(reg().updateBook(vehiclerecord::BookAction::Delete, QString(), 101, 200, QStringLiteral("U3")).detail,
              QStringLiteral("A reset may have moved the book without prefix to its first number 101 (100 is recorded"
                             " as skipped), so it may have given numbers before the reset: the book can be expired,"
                             " not deleted."));
    EXPECT_TRUE(test::doneWith(
        reg().updateBook(vehiclerecord::BookAction::Delete, QString(), 301, 400, QStringLiteral("U4"))));
    // An older master recorded the skipped number with the prefix's blanks removed.
    book(QStringLiteral("A B"), 101, 101, 200, QStringLiteral("U5"));
    cnn().exec(QStringLiteral("INSERT INTO account_cancel (a_reg_no, recp_no, reason, deal_cd)"
                              " VALUES ('SKIPPED', 'AB100 ', 'SKIPPED', 'U5')"));
    EXPECT_EQ(reg().updateBook(vehiclerecord::BookAction::Delete, QStringLiteral("A B"), 101, 200, QStringLiteral("U5"))
                  .detail,
              QStringLiteral("A reset may have moved book A B to its first number 101 (AB100 is recorded as skipped),"
                             " so it may have given numbers before the reset: the book can be expired, not deleted."));

    // Above every number the book holds, its prefix is free again.
    EXPECT_TRUE(test::doneWith(
        reg().updateReceiptMaster({}, {}, QStringLiteral("AB"), 201, QStringLiteral("U2"), 300, false, 201)));
    EXPECT_EQ(reg().getNewMloRcpt(QStringLiteral("U2")), QStringLiteral("AB201"));
}

// A number a reset passed over is recorded as skipped for the book's user alone: it counts for
// the book that passed it, not for the next book of the prefix issued from the number after it.
// Closing a book early by a reset (or past a lowered last number) and issuing the next one is
// ordinary work; that next book, while it gave nothing, may be deleted and its range issued
// again. A book moved to its first number by a reset of its own is still kept.
TEST_F(RegistrationBooks, ASkippedNumberCountsOnlyForTheBookThatPassedIt)
{
    enum class Op { Issue, OldRow, Draw, Reset, SetLast, Expire, Delete };
    struct Step
    {
        Op op;
        const char *prefix;
        int first, last; ///< the book's as stored when the step runs
        const char *user;
        int value = 0; ///< the current number of an issue or an older row, a reset's, a new last number
        Refusal refusal = Refusal::None;
        const char *detail = nullptr; ///< the refusal's words, where they matter
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        QStringList after;
        QStringList drawn; ///< every number the draws gave, in order
    };
    const auto draw = [](const char *user) { return Step{Op::Draw, "", 0, 0, user}; };
    // CD 1..100 of U1 gives CD1 and is closed by a reset to 101: CD100 is recorded as skipped.
    const std::vector<Step> closed{{Op::Issue, "CD", 1, 100, "U1", 1}, draw("U1"), {Op::Reset, "CD", 1, 100, "U1", 101}};
    const auto after = [&](std::vector<Step> more) {
        std::vector<Step> steps = closed;
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    const Case cases[] = {
        {"the next book deleted unused",
         after({{Op::Issue, "CD", 101, 200, "U1", 101}, {Op::Delete, "CD", 101, 200, "U1"}}),
         {"CD 1-100 101 U1 ."},
         {"CD1"}},
        {"the next book expired, deleted and issued to another user",
         after({{Op::Issue, "CD", 101, 200, "U1", 101},
                {Op::Expire, "CD", 101, 200, "U1"},
                // Restored, the expired book would give its numbers: they are its own, not given.
                {Op::Issue, "CD", 101, 200, "U2", 101, Refusal::RangeIssued,
                 "The receipt numbers 101 to 200 of book CD are another book's: a book of prefix CD holds the"
                 " numbers 101 to 200 and can still give them."},
                {Op::Delete, "CD", 101, 200, "U1"},
                {Op::Issue, "CD", 101, 200, "U2", 101},
                draw("U2")}),
         {"CD 1-100 101 U1 .", "CD 101-200 102 U2 ."},
         {"CD1", "CD101"}},
        {"the closed book expired and the next issued to another user, deleted and issued again",
         after({{Op::Expire, "CD", 1, 100, "U1"},
                {Op::Issue, "CD", 101, 200, "U2", 101},
                {Op::Delete, "CD", 101, 200, "U2"},
                {Op::Issue, "CD", 101, 200, "U1", 101},
                draw("U1")}),
         {"CD 1-100 101 U1 Y", "CD 101-200 102 U1 ."},
         {"CD1", "CD101"}},
        {"the next book drawn from is kept",
         after({{Op::Issue, "CD", 101, 200, "U1", 101},
                draw("U1"),
                {Op::Delete, "CD", 101, 200, "U1", 0, Refusal::RangeIssued}}),
         {"CD 1-100 101 U1 .", "CD 101-200 102 U1 ."},
         {"CD1", "CD101"}},
        {"the spoilt numbers stay the closed book's",
         after({{Op::Issue, "CD", 60, 100, "U2", 60, Refusal::RangeIssued}, draw("U2")}),
         {"CD 1-100 101 U1 ."},
         {"CD1", "none"}},
        {"the last number lowered, then reset past it",
         {{Op::Issue, "CD", 1, 100, "U1", 1},
          draw("U1"),
          {Op::SetLast, "CD", 1, 100, "U1", 50},
          {Op::Reset, "CD", 1, 50, "U1", 51},
          {Op::Issue, "CD", 51, 100, "U1", 51},
          {Op::Delete, "CD", 51, 100, "U1"},
          {Op::Issue, "CD", 51, 100, "U2", 51},
          draw("U2")},
         {"CD 1-50 51 U1 .", "CD 51-100 52 U2 ."},
         {"CD1", "CD51"}},
        {"reset, then the last number lowered below the skipped one",
         {{Op::Issue, "CD", 1, 100, "U1", 1},
          draw("U1"),
          {Op::Reset, "CD", 1, 100, "U1", 51},
          {Op::SetLast, "CD", 1, 100, "U1", 40},
          {Op::Issue, "CD", 41, 100, "U2", 41, Refusal::RangeIssued},
          {Op::Issue, "CD", 51, 100, "U1", 51},
          {Op::Delete, "CD", 51, 100, "U1"}},
         {"CD 1-40 51 U1 ."},
         {"CD1"}},
        {"a book without prefix",
         {{Op::Issue, "", 1, 100, "U1", 1},
          draw("U1"),
          {Op::Reset, "", 1, 100, "U1", 101},
          {Op::Issue, "", 101, 200, "U1", 101},
          {Op::Delete, "", 101, 200, "U1"}},
         {"- 1-100 101 U1 ."},
         {"1"}},
        // An older master left the next book below its first number: drawn from there and
        // reset to its first, it recorded CD100 a second time, for itself.
        {"the next book's own reset beside the closed book's",
         after({{Op::OldRow, "CD", 101, 200, "U1", 50},
                draw("U1"),
                {Op::Reset, "CD", 101, 200, "U1", 101},
                {Op::Delete, "CD", 101, 200, "U1", 0, Refusal::RangeIssued,
                 "A reset may have moved book CD to its first number 101 (CD100 is recorded as skipped), so it may"
                 " have given numbers before the reset: the book can be expired, not deleted."}}),
         {"CD 1-100 101 U1 .", "CD 101-200 101 U1 ."},
         {"CD1", "CD50"}},
        // A B's row keeps none of AB's numbers: AB50 and AB51 stay held by AB's row alone.
        {"a finished book of another part beside the next book's own reset",
         {{Op::OldRow, "A B", 100, 100, "U1", 101},
          {Op::OldRow, "AB", 101, 200, "U1", 50},
          draw("U1"),
          draw("U1"),
          {Op::Reset, "AB", 101, 200, "U1", 101},
          {Op::Delete, "AB", 101, 200, "U1", 0, Refusal::RangeIssued},
          {Op::Issue, "AB", 40, 60, "U2", 50, Refusal::RangeIssued},
          draw("U2")},
         {"A B 100-100 101 U1 .", "AB 101-200 101 U1 ."},
         {"AB50", "AB51", "none"}},
        {"another user's closed book holds no skip of the next book's own",
         {{Op::Issue, "CD", 1, 100, "U2", 1},
          {Op::Reset, "CD", 1, 100, "U2", 101},
          {Op::OldRow, "CD", 101, 200, "U1", 50},
          draw("U1"),
          {Op::Reset, "CD", 101, 200, "U1", 101},
          {Op::Delete, "CD", 101, 200, "U1", 0, Refusal::RangeIssued}},
         {"CD 101-200 101 U1 .", "CD 1-100 101 U2 ."},
         {"CD50"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
        cnn().exec(QStringLiteral("DELETE FROM account_cancel WHERE a_reg_no = 'SKIPPED'"));
        QStringList drawn;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step &s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const QString prefix = QString::fromLatin1(s.prefix);
            const QString user = QString::fromLatin1(s.user);
            vehiclerecord::Outcome outcome;
            switch (s.op) {
            case Op::Issue:
                outcome = reg().updateReceiptMaster({}, {}, prefix, s.first, user, s.last, false, s.value);
                break;
            case Op::OldRow: book(prefix, s.first, s.value, s.last, user); break;
            case Op::Draw: drawn << reg().getNewMloRcpt(user).value_or(QStringLiteral("none")); break;
            case Op::Reset:
                outcome = reg().updateBook(vehiclerecord::BookAction::Reset, prefix, s.first, s.last, user, s.value);
                break;
            case Op::SetLast:
                outcome = reg().updateBook(vehiclerecord::BookAction::Update, prefix, s.first, s.last, user, s.value);
                break;
            case Op::Expire:
                outcome = reg().updateBook(vehiclerecord::BookAction::Expire, prefix, s.first, s.last, user);
                break;
            case Op::Delete:
                outcome = reg().updateBook(vehiclerecord::BookAction::Delete, prefix, s.first, s.last, user);
                break;
            }
            EXPECT_EQ(outcome.refusal, s.refusal) << outcome.detail.toStdString();
            if (s.detail) {
                EXPECT_EQ(outcome.detail, QString::fromLatin1(s.detail));
            }
        }
        EXPECT_EQ(books(), c.after);
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(RegistrationBooks, ListsAndOverlaps)
{
    book(QStringLiteral("AB"), 101, 150, 200, QStringLiteral("U2"));
    book(QStringLiteral("AB"), 1, 101, 100, QStringLiteral("U1"));
    book(QStringLiteral("CD"), 1, 5, 100, QStringLiteral("U1"), QStringLiteral("Y"));
    book(QStringLiteral("AA"), 1, 5, 100, QStringLiteral("U1"));
    book(QString(), 301, 301, 400, QStringLiteral("U1"));
    const auto list = [](const db::Recordset &rs) {
        QStringList out;
        for (const db::Recordset::Row &row : rs.rows())
            out << row.value(rs.fieldIndex(QStringLiteral("prefix"))).toString() + QLatin1Char('/')
                       + row.value(rs.fieldIndex(QStringLiteral("user_id"))).toString();
        return out;
    };
    EXPECT_EQ(list(reg().getBookNo(true)), (QStringList{"AB/U1", "CD/U1"}));
    EXPECT_EQ(list(reg().getBookNo(false)), (QStringList{"AA/U1", "/U1", "AB/U2"}));

    // A prefix of blanks only is no prefix.
    book(QStringLiteral("  "), 601, 601, 700, QStringLiteral("U1"));
    struct Range
    {
        const char *prefix;
        double from, to;
        bool overlaps;
    };
    const Range ranges[] = {
        {"AB", 150, 400, true},  {"AB", 50, 120, true},   {"AB", 50, 400, true},   {"AB", 120, 130, true},
        {"AB ", 200, 200, true}, {"AB", 201, 300, false}, {"CD", 150, 160, false}, {"CD", 100, 100, true},
        {"", 350, 500, true},    {"", 401, 500, false},   {"ZZ", 1, 9999, false},  {"", 650, 660, true},
    };
    for (const Range &r : ranges) {
        SCOPED_TRACE(std::string(r.prefix) + " " + std::to_string(r.from) + "-" + std::to_string(r.to));
        EXPECT_EQ(reg().getDuplicateBookNo(QString::fromLatin1(r.prefix), r.from, r.to), r.overlaps);
    }
}

TEST_F(RegistrationBooks, ABookWhoseNumbersWereGivenOrReadLikeAnothersIsRefused)
{
    book(QStringLiteral("AB"), 101, 150, 200, QStringLiteral("U1"), QStringLiteral("Y"));
    book(QStringLiteral("CB"), 1, 1, 500, QStringLiteral("U2"));
    struct Case
    {
        const char *name;
        const char *prefix;
        double from, to;
        Refusal refusal;
        double current = -1;          ///< the first number unless given
        const char *detail = nullptr; ///< the refusal's words, where they matter
    };
    const Case cases[] = {
        {"a current number below the first", "AB", 300, 400, Refusal::Invalid, 299},
        // From its current number on, the expired book has given nothing: it holds them.
        {"numbers of an expired book", "AB", 150, 300, Refusal::RangeIssued, -1,
         "The receipt numbers 150 to 300 of book AB are another book's: a book of prefix AB holds the numbers 150"
         " to 200 and can still give them."},
        // The number a book started at is not kept: a range below an earlier book's is refused.
        {"below an earlier book", "AB", 1, 50, Refusal::RangeIssued, -1,
         "The receipt numbers 1 to 50 of book AB could repeat numbers given before: a book of prefix AB holds or"
         " may have given every number up to 200."},
        {"a range enclosing another", "AB ", 1, 999, Refusal::RangeIssued},
        {"\"CB1\" + 42 reads as \"CB\" + 142", "CB1", 1, 99, Refusal::ReceiptTextsCollide},
        {"\"C\" + \"B\"... never digits", "C", 1, 999, Refusal::None},
        {"after the old range", "AB", 201, 300, Refusal::None},
        // A book whose current number lies past its last gives no number: it is issued as
        // given, over other books' numbers too.
        {"a last number below the first", "AB", 150, 120, Refusal::None},
        {"a current number past the last", "AB", 150, 160, Refusal::None, 161},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = books();
        const vehiclerecord::Outcome issued =
            reg().updateReceiptMaster({}, {}, QString::fromLatin1(c.prefix), c.from, QStringLiteral("U3"), c.to, false,
                                      c.current < 0 ? c.from : c.current);
        EXPECT_EQ(issued.refusal, c.refusal) << issued.detail.toStdString();
        if (c.detail) {
            EXPECT_EQ(issued.detail, QString::fromLatin1(c.detail));
        }
        if (c.refusal != Refusal::None) {
            EXPECT_EQ(books(), before);
        }
    }
    // A new last number is refused when its added numbers are another book's: AB 201-300 now runs.
    const QStringList before = books();
    const vehiclerecord::Outcome raised =
        reg().updateBook(vehiclerecord::BookAction::Update, QStringLiteral("AB"), 101, 200, QStringLiteral("U1"), 250);
    EXPECT_EQ(raised.refusal, Refusal::RangeIssued);
    EXPECT_EQ(raised.detail, QStringLiteral("The receipt numbers 201 to 250 of book AB are another book's: a book of"
                                            " prefix AB holds the numbers 201 to 300 and can still give them."));
    EXPECT_EQ(books(), before);
}

TEST_F(RegistrationBooks, TwoAdministratorsIssuingOneRangeGiveItOnce)
{
    std::atomic<int> issued{0};
    std::vector<std::thread> desks;
    for (int desk = 0; desk < 4; ++desk)
        desks.emplace_back([&, desk] {
            db::Connection cnn(QStringLiteral("books-%1").arg(desk));
            m_db.connect(cnn);
            if (vehiclerecord::clsRegistration(cnn)
                    .updateReceiptMaster({}, {}, QStringLiteral("NB"), 1, QStringLiteral("U%1").arg(desk), 100, false, 1)
                    .done())
                ++issued;
            cnn.close();
        });
    for (std::thread &t : desks)
        t.join();
    EXPECT_EQ(issued, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rcptno_mast WHERE prefix = 'NB'")), 1);
}

} // namespace
