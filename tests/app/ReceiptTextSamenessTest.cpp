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
#include "platform/db/TextArray.h"
#include "platform/db/Transaction.h"
#include "tests/support/WindowFixture.h"
#include "vehiclerecord/RegistrationBookGateway.h"
#include "vehiclerecord/RegistrationFeeGateway.h"
#include "vehiclerecord/RegistrationNewVehicleGateway.h"
#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/common/MloReceiptBookService.h"
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"

#include <QRandomGenerator>

#include <functional>
#include <iostream>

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

// The texts the program and the server read apart before they read them by one list of
// characters: each a row, weighed by the checks that weigh it. A text an older client kept with
// a blank of another kind is the receipt typed with a plain one; a letter beyond A to Z is no
// letter a to z, so it never reads as one; a typed number holding either is refused where it
// would be kept.
TEST_F(ReceiptTextSameness, TextsWithOtherBlanksAndLettersAreReadAlikeEverywhere)
{
    using Modify = tax::TaxArrearModifyGateway;
    const auto arrearCase = [] {
        cnn().exec(QStringLiteral("DELETE FROM tpx_tax_arrear"));
        cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                                  " VALUES ('ZZ01  0001', 'GV', DATE '2003-04-01', DATE '2003-12-31')"));
    };
    const auto keptCardText = [](const QString &text) {
        cnn().exec(QStringLiteral("DELETE FROM tpx_carduserreceipt"));
        cnn().exec(QStringLiteral("DELETE FROM tpx_tax_arrear"));
        cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, receipt_no, switch)"
                                  " VALUES ('ZZ01  0002', 'GV', ?, 'P')"),
                   {text});
    };
    const auto allotCb99 = [] {
        return rccard::RcReceiptBookGateway(cnn()).allot({QStringLiteral("CASHIER2"), QStringLiteral("CB99"),
                                                          QStringLiteral("0001"), QStringLiteral("1500"),
                                                          QStringLiteral("0001")},
                                                         QStringLiteral("ADMIN"));
    };
    const struct
    {
        const char *name;
        std::function<bool()> holds;
    } rows[] = {
        // An older client's row with a no-break space (or a figure or a narrow one): the book
        // that gives it is refused.
        {"kept_with_a_no_break_space_refuses_its_book",
         [&] {
             bool all = true;
             for (const char *text : {"CB99\u00A00001", "CB99\u20070001", "CB99\u202F0001", "cb99\u00A00001",
                                      "GA\u00A0CB990001"}) {
                 keptCardText(QString::fromUtf8(text));
                 const bool refused = allotCb99() == Result::RangeIssued;
                 EXPECT_TRUE(refused) << text;
                 all = all && refused;
             }
             return all;
         }},
        {"kept_with_a_no_break_space_is_found_by_every_form",
         [&] {
             keptCardText(QString::fromUtf8("CB99\u00A01700"));
             bool all = true;
             for (const char *typed : {"CB991700", "GACB991700", "CB99 1700", "cb99 1700"}) {
                 const bool found = app::receiptTextOf(cnn(), QStringLiteral("tpx_tax_arrear"), QStringLiteral("receipt_no"),
                                                       QString::fromLatin1(typed))
                                    == QString::fromUtf8("CB99\u00A01700");
                 EXPECT_TRUE(found) << typed;
                 all = all && found;
             }
             return all;
         }},
        {"typed_with_a_no_break_space_is_refused_at_the_arrear_correction",
         [&] {
             arrearCase();
             Modify modify(cnn());
             const Modify::Refusal refused = modify.save(paidWith(QString::fromUtf8("CB99\u00A00001")));
             EXPECT_EQ(modify.message(refused).contains(QLatin1String("U+00A0")), true)
                 << modify.message(refused).toStdString();
             return refused == Modify::Refusal::ReceiptNotPlain;
         }},
        // "ß" in capitals is "SS" only in some locales: no letter beyond A to Z is read as
        // another, by the program or the server, and none is typed.
        {"a_sharp_s_is_no_double_s",
         [&] {
             return !app::ReceiptText::same(QString::fromUtf8("\u00DF10001"), QStringLiteral("SS10001"),
                                            Books::Program)
                    && !app::ReceiptText::Range::ofCardBook(QStringLiteral("SS1"), 1, 1500, 4)
                            .names(QString::fromUtf8("\u00DF10001"), Books::Program);
         }},
        {"a_sharp_s_is_refused_at_the_arrear_correction",
         [&] {
             arrearCase();
             cnn().exec(QStringLiteral("DELETE FROM tpx_carduserreceipt"));
             cnn().exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no,"
                                       " current_no, status) VALUES (1, 'CASHIER2', 'SS1', '1', '1500', '1', 'R')"));
             return Modify(cnn()).save(paidWith(QString::fromUtf8("\u00DF10001"))) == Modify::Refusal::ReceiptNotPlain;
         }},
        {"kept_with_a_sharp_s_leaves_the_book_ss1_free",
         [&] {
             keptCardText(QString::fromUtf8("\u00DF10001"));
             return rccard::RcReceiptBookGateway(cnn()).allot({QStringLiteral("CASHIER2"), QStringLiteral("SS1"),
                                                               QStringLiteral("0001"), QStringLiteral("1500"),
                                                               QStringLiteral("0001")},
                                                              QStringLiteral("ADMIN"))
                    == Result::AllottedFirst;
         }},
        // A registration text is trimmed of every blank: a tab kept after another office's
        // number refuses the book that gives it.
        {"kept_with_a_tab_refuses_its_registration_book",
         [&] {
             cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
             cnn().exec(QStringLiteral("INSERT INTO account (a_reg_no, recp_no, pur_cd) VALUES ('HB01  0009', ?, 19)"),
                        {QStringLiteral("RS5\t")});
             const vehiclerecord::Outcome issued = vehiclerecord::RegistrationBookGateway(cnn()).updateReceiptMaster(
                 {}, {}, QStringLiteral("RS"), 1, QStringLiteral("REGCASH9"), 100, false, 1);
             return issued.refusal == vehiclerecord::Refusal::RangeIssued;
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.holds()) << row.name;
    }
}

