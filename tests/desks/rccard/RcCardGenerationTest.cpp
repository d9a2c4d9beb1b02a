// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptLock.h"
#include "desks/rccard/RcCardGenerationGateway.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "desks/rccard/RcReceiptSkipGateway.h"
#include "platform/db/DbError.h"
#include "tests/desks/rccard/RcDeskFixture.h"
#include "tests/support/HeldLock.h"

#include <QSet>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

using namespace qeb::rccard;
using namespace qeb::rccard::test;
using Stop = RcGenerateOutcome::Stop;

namespace {

// Exercises the charging of a card fee against a PostgreSQL test database: one call to generate is
// expected to write a queue row in tpx_cardprint, a fee row in tpx_cardowner and a step in the
// cashier's book, or none of the three. Tests obtain their input from this helper, which runs the
// receipt check first, so the receipt must still pass the check when it is called; a test that
// spoils the data usually does so afterwards. The outcome is then compared with rows read back
// through the fixture's connection. The later tests put several connections on the same receipt or
// book, to show that numbers are neither lost nor issued twice.
RcGenerateInput inputFor(qeb::db::Connection &cnn, const QString &receipt, const QString &user)
{
    RcReceiptCheckGateway check(cnn);
    const RcCheckResult checked = check.check(receipt);
    EXPECT_TRUE(checked.passed()) << checked.message.toStdString();
    RcGenerateInput in;
    in.govtReceipt = receipt;
    in.regnNo = checked.regnNo;
    in.regnTag = checked.regnTag;
    in.vehClass = checked.vehClass;
    in.maker = checked.maker;
    in.financier = checked.financier;
    in.purposeText = checked.purposeText;
    in.feeAmount = 50;
    in.feeLine = QStringLiteral("RC CARD PRINT FEES  :  50  (  Rs. Fifty Only /-)");
    in.user = user;
    in.officeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE KELMORE");
    return in;
}

// Adds readers for the three places a charge touches, so that a test can compare the book and both
// tables before and after a call.
class CardGeneration : public RcDeskFixture
{
protected:
    // Reads one column from the cashier's book with the highest slno. The column name is put into
    // the SQL text because a placeholder can stand for a value but not for an identifier, so pass
    // a literal here; the user is bound as a value.
    QString book(const QString &user, const char *column)
    {
        return scalarText(QStringLiteral("SELECT %1 FROM tpx_carduserreceipt WHERE usr = ?"
                                         " ORDER BY slno DESC LIMIT 1")
                              .arg(QLatin1String(column)),
                          {user});
    }
    // Counts queue rows for a receipt. The queue calls the government receipt rcpt_no, while the
    // fee table calls it govt_rcpt_no, hence two helpers.
    qint64 queued(const QString &receipt)
    {
        return count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?", {receipt});
    }
    // Counts fee rows whatever their cancel column holds, so a cancelled fee would still be
    // counted.
    qint64 paid(const QString &receipt)
    {
        return count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ?", {receipt});
    }
};

// The normal path on a renewal. The number is the book CB02 followed by the four digits 0042, and
// the book must then stand at 0043, the next number to issue.
TEST_F(CardGeneration, StoresQueueRowFeeRowAndAdvancedBookTogether)
{
    const QString rcpt = demoReceipt(0);
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateOutcome out = gen.generate(inputFor(m_cnn, rcpt, "CASHIER1"));
    ASSERT_TRUE(out.stored()) << out.message.toStdString();
    EXPECT_EQ(out.cardReceiptNo, "CB020042");
    EXPECT_FALSE(out.bookClosed);
    EXPECT_EQ(book("CASHIER1", "current_no"), "0043");

    auto card = m_cnn.query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    ASSERT_EQ(card.recordCount(), 1);
    EXPECT_EQ(card.text("card_recpt_no"), "CB020042");
    EXPECT_EQ(card.text("regn_no"), demoRegn(0));
    // The comma in front belongs to the stored text: each listed purpose brings its own, and the
    // queue row keeps the text as the check built it.
    EXPECT_EQ(card.text("type"), ",Renewal RC");
    EXPECT_EQ(card.text("card_usr_cd"), "CASHIER1");
    // Compared with the database server's date rather than the workstation's, so a test machine
    // with another clock or time zone does not matter.
    EXPECT_EQ(card.date("card_fee_dt"), m_cnn.serverToday());
    EXPECT_FALSE(card.text("cl_desc").isEmpty());
    EXPECT_FALSE(card.text("fuel_nm").isEmpty());
    // A fresh queue row must have no print date yet.
    EXPECT_TRUE(card.isNull("print_dt"));

    auto fee = m_cnn.query("SELECT * FROM tpx_cardowner WHERE govt_rcpt_no = ?", {rcpt});
    ASSERT_EQ(fee.recordCount(), 1);
    EXPECT_EQ(fee.text("card_rcpt_no"), "CB020042");
    EXPECT_EQ(fee.text("cat"), "RC");
    EXPECT_EQ(fee.number("amt"), 50);
    EXPECT_EQ(fee.text("usr"), "CASHIER1");
    EXPECT_TRUE(fee.isNull("cancel"));
    EXPECT_EQ(fee.date("card_fees_dt"), m_cnn.serverToday());
}

TEST_F(CardGeneration, CopiesFinancierAxlesClearanceAndSanction)
{
    // State 2: a hypothecated goods vehicle with axles and a yearly tax option.
    const QString rcpt = demoReceipt(2);
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateOutcome out = gen.generate(inputFor(m_cnn, rcpt, "CASHIER1"));
    ASSERT_TRUE(out.stored());
    auto card = m_cnn.query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    EXPECT_FALSE(card.text("fncr_nm").isEmpty());
    EXPECT_EQ(card.text("fn_ad1"), "MAIN ROAD");
    EXPECT_EQ(card.text("atyre_faxle"), "2 x 9.00-20");
    EXPECT_EQ(card.number("weight_raxle"), 10200);
    // This vehicle has front and rear axle values but none for this one, so a missing axle value
    // has to arrive as NULL and not as an empty text or a zero.
    EXPECT_TRUE(card.isNull("atyre_oaxle"));
    EXPECT_EQ(card.text("sanction"), "RAT");
    EXPECT_FALSE(card.isNull("clear_to"));
    // The slip's caption and the queue row must name the same financier, although one goes to
    // paper and the other to the table.
    EXPECT_EQ(out.captions.value("lblFnCr"), card.text("fncr_nm"));
}

TEST_F(CardGeneration, LifetimeTaxLeavesClearToUnsetAndZeroSaleAmountIsNotWritten)
{
    const QString rcpt = demoReceipt(1); // tax option L
    // Set before inputFor runs, so the check and the charge both see the changed vehicle. The zero
    // amount has to reach the queue as NULL, and the lower-case 'pv' is stored with the sanction
    // UNKNOWN.
    m_cnn.exec("UPDATE owner SET sale_amt = 0, pvt_com = 'pv' WHERE regn_no = ?", {demoRegn(1)});
    RcCardGenerationGateway gen(m_cnn);
    ASSERT_TRUE(gen.generate(inputFor(m_cnn, rcpt, "CASHIER1")).stored());
    auto card = m_cnn.query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    EXPECT_TRUE(card.isNull("clear_to"));
    EXPECT_TRUE(card.isNull("sale_amt"));
    EXPECT_EQ(card.text("sanction"), "UNKNOWN");
    EXPECT_EQ(card.text("type"), "New Registration");
}

// Every column the queue row copies from the vehicle record, for vehicles with and without
// a financier and axles, with texts padded, blank and empty.
TEST_F(CardGeneration, TheQueueRowCopiesEachColumnOfTheVehicleByItsRule)
{
    // These columns bear the same name in owner and in tpx_cardprint, so one name reads both sides
    // of the comparison. A column whose name or rule differs must not be added here; f_name,
    // cl_desc and m_name are compared separately below.
    const char *const trimmed[] = {
        "regn_no", "regn_dt", "o_name", "add1", "add2", "city", "pincode", "padd1", "padd2",
        "pcity", "ppincode", "owner_cd", "owner_sr", "regn_type", "vh_class", "maker",
        "maker_model", "no_cyl", "hp", "seat_cap", "stand_cap", "unld_wt", "ld_wt", "fuel",
        "chasi_no", "eng_no", "body_tp", "color", "manu_mon", "manu_yr", "fit_dt", "dealer_cd",
        "hypo_cd", "tax_opt", "atax_opt", "pvt_com", "pan_no", "sale_amt", "laser_code",
        "deal_cd", "op_dt", "arto", "purchase_dt", "wheelbase", "cubic_cap", "floor_area",
        "height", "length", "width", "ac_fitted", "audio_fitted", "video_fitted", "vch_catg",
        "garage_add"};
    const char *const financier[] = {"fncr_nm", "fn_ad1", "fn_ad2", "fn_ad3"};
    const char *const axles[] = {"atyre_faxle", "atyre_raxle", "atyre_oaxle", "atyre_taxle",
                                 "weight_faxle", "weight_raxle", "weight_oaxle", "weight_taxle"};
    // A value as stored, NULL of any type alike.
    const auto shown = [](const QVariant &v) {
        // Keeps NULL apart from an empty text, which toString alone would turn into the same empty
        // string.
        return v.isNull() ? std::string("NULL") : v.toString().toStdString();
    };
    // A text trimmed, NULL when nothing is left; anything else as read.
    const auto stored = [&shown](const QVariant &v) {
        // Values that are not texts, such as dates and numbers, skip the trimming and are compared
        // by their printed form.
        if (v.typeId() != QMetaType::QString || v.isNull())
            return shown(v);
        const QString text = v.toString().trimmed();
        return text.isEmpty() ? std::string("NULL") : text.toStdString();
    };
    // State 0 has no financier and state 2 is hypothecated, so the pass over both covers the
    // filled and the NULL side of the financier columns.
    for (const int state : {0, 2}) {
        SCOPED_TRACE(state);
        const QString regn = demoRegn(state);
        // The father's name is copied with its blanks, and not at all when it is only blanks.
        const bool blankFather = state == 2;
        // Gives the vehicle each shape of text before the check reads it: add1 is padded and must
        // lose its blanks, while add2 with blanks and the empty city must both become NULL. The
        // father's name is padded for state 0 and blank for state 2.
        m_cnn.exec("UPDATE owner SET add1 = '  ' || add1 || '  ', add2 = '   ', city = '',"
                   " f_name = CASE WHEN ? THEN '   ' ELSE ' ' || coalesce(f_name, 'X') || ' ' END"
                   " WHERE regn_no = ?",
                   {blankFather, regn});
        // The registration number is compared through btrim, as in the queries below, so a row
        // stored with padding is found as well.
        m_cnn.exec("UPDATE hypth SET fn_ad2 = '  ' || coalesce(fn_ad2, 'Y'), fn_ad3 = ' '"
                   " WHERE btrim(h_reg_no) = ?",
                   {regn});
        const RcGenerateInput in = inputFor(m_cnn, demoReceipt(state), "CASHIER1");
        const RcGenerateOutcome out = RcCardGenerationGateway(m_cnn).generate(in);
        ASSERT_TRUE(out.stored()) << out.message.toStdString();
        auto card = m_cnn.query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?",
                                {demoReceipt(state)});
        auto owner = m_cnn.query("SELECT * FROM owner WHERE regn_no = ?", {regn});
        // The join makes the financier count only when the owner row says hypo_cd = 'Y'. With no
        // such row, the four financier columns are expected to be NULL.
        auto hyp = m_cnn.query("SELECT h.* FROM hypth h JOIN owner o ON o.regn_no = btrim(h.h_reg_no)"
                               " AND o.hypo_cd = 'Y' WHERE btrim(h.h_reg_no) = ? LIMIT 1",
                               {regn});
        auto axle = m_cnn.query("SELECT * FROM axle WHERE btrim(regn_no) = ? LIMIT 1", {regn});
        ASSERT_EQ(card.recordCount(), 1);
        for (const char *column : trimmed)
            EXPECT_EQ(shown(card.value(column)), stored(owner.value(column))) << column;
        for (const char *column : financier)
            EXPECT_EQ(shown(card.value(column)), hyp.isEmpty() ? "NULL" : stored(hyp.value(column)))
                << column;
        for (const char *column : axles)
            EXPECT_EQ(shown(card.value(column)), axle.isEmpty() ? "NULL" : stored(axle.value(column)))
                << column;
        // Here the owner's value is compared untrimmed, unlike the columns in the loop. Trimming
        // f_name as well would fail for state 0, where the update put a blank at each end.
        EXPECT_EQ(shown(card.value("f_name")),
                  blankFather ? std::string("NULL") : shown(owner.value("f_name")));
        // States the NULL outright, so the rule for blank texts does not rest on the stored helper
        // alone.
        EXPECT_TRUE(card.isNull("add2"));
        EXPECT_EQ(card.text("rcpt_no"), demoReceipt(state));
        EXPECT_EQ(card.text("card_recpt_no"), out.cardReceiptNo);
        // The class and maker descriptions come from the generate input, which the check filled,
        // and not from a column of the owner row.
        EXPECT_EQ(card.text("cl_desc"), in.vehClass.trimmed());
        EXPECT_EQ(card.text("m_name"), in.maker.trimmed());
    }
}

