// SPDX-License-Identifier: LicenseRef-QEB
// The look-ups of the status enquiries over the demo rows, without windows.
#include "enquiry/EnquiryBacklogGateway.h"
#include "enquiry/EnquiryCardPushGateway.h"
#include "enquiry/EnquiryDorumServiceGateway.h"
#include "enquiry/EnquiryFareMeterGateway.h"
#include "enquiry/FareMeterReport.h"
#include "enquiry/EnquiryFitCheckGateway.h"
#include "enquiry/EnquiryFitnessStatusGateway.h"
#include "enquiry/EnquiryNewRegnReceiptGateway.h"
#include "enquiry/EnquiryPendingAppGateway.h"
#include "enquiry/EnquiryRcCancelGateway.h"
#include "enquiry/EnquiryRegnStatusGateway.h"
#include "enquiry/EnquiryServiceStatusGateway.h"
#include "enquiry/EnquirySmartCardStatusGateway.h"
#include "tests/enquiry/StatusFixture.h"

namespace qeb::enquiry::test {
namespace {

using StatusGateways = StatusFixture;

struct ServiceCase
{
    int vehicle;
    QStringList received; ///< receipts, oldest first
    QStringList approved;
    QStringList pending;
};

TEST_F(StatusGateways, ServiceStatusSplitsPaidApprovedAndPending)
{
    // Vehicle 1: receipt 11 pays 20, 99 and 100 (approved 'Y'); 12 pays 39 (approved 'H');
    // 13 pays 20 again (no flag); 14 pays 55 without a cashier. Vehicle 5: 51 pays 20, 52
    // the service fee only.
    const ServiceCase cases[] = {
        {1,
         {"DS000011", "DS000012", "DS000013", "DS000014"},
         {"DS000011"},
         {"DS000012", "DS000013", "DS000014"}},
        {5, {"DS000051"}, {}, {"DS000051"}},
        {16, {}, {}, {}},
    };
    EnquiryServiceStatusGateway gateway(cnn());
    for (const ServiceCase &c : cases) {
        SCOPED_TRACE(c.vehicle);
        const TextRows received = gateway.received(ds(c.vehicle));
        EXPECT_EQ(column(received, 1), c.received);
        EXPECT_EQ(column(gateway.approved(ds(c.vehicle)), 1), c.approved);
        EXPECT_EQ(column(gateway.pending(ds(c.vehicle)), 1), c.pending);
    }
    // Each cell as the operator reads it; a line without a cashier still shows, empty there.
    const TextRows received = gateway.received(ds(1));
    ASSERT_EQ(received.size(), 4);
    EXPECT_EQ(received.at(0), (QStringList{purpose(20), "DS000011", shown(1200, QTime(10, 0)),
                                           "CASHIER1"}));
    EXPECT_EQ(received.at(3).at(3), QString());
    EXPECT_EQ(gateway.approved(ds(1)).at(0),
              (QStringList{purpose(20), "DS000011", "CLERK1", shown(1195, QTime(15, 0))}));
    // Compared exactly: the key with other blanks is another number.
    EXPECT_TRUE(gateway.received(QStringLiteral("DS   0001")).isEmpty());
}

TEST_F(StatusGateways, ServiceToolFollowsTheReceiptsOwnVehicle)
{
    EnquiryDorumServiceGateway gateway(cnn());
    using Push = EnquiryDorumServiceGateway::Push;

    const auto full = gateway.trace(QStringLiteral("DS000011"));
    EXPECT_EQ(full.refusal, EnquiryDorumServiceGateway::Refusal::None);
    EXPECT_EQ(full.vehicle, ds(1));
    // The service and the transaction fee, each once although action has a row per class, in
    // no order of their own.
    QStringList fees = column(full.fees, 1);
    fees.sort();
    QStringList expectedFees{purpose(20), purpose(100)};
    expectedFees.sort();
    EXPECT_EQ(fees, expectedFees);
    EXPECT_TRUE(full.taxLookedUp);
    EXPECT_EQ(full.taxClearedTo, shown(-100));
    // This receipt's step with its flag, and the other receipt's step without one as 'N', sorted
    // by their columns as the old union came back.
    ASSERT_EQ(full.approvals.size(), 2);
    EXPECT_EQ(full.approvals.at(0), (QStringList{ds(1), purpose(20), "N", shown(1193, QTime(15, 0))}));
    EXPECT_EQ(full.approvals.at(1), (QStringList{ds(1), purpose(20), "Y", shown(1195, QTime(15, 0))}));
    EXPECT_EQ(column(full.repushes, 1), QStringList{"DS000011"});
    QStringList cards = column(full.cardData, 1);
    cards.sort();
    EXPECT_EQ(cards, (QStringList{"DS000011", "DS000013"}));
    EXPECT_EQ(full.push, Push::Pushed);
    EXPECT_TRUE(full.activated);

    struct Case
    {
        const char *receipt;
        EnquiryDorumServiceGateway::Refusal refusal;
        const char *vehicle;
        Push push;
        bool activated;
    };
    using R = EnquiryDorumServiceGateway::Refusal;
    const Case cases[] = {
        {"", R::NoFeeLines, "", Push::NoCardData, false},
        {"DS009999", R::NoFeeLines, "", Push::NoCardData, false},
        {"DS000021", R::NewRegistration, "", Push::NoCardData, false},
        {"DS000031", R::NoApprovals, "DS    0003", Push::NoCardData, false},
        {"DS000041", R::None, "DS    0004", Push::NotPushed, false},
        {"DS000051", R::None, "DS    0005", Push::Pushed, false},
        // Only the service fee: its vehicle still comes from this receipt.
        {"DS000052", R::None, "DS    0005", Push::NotPushed, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.receipt);
        const auto t = gateway.trace(QString::fromLatin1(c.receipt));
        EXPECT_EQ(t.refusal, c.refusal);
        EXPECT_EQ(t.vehicle, QString::fromLatin1(c.vehicle));
        EXPECT_EQ(t.push, c.push);
        EXPECT_EQ(t.activated, c.activated);
    }
    EXPECT_TRUE(gateway.trace(QStringLiteral("DS000052")).fees.isEmpty());
    // A service fee line of another vehicle does not name the receipt's vehicle.
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd) VALUES ('DS000041', 'DS    0099', 99)"));
    EXPECT_EQ(gateway.trace(QStringLiteral("DS000041")).vehicle, QStringLiteral("DS    0004"));
    cnn().exec(QStringLiteral("DELETE FROM account WHERE recp_no = 'DS000041' AND a_reg_no = 'DS    0099'"));
    EXPECT_EQ(column(gateway.trace(QStringLiteral("DS000031")).fees, 1), QStringList{purpose(20)});
    EXPECT_EQ(EnquiryDorumServiceGateway::message(R::NewRegistration),
              QStringLiteral("This is a new registration case"));
    EXPECT_EQ(EnquiryDorumServiceGateway::title(R::NoApprovals), QStringLiteral("Dorum Service"));
}

// The fees paid list shows the service as stored, blanks around it included.
TEST_F(StatusGateways, ServiceToolListsTheFeesPaidAsStored)
{
    const QString service = purpose(20);
    cnn().exec(QStringLiteral("UPDATE action SET a_desc = ' ' || a_desc || ' ' WHERE a_code = 20"));
    const auto t = EnquiryDorumServiceGateway(cnn()).trace(QStringLiteral("DS000031"));
    ASSERT_EQ(t.fees.size(), 1);
    EXPECT_EQ(t.fees.first(), (QStringList{QStringLiteral("DS    0003"),
                                           QStringLiteral(" ") + service + QStringLiteral(" ")}));
}

TEST_F(StatusGateways, PendingApplicationsCountEachLineOnce)
{
    onlyOwnRows(QStringLiteral("account"), QStringLiteral("recp_no"));
    EnquiryPendingAppGateway gateway(cnn());
    // Day 1000: 81 pays 20 (approved) and 99; 82 pays 20, 39 and 48; 83 pays 39 at 18:30
    // (approved 'H'); 84 pays 9. Day 999: 85 pays 20.
    EXPECT_EQ(gateway.pending(daysAgo(1000), daysAgo(1000)),
              (TextRows{{purpose(20), "1"}, {purpose(39), "2"}}));
    EXPECT_EQ(gateway.pending(daysAgo(1000), daysAgo(999)),
              (TextRows{{purpose(20), "2"}, {purpose(39), "2"}}));
    EXPECT_TRUE(gateway.pending(daysAgo(998), daysAgo(997)).isEmpty());
    // Another approval of the purpose elsewhere does not make these lines approved.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag)"
                        " VALUES ('DS    0009', 'DS000093', 39, 'Y')"));
    EXPECT_EQ(gateway.pending(daysAgo(1000), daysAgo(1000)).size(), 2);
}

