// SPDX-License-Identifier: LicenseRef-QEB
// When two receipt texts are one receipt: every form a receipt text of a program's book can be
// typed or kept in, against every check that weighs receipt texts (a receipt kept before a
// book is allotted, a number typed at the arrear correction while a book still has to give it,
// the look-ups by a typed number, and an older client's book row under the book number), at
// the RC card master and the licence masters, through the rule they all share.
#include "app/ReceiptText.h"
#include "app/ReceiptTextLookup.h"
#include "desks/dlcard/DlReceiptBookGateway.h"
#include "desks/rccard/RcReceiptBookGateway.h"
#include "desks/tax/TaxArrearModifyGateway.h"
#include "platform/db/Connections.h"
#include "tests/support/WindowFixture.h"

#include <functional>

namespace qeb::test {
namespace {

using Result = app::ReceiptBookAllotmentService::Result;
using Books = app::ReceiptText::Books;

/// A form of the receipt number 1 of a book of four digits, made from the book number.
struct TextForm
{
    const char *name;
    std::function<QString(const QString &book)> text;
    /// The form of the book number an older client's row may keep; none where there is none.
    std::function<QString(const QString &book)> bookRow;
    bool sameReceipt;   ///< the book's receipt 1, as every check must weigh it
    bool foundByLookUp; ///< a look-up by it finds the text the desk kept, and the other way round
};

QString spacedBook(const QString &book)
{
    return book.left(1) + QLatin1Char(' ') + book.mid(1);
}

const TextForm kForms[] = {
    {"as_the_desk_writes_it", [](const QString &b) { return b + QStringLiteral("0001"); },
     [](const QString &b) { return b; }, true, true},
    {"with_blanks", [](const QString &b) { return QLatin1Char(' ') + spacedBook(b) + QStringLiteral(" 0001 "); },
     spacedBook, true, true},
    {"in_small_letters", [](const QString &b) { return b.toLower() + QStringLiteral("0001"); },
     [](const QString &b) { return b.toLower(); }, true, true},
    {"behind_the_arrear_mark", [](const QString &b) { return QStringLiteral("GA") + b + QStringLiteral("0001"); },
     [](const QString &b) { return QStringLiteral("GA") + b; }, true, true},
    {"marked_spaced_and_small", [](const QString &b) { return QStringLiteral("ga ") + b.toLower() + QStringLiteral(" 0001"); },
     [](const QString &b) { return QStringLiteral("ga ") + b.toLower(); }, true, true},
    // An older desk wrote BOOK_NO and the value of CURRENT_NO: the same number of the book, but
    // another text, which a look-up by the paper's text never mistakes for the desk's.
    {"zeros_dropped_by_an_older_desk", [](const QString &b) { return b + QStringLiteral("1"); }, nullptr, true, false},
    {"another_book", [](const QString &b) { return b.chopped(1) + QStringLiteral("8") + QStringLiteral("0001"); },
     [](const QString &b) { return b.chopped(1) + QStringLiteral("8"); }, false, false},
    {"the_mark_inside", [](const QString &b) { return b.left(1) + QStringLiteral("GA") + b.mid(1) + QStringLiteral("0001"); },
     [](const QString &b) { return b.left(1) + QStringLiteral("GA") + b.mid(1); }, false, false},
    {"zeros_of_another_width", [](const QString &b) { return b + QStringLiteral("00001"); }, nullptr, false, false},
};

/// A master of the program's books, where its desks keep their receipts, and what its book
/// rows take.
struct MasterKind
{
    const char *name;
    QString book;
    QString booksTable;
    QString keptTable;
    QString keptColumn;
    int bookNoLength;
    std::function<Result(db::Connection &, const QString &start, const QString &end)> allot;
    bool weighedByTheArrearCorrection;
};

class ReceiptTextSameness : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        cnn().exec(QStringLiteral("INSERT INTO pelorin.tpx_cardusrmaster_pelorin (usr) VALUES ('CASHIER2')"));
    }

    static db::Connection &cnn() { return db::cnnMain(); }