// The queue row's texts are trimmed of every blank the desk trims (the toolkit's spaces), at
// either end only; a text of blanks is no text.
TEST_F(CardGeneration, QueuedTextsLoseEachKindOfBlankAtTheirEndsOnly)
{
    // One column of the vehicle and the raw text to put in it; the expected result is worked out
    // from that text in the last loop.
    struct Case
    {
        const char *column;
        QString stored;
    };
    // Each case goes to its own column, so one charge covers them together. For example, add1
    // becomes "KL 01", and add2 loses the no-break space in front and the wide space behind but
    // keeps the wide space between its words. The city holds only line and paragraph separators,
    // so nothing is left and NULL is expected.
    const Case cases[] = {
        {"add1", QStringLiteral("\t KL 01 \n")},
        {"add2", QStringLiteral("\u00a0MAIN\u3000ROAD\u3000")},
        {"city", QStringLiteral("\u0085\u2028\u2029")},
        {"padd1", QStringLiteral("\u1680\u2000\u200aA  B\u202f\u205f")},
        {"padd2", QStringLiteral("\r\v\f")},
        {"pcity", QStringLiteral("\u200bZERO WIDTH\u200b")}, // not a blank: kept
        {"garage_add", QStringLiteral("")},
    };
    const QString regn = demoRegn(0);
    for (const Case &c : cases)
        m_cnn.exec(QStringLiteral("UPDATE owner SET %1 = ? WHERE regn_no = ?")
                       .arg(QLatin1String(c.column)),
                   {c.stored, regn});
    ASSERT_TRUE(RcCardGenerationGateway(m_cnn)
                    .generate(inputFor(m_cnn, demoReceipt(0), "CASHIER1"))
                    .stored());
    const auto card =
        m_cnn.query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {demoReceipt(0)});
    ASSERT_EQ(card.recordCount(), 1);
    for (const Case &c : cases) {
        // The expected text comes from Qt's own trimmed, which treats many Unicode spaces as
        // blanks. A trim that strips only the ordinary space, like PostgreSQL's btrim with one
        // argument, would fail here.
        const QString trimmed = c.stored.trimmed();
        if (trimmed.isEmpty())
            EXPECT_TRUE(card.isNull(c.column)) << c.column;
        else
            EXPECT_EQ(card.text(c.column), trimmed) << c.column;
    }
}

