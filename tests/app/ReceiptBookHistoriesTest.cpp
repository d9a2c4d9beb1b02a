// SPDX-License-Identifier: LicenseRef-QEB
// Every kind of receipt book the desks draw from, walked through the lives its rows can have
// (issued, drawn from, skipped, reset, its last number lowered and raised, expired, restored,
// surrendered, deleted, issued again, to other users, prefixes and book numbers) through the
// masters and the draws on the server: no receipt text is ever given twice. And a receipt kept
// with a text keeps that text from every new book, whatever became of the book that gave it.
#include "app/KeptReceipts.h"
#include "app/ReceiptBookService.h"
#include "desks/dlcard/DlLicenceGateway.h"
#include "desks/dlcard/DlReceiptBookGateway.h"
#include "desks/rccard/RcReceiptBookGateway.h"
#include "desks/rccard/RcReceiptSkipGateway.h"
#include "platform/db/Connections.h"
#include "platform/db/StatementLog.h"
#include "platform/db/Transaction.h"
#include "tests/support/WindowFixture.h"
#include "vehiclerecord/RegistrationBookGateway.h"
#include "vehiclerecord/RegistrationFeeGateway.h"
#include "vehiclerecord/common/MloReceiptBookService.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <vector>

namespace qeb::test {
namespace {

/// Draw hands numbers out and keeps them nowhere; Post takes them for fee receipts, which keep
/// them; Forget is an older client's deletion of the book's row, which no master refuses; Keep
/// keeps a receipt number typed for a payment made elsewhere; OldDraw is an older card desk's
/// draw, which writes the next number back without zeros.
enum class Act {
    Issue, OldRow, Draw, OldDraw, Post, Skip, Reset, SetLast, Expire, Restore, Surrender, Delete, Forget, Keep
};

/// One step of a book's life. The numbers are texts, as the masters' boxes take them; a book is
/// named by its user, book number (prefix) and first number.
struct Step
{
    Act act;
    const char *user;
    const char *book = "";
    const char *first = "";
    const char *last = "";
    /// The current number of an issue or an older client's row, the new current number of a
    /// reset, the new last number, or how many numbers are drawn.
    const char *value = "";
};

/// @p count numbers drawn by @p user.
Step draw(const char *user, const char *count)
{
    return {Act::Draw, user, "", "", "", count};
}

/// @p count fee receipts posted by @p user.
Step post(const char *user, const char *count)
{
    return {Act::Post, user, "", "", "", count};
}

struct Life
{
    const char *name;
    std::vector<Step> steps;
};

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

int number(const char *latin1)
{
    return text(latin1).toInt();
}

/// The masters and draws of one kind of book. A refused step is part of a life: what matters
/// is what the draws hand out.
class BookKind
{
public:
    explicit BookKind(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }
    virtual ~BookKind() = default;
    virtual void clear() = 0;
    /// Applies @p step; every receipt text it hands out is appended to @p given.
    virtual void apply(const Step &step, QStringList &given) = 0;

protected:
    db::Connection &m_cnn;
};

class RegistrationKind : public BookKind
{
public:
    using BookKind::BookKind;

    void clear() override
    {
        m_cnn.exec(QStringLiteral("DELETE FROM rcptno_mast"));
        m_cnn.exec(QStringLiteral("DELETE FROM account_cancel WHERE a_reg_no = 'SKIPPED'"));
        m_cnn.exec(QStringLiteral("DELETE FROM account WHERE a_reg_no = ?"), {vehicle()});
    }

    void apply(const Step &s, QStringList &given) override
    {
        using vehiclerecord::BookAction;
        vehiclerecord::RegistrationBookGateway master(m_cnn);
        const auto maintain = [&](BookAction action, double value = 0) {
            master.updateBook(action, text(s.book), number(s.first), storedLast(s), text(s.user), value);
        };
        switch (s.act) {
        case Act::Issue:
            master.updateReceiptMaster({}, {}, text(s.book), number(s.first), text(s.user), number(s.last),
                                       false, number(s.value));
            break;
        case Act::OldRow:
            m_cnn.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id,"
                                      " issue_dt) VALUES (?, ?, ?, ?, ?, current_date)"),
                       {text(s.book), number(s.first), number(s.value), number(s.last), text(s.user)});
            break;
        case Act::Draw:
            for (int i = 0; i < number(s.value); ++i) {
                if (const auto drawn = vehiclerecord::MloReceiptBookService(m_cnn).getNewMloRcpt(text(s.user)))
                    given << *drawn;
            }
            break;
        case Act::Post:
            for (int i = 0; i < number(s.value); ++i) {
                const vehiclerecord::Outcome posted = vehiclerecord::RegistrationFeeGateway(m_cnn).updateAccount(
                    vehicle(), QStringLiteral("31-Aug-2024"), {}, text(s.user), {100, 0, 0, 0, 0, 0},
                    {99, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {QString()}, 0, {}, {}, {}, 0, {}, {}, {});
                if (posted.done())
                    given << posted.value;
            }
            break;
        case Act::Forget:
            m_cnn.exec(QStringLiteral("DELETE FROM rcptno_mast WHERE coalesce(btrim(prefix), '') = coalesce(?, '')"
                                      " AND number_no = ? AND user_id = ?"),
                       {text(s.book), number(s.first), text(s.user)});
            break;
        case Act::Reset: maintain(BookAction::Reset, number(s.value)); break;
        case Act::SetLast: maintain(BookAction::Update, number(s.value)); break;
        case Act::Expire: maintain(BookAction::Expire); break;
        case Act::Restore: maintain(BookAction::Restore); break;
        case Act::Delete: maintain(BookAction::Delete); break;
        case Act::Skip:
        case Act::OldDraw:
        case Act::Surrender:
        case Act::Keep: ADD_FAILURE() << "no such step for a registration book"; break;
        }
    }

private:
    static QString vehicle() { return QStringLiteral("HB01  0001"); }

