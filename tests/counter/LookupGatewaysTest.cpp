// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"
#include "counter/ApprovalReport.h"
#include "counter/CounterDuplicateTaxGateway.h"
#include "counter/CounterFitnessGateway.h"
#include "counter/CounterHsrpStatusGateway.h"
#include "counter/CounterReceiptStatusGateway.h"
#include "counter/CounterRegistrationStatusGateway.h"
#include "counter/DuplicateTaxPrinter.h"
#include "counter/FitnessReport.h"
#include "platform/report/RenderedDocument.h"
#include "tests/counter/CounterFixture.h"

#include <QLocale>

#include <algorithm>

namespace qeb::counter::test {
namespace {

// Checks the counter's read-only look-ups and the reports built on them: receipt status, day-wise
// approvals, registration figures, fitness inspections, duplicate tax tokens and plate status.
// Most tests ask a gateway about the demo vehicles and receipts of the DR series and compare the
// answer with fixed figures. Where a report is involved, the gateway is passed to it and the
// rendered document is read by field name. Demo dates are relative to today, hence daysBack.
// Results that may hold rows of other series are filtered by receipt prefix first.
class LookupGateways : public CounterFixture
{
};

// ---- receipt status

TEST_F(LookupGateways, ReceiptStatusFindsTheVehicleByReceiptOrByNumber)
{
    CounterReceiptStatusGateway gateway(cnn());
    using Refusal = CounterReceiptStatusGateway::Refusal;

    // A new registration: its vehicle through OWNER.RCPT_NO (the receipt names none).
    const auto fresh = gateway.lookUp(QStringLiteral("DR000001"));
    // The receipt must be accepted before its fees are used, since fees.last() further down needs
    // at least one line.
    ASSERT_EQ(fresh.refusal, Refusal::None);
    EXPECT_EQ(fresh.regnNo, dr(1));
    EXPECT_EQ(fresh.feeDate, daysBack(61));
    QStringList lines;
    for (const auto &fee : fresh.fees)
        lines << fee.purpose + QLatin1Char('=')
                     + CounterReceiptStatusGateway::amountText(fee.cents);
    lines.sort(); // the three purposes come in the order stored, the fitness fee last
    EXPECT_EQ(fresh.fees.last().purpose, QStringLiteral("NEW FITNESS FEE"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("NEW FITNESS FEE=200.00"),
                                  QStringLiteral("NEW REGISTRATION=300.00"),
                                  QStringLiteral("SERVICE FEE=40.00"),
                                  QStringLiteral("TRANSACTION FEE=20.00")}));
    // The total covers the fitness fee as well: 300 + 40 + 20 + 200 = 560.
    EXPECT_EQ(CounterReceiptStatusGateway::amountText(fresh.totalCents), QStringLiteral("560.00"));

    const auto renewal = gateway.lookUp(QStringLiteral("DR000002"));
    ASSERT_EQ(renewal.refusal, Refusal::None);
    EXPECT_EQ(renewal.regnNo, dr(2));
    EXPECT_EQ(CounterReceiptStatusGateway::amountText(renewal.totalCents),
              QStringLiteral("190.00"));