// A receipt number typed by hand for a payment made elsewhere, on every path that keeps one: the
// arrear correction, a new registration's fees paid at another office, road tax paid at another
// office. A number a book of this office has still to give is refused, so the desk that gives it
// later never gives it twice; one given already, one of a closed book and one of another office
// are kept. The other order, a book issued over a number kept, is refused by the masters.
class TypedReceiptNumbers : public ReceiptTextSameness
{
protected:
    static constexpr char kUser[] = "OFCASH";

    void SetUp() override
    {
        ReceiptTextSameness::SetUp();
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
    }

    static void registrationBook(const QString &prefix, int current, bool expired = false)
    {
        cnn().exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt,"
                                  " expired) VALUES (?, 1, ?, 100, ?, DATE '2024-01-01', ?)"),
                   {prefix, current, QString::fromLatin1(kUser), expired ? QVariant(QStringLiteral("Y")) : QVariant()});
    }

    /// A new registration whose fees and road tax were paid at another office under @p receipt;
    /// kept when @p keep, else rolled back.
    static vehiclerecord::NewVehicleReceipt newRegistrationPaidElsewhere(const QString &receipt, bool keep = false)
    {
        vehiclerecord::NewVehicleMoney m;
        m.vehNo = QStringLiteral("HB09  0001");
        m.rcptDt = QDate(2024, 4, 10);
        m.userName = QString::fromLatin1(kUser);
        m.payMode = QStringLiteral("C");
        m.taxMode = QStringLiteral("L");
        m.rdTaxFrom = QDate(2024, 4, 10);
        m.rdTaxUpto = QDate(2039, 4, 9);
        m.otherOffDtls = {QStringLiteral("ARTO BELTOLA"), QStringLiteral("300"), QStringLiteral("01/04/2024"), receipt};
        m.draftDtls = {QString()};
        m.roadTaxVals = QList<double>(11, 0.0);
        m.roadTaxVals[0] = 500;
        m.roadTaxVals[4] = 500;
        db::Transaction tx(cnn());
        vehiclerecord::NewVehicleReceipt r = vehiclerecord::RegistrationFeeGateway(cnn()).postNewVehicleCharges(m);
        if (keep && r.refusal == vehiclerecord::Refusal::None)
            tx.commit();
        return r;
    }

    /// Road tax of HB01 0001 paid at another office under @p receipt.
    static vehiclerecord::TaxPosting roadTaxPaidElsewhere(const QString &receipt)
    {
        QString day = QStringLiteral("10-Jun-2024");
        return vehiclerecord::TaxSlabReceiptGateway(cnn()).UpdateRoadTax(
            {QStringLiteral("HB01  0001=>99=>=>=>=>=>100")}, day, QString::fromLatin1(kUser), QStringLiteral("O"), {},
            QStringLiteral("ARTO BELTOLA>?<%1>?<01/06/2024>?<600").arg(receipt));
    }

    /// @p count numbers drawn from the user's books.
    static QStringList draws(int count)
    {
        QStringList drawn;
        vehiclerecord::MloReceiptBookService books(cnn());
        for (int i = 0; i < count; ++i)
            drawn << books.getNewMloRcpt(QString::fromLatin1(kUser)).value_or(QStringLiteral("none"));
        return drawn;
    }
};