// A fee is never written without its queued card, even when the server writes no card row.
TEST_F(CardGeneration, NoFeeWhenTheCardRowIsNotWritten)
{
    // In PostgreSQL a BEFORE INSERT row trigger that returns NULL drops the row without raising an
    // error. The insert therefore succeeds with zero rows written, a case that catching database
    // errors would miss.
    m_cnn.exec("CREATE FUNCTION test_skip_card() RETURNS trigger LANGUAGE plpgsql AS"
               " $$BEGIN RETURN NULL; END$$;"
               " CREATE TRIGGER test_skip_card BEFORE INSERT ON tpx_cardprint FOR EACH ROW"
               " EXECUTE FUNCTION test_skip_card()");
    const QString rcpt = demoReceipt(0);
    const RcGenerateOutcome out =
        RcCardGenerationGateway(m_cnn).generate(inputFor(m_cnn, rcpt, "CASHIER1"));
    EXPECT_EQ(out.stop, Stop::NoReceiptNumber);
    EXPECT_EQ(out.message, "Can not generate card fees receipt.Retry please.");
    EXPECT_EQ(paid(rcpt), 0);
    // The number has to go back as well: the book still stands at 0042, so the step in the book
    // was undone or not made.
    EXPECT_EQ(book("CASHIER1", "current_no"), "0042");
    EXPECT_FALSE(m_cnn.inTransaction());
}