    // An unknown receipt and an empty one get the same refusal.
    EXPECT_EQ(gateway.lookUp(QStringLiteral("DR999999")).refusal, Refusal::NotValid);
    EXPECT_EQ(gateway.lookUp(QString()).refusal, Refusal::NotValid);
    // This receipt exists but its vehicle does not. The number is still returned, so the caller
    // can show it, but no fees are listed.
    const auto orphan = gateway.lookUp(QStringLiteral("DR000003"));
    EXPECT_EQ(orphan.refusal, Refusal::NoVehicle);
    EXPECT_EQ(orphan.regnNo, QStringLiteral("DR    0098"));
    EXPECT_TRUE(orphan.fees.isEmpty());
    EXPECT_EQ(CounterReceiptStatusGateway::message(Refusal::NotValid),
              QStringLiteral("This Is Not A Valid Receipt No.,Please Check !!!"));
    EXPECT_EQ(CounterReceiptStatusGateway::message(Refusal::NoVehicle),
              QStringLiteral("There Is No Such Receipt No. !!!"));
}

// A fee line whose purpose code ACTION does not know is money the receipt took all the same:
// it is listed under its code and counted in the total.
TEST_F(LookupGateways, ReceiptStatusListsAFeeOfAnUnknownPurpose)
{
    // Copies a line of the receipt under code 777 with a fee of 15. LIMIT 1 matters: without it
    // one such line would be added for each line the receipt has, and the total would be wrong.
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees)"
                        " SELECT recp_no, a_reg_no, 777, recp_dt, deal_cd, 15 FROM account"
                        " WHERE recp_no = 'DR000002' LIMIT 1"));
    const auto renewal = CounterReceiptStatusGateway(cnn()).lookUp(QStringLiteral("DR000002"));
    ASSERT_EQ(renewal.refusal, CounterReceiptStatusGateway::Refusal::None);
    const auto unknown = std::find_if(renewal.fees.begin(), renewal.fees.end(),
                                      [](const auto &fee) { return fee.purpose == QLatin1String("777"); });
    // Checked before the iterator is used; the end iterator must not be dereferenced.
    ASSERT_NE(unknown, renewal.fees.end());
    EXPECT_EQ(CounterReceiptStatusGateway::amountText(unknown->cents), QStringLiteral("15.00"));
    // 190.00 from the receipt's own lines plus the added 15.00.
    EXPECT_EQ(CounterReceiptStatusGateway::amountText(renewal.totalCents),
              QStringLiteral("205.00"));
}

TEST_F(LookupGateways, ReceiptTotalIsTheExactSumOfTheLinesListed)
{
    // Fees are kept as text so that they reach the database as exact decimals through the numeric
    // cast; fitness is null where the receipt has no fitness fee.
    struct Case
    {
        const char *receipt;
        std::vector<const char *> fees;
        const char *fitness;
        const char *total;
    };
    // The same two fees appear in both orders, so a total that takes its precision from the first
    // line, or rounds as it goes, would fail one of them. The last case adds a fee from the other
    // table: 150.00 + 40.50 = 190.50.
    const Case cases[] = {
        {"DRX00001", {"2.50"}, nullptr, "2.50"},
        {"DRX00002", {"1.00", "2.50"}, nullptr, "3.50"},
        {"DRX00003", {"2.50", "1.00"}, nullptr, "3.50"},
        {"DRX00004", {"150.00"}, "40.50", "190.50"},
    };
    // Each case has its own receipt number, so rows inserted for one case cannot enter the total
    // of the next.
    for (const Case &c : cases) {
        for (const char *fee : c.fees)
            exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, recp_dt)"
                                " VALUES (?, ?, 20, ?::numeric, current_date)"),
                 {QString::fromLatin1(c.receipt), dr(2), QString::fromLatin1(fee)});
        if (c.fitness)
            exec(QStringLiteral("INSERT INTO fitness_fee (recp_no, fees) VALUES (?, ?::numeric)"),
                 {QString::fromLatin1(c.receipt), QString::fromLatin1(c.fitness)});
        const auto found =
            CounterReceiptStatusGateway(cnn()).lookUp(QString::fromLatin1(c.receipt));
        EXPECT_EQ(CounterReceiptStatusGateway::amountText(found.totalCents),
                  QString::fromLatin1(c.total))
            << c.receipt;
        // A fitness fee counts as one more line: DRX00004 has one account line and one fitness
        // line, so 2 are expected.
        EXPECT_EQ(found.fees.size(), qsizetype(c.fees.size() + (c.fitness ? 1 : 0))) << c.receipt;
    }
}

TEST_F(LookupGateways, ReceiptApprovalsCarryTheirPurposeText)
{
    const auto rows = CounterReceiptStatusGateway(cnn()).approvals(QStringLiteral("DR000001"));
    QStringList seen;
    for (const auto &row : rows)
        seen << row.service + QLatin1Char('|') + row.flag + QLatin1Char('|') + row.by;
    // Sorted here because the test makes no promise about the order in which approvals come back.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("CHANGE OF ADDRESS|Y|MVI1"),
                                 QStringLiteral("NEW REGISTRATION|Y|CLERK1")}));
    // The number is one character short of a real receipt, so a match by prefix would wrongly
    // return rows.
    EXPECT_TRUE(CounterReceiptStatusGateway(cnn()).approvals(QStringLiteral("DR00000")).isEmpty());
}