TEST_F(StatusGateways, CancellationShowsItsValuesOrNothing)
{
    EnquiryRcCancelGateway gateway(cnn());
    const auto found = gateway.find(ds(6));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->date, shown(1200));
    EXPECT_EQ(found->approvedBy, QStringLiteral("DTO KELMORE"));
    EXPECT_EQ(found->authority, QStringLiteral("REGISTERING AUTHORITY"));
    EXPECT_EQ(found->reason, QStringLiteral("VEHICLE SCRAPPED AFTER ACCIDENT"));
    const auto bare = gateway.find(ds(7));
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->date, shown(1199));
    EXPECT_TRUE(bare->approvedBy.isEmpty() && bare->authority.isEmpty() && bare->reason.isEmpty());
    EXPECT_FALSE(gateway.find(ds(6) + QLatin1Char(' ')).has_value());
    EXPECT_FALSE(gateway.find(ds(1)).has_value());
}

TEST_F(StatusGateways, RegistrationsOfADayAreTheWholeDaysOfTheSeries)
{
    const TextRows rows = EnquiryRegnStatusGateway(cnn()).registrations(daysAgo(6000));
    TextRows own;
    for (const QStringList &row : rows) {
        if (row.at(0).startsWith(QLatin1String("DS")))
            own << row;
        EXPECT_TRUE(row.at(0).startsWith(QLatin1Char('D'))) << row.at(0).toStdString();
    }
    // 20 vehicles, the one registered at 10:30 among them; another state's series is not.
    EXPECT_EQ(own.size(), 20);
    const QStringList numbers = column(own, 0);
    EXPECT_TRUE(numbers.contains(ds(3)));
    EXPECT_FALSE(column(rows, 0).contains(QStringLiteral("MS    0001")));
    for (const QStringList &row : own) {
        if (row.at(0) == ds(3)) {
            EXPECT_EQ(row.at(3), QString()); // no engine number
        }
    }
    // By class text.
    QStringList classes = column(rows, 1);
    QStringList sorted = classes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(classes, sorted);
}