TEST_F(CardGeneration, ReceiptCaptionsCarryEveryValue)
{
    const QString rcpt = demoReceipt(0);
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateInput in = inputFor(m_cnn, rcpt, "CASHIER1");
    const RcGenerateOutcome out = gen.generate(in);
    ASSERT_TRUE(out.stored());
    auto owner = m_cnn.query("SELECT * FROM owner WHERE regn_no = ?", {demoRegn(0)});
    const auto &c = out.captions;
    // Every one of the 34 labels is filled, but for the one value the demo vehicle lacks.
    EXPECT_EQ(c.names().size(), 34u);
    // Collects the names of the empty labels instead of checking one by one, so a failure shows
    // which labels were left out.
    QStringList empty;
    for (const QString &label : c.names()) {
        if (c.value(label).isEmpty())
            empty << label;
    }
    EXPECT_TRUE(in.financier.isEmpty()); // the demo vehicle is not hypothecated
    EXPECT_EQ(empty, QStringList({"lblFnCr"}));
    EXPECT_EQ(c.value("lblGRNo"), rcpt);
    EXPECT_EQ(c.value("lblRegNo"), demoRegn(0));
    EXPECT_EQ(c.value("lblchesisNo"), owner.text("chasi_no"));
    EXPECT_EQ(c.value("lblNm"), owner.text("o_name"));
    EXPECT_EQ(c.value("lblNmr"), owner.text("o_name"));
    EXPECT_EQ(c.value("lblDtReg"), owner.date("regn_dt").toString("dd.MM.yyyy"));
    // The slip's address comes from the padd1, padd2, pcity and ppincode columns, joined by single
    // blanks; the add1 and city group is not used.
    EXPECT_EQ(c.value("lblAdd"), QStringList({owner.text("padd1"), owner.text("padd2"),
                                              owner.text("pcity"), owner.text("ppincode")})
                                     .join(' '));
    EXPECT_EQ(c.value("lblRcptNo"), "CB020042");
    EXPECT_EQ(c.value("lblRcptNoCP"), "CB020042");
    EXPECT_EQ(c.value("lblPurpose"), in.feeLine);
    EXPECT_EQ(c.value("lblRTOName"), in.officeHead);
    // The slip's own date is written with a month name, unlike the registration date above, which
    // is in digits with dots.
    EXPECT_EQ(c.value("Label1"), m_cnn.serverToday().toString("dd-MMM-yyyy"));
    EXPECT_EQ(c.value("lblSlipDate"), c.value("Label1"));
    // The time of the run cannot be foreseen, so only the 12-hour form with its AM or PM ending is
    // checked.
    EXPECT_TRUE(c.value("Label2").endsWith("AM") || c.value("Label2").endsWith("PM"));
    EXPECT_FALSE(c.value("lblfuel").isEmpty());
}

// One way for a charge to stop after the receipt has passed the check, with the stop code and the
// exact message the desk must return.
struct StopCase
{
    const char *name;
    // The receipt-check state handed to demoReceipt; 22, for example, gives receipt D00000023.
    int state;
    // The cashier whose book would supply the number; it is varied to reach a user without a
    // running book.
    const char *user;
    Stop stop;
    const char *message;
};

// GoogleTest calls this when it reports a parameter; without it the struct would be shown as raw
// bytes.
void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