// ---- day-wise approvals

TEST_F(LookupGateways, ApprovalReportsOfOneWholeDay)
{
    const QDate day = daysBack(40);
    CounterRegistrationStatusGateway registrations(cnn());
    const auto newOnes = ApprovalReport::newVehicles(registrations, day, QStringLiteral("OFFICE"));
    // No report is made when there are no rows, so the result is tested before it is rendered.
    ASSERT_TRUE(newOnes);
    const report::RenderedDocument fresh = newOnes->render();
    // Rows of other demo series may fall on the same day; the filter leaves only the receipts this
    // test knows.
    QStringList receipts = column(fresh, QStringLiteral("Text1")).filter(QStringLiteral("DR0"));
    // 'H' and 'Y' of purpose 19 with a clearance (DR 0003 has two: listed once); DR 0004 has
    // none, DR 0006 was rejected.
    EXPECT_EQ(receipts, QStringList{QStringLiteral("DR000004")});
    EXPECT_EQ(fresh.find(QStringLiteral("dateforrpt"))->text, app::toDayText(day));
    EXPECT_EQ(fresh.find(QStringLiteral("lblRTOName"))->text, QStringLiteral("OFFICE"));

    const auto allOnes = ApprovalReport::allVehicles(registrations, day, QStringLiteral("OFFICE"));
    ASSERT_TRUE(allOnes);
    const report::RenderedDocument all = allOnes->render();
    // The columns run side by side: entry i of the purposes belongs to entry i of the receipts.
    // Filtering one alone would break the pairs, so the loop picks rows from both.
    const QStringList allReceipts = column(all, QStringLiteral("Text1"));
    const QStringList purposes = column(all, QStringLiteral("A_DESC"));
    QStringList ours;
    for (int i = 0; i < allReceipts.size(); ++i) {
        if (allReceipts.at(i).startsWith(QStringLiteral("DR0")))
            ours << allReceipts.at(i) + QLatin1Char(' ') + purposes.at(i);
    }
    // Sorted by approving user, then receipt: ADMIN's two approvals of DR 0005 first.
    EXPECT_EQ(ours, (QStringList{QStringLiteral("DR000006 RENEWAL OF RC"),
                                 QStringLiteral("DR000007 TRANSFER OF OWNERSHIP"),
                                 QStringLiteral("DR000004 NEW REGISTRATION"),
                                 QStringLiteral("DR000005 NEW REGISTRATION")}));

    // A day without approvals gives no report at all, not an empty one.
    EXPECT_FALSE(ApprovalReport::newVehicles(registrations, QDate(2001, 1, 1), QString()));
    EXPECT_FALSE(ApprovalReport::allVehicles(registrations, QDate(2001, 1, 1), QString()));
}

// ---- registration status

TEST_F(LookupGateways, RegistrationStatusFiguresPerClass)
{
    // Only the look-up series is registered today.
    exec(QStringLiteral("UPDATE owner SET regn_dt = regn_dt - interval '1 day'"
                        " WHERE regn_dt >= current_date AND regn_no NOT LIKE 'DR %'"));
    const auto rows = CounterRegistrationStatusGateway(cnn()).count(QDate::currentDate());
    // Its five figures stand in the same order as the fields compared below; a new column has to
    // be added in both places.
    struct Expected
    {
        const char *description;
        qint64 applied, mviEntry, mviApproval, personal, approval;
    };
    // The inspector's check (DR 0008, DR 0009) counts in both inspector columns on top of
    // the fitness result and the purpose-11 approval; 'H' is no approval.
    const Expected expected[] = {
        {"MOTOR CAR", 2, 3, 2, 1, 1},
        {"GOODS CARRIER", 2, 2, 1, 1, 0},
        {"BUS", 1, 0, 1, 1, 0},
    };
    // The number of rows must be exact, because the loop reads rows 0 to 2 by index, and in this
    // order of classes.
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto &row = rows.at(i);
        const Expected &e = expected[i];
        EXPECT_EQ(row.description, QString::fromLatin1(e.description));
        // Comparing the five figures as one vector prints the whole row on failure, so a count
        // that landed in the wrong column is easy to spot.
        EXPECT_EQ((std::vector<qint64>{row.applied, row.mviDataEntry, row.mviApproval,
                                       row.personalDataEntry, row.approval}),
                  (std::vector<qint64>{e.applied, e.mviEntry, e.mviApproval, e.personal,
                                       e.approval}))
            << e.description;
    }
    // A day without registrations returns no rows, so classes are not listed with zeros.
    EXPECT_TRUE(CounterRegistrationStatusGateway(cnn()).count(QDate(2001, 1, 1)).isEmpty());
}