    /// The book's last number as stored now (a lowered or raised one), which names it.
    double storedLast(const Step &s)
    {
        const QVariant last = m_cnn.scalar(
            QStringLiteral("SELECT u_no FROM rcptno_mast WHERE coalesce(btrim(prefix), '') = coalesce(?, '')"
                           " AND number_no = ? AND user_id = ? LIMIT 1"),
            {text(s.book), number(s.first), text(s.user)});
        return last.isNull() ? number(s.last) : last.toDouble();
    }
};

/// The program's own books: the cashiers' RC card books and the licence books, in desk mode or
/// in licence-only mode.
class CardKind : public BookKind
{
public:
    enum class Kind { Rc, LicenceDesk, LicenceOnly };

    CardKind(db::Connection &cnn, Kind kind)
        : BookKind(cnn)
        , m_kind(kind)
    {
    }

    void clear() override
    {
        m_cnn.exec(QStringLiteral("DELETE FROM %1").arg(table()));
        m_cnn.exec(QStringLiteral("DELETE FROM tpx_cardowner WHERE remarks = 'SKIPPED'"));
        m_cnn.exec(QStringLiteral("DELETE FROM tpx_tax_arrear WHERE reg_no = 'KEPT'"));
        m_cnn.exec(QStringLiteral("DELETE FROM pelorin.tpx_pelorin_acc WHERE fromwhom = 'KEPT'"));
    }

    void apply(const Step &s, QStringList &given) override
    {
        switch (s.act) {
        case Act::Issue: {
            const app::ReceiptBookAllotmentService::Allotment allotment{text(s.user), text(s.book), text(s.first),
                                                                         text(s.last), text(s.value)};
            if (m_kind == Kind::Rc)
                rccard::RcReceiptBookGateway(m_cnn).allot(allotment, QStringLiteral("ADMIN"));
            else
                licenceMaster().allot(allotment, QStringLiteral("ADMIN"));
            break;
        }
        case Act::OldRow:
            m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, usr, book_no, start_no, end_no, current_no, status,"
                                      " issue_dt) SELECT coalesce(max(slno), 0) + 1, ?, ?, ?, ?, ?, 'R',"
                                      " current_date FROM %1")
                           .arg(table()),
                       {text(s.user), text(s.book), text(s.first), text(s.last), text(s.value)});
            break;
        case Act::Draw:
            for (int i = 0; i < number(s.value); ++i) {
                db::Transaction tx(m_cnn);
                const std::optional<app::IssuedReceipt> issued =
                    app::ReceiptBookService(m_cnn, drawRules()).take(text(s.user));
                tx.commit();
                if (issued)
                    given << issued->receiptNo();
            }
            break;
        case Act::OldDraw:
            // The book number followed by the current number as stored, then the next number
            // written back as its value.
            for (int i = 0; i < number(s.value); ++i) {
                db::Transaction tx(m_cnn);
                const db::Recordset book =
                    m_cnn.query(QStringLiteral("SELECT ctid::text AS row_id, book_no, current_no FROM %1 WHERE usr = ?"
                                               " AND status = 'R' ORDER BY slno LIMIT 1 FOR UPDATE")
                                    .arg(table()),
                                {text(s.user)});
                if (book.eof())
                    break;
                const QString current = book.text(QStringLiteral("current_no")).trimmed();
                m_cnn.exec(QStringLiteral("UPDATE %1 SET current_no = ? WHERE ctid = ?::tid").arg(table()),
                           {QString::number(current.toLongLong() + 1), book.text(QStringLiteral("row_id"))});
                tx.commit();
                given << book.text(QStringLiteral("book_no")).trimmed() + current;
            }
            break;
        case Act::Skip: {
            ASSERT_EQ(m_kind, Kind::Rc);
            rccard::RcReceiptSkipGateway skip(m_cnn);
            if (const std::optional<app::ReceiptBook> book = skip.runningBook(text(s.user))) {
                if (skip.skip(text(s.user), {book->bookNo, book->currentNumber()}, QStringLiteral("ADMIN"))
                    == rccard::RcReceiptSkipGateway::Result::Skipped)
                    given << book->currentText().text();
            }
            break;
        }
        case Act::Forget:
            m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE usr = ? AND book_no = ?").arg(table()),
                       {text(s.user), text(s.book)});
            break;
        case Act::Surrender: {
            const QVariant slno = m_cnn.scalar(QStringLiteral("SELECT slno FROM %1 WHERE usr = ? AND book_no = ?"
                                                              " ORDER BY slno DESC LIMIT 1")
                                                   .arg(table()),
                                               {text(s.user), text(s.book)});
            if (m_kind == Kind::Rc)
                rccard::RcReceiptBookGateway(m_cnn).surrender(slno.toString());
            else
                licenceMaster().surrender(slno.toLongLong());
            break;
        }
        case Act::Keep:
            // Typed at the arrear correction, or at the licence desk's table, as paid elsewhere.
            if (m_kind == Kind::Rc)
                m_cnn.exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, receipt_no) VALUES ('KEPT', ?)"),
                           {text(s.value)});
            else
                m_cnn.exec(QStringLiteral("INSERT INTO pelorin.tpx_pelorin_acc (fromwhom, acc_no) VALUES ('KEPT', ?)"),
                           {text(s.value)});
            break;
        case Act::Post:
        case Act::Reset:
        case Act::SetLast:
        case Act::Expire:
        case Act::Restore:
        case Act::Delete: ADD_FAILURE() << "no such step for a card book"; break;
        }
    }