TEST_F(TypedReceiptNumbers, ANumberABookHasStillToGiveIsRefusedOnEveryPath)
{
    using Modify = tax::TaxArrearModifyGateway;
    const auto newRegistration = [](const QString &receipt) {
        const vehiclerecord::NewVehicleReceipt r = newRegistrationPaidElsewhere(receipt);
        return r.refusal == vehiclerecord::Refusal::TypedReceiptRefused;
    };
    const auto roadTax = [](const QString &receipt) {
        const vehiclerecord::TaxPosting r = roadTaxPaidElsewhere(receipt);
        return r.refusal == vehiclerecord::Refusal::TypedReceiptRefused;
    };
    // A choice number booked under a receipt number passed in, which writes no fee line.
    const auto choiceNumber = [](const QString &receipt) {
        QString passed = receipt;
        QString day = QStringLiteral("01/04/2024");
        const vehiclerecord::Outcome r = vehiclerecord::RegistrationNumberGateway(cnn()).UpdateAdvNoFee(
            QStringLiteral("HB09  0778"), QStringLiteral("DTO"), day, {}, passed, day, QStringLiteral("NEW OWNER"), 5000,
            QString::fromLatin1(kUser), day);
        cnn().exec(QStringLiteral("DELETE FROM fancy_register WHERE regn_no = 'HB09  0778'"));
        EXPECT_EQ(passed, receipt);
        return r.refusal == vehiclerecord::Refusal::TypedReceiptRefused;
    };
    const struct
    {
        const char *name;
        std::function<void()> books;
        std::function<bool(const QString &)> refused;
        const char *typed;
        bool expected;
    } rows[] = {
        {"new_registration_a_number_the_running_book_has_still_to_give", [] { registrationBook("OF", 2); },
         newRegistration, "OF3", true},
        {"new_registration_typed_with_blanks_around_it", [] { registrationBook("OF", 2); }, newRegistration,
         " OF3 ", true},
        // An expired book gives nothing: its restore weighs what was kept meanwhile.
        {"new_registration_a_number_of_an_expired_book", [] { registrationBook("OF", 2, true); }, newRegistration,
         "OF3", false},
        {"new_registration_a_number_given_already", [] { registrationBook("OF", 5); }, newRegistration, "OF3", false},
        {"new_registration_another_offices_number", [] { registrationBook("OF", 2); }, newRegistration, "OB/77", false},
        {"new_registration_another_prefix_as_the_vehicle_system_keeps_it", [] { registrationBook("OF", 2); },
         newRegistration, "of3", false},
        {"new_registration_a_tab_in_the_number", [] { registrationBook("OF", 2); }, newRegistration, "OB/77\t",
         true},
        {"choice_number_booked_under_a_number_the_running_book_has_still_to_give", [] { registrationBook("OF", 2); },
         choiceNumber, "OF3", true},
        {"choice_number_booked_under_a_number_given_already", [] { registrationBook("OF", 5); }, choiceNumber, "OF3",
         false},
        {"road_tax_paid_elsewhere_a_number_the_running_book_has_still_to_give", [] { registrationBook("OT", 2); },
         roadTax, "OT3", true},
        {"road_tax_paid_elsewhere_a_number_given_already", [] { registrationBook("OT", 5); }, roadTax, "OT3", false},
        {"road_tax_paid_elsewhere_a_letter_beyond_a_to_z", [] { registrationBook("OT", 2); }, roadTax,
         "OB/7\u00E9", true},
        {"arrear_correction_a_number_the_running_book_has_still_to_give",
         [] {
             cnn().exec(QStringLiteral("DELETE FROM tpx_carduserreceipt"));
             cnn().exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no,"
                                       " current_no, status) VALUES (1, 'CASHIER2', 'OC', '1', '100', '2', 'R')"));
         },
         [](const QString &receipt) {
             cnn().exec(QStringLiteral("DELETE FROM tpx_tax_arrear"));
             cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                                       " VALUES ('ZZ01  0001', 'GV', DATE '2003-04-01', DATE '2003-12-31')"));
             return Modify(cnn()).save(paidWith(receipt)) != Modify::Refusal::None;
         },
         "OC003", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
        cnn().exec(QStringLiteral("DELETE FROM account WHERE recp_no LIKE 'O%'"));
        cnn().exec(QStringLiteral("DELETE FROM rd_tax WHERE recp_no LIKE 'O%'"));
        row.books();
        EXPECT_EQ(row.refused(QString::fromUtf8(row.typed)), row.expected) << row.name;
    }
}