    std::vector<MasterKind> kinds() const
    {
        const auto licence = [](dlcard::DlReceiptBookGateway::Mode mode) {
            return [mode](db::Connection &c, const QString &start, const QString &end) {
                return dlcard::DlReceiptBookGateway(c, TestDatabase::dlSchema(), mode)
                    .allot({QStringLiteral("CASHIER2"), QStringLiteral("B9"), start, end, start},
                           QStringLiteral("ADMIN"));
            };
        };
        const QString schema = TestDatabase::dlSchema();
        return {
            {"rc_card_master", QStringLiteral("CB99"), QStringLiteral("tpx_carduserreceipt"),
             QStringLiteral("tpx_tax_arrear"), QStringLiteral("receipt_no"), 10,
             [](db::Connection &c, const QString &start, const QString &end) {
                 return rccard::RcReceiptBookGateway(c).allot(
                     {QStringLiteral("CASHIER2"), QStringLiteral("CB99"), start, end, start},
                     QStringLiteral("ADMIN"));
             },
             true},
            {"licence_desk_master", QStringLiteral("B9"), schema + QStringLiteral(".tpx_carduserreceipt_pelorin"),
             schema + QStringLiteral(".tpx_pelorin_acc"), QStringLiteral("acc_no"), 3,
             licence(dlcard::DlReceiptBookGateway::Mode::Desk), false},
            {"licence_only_master", QStringLiteral("B9"), schema + QStringLiteral(".tpx_carduserreceipt_pelorin"),
             schema + QStringLiteral(".tpx_cardowner_pelorin"), QStringLiteral("cw_rcpt_no"), 3,
             licence(dlcard::DlReceiptBookGateway::Mode::LicenceOnly), false},
        };
    }

    void clear(const MasterKind &kind)
    {
        cnn().exec(QStringLiteral("DELETE FROM %1").arg(kind.booksTable));
        cnn().exec(QStringLiteral("DELETE FROM %1").arg(kind.keptTable));
    }

    void keep(const MasterKind &kind, const QString &text)
    {
        cnn().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(kind.keptTable, kind.keptColumn), {text});
    }

    static bool allotted(Result r) { return r == Result::Allotted || r == Result::AllottedFirst; }

    /// The arrear case of ZZ01 0001 corrected as paid with the receipt number typed as @p receiptNo.
    static tax::TaxArrearModifyGateway::Correction paidWith(const QString &receiptNo)
    {
        tax::TaxArrearModifyGateway::Correction c;
        c.regNo = QStringLiteral("ZZ01  0001");
        c.vehCd = QStringLiteral("GV");
        c.taxTo = QDate(2003, 12, 31);
        c.taxToTyped = true;
        c.receiptNo = receiptNo;
        c.receiptDate = QDate(2004, 2, 2);
        c.receiptDateTyped = true;
        c.amount = QStringLiteral("500");
        c.user = QStringLiteral("CLERK1");
        c.workstationDay = QDate(2006, 3, 5);
        return c;
    }
};

TEST_F(ReceiptTextSameness, EveryFormOfAReceiptTextIsWeighedAlikeByEveryCheck)
{
    for (const MasterKind &kind : kinds()) {
        for (const TextForm &form : kForms) {
            const QString text = form.text(kind.book);
            SCOPED_TRACE(std::string(kind.name) + " / " + form.name + " \"" + text.toStdString() + "\"");

            // A receipt kept in the form before the book is allotted: the master refuses the
            // book that would give it again.
            clear(kind);
            keep(kind, text);
            const Result afterKept = kind.allot(cnn(), QStringLiteral("1"), QStringLiteral("1500"));
            EXPECT_EQ(afterKept == Result::RangeIssued, form.sameReceipt) << int(afterKept);
            EXPECT_EQ(allotted(afterKept), !form.sameReceipt) << int(afterKept);

            // The look-ups: by the form, the receipt the desk kept; by the desk's own text, the
            // receipt kept in the form.
            clear(kind);
            const QString desk = kind.book + QStringLiteral("0001");
            keep(kind, desk);
            EXPECT_EQ(app::receiptTextOf(cnn(), kind.keptTable, kind.keptColumn, text),
                      form.foundByLookUp ? desk : text.trimmed());
            clear(kind);
            keep(kind, text);
            EXPECT_EQ(app::findReceiptText(cnn(), kind.keptTable, kind.keptColumn, desk).has_value(),
                      form.foundByLookUp);

            // An older client's row of the book under the form of its number, at 100 of 1..500:
            // a book of the number from 102 on meets numbers it may have given.
            if (form.bookRow && form.bookRow(kind.book).size() <= kind.bookNoLength) {
                clear(kind);
                cnn().exec(QStringLiteral("INSERT INTO %1 (slno, usr, book_no, start_no, end_no, current_no, status)"
                                          " VALUES (1, 'CASHIER1', ?, '1', '500', '100', 'R')")
                               .arg(kind.booksTable),
                           {form.bookRow(kind.book)});
                const Result afterRow = kind.allot(cnn(), QStringLiteral("102"), QStringLiteral("1500"));
                EXPECT_EQ(afterRow == Result::StartIssued, form.sameReceipt) << int(afterRow);
                EXPECT_EQ(allotted(afterRow), !form.sameReceipt) << int(afterRow);
            }

            // Typed at the arrear correction while a running book has still to give it.
            if (kind.weighedByTheArrearCorrection) {
                clear(kind);
                cnn().exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no,"
                                          " current_no, status) VALUES (1, 'CASHIER2', ?, '1', '1500', '1', 'R')"),
                           {kind.book});
                cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                                          " VALUES ('ZZ01  0001', 'GV', DATE '2003-04-01', DATE '2003-12-31')"));
                EXPECT_EQ(tax::TaxArrearModifyGateway(cnn()).save(paidWith(text))
                              == tax::TaxArrearModifyGateway::Refusal::BookStillGives,
                          form.sameReceipt);
            }
        }
    }
}