private:
    /// The book rules of the licence desks, as they draw.
    struct LicenceDesk : dlcard::DlLicenceGateway
    {
        using DlLicenceGateway::DlLicenceGateway;
        using DlLicenceGateway::licenceBookRules;
    };

    QString table() const
    {
        return m_kind == Kind::Rc ? QStringLiteral("tpx_carduserreceipt")
                                  : QStringLiteral("pelorin.tpx_carduserreceipt_pelorin");
    }
    dlcard::DlReceiptBookGateway licenceMaster()
    {
        return {m_cnn, TestDatabase::dlSchema(),
                m_kind == Kind::LicenceOnly ? dlcard::DlReceiptBookGateway::Mode::LicenceOnly
                                            : dlcard::DlReceiptBookGateway::Mode::Desk};
    }
    app::ReceiptBookRules drawRules() const
    {
        return m_kind == Kind::Rc ? app::ReceiptBookRules{}
                                  : LicenceDesk(m_cnn, TestDatabase::dlSchema()).licenceBookRules();
    }

    Kind m_kind;
};

class ReceiptBookHistories : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The database as the program leaves it at connect.
        runConnectUpkeep();
        db::cnnMain().exec(QStringLiteral("INSERT INTO pelorin.tpx_cardusrmaster_pelorin (usr) VALUES ('CASHIER2')"));
    }

    /// Walks every life of @p lives followed by every one of @p later on a clean table, and
    /// fails for each history in which a text was given twice.
    void walk(BookKind &kind, const std::vector<Life> &lives, const std::vector<Life> &later)
    {
        for (const Life &life : lives) {
            for (const Life &next : later) {
                SCOPED_TRACE(std::string(life.name) + ", then " + next.name);
                kind.clear();
                QStringList given;
                for (const std::vector<Step> *steps : {&life.steps, &next.steps}) {
                    for (const Step &step : *steps)
                        kind.apply(step, given);
                }
                const QSet<QString> once(given.begin(), given.end());
                EXPECT_EQ(once.size(), given.size()) << "given: " << given.join(QLatin1Char(' ')).toStdString();
                EXPECT_FALSE(given.isEmpty());
            }
        }
    }
};

