// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterClearanceGateway.h"
#include "tests/counter/CounterFixture.h"
#include "tests/support/HeldTable.h"

#include <atomic>

namespace qeb::counter::test::clearance {
namespace {

using Gateway = CounterClearanceGateway;
using Outcome = Gateway::Outcome;

/// Days relative to the workstation's today.
struct ClearanceCase
{
    // The last argument of the instantiation below makes this the test's suffix, so it holds only
    // letters and digits, as gtest takes no blanks or signs there, and no two cases may share one.
    const char *name;
    const char *regn;
    const char *receipt;
    // 81 is audio and 82 video; 0 stands for no option chosen.
    int purpose;
    int fromDays;
    int toDays;
    Outcome outcome;
};

class ClearanceChecks : public CounterFixture,
                        public ::testing::WithParamInterface<ClearanceCase>
{
};

// The case's offsets become real dates, one request is given to the gateway, and both its answer
// and the number of rows in the table are checked. A refusal that still wrote a row would fail on
// the count alone.
TEST_P(ClearanceChecks, RefuseOrGiveTheClearance)
{
    const ClearanceCase &c = GetParam();
    // Video clearances of DC 0011: one began 10 days ago, one begins in 10 days.
    cnn().exec(QStringLiteral("INSERT INTO account_fee_period (recp_no, pur_cd, from_date,"
                              " to_date, regn_no, state_cd, rto_cd) VALUES"
                              " ('A0000098', 82, current_date - 10, current_date + 5,"
                              " 'DC    0011', 'DV', 7), ('A0000099', 82, current_date + 10,"
                              " current_date + 20, 'DC    0011', 'DV', 7)"));
    // The request counts from this machine's date and the rows above from the server's
    // current_date, so the cases hold only while both have the same day.
    const QDate today = QDate::currentDate();
    Gateway::Request r;
    r.regnNo = QString::fromLatin1(c.regn);
    r.receipt = QString::fromLatin1(c.receipt);
    r.purpose = c.purpose;
    r.from = today.addDays(c.fromDays);
    r.to = today.addDays(c.toDays);
    r.today = today;
    r.stateCode = QStringLiteral("DV");
    r.rtoCode = 7;
    // Counted after the two rows above went in, so that only what give() writes can move it.
    const qint64 before = count(QStringLiteral("SELECT count(*) FROM account_fee_period"));
    EXPECT_EQ(Gateway(cnn()).give(r), c.outcome);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account_fee_period")),
              before + (c.outcome == Outcome::Given ? 1 : 0));
}

// The video cases turn on where an existing period begins. One begins on day 10: a request for
// days 0 to 10 reaches that day and is redundant, one for days 0 to 9 ends the day before and is
// given. A request for days -5 to 9 is given although the other period, days -10 to 5, overlaps
// it, since that one began before the request does. The audio request for days -5 to 15 spans day
// 10 too, but the existing rows are for 82 and do not count against 81.
INSTANTIATE_TEST_SUITE_P(
    Counter, ClearanceChecks,
    ::testing::Values(
        ClearanceCase{"AudioGiven", "DC    0011", "A0000011", 81, 0, 1, Outcome::Given},
        ClearanceCase{"TypedWithBlanks", " DC    0011 ", " A0000011 ", 81, -5, 30, Outcome::Given},
        ClearanceCase{"EmptyRegistration", "", "A0000011", 81, 0, 1, Outcome::VehicleNotFound},
        ClearanceCase{"UnknownVehicle", "ZZ    0001", "A0000011", 81, 0, 1,
                      Outcome::VehicleNotFound},
        ClearanceCase{"NoOption", "DC    0011", "A0000011", 0, 0, 1, Outcome::NoOption},
        ClearanceCase{"FromTomorrow", "DC    0011", "A0000011", 81, 1, 5, Outcome::InvalidFromDate},
        ClearanceCase{"ToSameDay", "DC    0011", "A0000011", 81, 0, 0, Outcome::InvalidToDate},
        ClearanceCase{"ToBeforeFrom", "DC    0011", "A0000011", 81, -2, -3, Outcome::InvalidToDate},
        ClearanceCase{"NoReceipt", "DC    0011", "  ", 81, 0, 1, Outcome::NoReceipt},
        ClearanceCase{"AudioReceiptForVideo", "DC    0011", "A0000011", 82, 0, 1,
                      Outcome::ReceiptNotForOption},
        ClearanceCase{"ReceiptOfAnotherVehicle", "DC    0011", "A0000014", 81, 0, 1,
                      Outcome::NotLinked},
        ClearanceCase{"ReceiptUsed", "DC    0011", "A0000012", 82, 0, 1,
                      Outcome::DuplicateReceipt},
        ClearanceCase{"VideoStartingOnTheLastDay", "DC    0011", "A0000013", 82, 0, 10,
                      Outcome::Redundant},
        ClearanceCase{"VideoStartingTheDayAfter", "DC    0011", "A0000013", 82, 0, 9,
                      Outcome::Given},
        ClearanceCase{"VideoBeganBefore", "DC    0011", "A0000013", 82, -5, 9, Outcome::Given},
        ClearanceCase{"AudioBesideVideo", "DC    0011", "A0000011", 81, -5, 15, Outcome::Given}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClearanceMessages, NameTheOptionOfARedundantClearance)
{
    // The blank after the full stop belongs to the text, and the comparison is exact.
    EXPECT_EQ(Gateway::message(Outcome::Redundant, Gateway::kVideo),
              QStringLiteral("Redundant clearance for Video. "));
    EXPECT_EQ(Gateway::message(Outcome::Redundant, Gateway::kAudio),
              QStringLiteral("Redundant clearance for Audio. "));
}

// gtest lets a suite have one fixture class only, and ClearanceChecks runs once per case, so the
// tests without cases have a suite of their own.
class ClearanceGateway : public CounterFixture
{
};

TEST_F(ClearanceGateway, AClearanceStartingAtNoonOnTheLastDayIsRedundant)
{
    // The existing period begins at 12:00 on day 3 and the request ends on day 3. Compared with
    // midnight of that day the start would lie 12 hours outside the request and the clearance
    // would be given; the whole last day has to count.
    cnn().exec(QStringLiteral("INSERT INTO account_fee_period (recp_no, pur_cd, from_date,"
                              " to_date, regn_no, state_cd, rto_cd) VALUES ('A0000098', 82,"
                              " current_date + 3 + time '12:00', current_date + 9, 'DC    0011',"
                              " 'DV', 7)"));
    const QDate today = QDate::currentDate();
    Gateway::Request r;
    r.regnNo = QStringLiteral("DC    0011");
    r.receipt = QStringLiteral("A0000013");
    r.purpose = 82;
    r.from = today;
    r.to = today.addDays(3);
    r.today = today;
    r.stateCode = QStringLiteral("DV");
    r.rtoCode = 7;
    EXPECT_EQ(Gateway(cnn()).give(r), Outcome::Redundant);
}

TEST_F(ClearanceGateway, WritesThePeriodAndTwoWorkstationsGiveOneClearance)
{
    const QDate today = QDate::currentDate();
    // Atomic because both workstations' calls may add to it at the same time.
    std::atomic<int> given = 0;
    atOnce(2, [&](db::Connection &c, int i) {
        Gateway::Request r;
        r.regnNo = QStringLiteral("DC    0011");
        r.receipt = QStringLiteral("A0000013");
        r.purpose = Gateway::kVideo;
        // The first workstation asks from today, the second from yesterday, so the two requests
        // are not identical; they share the receipt, the purpose and the last day.
        r.from = today.addDays(-i);
        r.to = today.addDays(30);
        r.today = today;
        r.stateCode = QStringLiteral("DV");
        r.rtoCode = 7;
        if (Gateway(c).give(r) == Outcome::Given)
            ++given;
    });
    EXPECT_EQ(given, 1);
    // With a count of 1 each max() is simply that row's value. from_date is left out because
    // either workstation may have won. concat_ws skips nulls, so a column left unwritten would
    // shorten the text and fail the comparison.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', count(*), max(pur_cd), max(regn_no),"
                                  " max(state_cd), max(rto_cd), max(to_date) = current_date + 30)"
                                  " FROM account_fee_period WHERE recp_no = 'A0000013'")),
              QStringLiteral("1|82|DC    0011|DV|7|t"));
}