// Joins the database fixture with the parameter interface, so that each case has its own fixture
// object and database.
class GenerationStops : public CardGeneration, public ::testing::WithParamInterface<StopCase>
{
};

TEST_P(GenerationStops, LeaveNoRowsAndTheBookAlone)
{
    const StopCase &c = GetParam();
    const QString rcpt = demoReceipt(c.state);
    RcGenerateInput in = inputFor(m_cnn, rcpt, c.user);
    // Read before the call, because the cases use different cashiers and no single expected number
    // would fit them.
    const QString bookBefore = book(c.user, "current_no");
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateOutcome out = gen.generate(in);
    EXPECT_EQ(out.stop, c.stop);
    EXPECT_EQ(out.message, QString::fromLatin1(c.message));
    EXPECT_EQ(queued(rcpt), 0);
    EXPECT_EQ(paid(rcpt), 0);
    EXPECT_EQ(book(c.user, "current_no"), bookBefore);
    // A stop must also end the transaction. One left open would keep its locks and draw later
    // statements on this connection into it.
    EXPECT_FALSE(m_cnn.inTransaction());
}

// The first two cases fail on the vehicle's data and the third on the cashier's book. The last
// argument makes the case name part of the test name, so names may hold only letters, digits and
// underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Stops, GenerationStops,
    ::testing::Values(
        StopCase{"null_body_type", 22, "CASHIER1", Stop::BodyType, "Invalid body type."},
        StopCase{"unknown_fuel_code", 23, "CASHIER1", Stop::Fuel,
                 "Invalid fuel name or not found."},
        StopCase{"no_running_book", 0, "NOPERM", Stop::NoReceiptNumber,
                 "Can not generate card fees receipt.Retry please."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardGeneration, BlankReceiptAndVanishedVehicleStop)
{
    RcCardGenerationGateway gen(m_cnn);
    RcGenerateInput in = inputFor(m_cnn, demoReceipt(0), "CASHIER1");
    // Blanks count as no receipt, so the test for emptiness has to come after trimming.
    in.govtReceipt = QStringLiteral("   ");
    EXPECT_EQ(gen.generate(in).stop, Stop::BlankReceipt);
    in = inputFor(m_cnn, demoReceipt(0), "CASHIER1");
    // The input is built before the delete because the receipt check throws when the vehicle
    // record is missing. Generate itself must answer the same situation with a stop and not with
    // an exception.
    m_cnn.exec("DELETE FROM owner WHERE regn_no = ?", {demoRegn(0)});
    EXPECT_EQ(gen.generate(in).stop, Stop::NoReceiptNumber);
    EXPECT_EQ(paid(demoReceipt(0)), 0);
    EXPECT_EQ(book("CASHIER1", "current_no"), "0042");
}

// A missing fuel code is accepted for this class and stored as N/A, whereas the unknown code in
// the stop cases ends the charge.
TEST_F(CardGeneration, ThreeWheelerWithoutFuelGetsNotApplicable)
{
    const QString rcpt = demoReceipt(24); // class 119, no fuel code
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateOutcome out = gen.generate(inputFor(m_cnn, rcpt, "CASHIER1"));
    ASSERT_TRUE(out.stored());
    EXPECT_EQ(scalarText("SELECT fuel_nm FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt}), "N/A");
    EXPECT_EQ(out.captions.value("lblfuel"), "N/A");
}

TEST_F(CardGeneration, OnlyAMissingClassSkipsTheFuelLookup)
{
    const QString rcpt = demoReceipt(24); // class 119, no fuel
    RcCardGenerationGateway gen(m_cnn);
    // Taken while the class is still in place; the updates below then alter the vehicle between
    // the check and the charge.
    const RcGenerateInput in = inputFor(m_cnn, rcpt, "CASHIER1");
    m_cnn.exec("UPDATE owner SET vh_class = '   ' WHERE regn_no = ?", {demoRegn(24)});
    // A class of blanks is not a missing one: the fuel lookup still runs, and it stops because the
    // vehicle has no fuel code.
    EXPECT_EQ(gen.generate(in).stop, Stop::Fuel);
    m_cnn.exec("UPDATE owner SET vh_class = NULL WHERE regn_no = ?", {demoRegn(24)});
    // The same input now succeeds, which also shows that the stop above left no queue or fee row;
    // otherwise this call would answer AlreadyTaken.
    ASSERT_TRUE(gen.generate(in).stored());
    EXPECT_EQ(scalarText("SELECT fuel_nm FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt}), "N/A");
}

TEST_F(CardGeneration, ABlankTaxOptionStillCarriesTheClearance)
{
    const QString rcpt = demoReceipt(0); // tax Y cleared for 90 days
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateInput in = inputFor(m_cnn, rcpt, "CASHIER1");
    // Blanks are neither lifetime tax nor a missing option, so the clearance date must still be
    // copied. Compare the lifetime case, where clear_to stays NULL.
    m_cnn.exec("UPDATE owner SET tax_opt = '  ' WHERE regn_no = ?", {demoRegn(0)});
    ASSERT_TRUE(gen.generate(in).stored());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?"
                    " AND clear_to IS NOT NULL",
                    {rcpt}),
              1);
}

TEST_F(CardGeneration, LastNumberClosesTheBook)
{
    // CASHIER2's book CB03 stands at its last number 0050.
    RcCardGenerationGateway gen(m_cnn);
    // The last number is still issued. The book then moves to 0051, one past its end, and its
    // status becomes C in the same charge.
    const RcGenerateOutcome out = gen.generate(inputFor(m_cnn, demoReceipt(0), "CASHIER2"));
    ASSERT_TRUE(out.stored());
    EXPECT_EQ(out.cardReceiptNo, "CB030050");
    EXPECT_TRUE(out.bookClosed);
    EXPECT_EQ(book("CASHIER2", "current_no"), "0051");
    EXPECT_EQ(book("CASHIER2", "status"), "C");
    // Uses another receipt, since the first would be refused as already taken before the closed
    // book came into question.
    EXPECT_EQ(gen.generate(inputFor(m_cnn, demoReceipt(21), "CASHIER2")).stop,
              Stop::NoReceiptNumber);
}

TEST_F(CardGeneration, TheCashierIsStoredTrimmedOnTheFeeAsOnTheQueue)
{
    const QString rcpt = demoReceipt(0);
    RcCardGenerationGateway gen(m_cnn);
    // The padded name must also find the cashier's book, otherwise the charge would stop for want
    // of a number.
    const RcGenerateOutcome out = gen.generate(inputFor(m_cnn, rcpt, " CASHIER1  "));
    ASSERT_TRUE(out.stored()) << out.message.toStdString();
    EXPECT_EQ(scalarText("SELECT usr FROM tpx_cardowner WHERE govt_rcpt_no = ?", {rcpt}),
              "CASHIER1");
    EXPECT_EQ(scalarText("SELECT card_usr_cd FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt}),
              "CASHIER1");
}

TEST_F(CardGeneration, BlanksInsideTheBookNumberAreRemoved)
{
    // The blank is inside the number, so trimming the ends would not remove it. 'C B2' becomes
    // CB2, and with 0042 the receipt reads CB20042.
    m_cnn.exec("UPDATE tpx_carduserreceipt SET book_no = 'C B2' WHERE slno = 2");
    RcCardGenerationGateway gen(m_cnn);
    const RcGenerateOutcome out = gen.generate(inputFor(m_cnn, demoReceipt(0), "CASHIER1"));
    EXPECT_EQ(out.cardReceiptNo, "CB20042");
    EXPECT_EQ(out.captions.value("lblRcptNo"), "CB20042");
}

// Several workstations of one cashier take fees at once; one of them fails
// after its number was taken (a class text too long for the queue's column).
TEST_F(CardGeneration, ConcurrentDesksIssueEachNumberOnceAndFailuresLeaveNothing)
{
    // States whose receipts pass the check and whose vehicles can be charged; the seven of them in
    // four blocks give 28 inputs.
    const QList<int> goodStates = {0, 1, 2, 9, 20, 21, 24};
    QList<RcGenerateInput> inputs;
    for (int state : goodStates)
        inputs << inputFor(m_cnn, demoReceipt(state), "CASHIER1");
    // The demo states repeat every 25 vehicles, so block 1 with state 0 gives receipt D00000026
    // and block 3 with state 24 gives D00000100.
    for (int block = 1; block < 4; ++block) {
        for (int state : goodStates)
            inputs << inputFor(m_cnn, QStringLiteral("D%1").arg(block * 25 + state + 1, 8, 10,
                                                                  QLatin1Char('0')),
                               "CASHIER1");
    }
    // The last input, receipt D00000100, becomes the failing one. Its long class text is changed
    // after the check, so the failure arises while the charge is being written.
    RcGenerateInput broken = inputs.takeLast();
    broken.vehClass = QString(60, QLatin1Char('X'));
    inputs << broken;

    // Fee rows already present under this book are counted first, so that only the rows added by
    // the threads are compared below.
    const qint64 feesBefore = count("SELECT count(*) FROM tpx_cardowner WHERE usr = 'CASHIER1'"
                                    " AND card_rcpt_no LIKE 'CB02%'");
    constexpr int kThreads = 4;
    std::mutex mutex;
    QStringList numbers;
    std::atomic<int> errors{0};
    // The shared position in the input list. Each next++ is one atomic step, so two threads cannot
    // take the same input, and a fast thread simply takes more of them.
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing t. The rest is
        // captured by reference, which holds because the threads are joined before those variables
        // go out of scope.
        threads.emplace_back([&, t] {
            qeb::db::Connection cnn(QStringLiteral("desk_%1").arg(t));
            m_db.connect(cnn);
            RcCardGenerationGateway gen(cnn);
            for (int i = next++; i < inputs.size(); i = next++) {
                try {
                    const RcGenerateOutcome out = gen.generate(inputs.at(i));
                    if (out.stored()) {
                        // Guards the list alone. The charge itself runs outside the lock, so the
                        // database and not this mutex has to keep the desks apart.
                        std::lock_guard<std::mutex> lock(mutex);
                        numbers << out.cardReceiptNo;
                    }
                } catch (const qeb::db::DbError &) {
                    // The error must be caught inside the thread: an exception that leaves a
                    // thread function ends the whole program.
                    ++errors;
                }
            }
        });
    }
    for (auto &th : threads)
        th.join();

    EXPECT_EQ(errors.load(), 1);
    EXPECT_EQ(numbers.size(), inputs.size() - 1);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
    // With 27 charges stored the book must stand at 42 + 27 = 69. A number lost to the failed
    // charge would make it 70, so this shows that the failure gave its number back.
    EXPECT_EQ(book("CASHIER1", "current_no").toInt(), 42 + numbers.size());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE usr = 'CASHIER1'"
                    " AND card_rcpt_no LIKE 'CB02%'")
                  - feesBefore,
              numbers.size());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE card_recpt_no LIKE 'CB02%'"),
              numbers.size());
    EXPECT_EQ(paid(broken.govtReceipt), 0);
}