// The story of the fault: a number typed at the arrear correction with its mark, before the
// book that gives it exists, keeps that book from being allotted, so the desk's receipt and the
// typed one never share a text, and the look-up by the paper finds the one receipt.
TEST_F(ReceiptTextSameness, ATypedNumberWithTheArrearMarkKeepsItsBookFromBeingAllotted)
{
    cnn().exec(QStringLiteral("DELETE FROM tpx_carduserreceipt"));
    cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                              " VALUES ('ZZ01  0001', 'GV', DATE '2003-04-01', DATE '2003-12-31')"));
    ASSERT_EQ(tax::TaxArrearModifyGateway(cnn()).save(paidWith(QStringLiteral("GACB990001"))),
              tax::TaxArrearModifyGateway::Refusal::None);

    EXPECT_EQ(rccard::RcReceiptBookGateway(cnn()).allot(
                  {QStringLiteral("CASHIER2"), QStringLiteral("CB99"), QStringLiteral("0001"), QStringLiteral("1500"),
                   QStringLiteral("0001")},
                  QStringLiteral("ADMIN")),
              Result::RangeIssued);
    // A book past the typed number is free.
    EXPECT_EQ(rccard::RcReceiptBookGateway(cnn()).allot(
                  {QStringLiteral("CASHIER2"), QStringLiteral("CB99"), QStringLiteral("0002"), QStringLiteral("1500"),
                   QStringLiteral("0002")},
                  QStringLiteral("ADMIN")),
              Result::AllottedFirst);
    EXPECT_EQ(app::receiptTextOf(cnn(), QStringLiteral("tpx_tax_arrear"), QStringLiteral("receipt_no"),
                                 QStringLiteral("ga cb99 0001")),
              QStringLiteral("GACB990001"));
}

// Registration books keep the vehicle system's own texts: a prefix in small letters or with a
// blank inside is another prefix, and the arrear mark is no part of their papers.
TEST(ReceiptTextSamenessRule, RegistrationTextsAreTheVehicleSystemsOwn)
{
    const struct
    {
        const char *a;
        const char *b;
        bool program;
        bool registration;
    } cases[] = {
        {"CB020042", " CB020042 ", true, true},  {"CB020042", "cb02 0042", true, false},
        {"CB020042", "GACB020042", true, false}, {"GA", "GA", true, true},
        {"GA10042", "10042", true, false},       {"CB020042", "CB0242", false, false},
        {"A B5", "AB5", true, false},            {"CB020042", "CBGA020042", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " ~ " + c.b);
        EXPECT_EQ(app::ReceiptText::same(QString::fromLatin1(c.a), QString::fromLatin1(c.b), Books::Program), c.program);
        EXPECT_EQ(app::ReceiptText::same(QString::fromLatin1(c.a), QString::fromLatin1(c.b), Books::Registration),
                  c.registration);
    }
    // A number without the zeros of its book's width is the book's number all the same; in
    // a registration book's plain digits a zero in front makes another text.
    const app::ReceiptText::Range cb02 = app::ReceiptText::Range::ofCardBook(QStringLiteral("CB02"), 1, 500, 4);
    EXPECT_TRUE(cb02.names(QStringLiteral("cb02 42"), Books::Program));
    EXPECT_TRUE(cb02.names(QStringLiteral("GACB020042"), Books::Program));
    EXPECT_FALSE(cb02.names(QStringLiteral("CB02042"), Books::Program));
    const app::ReceiptText::Range ab = app::ReceiptText::Range::ofRegistrationBook(QStringLiteral("AB"), 1, 500);
    EXPECT_TRUE(ab.names(QStringLiteral(" AB42 "), Books::Registration));
    EXPECT_FALSE(ab.names(QStringLiteral("AB042"), Books::Registration));
    EXPECT_FALSE(ab.names(QStringLiteral("ab42"), Books::Registration));
}

} // namespace
} // namespace qeb::test