// The issue's own story: the book OF 1..100 at its number 2, OF3 typed at a new registration,
// then the desk draws OF2, OF3, OF4; the same through road tax paid elsewhere. No text is kept
// twice; and a number kept first keeps the book that would give it from being issued.
TEST_F(TypedReceiptNumbers, TheDeskNeverGivesATypedNumberAgain)
{
    for (const char *prefix : {"OF", "OT"}) {
        SCOPED_TRACE(prefix);
        const QString book = QString::fromLatin1(prefix);
        cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
        registrationBook(book, 2);
        const QString typed = book + QStringLiteral("3");
        if (book == QLatin1String("OF"))
            EXPECT_EQ(newRegistrationPaidElsewhere(typed).refusal, vehiclerecord::Refusal::TypedReceiptRefused);
        else
            EXPECT_EQ(roadTaxPaidElsewhere(typed).refusal, vehiclerecord::Refusal::TypedReceiptRefused);
        EXPECT_EQ(draws(3), (QStringList{book + "2", book + "3", book + "4"}));
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account WHERE recp_no = ?"), {typed})
                      + count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE recp_no = ?"), {typed}),
                  0);
    }

    // The other order: kept first, the book that would give it is not issued.
    cnn().exec(QStringLiteral("DELETE FROM rcptno_mast"));
    ASSERT_EQ(newRegistrationPaidElsewhere(QStringLiteral("OG3"), true).refusal, vehiclerecord::Refusal::None);
    EXPECT_EQ(vehiclerecord::RegistrationBookGateway(cnn())
                  .updateReceiptMaster({}, {}, QStringLiteral("OG"), 1, QString::fromLatin1(kUser), 100, false, 1)
                  .refusal,
              vehiclerecord::Refusal::RangeIssued);
    ASSERT_EQ(roadTaxPaidElsewhere(QStringLiteral("OH3")).refusal, vehiclerecord::Refusal::None);
    EXPECT_EQ(vehiclerecord::RegistrationBookGateway(cnn())
                  .updateReceiptMaster({}, {}, QStringLiteral("OH"), 1, QString::fromLatin1(kUser), 100, false, 1)
                  .refusal,
              vehiclerecord::Refusal::RangeIssued);
}