// Desks that all checked one government receipt press Generate: the first
// charges it, the others get the check's own refusal and write nothing.
TEST_F(CardGeneration, OneGovernmentReceiptFromTwoDesksIsChargedOnce)
{
    // One input is used twice in a row, as when a second desk still shows the result of an earlier
    // check.
    const RcGenerateInput first = inputFor(m_cnn, demoReceipt(1), "CASHIER1");
    RcCardGenerationGateway gen(m_cnn);
    ASSERT_TRUE(gen.generate(first).stored());
    const RcGenerateOutcome again = gen.generate(first);
    EXPECT_EQ(again.stop, Stop::AlreadyTaken);
    EXPECT_EQ(again.message, "This RC-Book Is Waiting For Printing.");
    EXPECT_TRUE(again.focusToReceipt);
    EXPECT_EQ(paid(first.govtReceipt), 1);

    const RcGenerateInput shared = inputFor(m_cnn, demoReceipt(2), "CASHIER1");
    // ADMIN's book is noted because its first number is not fixed here, and whether it advances
    // depends on which desk wins.
    const QString bookBefore = book("ADMIN", "current_no");
    constexpr int kDesks = 4;
    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> desks;
    for (int d = 0; d < kDesks; ++d) {
        desks.emplace_back([&, d] {
            qeb::db::Connection cnn(QStringLiteral("desk_%1").arg(d));
            m_db.connect(cnn);
            // Two cashiers, so their books do not make the desks wait.
            RcGenerateInput in = shared;
            // Desks 0 and 2 work as CASHIER1, desks 1 and 3 as ADMIN. With a single cashier, the
            // lock on the book could hide a missing lock on the receipt.
            in.user = d % 2 ? QStringLiteral("ADMIN") : QStringLiteral("CASHIER1");
            const RcGenerateOutcome out = RcCardGenerationGateway(cnn).generate(in);
            if (out.stored())
                ++stored;
            else if (out.stop == Stop::AlreadyTaken)
                ++refused;
        });
    }
    for (auto &desk : desks)
        desk.join();
    // One desk stores and the other three are refused. Any other stop would be counted in neither
    // total and would show up in the next line.
    EXPECT_EQ(stored.load(), 1);
    EXPECT_EQ(refused.load(), kDesks - 1);
    EXPECT_EQ(paid(shared.govtReceipt), 1);
    EXPECT_EQ(queued(shared.govtReceipt), 1);
    // A refused desk took no number from its book.
    EXPECT_LE(book("ADMIN", "current_no").toInt() - bookBefore.toInt(), 1);
}

