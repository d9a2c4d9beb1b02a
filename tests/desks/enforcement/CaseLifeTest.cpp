// SPDX-License-Identifier: LicenseRef-QEB
// A case's life after booking: finding it at each stage, the receipt cancel,
// the disposal and the two corrections, each changing a case only while it is
// still in the state the step needs.
#include "tests/desks/enforcement/EnfFixture.h"

#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "platform/db/Connection.h"

namespace qeb::enforcement::test {
namespace {

using Stage = EnfCaseGateway::Stage;
using EditResult = EnfCaseGateway::EditResult;
using Cancel = EnfCaseGateway::CancelOutcome;

// The tests work on the demo cases that the fixture provides and change them through the gateway,
// then check the raw row. Each case stands at a known stage, and a step must refuse the cases that
// are at another one.
class CaseLife : public EnfFixture
{
protected:
    // Makes a new gateway for each call, so nothing is remembered between steps. What a later step
    // needs, such as the row version, has to be carried by the test.
    EnfCaseGateway cases() { return EnfCaseGateway(cnn()); }
    // Reads the stored row directly, whatever its stage, so that columns which a step should have
    // left alone can be checked as well.
    db::Recordset row(const QString &enfNo)
    {
        return query(QStringLiteral("SELECT * FROM tpx_enforcement_trans WHERE enf_no = ?"),
                     {enfNo});
    }
};

TEST_F(CaseLife, EachStageFindsTheDemoCasesOfItsState)
{
    struct Case { const char *enfNo; Stage stage; bool found; };
    // Unpaid is wider than Collectable: SL102 can be collected and is also editable as unpaid
    // later on, while SL099 and SL101 are unpaid but not yet collectable. Paid leaves out disposed
    // cases, as SL106 shows. The last two entries show that a number is matched exactly, without
    // trimming or folding case, even with Any.
    const Case table[] = {
        {"SL101", Stage::Unpaid, true},       {"SL101", Stage::Collectable, false},
        {"SL102", Stage::Collectable, true},  {"SL102", Stage::Paid, false},
        {"SL099", Stage::Collectable, false}, {"SL099", Stage::Unpaid, true},
        {"SL104", Stage::Paid, true},         {"SL104", Stage::Unpaid, false},
        {"SL104", Stage::Disposed, false},    {"SL106", Stage::Disposed, true},
        {"SL106", Stage::Paid, false},        {"SL107", Stage::Collectable, true},
        {"sl102", Stage::Any, false},         {" SL102", Stage::Any, false},
    };
    for (const Case &c : table)
        EXPECT_EQ(cases().byNumber(QLatin1String(c.enfNo), c.stage).has_value(), c.found)
            << c.enfNo << " " << int(c.stage);

    // No stage is passed here, so the default one is used; it finds the approved SL102 as well as
    // the disposed E3 below.
    const auto shown = cases().byNumber(QStringLiteral("SL102"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->state(), EnfCase::State::Approved);
    EXPECT_EQ(shown->feesHead, QStringLiteral("Special Fees"));
    EXPECT_EQ(shown->amount(), 440);
    // An amount that was never entered is read as no value rather than 0, and the total still
    // comes out.
    EXPECT_FALSE(shown->taxAmnt.has_value());
    // The unpaid edit needs this version to notice a change made in between, so a case that is
    // read must bring one along.
    EXPECT_FALSE(shown->rowVersion.isEmpty());
    EXPECT_EQ(cases().byNumber(QStringLiteral("E3"))->state(), EnfCase::State::Disposed);
    EXPECT_TRUE(cases().byNumber(QStringLiteral("E3"))->isSuoMoto());

    // A receipt finds its case only between payment and disposal; the two lookups below fall on
    // either side of that.
    EXPECT_EQ(cases().byReceipt(QStringLiteral("CB0236"))->enfNo, QStringLiteral("SL104"));
    EXPECT_FALSE(cases().byReceipt(QStringLiteral("CB0345"))) << "disposed";
    EXPECT_FALSE(cases().byReceipt(QStringLiteral("CB0235"))) << "cancelled";
    EXPECT_EQ(cases().byVehicle(QStringLiteral("DK000 0031"), Stage::Unpaid)->enfNo,
              QStringLiteral("SL101"));
    // The vehicle number must match in full: DK000 31 is not taken as a short form of DK000 0031.
    EXPECT_FALSE(cases().byVehicle(QStringLiteral("DK000 31"), Stage::Unpaid));
}

TEST_F(CaseLife, VehiclesWaitingForAReceiptAndOwners)
{
    // Counts the vehicle's cases that have no receipt. A cancelled receipt puts the case back
    // among them, while paying takes it out.
    EXPECT_EQ(cases().withoutReceipt(QStringLiteral("DK000 0031")), 1) << "booked";
    EXPECT_EQ(cases().withoutReceipt(QStringLiteral("DK000 0040")), 1) << "receipt cancelled";
    EXPECT_EQ(cases().withoutReceipt(QStringLiteral("DK000 0035")), 0) << "paid";
    EXPECT_EQ(cases().withoutReceipt(QStringLiteral("DK000 0001")), 0) << "no case";
    EXPECT_FALSE(cases().ownerNameOfCase(QStringLiteral("SL101")).isEmpty());
    // A case can be booked for a vehicle that is not registered, so callers must expect an empty
    // owner name for a case that exists.
    EXPECT_TRUE(cases().ownerNameOfCase(QStringLiteral("SL103")).isEmpty()) << "not registered";
    EXPECT_EQ(cases().ownerNameOfCaseVehicle(QStringLiteral("DK000 0031")),
              cases().ownerNameOfCase(QStringLiteral("SL101")));

    // The flag narrows the list: with true, H. GOGOI drops out and the others keep their order.
    EnfLookupGateway lookup(cnn());
    EXPECT_EQ(lookup.officerNames(false),
              (QStringList{QStringLiteral("R. DAS"), QStringLiteral("P. BORA"),
                           QStringLiteral("K. NATH"), QStringLiteral("H. GOGOI")}));
    EXPECT_EQ(lookup.officerNames(true),
              (QStringList{QStringLiteral("R. DAS"), QStringLiteral("P. BORA"),
                           QStringLiteral("K. NATH")}));
    EXPECT_EQ(lookup.officerCategory(QStringLiteral("K. NATH")), QStringLiteral("NG"));
    // One trailing blank is enough to miss the officer. The result is then no value, so a name has
    // to be passed exactly as stored.
    EXPECT_FALSE(lookup.officerCategory(QStringLiteral("R. DAS ")));
    EXPECT_EQ(lookup.officeNames().first(), QStringLiteral("ARTO BELTOLA"));
    EXPECT_TRUE(lookup.isRegistered(QStringLiteral("DK000 0031")));
    EXPECT_FALSE(lookup.isRegistered(QStringLiteral("AS01  4321")));
}

TEST_F(CaseLife, ReceiptCancelCopiesTheCaseAndTakesThePaymentOff)
{
    // Not while the fee counter is closed.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 8888"));
    EXPECT_EQ(cases().cancelReceipt(QStringLiteral("CB0236"), QStringLiteral("SL104"),
                                    QStringLiteral("DK000 0035"), QStringLiteral("IT'S WRONG"),
                                    QStringLiteral("ADMIN")),
              Cancel::CounterClosed);
    // The one row is from the demo data, so the closed counter wrote no copy.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_receipt_cancel")), 1);
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'Y' WHERE param_cd = 8888"));
    // The same call as before, now with the counter open. The apostrophe in the reason checks that
    // the text reaches the database as data and does not break the statement.
    ASSERT_EQ(cases().cancelReceipt(QStringLiteral("CB0236"), QStringLiteral("SL104"),
                                    QStringLiteral("DK000 0035"), QStringLiteral("IT'S WRONG"),
                                    QStringLiteral("ADMIN")),
              Cancel::Cancelled);
    // The case goes back to unpaid and loses its receipt details, but keeps approval, category and
    // amounts, so it can be paid again without a new approval.
    const db::Recordset c = row(QStringLiteral("SL104"));
    EXPECT_EQ(c.text(QStringLiteral("payment_stat")), QStringLiteral("N"));
    for (const char *empty : {"receipt_no", "receipt_dt", "cashier_cd", "used"})
        EXPECT_TRUE(c.isNull(QLatin1String(empty))) << empty;
    EXPECT_EQ(c.text(QStringLiteral("approved")), QStringLiteral("Y"));
    EXPECT_EQ(c.text(QStringLiteral("enf_category")), QStringLiteral("MVI"));
    EXPECT_EQ(c.number(QStringLiteral("penalty")), 500);

    // The copy holds the payment as it stood before the cancel: paid, with cashier, date and used
    // mark. These are the values the case row has just lost, so they must be copied before that
    // row is cleared.
    const db::Recordset copy = query(QStringLiteral(
        "SELECT * FROM tpx_enforcement_receipt_cancel WHERE receipt_no = 'CB0236'"));
    ASSERT_EQ(copy.recordCount(), 1);
    EXPECT_EQ(copy.text(QStringLiteral("enf_no")), QStringLiteral("SL104"));
    EXPECT_EQ(copy.text(QStringLiteral("payment_stat")), QStringLiteral("Y"));
    EXPECT_EQ(copy.text(QStringLiteral("cashier_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(copy.date(QStringLiteral("receipt_dt")), QDate::currentDate());
    EXPECT_EQ(copy.text(QStringLiteral("used")), QStringLiteral("U"));
    // The copy does not take over the category: it holds NA where the case has MVI.
    EXPECT_EQ(copy.text(QStringLiteral("enf_category")), QStringLiteral("NA"));
    EXPECT_EQ(copy.text(QStringLiteral("approved")), QStringLiteral("Y"));
    EXPECT_EQ(copy.text(QStringLiteral("cancel_by")), QStringLiteral("ADMIN"));
    EXPECT_EQ(copy.text(QStringLiteral("reason")), QStringLiteral("IT'S WRONG"));
    // The cancel time is the server's day at midnight, without a time of day.
    EXPECT_EQ(copy.dateTime(QStringLiteral("cancel_dt")),
              QDateTime(cnn().serverToday(), QTime(0, 0)));
    EXPECT_TRUE(cases().cancelledOn(QStringLiteral("CB0236"), QStringLiteral("SL104"),
                                    QStringLiteral("DK000 0035"), QDate::currentDate()));

    // Once cancelled, or for a disposed case, nothing more is written.
    EXPECT_EQ(cases().cancelReceipt(QStringLiteral("CB0236"), QStringLiteral("SL104"),
                                    QStringLiteral("DK000 0035"), QStringLiteral("AGAIN"),
                                    QStringLiteral("ADMIN")),
              Cancel::Gone);
    EXPECT_EQ(cases().cancelReceipt(QStringLiteral("CB0345"), QStringLiteral("SL106"),
                                    QStringLiteral("DK000 0038"), QStringLiteral("LATE"),
                                    QStringLiteral("ADMIN")),
              Cancel::Gone);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_receipt_cancel")), 2);
    EXPECT_EQ(row(QStringLiteral("SL106")).text(QStringLiteral("receipt_no")),
              QStringLiteral("CB0345"));
}

// The clerk may type the receipt with a blank between book and number, in small letters:
// it is the receipt the case stores, and its copy keeps the stored text.
TEST_F(CaseLife, AReceiptTypedWithABlankIsTheStoredReceipt)
{
    // Unlike case numbers, receipts are compared without blanks and letter case, so "cb02 36"
    // finds CB0236.
    const std::optional<EnfCase> paid = cases().byReceipt(QStringLiteral("cb02 36"));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->enfNo, QStringLiteral("SL104"));
    ASSERT_EQ(cases().cancelReceipt(QStringLiteral("CB02 36"), QStringLiteral("SL104"),
                                    QStringLiteral("DK000 0035"), QStringLiteral("WRONG"),
                                    QStringLiteral("ADMIN")),
              Cancel::Cancelled);
    // The copy is looked up by the stored form of the receipt. Had the typed "CB02 36" been
    // written, this count would be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_receipt_cancel"
                                   " WHERE receipt_no = 'CB0236'")),
              1);
    // The check for a cancelled receipt accepts the loose spelling too, although the case itself
    // no longer holds the receipt.
    EXPECT_TRUE(cases().cancelledOn(QStringLiteral("cb02 36"), QStringLiteral("SL104"),
                                    QStringLiteral("DK000 0035"), QDate::currentDate()));
}

// Disposal sets the used mark to Y and leaves the receipt on the case. The call answers false when
// nothing was changed, be it an unpaid, an already disposed or an unknown case.
TEST_F(CaseLife, DisposalOnlyOfAPaidCaseAndOnlyOnce)
{
    EXPECT_FALSE(cases().dispose(QStringLiteral("SL102"))) << "unpaid";
    EXPECT_TRUE(cases().dispose(QStringLiteral("SL104")));
    EXPECT_EQ(row(QStringLiteral("SL104")).text(QStringLiteral("used")), QStringLiteral("Y"));
    EXPECT_EQ(row(QStringLiteral("SL104")).text(QStringLiteral("receipt_no")),
              QStringLiteral("CB0236"));
    EXPECT_FALSE(cases().dispose(QStringLiteral("SL104"))) << "already disposed";
    EXPECT_FALSE(cases().dispose(QStringLiteral("NOSUCH")));
}

TEST_F(CaseLife, UnpaidEditWritesEveryAmountAndKeepsDatesLeftEmpty)
{
    // Read first, because the edit must present the row version that the clerk saw.
    const auto read = cases().byNumber(QStringLiteral("SL102"), Stage::Unpaid);
    ASSERT_TRUE(read);
    // The tax amount and the fees dates are left unset on purpose, to show that the two kinds of
    // empty field are treated differently.
    EnfCaseGateway::UnpaidEdit edit;
    edit.penalty = 250;
    edit.feeAmnt = 0;
    edit.feesHead = QStringLiteral(" ");
    edit.officer = QStringLiteral(" P. BORA ");
    edit.category = QStringLiteral(" POLICE ");
    edit.slDate = QDate(2024, 5, 6);
    ASSERT_EQ(cases().editUnpaid(QStringLiteral("SL102"), read->rowVersion, edit),
              EditResult::Saved);
    const db::Recordset c = row(QStringLiteral("SL102"));
    // An unset amount is written as 0, not kept and not NULL: the tax was empty before and is 0
    // now. A date left empty, further down, keeps its old value.
    EXPECT_EQ(c.number(QStringLiteral("tax_amnt")), 0);
    EXPECT_FALSE(c.isNull(QStringLiteral("tax_amnt")));
    EXPECT_EQ(c.number(QStringLiteral("penalty")), 250);
    EXPECT_EQ(c.number(QStringLiteral("fee_amnt")), 0);
    // Blanks are handled field by field: the fees head and the officer are stored as given, and
    // only the category is trimmed.
    EXPECT_EQ(c.text(QStringLiteral("fees_head")), QStringLiteral(" "));
    EXPECT_EQ(c.date(QStringLiteral("fees_from")), read->feesFrom) << "kept";
    EXPECT_EQ(c.text(QStringLiteral("enf_officer")), QStringLiteral(" P. BORA "));
    EXPECT_EQ(c.text(QStringLiteral("enf_category")), QStringLiteral("POLICE"));
    EXPECT_EQ(c.date(QStringLiteral("sl_date")), QDate(2024, 5, 6));
    // Correcting an approved case does not withdraw the approval.
    EXPECT_EQ(c.text(QStringLiteral("approved")), QStringLiteral("Y"));
    EXPECT_EQ(c.number(QStringLiteral("service_fee")), 40);

    // The version read before the save is stale now; a paid case is not found.
    EXPECT_EQ(cases().editUnpaid(QStringLiteral("SL102"), read->rowVersion, edit),
              EditResult::Changed);
    const auto paid = cases().byNumber(QStringLiteral("SL104"));
    // The version passed is the current one, so the refusal comes from the case being paid. The
    // stage therefore decides between NotFound and Changed.
    EXPECT_EQ(cases().editUnpaid(QStringLiteral("SL104"), paid->rowVersion, edit),
              EditResult::NotFound);
    EXPECT_EQ(row(QStringLiteral("SL104")).number(QStringLiteral("penalty")), 500);
}

// The counterpart of the unpaid edit for a case at its end: amounts left empty are kept here
// instead of being set to 0, and payment and disposal details must come through unchanged.
TEST_F(CaseLife, DisposedEditKeepsTheReceiptAndWhatWasLeftEmpty)
{
    const auto read = cases().byNumber(QStringLiteral("SL106"), Stage::Disposed);
    ASSERT_TRUE(read);
    EnfCaseGateway::DisposedEdit edit;
    // This edit carries the whole case as it was read, where the unpaid edit takes a row version.
    edit.shown = *read;
    edit.fine = 150;
    edit.serviceFee = 40;
    edit.officer = QStringLiteral("R. DAS");
    edit.category = QStringLiteral("MVI");
    edit.feesFrom = QDate(2024, 1, 1);
    ASSERT_EQ(cases().editDisposed(QStringLiteral("SL106"), edit), EditResult::Saved);
    const db::Recordset c = row(QStringLiteral("SL106"));
    EXPECT_EQ(c.number(QStringLiteral("fine")), 150);
    // The penalty was not set in the edit, so the old 400 stays; the unpaid edit would have
    // written 0.
    EXPECT_EQ(c.number(QStringLiteral("penalty")), 400) << "left empty: kept";
    EXPECT_EQ(c.date(QStringLiteral("fees_from")), QDate(2024, 1, 1));
    EXPECT_EQ(c.date(QStringLiteral("sl_date")), read->slDate);
    EXPECT_EQ(c.text(QStringLiteral("enf_officer")), QStringLiteral("R. DAS"));
    EXPECT_EQ(c.text(QStringLiteral("enf_category")), QStringLiteral("MVI"));
    EXPECT_EQ(c.text(QStringLiteral("user_cd")), QStringLiteral("ADMIN"));
    EXPECT_EQ(c.text(QStringLiteral("payment_stat")), QStringLiteral("Y"));
    EXPECT_EQ(c.text(QStringLiteral("regn_no")), QStringLiteral("DK000 0038"));
    EXPECT_EQ(c.text(QStringLiteral("approved")), QStringLiteral("Y"));
    EXPECT_EQ(c.text(QStringLiteral("receipt_no")), QStringLiteral("CB0345"));
    EXPECT_EQ(c.text(QStringLiteral("cashier_cd")), QStringLiteral("CASHIER2"));
    // Compared with the value read before the edit, which shows that the receipt date was not
    // moved to the day of the correction.
    EXPECT_EQ(c.date(QStringLiteral("receipt_dt")), read->receiptDt);
    EXPECT_EQ(c.text(QStringLiteral("used")), QStringLiteral("Y"));

    // SL104 is paid but not disposed, so this edit does not apply to it. Its fine stays 250
    // instead of becoming the 150 of the edit.
    EXPECT_EQ(cases().editDisposed(QStringLiteral("SL104"), edit), EditResult::NotFound);
    EXPECT_EQ(row(QStringLiteral("SL104")).number(QStringLiteral("fine")), 250);
}

} // namespace
} // namespace qeb::enforcement::test