TEST_F(ReceiptBookHistories, NoRegistrationReceiptNumberIsGivenTwice)
{
    // The first book: AB 101..200 of U1, issued by the master or left by an older client with
    // its current number below its first.
    const Step issue{Act::Issue, "U1", "AB", "101", "200", "101"};
    const Step oldRow{Act::OldRow, "U1", "AB", "101", "200", "50"};
    const auto on = [](Act act, const char *value = "") { return Step{act, "U1", "AB", "101", "200", value}; };
    const std::vector<Life> lives{
        {"drawn from", {issue, draw("U1", "2")}},
        {"drawn and expired", {issue, draw("U1", "2"), on(Act::Expire)}},
        {"its last lowered below its current", {issue, draw("U1", "2"), on(Act::SetLast, "102")}},
        {"lowered and raised again", {issue, draw("U1", "2"), on(Act::SetLast, "150"), on(Act::SetLast, "300"),
                                      draw("U1", "1")}},
        {"reset forwards", {issue, draw("U1", "2"), on(Act::Reset, "150"), draw("U1", "1")}},
        {"reset past its last and deleted", {issue, draw("U1", "2"), on(Act::Reset, "201"), on(Act::Delete)}},
        {"drawn and deleted", {issue, draw("U1", "2"), on(Act::Delete), on(Act::Expire)}},
        {"never drawn and deleted", {issue, on(Act::Delete), draw("U1", "1")}},
        // Closed early, the book's skipped last number stays its own: the next one, unused, goes.
        {"closed by a reset, the next book issued and deleted unused",
         {issue, draw("U1", "2"), on(Act::Reset, "201"), {Act::Issue, "U1", "AB", "201", "300", "201"},
          {Act::Delete, "U1", "AB", "201", "300"}}},
        {"lowered, reset past its last, the next book issued and deleted unused",
         {issue, draw("U1", "2"), on(Act::SetLast, "150"), on(Act::Reset, "151"),
          {Act::Issue, "U1", "AB", "151", "200", "151"}, {Act::Delete, "U1", "AB", "151", "200"}}},
        {"an older row drawn and deleted", {oldRow, draw("U1", "2"), on(Act::Delete)}},
        {"an older row drawn, reset to its first and deleted",
         {oldRow, draw("U1", "2"), on(Act::Reset, "101"), on(Act::Delete)}},
        // The finished book's row keeps nothing of AB's numbers, so it stands for no skip of AB's.
        {"an older row drawn beside a finished book A B, reset to its first and deleted",
         {oldRow, {Act::Issue, "U1", "A B", "100", "100", "100"}, draw("U1", "3"), on(Act::Reset, "101"),
          on(Act::Delete)}},
        {"an older row drawn, reset to its first, expired and restored",
         {oldRow, draw("U1", "2"), on(Act::Reset, "101"), on(Act::Expire), on(Act::Restore), draw("U1", "1")}},
        {"an older common book drawn by two users, reset to its first and deleted",
         {{Act::OldRow, "-All-", "AB", "101", "200", "50"}, draw("U1", "1"), draw("U2", "1"),
          {Act::Reset, "-All-", "AB", "101", "200", "101"}, {Act::Delete, "-All-", "AB", "101", "200"}}},
        // An older master stored the prefix with a blank in front: the book is AB all the same.
        {"stored with a blank in front, drawn, reset past its last and deleted",
         {{Act::OldRow, "U1", " AB", "101", "200", "101"}, draw("U1", "2"), on(Act::Reset, "201"), on(Act::Delete)}},
        {"stored with a blank in front, never drawn and deleted",
         {{Act::OldRow, "U1", " AB", "101", "200", "101"}, on(Act::Delete), draw("U1", "1")}},
        {"stored with a blank in front, drawn, its last lowered, expired and restored",
         {{Act::OldRow, "U1", " AB", "101", "200", "101"}, draw("U1", "2"), on(Act::SetLast, "150"), on(Act::Expire),
          on(Act::Restore), draw("U1", "1")}},
        // Once its row is gone, only the receipts tell what a book gave.
        {"posted from and its row deleted by an older client", {issue, post("U1", "2"), on(Act::Forget)}},
        {"an older row posted from, reset to its first and its row deleted by an older client",
         {oldRow, post("U1", "2"), on(Act::Reset, "101"), on(Act::Forget)}},
    };
    // What comes after: a new book over, beside or reading into the first one's numbers, drawn
    // from at once where it starts.
    const auto later = [&](const char *name, Step book) {
        return Life{name, {book, draw(book.user, "3"), draw("U1", "1"), draw("U2", "1")}};
    };
    const std::vector<Life> next{
        later("a book below its first for another user", {Act::Issue, "U2", "AB", "40", "60", "50"}),
        later("its range for another user", {Act::Issue, "U2", "AB", "101", "200", "101"}),
        later("an overlapping range", {Act::Issue, "U2", "AB", "150", "250", "150"}),
        later("the range above it", {Act::Issue, "U2", "AB", "201", "300", "201"}),
        later("a prefix that reads into its numbers", {Act::Issue, "U2", "AB1", "1", "99", "1"}),
        later("the same book for its user again", {Act::Issue, "U1", "AB", "101", "200", "101"}),
        later("a common book below its first", {Act::Issue, "-All-", "AB", "40", "60", "50"}),
    };
    RegistrationKind kind(db::cnnMain());
    walk(kind, lives, next);
}