/// Two workstations that both pass the checks before either writes: one clearance is given,
/// the other refused with the check the first one's row now fails.
struct RaceCase
{
    const char *name;
    // Both arrays are indexed by the desk's number, 0 or 1.
    const char *receipts[2];
    int purposes[2];
    // The answer expected by whichever desk comes second; which one that is stays open.
    Outcome refusal;
};

class ClearanceRace : public CounterFixture, public ::testing::WithParamInterface<RaceCase>
{
};

// Each desk sends its own receipt and purpose for the same vehicle and the same 31 days, today
// included. The test then asks for one clearance given, one refused for the expected reason, and
// one row written.
TEST_P(ClearanceRace, OneOfTwoWorkstationsIsGivenTheClearance)
{
    const RaceCase &c = GetParam();
    // A0000077 paid both clearances of DC 0011; A0000078 and A0000079 a video one each.
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, recp_dt) VALUES"
                        " ('A0000077', 'DC    0011', 81, 100, current_date),"
                        " ('A0000077', 'DC    0011', 82, 100, current_date),"
                        " ('A0000078', 'DC    0011', 82, 100, current_date),"
                        " ('A0000079', 'DC    0011', 82, 100, current_date)"));
    const QDate today = QDate::currentDate();
    std::atomic<int> given = 0;
    std::atomic<int> refused = 0;
    qeb::test::whileTableHeld(m_db, QStringLiteral("account_fee_period"), 2,
                              [&](db::Connection &connection, int desk) {
                                  Gateway::Request r;
                                  r.regnNo = QStringLiteral("DC    0011");
                                  r.receipt = QString::fromLatin1(c.receipts[desk]);
                                  r.purpose = c.purposes[desk];
                                  r.from = today;
                                  r.to = today.addDays(30);
                                  r.today = today;
                                  r.stateCode = QStringLiteral("DV");
                                  r.rtoCode = 7;
                                  const Outcome o = Gateway(connection).give(r);
                                  // An outcome that is neither of the two is counted nowhere, so a
                                  // refusal for another reason fails the test at the count of
                                  // refusals.
                                  if (o == Outcome::Given)
                                      ++given;
                                  else if (o == c.refusal)
                                      ++refused;
                              });
    EXPECT_EQ(given, 1);
    EXPECT_EQ(refused, 1);
    // All three receipts are counted together, so a second row shows whichever receipt it was
    // written under.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account_fee_period"
                                   " WHERE recp_no IN ('A0000077', 'A0000078', 'A0000079')")),
              1);
}

// In the first case the purposes 81 and 82 differ, so the check for a redundant period cannot stop
// the second desk; only the shared receipt can. In the second the receipts differ, so only the
// period can: both begin today, which lies within the other's days 0 to 30.
INSTANTIATE_TEST_SUITE_P(
    Counter, ClearanceRace,
    ::testing::Values(
        // One receipt never gives two clearances, whatever purposes the two desks chose.
        RaceCase{"OneReceiptForAudioAndVideo", {"A0000077", "A0000077"}, {81, 82},
                 Outcome::DuplicateReceipt},
        // Two receipts never give one vehicle two clearances beginning in one period.
        RaceCase{"TwoReceiptsForOnePeriod", {"A0000078", "A0000079"}, {82, 82},
                 Outcome::Redundant}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::counter::test::clearance