TEST_F(StatusGateways, SmartCardStatusShowsEveryStageAndTheVerdict)
{
    EnquirySmartCardStatusGateway gateway(cnn());
    const auto one = gateway.status(ds(1));
    EXPECT_EQ(column(one.fees, 0),
              (QStringList{"DS000011", "DS000011", "DS000011", "DS000012", "DS000013",
                           "DS000014"}));
    // Every flag, the empty one too, by approval date.
    EXPECT_EQ(column(one.approvals, 2), (QStringList{"Y", "H", ""}));
    EXPECT_EQ(column(one.smartCard, 1), (QStringList{"DS000011", "DS000013"}));
    EXPECT_EQ(column(one.smartCard, 3), (QStringList{"0", "1"}));
    EXPECT_EQ(one.beToBo.size(), 1);
    ASSERT_EQ(one.issued.size(), 1);
    EXPECT_EQ(one.issued.at(0).at(2), shown(1185, QTime(11, 20)));
    EXPECT_EQ(one.issued.at(0).at(3), QStringLiteral("1"));
    EXPECT_EQ(one.updates.size(), 1);
    EXPECT_EQ(one.verdict, QStringLiteral("Smart Card has been Issued Once"));
    EXPECT_EQ(one.taxValidTo, shown(-100));
    EXPECT_EQ(one.insuranceValidTo, QStringLiteral("No Data Found in.....'VEHINS' - Table"));

    const auto two = gateway.status(ds(2));
    EXPECT_EQ(two.verdict, QStringLiteral("Smart Card Will be Issued"));
    EXPECT_EQ(two.taxValidTo, QStringLiteral("No Data Found in.....'TAX_CLEAR' - Table"));
    EXPECT_EQ(two.insuranceValidTo, shown(-200));

    EXPECT_TRUE(EnquirySmartCardStatusGateway::isRegnNo(QStringLiteral("  DS  0001")));
    EXPECT_FALSE(EnquirySmartCardStatusGateway::isRegnNo(ds(1) + QLatin1Char(' ')));
    EXPECT_FALSE(EnquirySmartCardStatusGateway::isRegnNo(ds(1).left(9)));
    EXPECT_EQ(gateway.purposeText(QStringLiteral("39")), purpose(39));
    EXPECT_EQ(gateway.purposeText(QStringLiteral("777")), QString());
    EXPECT_EQ(gateway.purposeText(QStringLiteral("X")), QString());
}