// ---- fitness report

TEST_F(LookupGateways, FitnessReportForAllInspectorsAndForOne)
{
    CounterFitnessGateway inspections(cnn());
    // The time is taken from the server once and passed to every report, so the reports in this
    // test share the same moment.
    const QDateTime now = cnn().serverNow();
    const auto all = FitnessReport::fill(inspections, daysBack(50), daysBack(48),
                                         FitnessReport::allOfficers(), QStringLiteral("OFFICE"),
                                         now);
    ASSERT_TRUE(all);
    const report::RenderedDocument doc = all->render();
    const QStringList receipts = column(doc, QStringLiteral("Regn_No"));
    // The late inspection of the To day is in; an unknown inspector or vehicle is not.
    EXPECT_EQ(receipts.filter(QStringLiteral("FR")),
              (QStringList{QStringLiteral("FR000001"), QStringLiteral("FR000002"),
                           QStringLiteral("FR000003")}));
    // The printed total is compared with the rows actually rendered, not with 3, as inspections of
    // other series may fall in the same days.
    EXPECT_EQ(doc.find(QStringLiteral("lblTotApvd"))->text, QString::number(receipts.size()));
    EXPECT_EQ(doc.find(QStringLiteral("lblOfficer"))->text, QStringLiteral("Approval Authority"));
    EXPECT_EQ(doc.find(QStringLiteral("lblDatedon"))->text,
              QStringLiteral("From :") + app::toDayText(daysBack(50)) + QStringLiteral("  To :")
                  + app::toDayText(daysBack(48)) + QStringLiteral(" (All MVI Officer)"));
    EXPECT_TRUE(column(doc, QStringLiteral("Us_Name")).contains(QStringLiteral("B BORA")));

    // Two codes share "A K DAS": both are listed, the inspector column blank.
    const auto one = FitnessReport::fill(inspections, daysBack(50), daysBack(48),
                                         QStringLiteral("A K DAS"), QStringLiteral("OFFICE"), now);
    // The officer is chosen by name, not by code, which is why inspections under both codes of
    // that name appear.
    ASSERT_TRUE(one);
    const report::RenderedDocument single = one->render();
    EXPECT_EQ(column(single, QStringLiteral("Regn_No")).filter(QStringLiteral("FR")),
              (QStringList{QStringLiteral("FR000001"), QStringLiteral("FR000003")}));
    EXPECT_EQ(single.find(QStringLiteral("lblOfficer"))->text, QString());
    EXPECT_TRUE(single.find(QStringLiteral("lblDatedon"))->text.endsWith(
        QStringLiteral(" (MVI Officer :A K DAS)")));

    // From lies after To here, and such a range gives no report.
    EXPECT_FALSE(FitnessReport::fill(inspections, daysBack(48), daysBack(50),
                                     FitnessReport::allOfficers(), QString(), now));
}

// ---- duplicate tax token