TEST_F(ReceiptBookHistories, NoCardReceiptNumberIsGivenTwice)
{
    const auto mine = [](Act act) { return Step{act, "CASHIER1", "A1"}; };
    const Step issue{Act::Issue, "CASHIER1", "A1", "1", "100", "1"};
    const std::vector<Life> lives{
        {"drawn from", {issue, draw("CASHIER1", "2")}},
        {"drawn, skipped and drawn", {issue, draw("CASHIER1", "2"), mine(Act::Skip), draw("CASHIER1", "1")}},
        {"drawn and surrendered", {issue, draw("CASHIER1", "2"), mine(Act::Surrender)}},
        // Nine numbers of one digit; surrendered, its end number takes the current 10.
        {"used up and surrendered",
         {{Act::Issue, "CASHIER1", "A1", "1", "9", "1"}, draw("CASHIER1", "10"), mine(Act::Surrender)}},
        {"an older row below its start, drawn and surrendered",
         {{Act::OldRow, "CASHIER1", "A1", "101", "200", "50"}, draw("CASHIER1", "2"), mine(Act::Surrender)}},
        // Once its row is gone, only the receipts tell what a book gave: here the skipped numbers.
        {"skipped and its row deleted by an older client",
         {issue, mine(Act::Skip), mine(Act::Skip), mine(Act::Forget)}},
        // The next number went back without zeros: the book still gave its texts in three digits.
        {"drawn, then by an older desk, and surrendered",
         {issue, draw("CASHIER1", "2"), {Act::OldDraw, "CASHIER1", "", "", "", "1"}, mine(Act::Surrender)}},
        {"surrendered and its number allotted again above",
         {issue, draw("CASHIER1", "2"), mine(Act::Surrender), {Act::Issue, "CASHIER1", "A1", "101", "200", "101"},
          draw("CASHIER1", "1")}},
    };
    const auto later = [&](const char *name, Step book) {
        return Life{name, {book, draw(book.user, "3"), draw("CASHIER1", "1")}};
    };
    const std::vector<Life> next{
        later("the same range for another cashier", {Act::Issue, "CASHIER2", "A1", "1", "100", "1"}),
        later("an overlapping range", {Act::Issue, "CASHIER2", "A1", "50", "150", "50"}),
        later("the range above", {Act::Issue, "CASHIER2", "A1", "201", "300", "201"}),
        later("a book number that reads into its texts", {Act::Issue, "CASHIER2", "A10", "1", "9", "1"}),
        later("a book number that reads into its texts in two digits", {Act::Issue, "CASHIER2", "A10", "1", "99", "1"}),
        later("a shorter book number", {Act::Issue, "CASHIER2", "A", "1001", "1100", "1001"}),
    };
    std::vector<Life> noSkip;
    std::copy_if(lives.begin(), lives.end(), std::back_inserter(noSkip), [](const Life &life) {
        return std::none_of(life.steps.begin(), life.steps.end(), [](const Step &s) { return s.act == Act::Skip; });
    });
    // Typed with zeros, the licence-only master keeps the numbers so: the width follows.
    std::vector<Life> typed = noSkip;
    typed.push_back({"typed with zeros and surrendered",
                     {{Act::Issue, "CASHIER1", "A1", "001", "100", "001"}, draw("CASHIER1", "2"),
                      mine(Act::Surrender)}});

    const struct
    {
        const char *name;
        CardKind::Kind kind;
        const std::vector<Life> &lives;
    } kinds[] = {
        {"RC card books", CardKind::Kind::Rc, lives},
        {"licence books", CardKind::Kind::LicenceDesk, noSkip},
        {"licence-only books", CardKind::Kind::LicenceOnly, typed},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        CardKind kind(db::cnnMain(), k.kind);
        walk(kind, k.lives, next);
    }
}