// Lines come by their day; within a day, and among a purpose code's rows, in no order the
// program sets: the lines written last of an earlier day come first, and the two of one day
// are both there in whatever order the database gives them.
TEST_F(StatusGateways, SmartCardStatusOrdersByTheDayAlone)
{
    const QString vehicle = ds(77);
    const auto forget = [&] {
        cnn().exec(QStringLiteral("DELETE FROM account WHERE a_reg_no = ?"), {vehicle});
        cnn().exec(QStringLiteral("DELETE FROM verify_dtls WHERE regn_no = ?"), {vehicle});
        cnn().exec(QStringLiteral("DELETE FROM action WHERE a_code = 777"));
    };
    forget();
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, fees)"
                              " VALUES ('DS000772', ?, 20, current_date - 5, 300),"
                              " ('DS000771', ?, 20, current_date - 5, 300),"
                              " ('DS000773', ?, 20, current_date - 6, 300)"),
               {vehicle, vehicle, vehicle});
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                              " verified_flag) VALUES (?, 'DS000772', 20, current_date - 4, 'Y'),"
                              " (?, 'DS000771', 20, current_date - 4, 'Y'),"
                              " (?, 'DS000773', 20, current_date - 6, 'Y')"),
               {vehicle, vehicle, vehicle});
    cnn().exec(QStringLiteral("INSERT INTO action (a_code, a_desc, a_vhcd) VALUES"
                              " (777, 'SEVENS OF CLASS 7', 7), (777, 'SEVENS OF ANY CLASS', NULL)"));
    EnquirySmartCardStatusGateway gateway(cnn());
    const auto status = gateway.status(vehicle);
    for (const QStringList &receipts : {column(status.fees, 0), column(status.approvals, 0)}) {
        ASSERT_EQ(receipts.size(), 3);
        EXPECT_EQ(receipts.first(), QStringLiteral("DS000773"));
        QStringList sameDay = receipts.mid(1);
        sameDay.sort();
        EXPECT_EQ(sameDay, (QStringList{"DS000771", "DS000772"}));
    }
    EXPECT_TRUE((QStringList{"SEVENS OF CLASS 7", "SEVENS OF ANY CLASS"})
                    .contains(gateway.purposeText(QStringLiteral("777"))));
    forget();
}

TEST_F(StatusGateways, PushesAndActivationsAreCountedPerDayAndPurpose)
{
    onlyOwnRows(QStringLiteral("smart_card"), QStringLiteral("rcpt_no"));
    onlyOwnRows(QStringLiteral("rc_ia_to_be"), QStringLiteral("rcpt_no"));
    EnquiryCardPushGateway gateway(cnn());
    const QString day = shown(1500);
    const auto one = gateway.count(daysAgo(1500), daysAgo(1500));
    // Two pushes of purpose 20 at different times of the day are two groups, each with its
    // time; a value of two codes shows both texts; an empty value shows none and is no error.
    const QString twenty = QLatin1Char(' ') + purpose(20);
    EXPECT_EQ(one.pushed, (TextRows{{shown(1500, QTime(10, 0)), twenty, "1"},
                                    {shown(1500, QTime(11, 0)),
                                     twenty + QStringLiteral(", ") + purpose(39), "1"},
                                    {shown(1500, QTime(12, 0)), QString(), "1"},
                                    {shown(1500, QTime(15, 0)), twenty, "1"}}));
    // The activation at 23:59 counts on its day.
    EXPECT_EQ(one.activated, (TextRows{{day, twenty, "1"},
                                       {day, QLatin1Char(' ') + purpose(39), "1"}}));
    const auto two = gateway.count(daysAgo(1500), daysAgo(1499));
    EXPECT_EQ(two.pushed.size(), 5);
    EXPECT_EQ(two.activated.size(), 3);
    EXPECT_TRUE(gateway.count(daysAgo(1499), daysAgo(1500)).pushed.isEmpty());
    EXPECT_EQ(EnquiryCardPushGateway::codesOf(QStringLiteral("20, 39,x,")),
              (QStringList{"20", "39"}));
}