TEST_F(LookupGateways, DuplicateTokenChecksInOrder)
{
    CounterDuplicateTaxGateway gateway(cnn());
    using Outcome = CounterDuplicateTaxGateway::Outcome;
    struct Case
    {
        const char *receipt;
        Outcome outcome;
    };
    // A receipt needs a line of purpose 72 to be found at all; after that, road tax and the latest
    // conversion decide the outcome. The empty receipt number counts as not found.
    const Case cases[] = {
        {"DR000010", Outcome::Passed},
        {"DR000011", Outcome::Passed},      // road tax of mode B or none does not count
        {"DR000012", Outcome::UseDorum},    // its latest conversion was rejected
        {"DR000013", Outcome::NotApproved},
        {"DR000014", Outcome::Passed},      // road tax, but the latest conversion approved
        {"DR000001", Outcome::NotFound},    // no line of purpose 72
        {"", Outcome::NotFound},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gateway.lookUp(QString::fromLatin1(c.receipt)).outcome, c.outcome) << c.receipt;

    const auto dated = gateway.lookUp(QStringLiteral("DR000010"));
    // The number and the clearance are variants, so they are converted before comparing. The
    // clearance can be a date, the text "Life Time" or null, as the three receipts here show.
    EXPECT_EQ(dated.regnNo.toString(), dr(12));
    EXPECT_EQ(dated.clearTo.toDate(), QDate::currentDate().addDays(200));
    EXPECT_EQ(gateway.lookUp(QStringLiteral("DR000011")).clearTo.toString(),
              QStringLiteral("Life Time"));
    EXPECT_TRUE(gateway.lookUp(QStringLiteral("DR000014")).clearTo.isNull());
    EXPECT_EQ(CounterDuplicateTaxGateway::message(Outcome::UseDorum),
              QStringLiteral("Please use dorum for duplicate Tax card"));
    EXPECT_EQ(CounterDuplicateTaxGateway::message(Outcome::NotApproved),
              QStringLiteral("Not Approved"));
}

TEST_F(LookupGateways, DuplicateTokenPrintsItsLabels)
{
    // The service charge is left at its default, which the label further down shows to be 40.
    DuplicateTaxPrinter::Token token;
    token.receiptNo = QStringLiteral("DR000010");
    token.receiptDate = QDate(2026, 3, 5);
    token.regnNo = dr(12);
    token.fee = QStringLiteral("20");
    token.clearTo = QDate(2027, 1, 9);
    const report::RenderedDocument doc = DuplicateTaxPrinter::fill(token).render();
    // Finds a label by name and returns its text. It refers to doc, so it reads only the first
    // document; the second one below is searched directly.
    const auto text = [&doc](const char *name) {
        return doc.find(QString::fromLatin1(name))->text;
    };
    EXPECT_EQ(text("lblTokenNo"), QStringLiteral("          DR000010\n Dtd.05-Mar-2026"));
    EXPECT_EQ(text("lblExpire"),
              QStringLiteral("Valid upto :09-Jan-2027") + QString(20, QLatin1Char(' '))
                  + QStringLiteral("\n"));
    // The amount is the fee plus the service charge, 20 + 40 = 60, and the words below it are made
    // from the same sum.
    EXPECT_EQ(text("lblTotAmt"), QString(29, QLatin1Char(' '))
                                     + QStringLiteral("60/-\n(in words) Sixty Only"));
    EXPECT_EQ(text("lblTaxAmt"), QStringLiteral("20"));
    EXPECT_EQ(text("lblServiceCharge"), QStringLiteral("40"));
    EXPECT_EQ(text("lblChallanDt"), QStringLiteral("          05-Mar-2026"));
    EXPECT_EQ(text("lblVehNo"), QStringLiteral("          ") + dr(12));

    // The clearance may be text as well as a date; text is printed as it stands after the same
    // "Valid upto :" label.
    token.clearTo = QStringLiteral("Life Time");
    token.fee = QStringLiteral("12.5 rupees");
    const report::RenderedDocument life = DuplicateTaxPrinter::fill(token).render();
    EXPECT_EQ(life.find(QStringLiteral("lblExpire"))->text.trimmed(),
              QStringLiteral("Valid upto :Life Time"));
    // Only the number at the start of "12.5 rupees" counts, so the sum is 12.5 + 40 = 52.5.
    EXPECT_TRUE(life.find(QStringLiteral("lblTotAmt"))->text.contains(QStringLiteral("52.5/-")));
}