// A surrendered book gave nothing from its current number on: that rest may be allotted again,
// at each master, to any cashier, and nothing is given twice; what it gave, and a receipt kept
// with a text of the rest, still refuse a book.
TEST_F(ReceiptBookHistories, TheRestOfASurrenderedBookIsAllottedAgain)
{
    const Step issue{Act::Issue, "CASHIER1", "A1", "1", "100", "1"};
    const auto surrender = [](const char *user) { return Step{Act::Surrender, user, "A1"}; };
    const auto rest = [](const char *user, const char *first) {
        return Step{Act::Issue, user, "A1", first, "100", first};
    };
    const struct
    {
        const char *name;
        std::vector<Step> steps;
        QStringList given;
    } cases[] = {
        {"from its current number",
         {issue, draw("CASHIER1", "2"), surrender("CASHIER1"), rest("CASHIER2", "3"), draw("CASHIER2", "2")},
         {"A1001", "A1002", "A1003", "A1004"}},
        {"unused, from its first number",
         {issue, surrender("CASHIER1"), rest("CASHIER2", "1"), draw("CASHIER2", "1")},
         {"A1001"}},
        {"twice over",
         {issue, draw("CASHIER1", "2"), surrender("CASHIER1"), rest("CASHIER2", "3"), draw("CASHIER2", "2"),
          surrender("CASHIER2"), rest("CASHIER1", "5"), draw("CASHIER1", "1")},
         {"A1001", "A1002", "A1003", "A1004", "A1005"}},
        {"not from a number it gave",
         {issue, draw("CASHIER1", "2"), surrender("CASHIER1"), rest("CASHIER2", "2"), draw("CASHIER2", "1")},
         {"A1001", "A1002"}},
        {"not over a receipt kept past its current number",
         {issue, draw("CASHIER1", "2"), surrender("CASHIER1"), {Act::Keep, "", "", "", "", "A1050"},
          rest("CASHIER2", "3"), draw("CASHIER2", "1"), rest("CASHIER2", "51"), draw("CASHIER2", "1")},
         {"A1001", "A1002", "A1051"}},
    };
    const struct
    {
        const char *name;
        CardKind::Kind kind;
    } kinds[] = {
        {"RC card books", CardKind::Kind::Rc},
        {"licence books", CardKind::Kind::LicenceDesk},
        {"licence-only books", CardKind::Kind::LicenceOnly},
    };
    for (const auto &k : kinds) {
        CardKind kind(db::cnnMain(), k.kind);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + c.name);
            kind.clear();
            QStringList given;
            for (const Step &step : c.steps)
                kind.apply(step, given);
            EXPECT_EQ(given, c.given);
        }
    }
}

// A receipt kept with one of a new book's texts refuses the book, whichever desk kept it and
// whatever became of the book that gave it, a card book's text in either case as a look-up by
// the number reads it; a text of another width or number does not.
TEST_F(ReceiptBookHistories, AReceiptKeptWithABooksTextRefusesTheBook)
{
    enum class Kind { Rc, Licence, Registration };
    struct Case
    {
        Kind kind;
        const char *table;
        const char *column;
        const char *kept;
        bool refused;
    };
    // The new book: A1 1..100 (three digits) at the card masters, AB 101..200 at the
    // registration master.
    const Case cases[] = {
        {Kind::Rc, "tpx_cardowner", "card_rcpt_no", "A1042", true},
        {Kind::Rc, "tpx_cardowner", "card_rcpt_no", "A1 042", true}, // a number skipped
        {Kind::Rc, "tpx_tax_arrear", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_tax_arrear", "receipt_no", "a1 042", true}, // typed for a payment made elsewhere
        {Kind::Rc, "tpx_misc_account", "receipt_no", "a1042", true},
        {Kind::Rc, "tpx_can_tax_arrear", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_arrear_tax_collection", "arrear_rcpt_no", "A1042", true},
        {Kind::Rc, "tpx_misc_account", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_atax_difference", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_enforcement_trans", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_enforcement_receipt_cancel", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_sale_form", "receipt_no", "A1042", true},
        {Kind::Rc, "tpx_sale_form", "receipt_no", "A10042", false}, // four digits
        {Kind::Rc, "tpx_sale_form", "receipt_no", "A142", true},    // the zeros an older desk dropped
        {Kind::Rc, "tpx_sale_form", "receipt_no", "A1042 ", true},
        {Kind::Rc, "tpx_sale_form", "receipt_no", "A1 42", true},
        {Kind::Rc, "tpx_sale_form", "receipt_no", "A1101", false},  // past its end
        {Kind::Licence, "pelorin.tpx_pelorin_acc", "acc_no", "A1042", true},
        {Kind::Licence, "pelorin.tpx_cardowner_pelorin", "cw_rcpt_no", "A1042", true},
        {Kind::Licence, "pelorin.tpx_pelorin_acc", "acc_no", "A1 042", true},
        {Kind::Licence, "pelorin.tpx_cardowner_pelorin", "cw_rcpt_no", "a1042", true},
        {Kind::Registration, "account", "recp_no", "AB150", true},
        {Kind::Registration, "account_cancel", "recp_no", "AB150", true}, // cancelled, or skipped by a reset
        {Kind::Registration, "fitness_fee", "recp_no", "AB150", true},
        {Kind::Registration, "fitness_fee_cancel", "recp_no", "AB150", true},
        {Kind::Registration, "pmtfee", "recp_no", "AB150", true},
        {Kind::Registration, "pmtfee_cancel", "recp_no", "AB150", true},
        {Kind::Registration, "rd_tax", "recp_no", "AB150", true},
        {Kind::Registration, "ard_tax", "recp_no", "AB150", true},
        {Kind::Registration, "rd_tax_cancel", "recp_no", "AB150", true},
        {Kind::Registration, "tax_welfare", "rcpt_no", "AB150", true},
        // A fee receipt without a fee line: its draft, remark or applicant alone keeps it.
        {Kind::Registration, "reg_draft", "rcpt_no", "AB150", true},
        {Kind::Registration, "crr_remarks", "recp_no", "AB150", true},
        {Kind::Registration, "temp_owner_fee", "rcpt_no", "AB150", true},
        {Kind::Registration, "account", "recp_no", "AB0150", false},
        {Kind::Registration, "account", "recp_no", "AB1500", false},
        {Kind::Registration, "account", "recp_no", "AB 150", false}, // another prefix's
    };
    db::Connection &cnn = db::cnnMain();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.kept);
        for (const char *books : {"tpx_carduserreceipt", "pelorin.tpx_carduserreceipt_pelorin", "rcptno_mast"})
            cnn.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(books)));
        for (const Case &other : cases)
            cnn.exec(QStringLiteral("DELETE FROM %1").arg(text(other.table)));
        cnn.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(text(c.table), text(c.column)), {text(c.kept)});
        switch (c.kind) {
        case Kind::Rc:
            EXPECT_EQ(rccard::RcReceiptBookGateway(cnn).allot({"CASHIER2", "A1", "1", "100", "1"}, "ADMIN"),
                      c.refused ? app::ReceiptBookAllotmentService::Result::RangeIssued
                                : app::ReceiptBookAllotmentService::Result::AllottedFirst);
            break;
        case Kind::Licence:
            EXPECT_EQ(dlcard::DlReceiptBookGateway(cnn, TestDatabase::dlSchema(),
                                                   dlcard::DlReceiptBookGateway::Mode::Desk)
                          .allot({"CASHIER2", "A1", "1", "100", "1"}, "ADMIN"),
                      c.refused ? app::ReceiptBookAllotmentService::Result::RangeIssued
                                : app::ReceiptBookAllotmentService::Result::AllottedFirst);
            break;
        case Kind::Registration: {
            const vehiclerecord::Outcome issued = vehiclerecord::RegistrationBookGateway(cnn).updateReceiptMaster(
                {}, {}, QStringLiteral("AB"), 101, QStringLiteral("U2"), 200, false, 101);
            EXPECT_EQ(issued.refusal, c.refused ? vehiclerecord::Refusal::RangeIssued : vehiclerecord::Refusal::None);
            if (c.refused) {
                EXPECT_EQ(issued.detail, QStringLiteral("The receipt numbers 101 to 200 of book AB could repeat"
                                                        " numbers given before: the receipt %1 was given already.")
                                             .arg(text(c.kept)));
            }
            break;
        }
        }
    }
}