TEST_F(StatusGateways, FitnessStatusTellsTheReceiptsCase)
{
    EnquiryFitnessStatusGateway gateway(cnn());
    using R = EnquiryFitnessStatusGateway::Refusal;
    struct Case
    {
        const char *receipt;
        R refusal;
        bool found;
        const char *by;
    };
    const Case cases[] = {
        {"", R::NoReceipt, false, ""},
        {"DS000091", R::Cancelled, false, ""},
        {"DS000092", R::NoVehicle, false, ""},
        // A transport vehicle: only the check of this very receipt counts.
        {"DS000093", R::None, true, "MVI1"},
        {"DS000094", R::None, false, ""},
        // Any other vehicle: the inspector's check, whatever the receipt.
        {"DS000011", R::None, true, "MVI1"},
        {"DS000012", R::None, true, "MVI1"},
        {"DS000031", R::None, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.receipt);
        const auto answer = gateway.lookUp(QString::fromLatin1(c.receipt));
        EXPECT_EQ(answer.refusal, c.refusal);
        EXPECT_EQ(answer.found, c.found);
        EXPECT_EQ(answer.checkedBy, QString::fromLatin1(c.by));
    }
    const auto transport = gateway.lookUp(QStringLiteral("DS000093"));
    EXPECT_EQ(transport.regnNo, ds(9));
    EXPECT_EQ(transport.date, shown(1197, QTime(11, 15)));
    EXPECT_EQ(gateway.lookUp(QStringLiteral("DS000011")).date, shown(1194, QTime(12, 0)));
    EXPECT_EQ(EnquiryFitnessStatusGateway::message(R::NoReceipt),
              QStringLiteral("Receipt Number does not exists."));
}

TEST_F(StatusGateways, FareMetersAndTheirCertificate)
{
    EnquiryFareMeterGateway gateway(cnn());
    // The current and the earlier check of one meter and day show once, newest first.
    EXPECT_EQ(gateway.meters(ds(10)),
              (TextRows{{"FM-NEW-0101", shown(1100, QTime(10, 0))},
                        {"FM-OLD-0077", shown(1190)},
                        {"FM-OLD-0050", shown(1500)}}));
    EXPECT_EQ(gateway.meters(ds(11)).size(), 1);
    EXPECT_TRUE(gateway.meters(ds(9)).isEmpty());
    EXPECT_TRUE(FareMeterReport::fill(gateway, ds(10)).has_value());
    EXPECT_FALSE(FareMeterReport::fill(gateway, ds(11)).has_value());
    EXPECT_FALSE(FareMeterReport::fill(gateway, ds(9)).has_value());

    // Two earlier checks on the latest day come as the database gives them; the slip takes
    // the first.
    const QString vehicle = ds(78);
    const auto forget = [&] {
        cnn().exec(QStringLiteral("DELETE FROM fitness_past WHERE f_reg_no = ?"), {vehicle});
    };
    forget();
    cnn().exec(QStringLiteral("INSERT INTO fitness_past (f_reg_no, fee_rcpt_no, fit_chk_dt,"
                              " fare_mtr_no) VALUES (?, 'DS000781', current_date - 30, 'FM-Z'),"
                              " (?, 'DS000782', current_date - 30, 'FM-A')"),
               {vehicle, vehicle});
    db::Recordset earlier = gateway.earlierMeters(vehicle);
    QStringList earlierMeters;
    for (earlier.moveFirst(); !earlier.eof(); earlier.moveNext())
        earlierMeters << earlier.text(QStringLiteral("fare_mtr_no"));
    EXPECT_EQ(earlierMeters, (QStringList{"FM-Z", "FM-A"}));
    forget();
}