// A registration receipt cancelled at its desk while the card desk charges it: the cancel
// holds the receipt, the card desk waits, then checks the receipt again and charges nothing.
TEST_F(CardGeneration, AReceiptCancelledWhileTheDeskChargesItIsNotCharged)
{
    const RcGenerateInput in = inputFor(m_cnn, demoReceipt(9), "CASHIER1");
    // The lock and the delete both use the receipt without outer blanks, so they mean the same
    // receipt as the charge.
    const QString govt = in.govtReceipt.trimmed();
    const QString bookBefore = book("CASHIER1", "current_no");
    // The three callbacks take the receipt lock, cancel the receipt while it is held, and run the
    // charge on a connection of its own. The outcome returned is that of the charge.
    const RcGenerateOutcome out = qeb::test::whileHeld<RcGenerateOutcome>(
        m_db, m_cnn, [&](qeb::db::Connection &cnn) { qeb::app::lockReceipts(cnn, {govt}); },
        [&](qeb::db::Connection &cnn) {
            cnn.exec(QStringLiteral("DELETE FROM account WHERE recp_no = ?"), {govt});
        },
        [&](qeb::db::Connection &cnn) { return RcCardGenerationGateway(cnn).generate(in); });
    // This stop differs from AlreadyTaken: the receipt has no charge, it has simply ceased to
    // exist, and the message is the check's own text for an unknown receipt.
    EXPECT_EQ(out.stop, Stop::ReceiptRefused);
    EXPECT_EQ(out.message, "There Is No Such Receipt No.");
    EXPECT_EQ(paid(govt), 0);
    EXPECT_EQ(queued(govt), 0);
    EXPECT_EQ(book("CASHIER1", "current_no"), bookBefore);
}