// An expired registration book gives nothing until it is restored: a number of its rest typed
// for a payment made elsewhere is kept, and the restore that would give that number again is
// refused until the book is moved past it.
TEST_F(TypedReceiptNumbers, AnExpiredBookIsRestoredOnlyWhereItGivesNoNumberKeptMeanwhile)
{
    using vehiclerecord::BookAction;
    registrationBook("OE", 2, true);
    ASSERT_EQ(newRegistrationPaidElsewhere(QStringLiteral("OE3"), true).refusal, vehiclerecord::Refusal::None);
    vehiclerecord::RegistrationBookGateway master(cnn());
    const QString user = QString::fromLatin1(kUser);
    const vehiclerecord::Outcome restored = master.updateBook(BookAction::Restore, QStringLiteral("OE"), 1, 100, user);
    EXPECT_EQ(restored.refusal, vehiclerecord::Refusal::RangeIssued);
    EXPECT_EQ(restored.detail, QStringLiteral("The receipt numbers 2 to 100 of book OE could repeat numbers given"
                                              " before: the receipt OE3 was given already."));
    EXPECT_EQ(draws(1), QStringList{QStringLiteral("none")});
    // Moved past the number kept, the book is restored and gives the rest.
    ASSERT_TRUE(master.updateBook(BookAction::Reset, QStringLiteral("OE"), 1, 100, user, 4).done());
    ASSERT_TRUE(master.updateBook(BookAction::Restore, QStringLiteral("OE"), 1, 100, user).done());
    EXPECT_EQ(draws(1), QStringList{QStringLiteral("OE4")});
}