// Needs no database, as the total is worked out from the token alone.
TEST(DuplicateTaxTotal, IsTheFeeReadAsItsNumberAndTheServiceCharge)
{
    const struct
    {
        // The fee is read up to the first character that cannot belong to a number, with blanks
        // skipped: " 1 200" is 1200 and gives 1240, "- 5" is -5 and gives 35. An empty fee counts
        // as 0, leaving the charge of 40.
        const char *fee, *total;
    } cases[] = {{"20", "60"}, {"12.5 rupees", "52.5"}, {" 1 200", "1240"}, {"- 5", "35"},
                 {"", "40"}};
    for (const auto &c : cases) {
        DuplicateTaxPrinter::Token token;
        token.fee = QString::fromLatin1(c.fee);
        token.serviceCharge = 40;
        EXPECT_EQ(DuplicateTaxPrinter::totalText(token), QString::fromLatin1(c.total)) << c.fee;
    }
}

// ---- plate status

TEST_F(LookupGateways, PlateStatusRemarkOfEachState)
{
    CounterHsrpStatusGateway gateway(cnn());
    struct Case
    {
        int vehicle;
        const char *remark;
    };
    const Case cases[] = {
        {17, "Tax Pending (as on Date)"},
        {18, "HSRP File Generated (Old System)"},
        {19, "HSRP File Generated (New System)"},
        {20, "HSRP File To Be Generated/Not Applicable"},
        {21, "HSRP File Generated AND Imported (Old System)"},
        {22, "HSRP File Generated AND Imported (New System)"},
    };
    for (const Case &c : cases) {
        const auto lines = gateway.byRegistration(dr(c.vehicle));
        // Exactly one line is expected per vehicle; the check is fatal because first() must not be
        // called on an empty list.
        ASSERT_EQ(lines.size(), 1) << c.vehicle;
        EXPECT_EQ(lines.first().remark, QString::fromLatin1(c.remark)) << c.vehicle;
        EXPECT_EQ(lines.first().slNo, QStringLiteral("1"));
    }
    // value(0) returns a default line when nothing is found, so a missing receipt fails the
    // comparisons below instead of crashing the test.
    const auto reassigned = gateway.byReceipt(QStringLiteral("DR000025")).value(0);
    EXPECT_EQ(reassigned.transaction, QStringLiteral("RE-REGISTRATION"));
    // The C locale gives English month names whatever the workstation's language, as in
    // 05-MAR-2026.
    const QString upper = QLocale::c().toString(daysBack(24), QStringLiteral("dd-MMM-yyyy")).toUpper();
    EXPECT_EQ(reassigned.approvedOn, upper); // the day of the re-assignment
    EXPECT_EQ(reassigned.fileName, QStringLiteral("NEW0002.TXT"));
    const auto old = gateway.byReceipt(QStringLiteral("DR000021")).value(0);
    EXPECT_EQ(old.fileName, QStringLiteral("OLD0001.TXT"));
    // A file not yet imported shows a single blank as its import date, not an empty string.
    EXPECT_EQ(old.importedOn, QStringLiteral(" "));
    // Dated before the earliest approval of a receipt with plates: never listed.
    EXPECT_TRUE(gateway.byReceipt(QStringLiteral("DR000026")).isEmpty());
    // Not a receipt of purpose 9 or 19.
    EXPECT_TRUE(gateway.byReceipt(QStringLiteral("DR000002")).isEmpty());
}

TEST_F(LookupGateways, PlateStatusByDatesCoversTheWholeToDay)
{
    CounterHsrpStatusGateway gateway(cnn());
    QStringList receipts;
    for (const auto &line : gateway.byReceiptDates(daysBack(30), daysBack(29)))
        receipts << line.receiptNo;
    // Both receipts lie within the two days asked for; one made late on the To day would be lost
    // if that date were taken as midnight.
    EXPECT_EQ(receipts.filter(QStringLiteral("DR0")),
              (QStringList{QStringLiteral("DR000020"), QStringLiteral("DR000021")}));
    const auto lines = gateway.byReceiptDates(daysBack(30), daysBack(25));
    // Serial numbers start at 1 and follow the order of the lines without gaps, across all series
    // in the range.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).slNo, QString::number(i + 1));
    // With From after To nothing is listed; the dates are not swapped.
    EXPECT_TRUE(gateway.byReceiptDates(daysBack(29), daysBack(30)).isEmpty());
}

} // namespace
} // namespace qeb::counter::test