// The desk charges the receipt for the vehicle and purposes it showed, and only when the check
// inside the transaction finds those: a stale window or another caller that sends other ones
// charges nothing and takes no number.
TEST_F(CardGeneration, AReceiptIsChargedOnlyForTheVehicleAndPurposesItsCheckFinds)
{
    const QString rcpt = demoReceipt(0);
    const RcGenerateInput shown = inputFor(m_cnn, rcpt, "CASHIER1");
    const QString other = demoRegn(1);
    // Each case changes a valid input in one respect. regnNo and regnTag are altered together and
    // singly, because a match on one of them must not be enough.
    const struct
    {
        const char *name;
        std::function<void(RcGenerateInput &)> change;
    } cases[] = {
        {"another vehicle",
         [&](RcGenerateInput &in) {
             in.regnNo = other;
             in.regnTag = other;
         }},
        {"another vehicle shown, the receipt's own read", [&](RcGenerateInput &in) { in.regnNo = other; }},
        {"the receipt's own vehicle shown, another read",
         [&](RcGenerateInput &in) { in.regnTag = other; }},
        {"other purposes", [](RcGenerateInput &in) { in.purposeText = QStringLiteral(",TO"); }},
        {"no purposes", [](RcGenerateInput &in) { in.purposeText.clear(); }},
    };
    RcCardGenerationGateway gen(m_cnn);
    for (const auto &c : cases) {
        // Starts from the unchanged input each time, so the alterations do not add up from case to
        // case.
        RcGenerateInput in = shown;
        c.change(in);
        const RcGenerateOutcome out = gen.generate(in);
        EXPECT_EQ(out.stop, Stop::ReceiptRefused) << c.name;
        EXPECT_EQ(out.message, "Can not generate card fees receipt.Retry please.") << c.name;
        EXPECT_TRUE(out.focusToReceipt) << c.name;
        // No receipt number may be handed out on a refusal, since the desk could otherwise show or
        // print it.
        EXPECT_TRUE(out.cardReceiptNo.isEmpty()) << c.name;
        EXPECT_FALSE(m_cnn.inTransaction()) << c.name;
    }
    EXPECT_EQ(queued(rcpt), 0);
    EXPECT_EQ(paid(rcpt), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE regn_no = ?", {other}), 0);
    // Five refusals later the book has not moved, which is why the valid charge below still
    // receives CB020042.
    EXPECT_EQ(book("CASHIER1", "current_no"), "0042");
    // What the check showed is charged.
    const RcGenerateOutcome out = gen.generate(shown);
    ASSERT_TRUE(out.stored()) << out.message.toStdString();
    EXPECT_EQ(out.cardReceiptNo, "CB020042");
    EXPECT_EQ(scalarText("SELECT regn_no FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt}),
              demoRegn(0));
}

// The skip window works on the cashier's book while the desk takes fees
// from it: every number is used once, either on a receipt or as a skip.
TEST_F(CardGeneration, SkipBesideTheDeskNeverReusesANumber)
{
    // Holds 28 valid receipts for one cashier, built with the same 25-vehicle step as in the
    // concurrent desk test.
    QList<RcGenerateInput> inputs;
    for (int block = 0; block < 4; ++block) {
        for (int state : {0, 1, 2, 9, 20, 21, 24})
            inputs << inputFor(m_cnn, QStringLiteral("D%1").arg(block * 25 + state + 1, 8, 10,
                                                                  QLatin1Char('0')),
                               "CASHIER1");
    }
    std::mutex mutex;
    QStringList numbers;
    std::thread desk([&] {
        qeb::db::Connection cnn(QStringLiteral("desk"));
        m_db.connect(cnn);
        RcCardGenerationGateway gen(cnn);
        for (const RcGenerateInput &in : inputs) {
            const RcGenerateOutcome out = gen.generate(in);
            std::lock_guard<std::mutex> lock(mutex);
            // Drops the four characters of the book, so CB020042 is kept as 0042 and can be
            // compared with the bare number the skip returns.
            numbers << out.cardReceiptNo.mid(4);
        }
    });
    std::thread skipper([&] {
        qeb::db::Connection cnn(QStringLiteral("skip"));
        m_db.connect(cnn);
        RcReceiptSkipGateway skip(cnn);
        // A number the desk took between the look and the press is not skipped: look again.
        for (int done = 0, tries = 0; done < 20 && tries < 1000; ++tries) {
            QString skipped;
            // Looks up the running book and skips in separate calls, so the desk can take the
            // shown number in between; the result is then not Skipped and the number is not
            // recorded.
            if (skipAsShown(skip, "CASHIER1", "ADMIN", &skipped)
                != RcReceiptSkipGateway::Result::Skipped)
                continue;
            ++done;
            std::lock_guard<std::mutex> lock(mutex);
            numbers << skipped;
        }
    });
    desk.join();
    skipper.join();
    // 28 receipts and 20 skips make 48 numbers, so the book must end at 42 + 48 = 90, with no
    // number missing or used twice.
    EXPECT_EQ(numbers.size(), inputs.size() + 20);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
    EXPECT_EQ(book("CASHIER1", "current_no").toInt(), 42 + numbers.size());
}

} // namespace