// A typed number is kept wherever a path writes it, and a book issued later weighs every place:
// the vehicle's owner row (fees paid at another office with no road tax), the other-office
// payment of a road-tax posting whose lines pay nothing, a choice number booked under it.
TEST_F(TypedReceiptNumbers, ABookIsNotIssuedOverANumberKeptAnywhere)
{
    const struct
    {
        const char *name;
        const char *prefix;
        std::function<bool(const QString &typed)> keep;
    } rows[] = {
        {"kept_with_a_new_registrations_owner_row", "OW",
         [](const QString &typed) {
             vehiclerecord::NewVehicle v;
             v.vehNo = QStringLiteral("HB09  0002");
             v.rcptDt = QDate(2024, 4, 10);
             v.regDate = QDate(2024, 4, 10);
             v.userName = QString::fromLatin1(kUser);
             v.oName = QStringLiteral("NEW OWNER");
             v.chasiNo = QStringLiteral("OWCH1");
             v.payMode = QStringLiteral("C");
             v.taxMode = QStringLiteral("L");
             v.regnType = QStringLiteral("N");
             v.otherOffDtls = {QStringLiteral("ARTO BELTOLA"), QStringLiteral("300"), QStringLiteral("01/04/2024"),
                               typed};
             v.draftDtls = {QString()};
             v.roadTaxVals = QList<double>(11, 0.0);
             return vehiclerecord::RegistrationNewVehicleGateway(cnn()).updateNewVehicle(v).result.done();
         }},
        {"kept_with_the_other_office_payment_of_a_posting_that_pays_nothing", "ON",
         [](const QString &typed) {
             QString day = QStringLiteral("10-Jun-2024");
             return vehiclerecord::TaxSlabReceiptGateway(cnn())
                 .UpdateRoadTax({QStringLiteral("HB01  0002=>58=>Q=>01-Apr-2024=>30-Jun-2024=>0=>0=>0=>0=>0=>0=>False=>0=>0=>0")},
                                day, QString::fromLatin1(kUser), QStringLiteral("O"), {},
                                QStringLiteral("ARTO BELTOLA>?<%1>?<01/06/2024>?<0").arg(typed))
                 .done();
         }},
        {"kept_with_a_choice_number_booked_under_it", "OV",
         [](const QString &typed) {
             QString receipt = typed;
             QString day = QStringLiteral("01/04/2024");
             return vehiclerecord::RegistrationNumberGateway(cnn())
                 .UpdateAdvNoFee(QStringLiteral("HB09  0777"), QStringLiteral("DTO"), QStringLiteral("01/04/2024"), {},
                                 receipt, day, QStringLiteral("NEW OWNER"), 5000, QString::fromLatin1(kUser),
                                 QStringLiteral("01/04/2024"))
                 .done();
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString prefix = QString::fromLatin1(row.prefix);
        ASSERT_TRUE(row.keep(prefix + QStringLiteral("3")));
        const vehiclerecord::Outcome issued = vehiclerecord::RegistrationBookGateway(cnn()).updateReceiptMaster(
            {}, {}, prefix, 1, QString::fromLatin1(kUser), 100, false, 1);
        EXPECT_EQ(issued.refusal, vehiclerecord::Refusal::RangeIssued) << issued.detail.toStdString();
        // A book past the number kept is issued.
        EXPECT_TRUE(vehiclerecord::RegistrationBookGateway(cnn())
                        .updateReceiptMaster({}, {}, prefix, 4, QString::fromLatin1(kUser), 100, false, 4)
                        .done());
    }
}

// A card book's number is read in plain digits too, as older desks wrote it, but a text another
// stored book writes in its own width is that book's receipt: with the books 1 and 12 (both
// 001..500), book 1's receipt 1242 is no number of book 12.
TEST_F(ReceiptTextSameness, AReceiptOfOneBookIsNotReadAsAnothersNumberInPlainDigits)
{
    using Modify = tax::TaxArrearModifyGateway;
    const auto books = [](bool bookOne, bool bookTwelve) {
        cnn().exec(QStringLiteral("DELETE FROM tpx_carduserreceipt"));
        if (bookOne)
            cnn().exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no,"
                                      " current_no, status) VALUES (1, 'CASHIER1', '1', '1', '500', '243', 'R')"));
        if (bookTwelve)
            cnn().exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no,"
                                      " current_no, status) VALUES (2, 'CASHIER3', '12', '1', '500', '2', 'R')"));
    };
    const auto typedAtTheArrearCorrection = [](const QString &typed) {
        cnn().exec(QStringLiteral("DELETE FROM tpx_tax_arrear"));
        cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                                  " VALUES ('ZZ01  0001', 'GV', DATE '2003-04-01', DATE '2003-12-31')"));
        return Modify(cnn()).save(paidWith(typed));
    };
    const auto keptThenBookTwelve = [](const QString &kept) {
        cnn().exec(QStringLiteral("DELETE FROM tpx_tax_arrear"));
        cnn().exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, receipt_no, switch)"
                                  " VALUES ('ZZ01  0002', 'GV', ?, 'P')"),
                   {kept});
        return rccard::RcReceiptBookGateway(cnn()).allot({QStringLiteral("CASHIER2"), QStringLiteral("12"),
                                                          QStringLiteral("001"), QStringLiteral("500"),
                                                          QStringLiteral("001")},
                                                         QStringLiteral("ADMIN"));
    };
    const struct
    {
        const char *name;
        std::function<bool()> holds;
    } rows[] = {
        {"book_ones_receipt_typed_while_book_twelve_gives_its_42",
         [&] {
             books(true, true);
             return typedAtTheArrearCorrection(QStringLiteral("1242")) == Modify::Refusal::None;
         }},
        {"book_twelve_allotted_while_book_ones_receipt_is_kept",
         [&] {
             books(true, false);
             return keptThenBookTwelve(QStringLiteral("1242")) == Result::Allotted;
         }},
        {"book_twelves_42_in_plain_digits_where_no_book_writes_it",
         [&] {
             books(false, false);
             return keptThenBookTwelve(QStringLiteral("1242")) == Result::RangeIssued;
         }},
        {"book_twelves_first_in_plain_digits",
         [&] {
             books(true, false);
             return keptThenBookTwelve(QStringLiteral("121")) == Result::RangeIssued;
         }},
        {"book_twelves_number_in_plain_digits_typed_while_it_has_still_to_give_it",
         [&] {
             books(true, true);
             return typedAtTheArrearCorrection(QStringLiteral("129")) == Modify::Refusal::BookStillGives;
         }},
        {"book_ones_number_still_to_give",
         [&] {
             books(true, true);
             return typedAtTheArrearCorrection(QStringLiteral("1243")) == Modify::Refusal::BookStillGives;
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.holds()) << row.name;
    }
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

// The program's form of the rule and the server's (in every statement and in the index), on a
// database that reads its texts in a locale other than C: texts made at random of what a
// receipt number may be typed, pasted or kept with (blanks of every kind, small letters,
// letters beyond A to Z whose capitals the locale decides, the arrear mark), each read by both.
// A text they read apart fails with its characters' codes.
TEST(ReceiptTextSamenessRule, TheProgramAndTheServerReadEveryTextAlike)
{
    const TestDatabase database{TestDatabase::EmptyInAnotherLocale{}};
    db::Connection server(QStringLiteral("sameness_locale"));
    database.connectAsAdmin(server);
    std::cout << "reading texts in " << database.locale().toStdString() << std::endl;

    const QStringList pieces = {
        "A", "B", "C", "G", "S", "Z", "GA", "ga", "Ga", "gA", "G A", "a", "b", "c", "i", "s", "z", "I",
        "0", "1", "2", "9", "42", "0042", "/", "-", ".", "'", "\\", "%", "_", "\"", " ", "  ",
        "\t", "\n", "\r", "\v", "\f", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2007", "\u200A",
        "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\u200B", "\uFEFF", "\u180E", "\u0001",
        "\u00DF", "\u1E9E", "\u0131", "\u0130", "\u00E9", "\u00C9", "\u03C3", "\u03C2", "\u0430",
        "\uFB00", "\u01C5", "\u00B5", "\u0149", "\u0390", "\U0001D400", "\U0001F600", "\U00010428",
    };
    // Fixed seed: every run reads the same texts. Beside them, the issue's own forms.
    QRandomGenerator random(20260103);
    QStringList texts = {QString::fromUtf8("CB99\u00A00001"), QString::fromUtf8("GA\u00A0CB990001"),
                         QString::fromUtf8("cb99\u20070001"), QString::fromUtf8("CB99\u202F1700"),
                         QString::fromUtf8("\u00DF10001"), QStringLiteral("RS5\t"), QStringLiteral("ga"),
                         QStringLiteral("GA"), QStringLiteral("GAGA"), QString()};
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int count = int(random.bounded(11));
        for (int p = 0; p < count; ++p)
            text += pieces.at(int(random.bounded(pieces.size())));
        texts << text;
    }

    using Books = app::ReceiptText::Books;
    const db::Recordset rs = server.query(
        QStringLiteral("SELECT %1, %2 FROM unnest(?::text[]) WITH ORDINALITY AS t(x, i) ORDER BY i")
            .arg(app::ReceiptText::comparedInSql(QStringLiteral("x"), Books::Program),
                 app::ReceiptText::comparedInSql(QStringLiteral("x"), Books::Registration)),
        {db::textArray(texts)});
    ASSERT_EQ(rs.rows().size(), texts.size());
    const auto codes = [](const QString &text) {
        QStringList all;
        for (const char32_t c : text.toUcs4())
            all << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        return all.join(QLatin1Char(' ')).toStdString();
    };
    int apart = 0;
    for (qsizetype i = 0; i < texts.size() && apart < 20; ++i) {
        const QString &text = texts.at(i);
        const db::Recordset::Row &row = rs.rows().at(i);
        const QString program = app::ReceiptText::compared(text, Books::Program);
        const QString registration = app::ReceiptText::compared(text, Books::Registration);
        if (row.at(0).toString() != program || row.at(1).toString() != registration) {
            ++apart;
            ADD_FAILURE() << "read apart: [" << codes(text) << "]: the program's books " << codes(program)
                          << " against the server's " << codes(row.at(0).toString()) << "; the registration books "
                          << codes(registration) << " against " << codes(row.at(1).toString());
        }
    }
    // The characters the program counts in a text as the server does.
    const db::Recordset lengths =
        server.query(QStringLiteral("SELECT length(x) FROM unnest(?::text[]) WITH ORDINALITY AS t(x, i) ORDER BY i"),
                     {db::textArray(texts)});
    for (qsizetype i = 0; i < texts.size(); ++i)
        ASSERT_EQ(lengths.rows().at(i).at(0).toLongLong(), app::ReceiptText::lengthInSql(texts.at(i)))
            << codes(texts.at(i));
}

} // namespace
} // namespace qeb::test