/// Fails unless the server, with every other way of reading a table made dear, reads @p sql
/// through @p index.
void expectServedBy(db::Connection &cnn, const QString &sql, const db::Params &params, const char *index)
{
    db::Transaction tx(cnn);
    cnn.exec(QStringLiteral("SET LOCAL enable_seqscan = off"));
    cnn.exec(QStringLiteral("SET LOCAL enable_bitmapscan = off"));
    QStringList plan;
    for (const db::Recordset::Row &row : cnn.query(QStringLiteral("EXPLAIN ") + sql, params).rows())
        plan << row.at(0).toString();
    const QString planText = plan.join(QLatin1Char('\n'));
    EXPECT_TRUE(planText.contains(QLatin1String(index))) << planText.toStdString();
    EXPECT_FALSE(planText.contains(QLatin1String("Seq Scan"))) << planText.toStdString();
}

// The receipts of a range are found in every length of its texts, as the desks wrote them
// (trimmed, in plain digits), and read through the indexes the connect made, not by reading
// every receipt.
TEST_F(ReceiptBookHistories, KeptReceiptsAreFoundInEveryLengthOfARangeThroughTheIndexes)
{
    db::Connection &cnn = db::cnnMain();
    cnn.exec(QStringLiteral("DELETE FROM account"));
    for (const char *kept : {"7", "42", "150", "AB99", " AB150 ", "AB1500", "AB015", "ab151", "AB1X0"})
        cnn.exec(QStringLiteral("INSERT INTO account (recp_no) VALUES (?)"), {text(kept)});
    const app::KeptReceipts account{QString(), QStringLiteral("account"), QStringLiteral("recp_no"), app::ReceiptText::Books::Registration};
    const struct
    {
        const char *prefix;
        qint64 start, end;
        const char *found; ///< the first kept text of the range; empty for none
    } cases[] = {
        {"", 1, 9, "7"},       {"", 10, 99, "42"},         {"", 43, 149, ""},        {"", 8, 1000, "150"},
        {"AB", 100, 200, "AB150"}, {"AB", 1, 99, "AB99"},  {"AB", 10, 14, ""},       {"AB", 1000, 1499, ""},
        {"AB", 1000, 1500, "AB1500"}, {"AB1", 0, 49, ""},  {"AB1", 50, 50, "AB150"},  {"AB1", 500, 500, "AB1500"}, {"A", 1, 99999, ""},
        {"ab", 151, 151, "ab151"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.start) + ".." + std::to_string(c.end));
        db::StatementLog log;
        const std::optional<QString> found = app::keptReceiptIn(
            cnn, {account}, app::ReceiptText::Range::ofRegistrationBook(text(c.prefix), c.start, c.end));
        EXPECT_EQ(found.value_or(QString()), text(c.found));

        // The look-up's own statement.
        const QList<db::StatementLog::Statement> sent = log.take();
        const auto lookUp = std::find_if(sent.begin(), sent.end(), [](const db::StatementLog::Statement &st) {
            return st.sql.contains(QLatin1String("FROM account"));
        });
        ASSERT_NE(lookUp, sent.end());
        expectServedBy(cnn, lookUp->sql, lookUp->params, "account_kept_receipt_idx");
    }

    // A card book's text is read without its blanks and in capitals, through its own index.
    cnn.exec(QStringLiteral("DELETE FROM tpx_tax_arrear"));
    cnn.exec(QStringLiteral("INSERT INTO tpx_tax_arrear (receipt_no) VALUES ('cb02 0042')"));
    const app::KeptReceipts arrears{QString(), QStringLiteral("tpx_tax_arrear"), QStringLiteral("receipt_no"), app::ReceiptText::Books::Program};
    {
        db::StatementLog log;
        EXPECT_EQ(app::keptReceiptIn(cnn, {arrears}, app::ReceiptText::Range::ofCardBook(QStringLiteral("CB02"), 1, 500, 4))
                      .value_or(QString()),
                  QStringLiteral("CB020042"));
        EXPECT_EQ(app::keptReceiptIn(cnn, {arrears}, app::ReceiptText::Range::ofCardBook(QStringLiteral("cb02"), 1, 500, 4))
                      .value_or(QString()),
                  QStringLiteral("CB020042"));
        EXPECT_FALSE(app::keptReceiptIn(cnn, {arrears}, app::ReceiptText::Range::ofCardBook(QStringLiteral("CB02"), 43, 500, 4)));
        const QList<db::StatementLog::Statement> sent = log.take();
        const auto lookUp = std::find_if(sent.begin(), sent.end(), [](const db::StatementLog::Statement &st) {
            return st.sql.contains(QLatin1String("FROM tpx_tax_arrear"));
        });
        ASSERT_NE(lookUp, sent.end());
        expectServedBy(cnn, lookUp->sql, lookUp->params, "tpx_tax_arrear_kept_receipt_idx");
    }

    // One text among the kept ones, as the registration books' master looks for a skipped number.
    const struct
    {
        QStringList texts;
        bool found;
    } equal[] = {{{"AB150"}, true}, {{" AB99 ", "AB15"}, true}, {{"AB15", "ab150"}, false}, {{}, false}};
    for (const auto &e : equal) {
        SCOPED_TRACE(e.texts.join(QLatin1Char('|')).toStdString());
        db::Params values;
        const QString sql = QStringLiteral("SELECT 1 FROM account WHERE ") + app::keptTextIsOneOf(account, e.texts, values);
        EXPECT_EQ(!cnn.query(sql, values).isEmpty(), e.found);
        if (!e.texts.isEmpty())
            expectServedBy(cnn, sql, values, "account_kept_receipt_idx");
    }
}

