// SPDX-License-Identifier: LicenseRef-QEB
// The fifteen-year date of a registered vehicle.
#include "tests/reports/vehicle/VehicleQueryFixture.h"
#include "tests/support/WidgetHelpers.h"

namespace qeb::vehicle::test {
namespace {

// Drives the frm15Completed window as a clerk would: a series and a number are typed, each left
// with Tab, and the registration date and fifteen-year date are read back from their boxes. The
// fixture opens the window before each test, and lookUp fills the two boxes in the order the
// look-up needs, series first. Tests then compare the boxes' text and the messages collected in
// m_messages.
class FifteenYear : public VehicleQueryFixture
{
protected:
    void SetUp() override
    {
        VehicleQueryFixture::SetUp();
        openWindow("frm15Completed");
    }
    void lookUp(const QString &series, const QString &number)
    {
        type("txtregs", series, Qt::Key_Tab);
        type("txtno", number, Qt::Key_Tab);
    }
};

TEST_F(FifteenYear, DayBeforeTheFifteenthAnniversary)
{
    const struct
    {
        const char *number;
        const char *registered;
        // The day before the anniversary, with a missing 29 February taken as the 28th first:
        // 29-Feb-2000 gives 28-Feb-2015, less a day 27-Feb-2015. 01-Mar-2001 gives 01-Mar-2016,
        // less a day 29-Feb-2016, as 2016 is a leap year.
        const char *fifteen;
    } table[] = {{"0021", "10-Jan-2000", "09-Jan-2015"},
                 {"0022", "29-Feb-2000", "27-Feb-2015"},
                 {"0023", "01-Mar-2001", "29-Feb-2016"}};
    for (const auto &row : table) {
        lookUp(QStringLiteral("dv15"), QString::fromLatin1(row.number));
        // The series was typed in small letters; the box holds capitals.
        EXPECT_EQ(child("txtregs")->text(), QStringLiteral("DV15"));
        EXPECT_EQ(child("txtRegDt")->text(), QString::fromLatin1(row.registered)) << row.number;
        EXPECT_EQ(child("txt15YrsOn")->text(), QString::fromLatin1(row.fifteen)) << row.number;
    }
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(FifteenYear, AShortNumberIsFilledAndAFailedLookUpKeepsTheDates)
{
    // The number is the vehicle's whatever zeros were typed before it.
    lookUp(QStringLiteral("DV15"), QStringLiteral("22"));
    EXPECT_EQ(child("txtRegDt")->text(), QStringLiteral("29-Feb-2000"));
    lookUp(QStringLiteral("DV15"), QStringLiteral("0021"));
    // Only the number is retyped, so the series is still DV15; the letter is dropped, leaving 99.
    type("txtno", QStringLiteral("99x"), Qt::Key_Tab);
    EXPECT_EQ(child("txtno")->text(), QStringLiteral("99"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Reg. no. does not exist."));
    // Still the date of 0021, the last vehicle found.
    EXPECT_EQ(child("txtRegDt")->text(), QStringLiteral("10-Jan-2000"));
    qeb::test::clickThroughWindow(button("cmdClear"));
    EXPECT_TRUE(child("txtRegDt")->text().isEmpty());
    EXPECT_TRUE(child("txtregs")->text().isEmpty());
}

// A vehicle stored without a series has six blanks before its number.
TEST_F(FifteenYear, AnEmptySeriesFindsTheNumberAfterSixBlanks)
{
    exec(QStringLiteral("INSERT INTO owner (regn_no, regn_dt) VALUES ('      0012', DATE '2003-04-05')"));
    lookUp(QString(), QStringLiteral("12"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(child("txtRegDt")->text(), QStringLiteral("05-Apr-2003"));
    // EXPECT failures do not end the test, so this removal is reached even when a check above
    // fails.
    exec(QStringLiteral("DELETE FROM owner WHERE regn_no = '      0012'"));
}

} // namespace
} // namespace qeb::vehicle::test