TEST_F(StatusGateways, FitnessCheckedByAKnownUser)
{
    EnquiryFitCheckGateway gateway(cnn());
    const auto entry = gateway.find(QStringLiteral("DS000093"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->userName, QStringLiteral("PRATIM GOGOI"));
    EXPECT_EQ(entry->date, shown(1197, QTime(11, 20)));
    EXPECT_FALSE(gateway.find(QStringLiteral("DS000096")).has_value()); // unknown user
    EXPECT_FALSE(gateway.find(QStringLiteral("ds000093")).has_value());
    EXPECT_FALSE(gateway.find(QStringLiteral("DS'000093")).has_value());
}

TEST_F(StatusGateways, BacklogRecordsByNumberAndByPeriod)
{
    EnquiryBacklogGateway gateway(cnn());
    const auto entered = gateway.record(ds(12));
    EXPECT_TRUE(entered.firstEntered);
    // Approved and entered: the approving user and day show.
    EXPECT_EQ(entered.rows, (TextRows{{ds(12), "CLERK1", shown(1100, QTime(14, 0))}}));
    EXPECT_EQ(entered.technical, (TextRows{{ds(12), "CLERK1", shown(1102), "Y"},
                                           {ds(12), "CLERK1", shown(1101), "N"}}));
    EXPECT_EQ(entered.nonTechnical, (TextRows{{ds(12), "MVI1", shown(1101), "Y"},
                                              {ds(12), "", "", ""}}));
    const auto approved = gateway.record(ds(13));
    EXPECT_FALSE(approved.firstEntered);
    EXPECT_EQ(approved.rows, (TextRows{{ds(13), "ADMIN", shown(1100, QTime(9, 0))}}));
    EXPECT_TRUE(approved.technical.isEmpty());
    EXPECT_TRUE(gateway.record(ds(14)).rows.isEmpty());
    EXPECT_TRUE(gateway.record(QString()).rows.isEmpty());

    // Whole days: the approval at 14:00 and the entry at 17:00 of the last day count.
    EXPECT_EQ(column(gateway.approved(daysAgo(1100), daysAgo(1100)), 0),
              (QStringList{ds(13), ds(12)}));
    EXPECT_EQ(column(gateway.entered(daysAgo(1100), daysAgo(1099)), 0),
              (QStringList{ds(14), ds(15)}));
    EXPECT_TRUE(gateway.approved(daysAgo(1099), daysAgo(1100)).isEmpty());
    EXPECT_EQ(gateway.technicalCheckers(ds(12)), (QStringList{"CLERK1", "CLERK1"}));
}

TEST_F(StatusGateways, NewRegistrationLinesOfAPeriod)
{
    EnquiryNewRegnReceiptGateway gateway(cnn());
    using Lines = EnquiryNewRegnReceiptGateway::Lines;
    TextRows all;
    for (const QStringList &row : gateway.lines(daysAgo(1300), daysAgo(1300), Lines::All)) {
        if (row.at(3).startsWith(QLatin1String("DS")))
            all << row;
    }
    // Receipt 1407 pays three services besides 99 and 100; 1408's cashier has no USERS row
    // and is listed under his id, so the last number counts every line.
    EXPECT_EQ(column(all, 3), (QStringList{"DS001401", "DS001402", "DS001403", "DS001404",
                                           "DS001405", "DS001406", "DS001407", "DS001407",
                                           "DS001407", "DS001408"}));
    EXPECT_EQ(all.at(0), (QStringList{ds(17), "300", "10", "DS001401", "ANIL KUMAR DAS"}));
    EXPECT_EQ(all.last().last(), QStringLiteral("GHOST"));
    TextRows fresh;
    for (const QStringList &row :
         gateway.lines(daysAgo(1300), daysAgo(1300), Lines::NewApplications)) {
        if (row.at(3).startsWith(QLatin1String("DS")))
            fresh << row;
    }
    EXPECT_EQ(fresh.size(), 7);
}

} // namespace
} // namespace qeb::enquiry::test