// The connect makes each index once: a second connect finds them all and makes none.
TEST_F(ReceiptBookHistories, TheConnectMakesTheReceiptsIndexesOnce)
{
    db::Connection &cnn = db::cnnMain();
    const auto indexes = [&] {
        QStringList names;
        for (const db::Recordset::Row &row :
             cnn.query(QStringLiteral("SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n"
                                      " ON n.oid = c.relnamespace WHERE c.relkind = 'i'"
                                      " AND c.relname LIKE '%\\_kept\\_receipt\\_idx' ORDER BY 1"))
                 .rows())
            names << row.at(0).toString();
        return names;
    };
    const QStringList made = indexes();
    QStringList expected;
    for (const app::KeptReceipts &k : app::cardBookReceipts() + app::registrationBookReceipts()
                                          + app::licenceBookReceipts(TestDatabase::dlSchema()))
        expected << (k.schema.isEmpty() ? QStringLiteral("public") : k.schema) + QLatin1Char('.') + k.table
                        + QStringLiteral("_kept_receipt_idx");
    expected.sort();
    EXPECT_EQ(made, expected);
    EXPECT_TRUE(app::createKeptReceiptIndexes(cnn, TestDatabase::dlSchema()).isEmpty());
    EXPECT_EQ(indexes(), made);
}

} // namespace
} // namespace qeb::test
