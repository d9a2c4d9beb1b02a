// SPDX-License-Identifier: LicenseRef-QEB
// The day-wise approvals, BOT report, approval pending, goods permits, fee report per user
// and bulk temporary certificates.
#include "app/DayText.h"
#include "app/Today.h"
#include "platform/ui/Form.h"
#include "tests/reports/vehicle/VehicleFixture.h"
#include "tests/support/WidgetHelpers.h"

#include "app/Globals.h"
#include "platform/report/DrawnText.h"
#include "platform/report/ReportPainter.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuEntry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <vector>

namespace qeb::vehicle::test {
namespace {

class MisReports : public VehicleFixture
{
protected:
    void openWindow(const char *name)
    {
        m_window.reset(ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name)));
        ASSERT_NE(m_window, nullptr);
        ASSERT_TRUE(activate(m_window.get()));
    }
    static QString digits(const QDate &day) { return day.toString(QStringLiteral("ddMMyyyy")); }
    void setPickers(const QDate &from, const QDate &to)
    {
        child<QDateEdit>("MaskEdBox1")->setDate(from);
        child<QDateEdit>("MaskEdBox2")->setDate(to);
    }
    /// Clicks @p name and expects one message: its text, and the focused control.
    void expectRefusal(const char *name, const QString &text, const char *focus,
                       ui::MessageKind kind = ui::MessageKind::Information)
    {
        m_messages.clear();
        const size_t previews = m_previews.size();
        qeb::test::clickThroughWindow(button(name));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, text);
        EXPECT_EQ(m_messages.last().kind, kind);
        if (focus) {
            EXPECT_EQ(focused(), child<QWidget>(focus));
        }
        EXPECT_EQ(m_previews.size(), previews);
    }
};

TEST_F(MisReports, DayWiseReportsTotalTheirLinesAndCountWholeDays)
{
    openWindow("frmDtRpt");
    EXPECT_EQ(child<QDateEdit>("MaskEdBox1")->date(), today());
    // DV 1's new registration was approved 19 days ago at 15:30: inside a range ending that day.
    const QDate day = today().addDays(-19);
    setPickers(day, day);
    qeb::test::clickThroughWindow(button("cmdRpt"));
    ASSERT_FALSE(m_previews.empty());
    EXPECT_EQ(printed("lblHeading"), QStringLiteral("Report for New Regn.-Series Wise"));
    EXPECT_EQ(report::ReportPainter::fitFactor(shown(), 1), 1.0);
    EXPECT_TRUE(column("txtRegn").contains(QStringLiteral("DV   ")));
    const struct
    {
        const char *option;
        const char *heading;
        const char *line; ///< the column counted (by lines for the detail report)
        /// The groups, one line each in no order the report sets, sorted to compare; none
        /// where another check holds the lines.
        QStringList groups;
    } table[] = {
        {"optSeriesWise", "Report for New Regn.-Series Wise", "Text2", {}},
        {"optClassWise", "Report for New Regn.-Class Wise", "Text2",
         {"GOODS CARRIER", "JEEP", "MOTOR CAB", "MOTOR CAR", "MOTOR CYCLE", "SCOOTER"}},
        {"OptDetailReport", "Details Report on New Regn.", nullptr, {}},
        {"optServiceWise", "Report On Regn.-Service Wise", "Text2",
         {"CHANGE OF ADDRESS", "HYPOTHECATION TERMINATION", "NEW REGISTRATION", "RE-REGISTRATION",
          "RENEWAL OF RC", "TRANSFER OF OWNERSHIP"}},
    };
    setPickers(today().addDays(-20), today().addDays(-8));
    for (const auto &t : table) {
        SCOPED_TRACE(t.option);
        choose(t.option);
        const size_t before = m_previews.size();
        qeb::test::clickThroughWindow(button("cmdRpt"));
        ASSERT_EQ(m_previews.size(), before + 1);
        EXPECT_EQ(printed("lblHeading"), QString::fromLatin1(t.heading));
        EXPECT_EQ(printed("lblDtFrom"), today().addDays(-20).toString(QStringLiteral("dd.MM.yyyy")));
        const double total = t.line ? columnSum(t.line) : double(column("txtRegn").size());
        EXPECT_DOUBLE_EQ(printed("lblTotNewRegn").toDouble(), total);
        EXPECT_GT(total, 0);
        if (!t.groups.isEmpty()) {
            QStringList names = column("txtRegn");
            names.sort();
            EXPECT_EQ(names, t.groups);
        }
    }
    // The new applications: every purpose-19 row, numbered as the table holds them before
    // they are ordered by approval: one stored last but approved first prints first with
    // the last number.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                        " verified_flag, verified_by) VALUES ('DV    0099', 'DV000099', 19,"
                        " CAST(? AS date), 'Y', 'CLERK1')"),
         {today().addDays(-20)});
    choose("optNewAppl");
    qeb::test::clickThroughWindow(button("cmdRpt"));
    const QStringList serials = column("Text1");
    ASSERT_GT(serials.size(), 2);
    EXPECT_EQ(column("Text3").first(), QStringLiteral("DV000099"));
    EXPECT_EQ(serials.first(), QString::number(serials.size()));
    QList<int> numbers;
    for (const QString &serial : serials)
        numbers << serial.toInt();
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers.at(i), i + 1);
    // In order of approval alone: two approvals of one moment come as the database gives
    // them, here not in the order of their receipts.
    const QStringList moments = column("Text2");
    const QStringList receipts = column("Text3");
    bool tieOutOfReceiptOrder = false;
    for (int i = 1; i < moments.size(); ++i) {
        if (moments.at(i) == moments.at(i - 1) && receipts.at(i) < receipts.at(i - 1))
            tieOutOfReceiptOrder = true;
    }
    EXPECT_TRUE(tieOutOfReceiptOrder) << moments.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(column("txtHeadTotal").contains(QStringLiteral("Rejected")));
    EXPECT_TRUE(column("txtHeadTotal").contains(QStringLiteral("Hsrp Pending")));
    // A From date after the To date selects nothing.
    setPickers(today(), today().addDays(-1));
    expectRefusal("cmdRpt", QStringLiteral("No Records"), nullptr);
    choose("optSeriesWise");
    m_messages.clear();
    const size_t before = m_previews.size();
    qeb::test::clickThroughWindow(button("cmdRpt"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(m_previews.size(), before);
}

// The detail list prints each engine and chassis number and each approver's name whole, as
// long as their columns hold them: a value wider than its box takes more lines of its row and
// pushes nothing beside it.
TEST_F(MisReports, DetailReportPrintsValuesOfTheirColumnsWidthWhole)
{
    const QString engine = QStringLiteral("END") + QString(24, QLatin1Char('0')) + QStringLiteral("120");
    const QString chassis = QStringLiteral("MA1TA2CB5J6A1234567890ABCDEFGH");
    const QString approver = QStringLiteral(
        "SRI BHUPENDRANATH BHATTACHARJEE ALIAS BHUPEN, ASSISTANT DISTRICT TRANSPORT OFFICER, KELMORE, "
        "SOUTH 1");
    ASSERT_EQ(engine.size(), columnLength(QStringLiteral("owner"), QStringLiteral("eng_no")));
    ASSERT_EQ(chassis.size(), columnLength(QStringLiteral("owner"), QStringLiteral("chasi_no")));
    ASSERT_EQ(approver.size(), columnLength(QStringLiteral("users"), QStringLiteral("comments")));
    exec(QStringLiteral("UPDATE owner SET eng_no = ?, chasi_no = ?"), {engine, chassis});
    exec(QStringLiteral("UPDATE users SET comments = ?"), {approver});

    openWindow("frmDtRpt");
    // DV 1's new registration was approved 19 days ago.
    const QDate day = today().addDays(-19);
    setPickers(day, day);
    choose("OptDetailReport");
    qeb::test::clickThroughWindow(button("cmdRpt"));
    ASSERT_EQ(m_previews.size(), 1u) << m_messages.count();
    const report::RenderedDocument &doc = shown();
    const struct
    {
        const char *box;
        const QString &value;
    } values[] = {{"Text5", engine}, {"Text6", chassis}, {"Text4", approver}};
    for (const auto &v : values) {
        SCOPED_TRACE(v.box);
        const std::vector<report::PlacedItem> lines = doc.findAll(QString::fromLatin1(v.box));
        ASSERT_FALSE(lines.empty());
        for (const report::PlacedItem &line : lines) {
            EXPECT_EQ(line.text, v.value);
            const report::DrawnText drawn = report::DrawnText::of(line, doc.fonts[line.font]);
            EXPECT_FALSE(drawn.cut());
            // Its ink stays inside its own column, off its neighbours'.
            for (const report::DrawnWord &word : drawn.words()) {
                EXPECT_GE(word.ink.left(), line.rect.left() - report::kInkTolerance);
                EXPECT_LE(word.ink.right(), line.rect.right() + 1 + report::kInkTolerance);
            }
        }
    }
}

// The pickers show 05-Mar-2024 and take a date typed as digits.
TEST_F(MisReports, DayWisePickersShowTheMonthByName)
{
    openWindow("frmDtRpt");
    for (const char *name : {"MaskEdBox1", "MaskEdBox2"})
        EXPECT_EQ(child<QDateEdit>(name)->text(), app::toDayText(today())) << name;
    const QDate day = today().addDays(-19);
    child<QDateEdit>("MaskEdBox1")->setFocus();
    QTest::keyClicks(child<QDateEdit>("MaskEdBox1"), digits(day));
    EXPECT_EQ(child<QDateEdit>("MaskEdBox1")->date(), day);
    EXPECT_EQ(child<QDateEdit>("MaskEdBox1")->text(), app::toDayText(day));
}

TEST_F(MisReports, BotReportTotalsEachSectionAndEndsWithAnEmptyLine)
{
    openWindow("frmReportBot");
    expectRefusal("cmdGenr", QStringLiteral("Please Insert A Valid Date. ! "), nullptr);
    const QDate from = today().addDays(-3);
    typeDate("mskedFormDt", digits(from));
    typeDate("mskedToDt", digits(today()));
    qeb::test::clickThroughWindow(button("cmdGenr"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    EXPECT_EQ(printed("lblfrdate"), app::toDayText(from));
    const QStringList sections = column("DRTOBATCHNO");
    const QStringList users = column("DRTOPAIRNO");
    const QStringList counts = column("COUNTTOTAL");
    ASSERT_EQ(sections.size(), users.size());
    qint64 running = 0;
    QStringList seen;
    for (int i = 0; i < users.size() - 1; ++i) {
        if (users.at(i) == QLatin1String("Grand Total")) {
            EXPECT_EQ(counts.at(i).toLongLong(), running);
            EXPECT_TRUE(sections.at(i).isEmpty());
            running = 0;
        } else {
            running += counts.at(i).toLongLong();
            if (!seen.contains(sections.at(i)))
                seen << sections.at(i);
        }
    }
    EXPECT_EQ(seen, QStringList({QStringLiteral("L.LICENCE"), QStringLiteral("PERMIT"),
                                 QStringLiteral("TAX")}).mid(0, seen.size()));
    EXPECT_TRUE(seen.contains(QStringLiteral("PERMIT")));
    EXPECT_TRUE(users.last().isEmpty() && counts.last().isEmpty());
    // The permits of the range by user, as the register counts them (today's included).
    const int clerk = int(users.indexOf(QStringLiteral("CLERK1"), int(sections.indexOf(QStringLiteral("PERMIT")))));
    ASSERT_GE(clerk, 0);
    EXPECT_EQ(counts.at(clerk).toLongLong(),
              count(QStringLiteral("SELECT count(*) FROM pmt_print WHERE deal_cd = 'CLERK1'"
                                   " AND prn_date >= ? AND prn_date < ?"),
                    {from, today().addDays(1)}));
    // A licence step of today counts: 5406 by RUPA DEKA this morning.
    EXPECT_TRUE(users.contains(QStringLiteral("RUPA DEKA")));

    // Without a licence schema only the vehicle sections show.
    app::globals().strDlSchema.clear();
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_FALSE(column("DRTOBATCHNO").contains(QStringLiteral("L.LICENCE")));
    // Nothing in the range.
    typeDate("mskedFormDt", QStringLiteral("01011960"));
    typeDate("mskedToDt", QStringLiteral("02011960"));
    expectRefusal("cmdGenr", QStringLiteral("There Is No Such Record On This Date Or User"),
                  "mskedFormDt");
}

TEST_F(MisReports, ApprovalPendingRefusesThenCountsLicenceStepsWithSubtotals)
{
    openWindow("frmApprovalPending");
    expectRefusal("cmdPrint", QStringLiteral("Check DL/RC"), nullptr);
    choose("optRC");
    expectRefusal("cmdPrint", QStringLiteral("Check Last Six Month/All Case"), nullptr);
    choose("optDL");
    choose("optSixMonth");
    app::globals().strDlSchema.clear();
    expectRefusal("cmdPrint", QStringLiteral("DL Connection Not Found!"), nullptr);
    app::globals().strDlSchema = qeb::test::TestDatabase::dlSchema();

    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblhead1"), QStringLiteral("REGIONAL TRANSPORT OFFICE"));
    auto lines = [this] {
        QStringList out;
        const QStringList services = column("txtServiceName");
        const QStringList flows = column("Text1");
        const QStringList totals = column("Text2");
        for (int i = 0; i < services.size(); ++i)
            out << services.at(i) + QLatin1Char('|') + flows.at(i) + QLatin1Char('|') + totals.at(i);
        return out;
    };
    // 5401 has two open steps, 5402 one; 5403 is older than six months; 5404 is paid.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("LEARNER LICENCE|SCRUTINY|1"),
                                    QStringLiteral("LEARNER LICENCE|TEST|2"),
                                    QStringLiteral(" |Sub Total On Pending Cases Of LEARNER LICENCE|3"),
                                    QStringLiteral(" |Total Pending |3")}));
    choose("optAllWise");
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(lines().last(), QStringLiteral(" |Total Pending |4"));
    EXPECT_TRUE(lines().contains(QStringLiteral("RENEWAL OF DL|SCRUTINY|1")));
}

TEST_F(MisReports, ApprovalPendingCountsAReceiptUntilItIsVerified)
{
    openWindow("frmApprovalPending");
    choose("optRC");
    choose("optSixMonth");
    auto alterations = [this] {
        qeb::test::clickThroughWindow(button("cmdPrint"));
        const QStringList services = column("txtServiceName");
        const int at = int(services.indexOf(QStringLiteral("ALTERATION OF VEHICLE")));
        return at < 0 ? 0 : column("Text2").at(at).toInt();
    };
    const int before = alterations();
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt) VALUES"
                        " ('XP1', 'XP    0001', 55, localtimestamp), ('XP2', 'XP    0002', 55, localtimestamp)"));
    // An unverified row and a pending one do not stop the count; a second row counts once.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd) VALUES"
                        " ('XP    0001', 'XP1', 55), ('XP    0001', 'XP1', 55)"));
    EXPECT_EQ(alterations(), before + 2);
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag)"
                        " VALUES ('XP    0002', 'XP2', 55, localtimestamp, 'Y')"));
    exec(QStringLiteral("UPDATE account SET flag = 'C' WHERE recp_no = 'XP1'"));
    EXPECT_EQ(alterations(), before);
}

TEST_F(MisReports, GoodsPermitsRefuseThenListEveryPermitOfTheRange)
{
    openWindow("frmGoodsPermitReportShow");
    expectRefusal("cmdDetailReport", QStringLiteral("Enter From Date"), "mskFromDate");
    typeDate("mskFromDate", QStringLiteral("1205"));
    expectRefusal("cmdDetailReport", QStringLiteral("Invalid From Date."), "mskFromDate");
    const QDate day = today().addDays(-16);
    typeDate("mskFromDate", digits(day));
    expectRefusal("cmdDetailReport", QStringLiteral("Enter To Date"), "mskToDate");
    typeDate("mskToDate", QStringLiteral("31022024"));
    expectRefusal("cmdDetailReport", QStringLiteral("Invalid To Date."), "mskToDate");
    // DV 4 was verified for its goods permit that day at 15:30: both its permits. Its address
    // lacks a second line and a PIN, and prints what it has.
    exec(QStringLiteral("UPDATE owner SET add1 = 'HILL ROAD', add2 = NULL, pincode = NULL"
                        " WHERE regn_no = 'DV    0004'"));
    typeDate("mskToDate", digits(day));
    qeb::test::clickThroughWindow(button("cmdDetailReport"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(column("Text1"), QStringList({QStringLiteral("DV    0004"), QStringLiteral("DV    0004")}));
    EXPECT_EQ(printed("lblTotal"), QStringLiteral("2"));
    EXPECT_EQ(printed("lblFromDate"), slashed(day));
    EXPECT_EQ(column("Text4").first(), QStringLiteral("HILL ROAD"));
    EXPECT_EQ(column("Text5").first(), QStringLiteral("DARANG-"));
    // Wider than the paper: printed shrunk to its width, in the program's orientation.
    const double fit = report::ReportPainter::fitFactor(shown(), 1);
    EXPECT_LT(fit, 1.0);
    double right = 0;
    for (const auto &item : shown().items)
        right = std::max(right, double(item.rect.right()));
    EXPECT_LE(right * fit, shown().pageSize.width());
    EXPECT_FALSE(shown().landscape);
    typeDate("mskFromDate", QStringLiteral("01011960"));
    typeDate("mskToDate", QStringLiteral("02011960"));
    expectRefusal("cmdDetailReport", QStringLiteral("Criteria Mismatch"), nullptr);
}

TEST_F(MisReports, FeeReportKeepsEqualLinesAndTotalsThePrintedFees)
{
    openWindow("frmAllReport");
    const struct
    {
        const char *from;
        const char *to;
        const char *message;
    } table[] = {
        {"", "", "Please give a valid from date"},
        {"01011991", "", "Please give a valid to date"},
        {"01011991", "3102", "Invalid to date"},
        {"3101", "02011991", "Invalid from date"},
    };
    for (const auto &t : table) {
        SCOPED_TRACE(t.message);
        typeDate("mskFromdt", QString::fromLatin1(t.from));
        typeDate("mskTodt", QString::fromLatin1(t.to));
        expectRefusal("cmdUpdate", QString::fromLatin1(t.message), "mskFromdt");
    }
    typeDate("mskFromdt", QStringLiteral("02011991"));
    typeDate("mskTodt", QStringLiteral("01011991"));
    expectRefusal("cmdUpdate", QStringLiteral("From Date is greater than to date"), nullptr,
                  ui::MessageKind::Critical);
    // A cashier's two equal lines stay two lines, and both are in the grand total.
    exec(QStringLiteral("INSERT INTO account (recp_no, pur_cd, recp_dt, deal_cd, fees) VALUES"
                        " ('XF1', 20, '1991-01-01 10:00', 'CASHIER1', 0.5),"
                        " ('XF2', 99, '1991-01-02 23:00', 'CASHIER1', 0.5)"));
    typeDate("mskTodt", QStringLiteral("02011991"));
    typeDate("mskFromdt", QStringLiteral("01011991"));
    qeb::test::clickThroughWindow(button("cmdUpdate"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(column("Text2"), QStringList({QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1")}));
    EXPECT_EQ(column("Text1"), QStringList({QStringLiteral("0.5"), QStringLiteral("0.5")}));
    EXPECT_EQ(column("Label1"), QStringList({QStringLiteral("1"), QStringLiteral("1")}));
    // An empty range shows nothing.
    typeDate("mskFromdt", QStringLiteral("01011960"));
    typeDate("mskTodt", QStringLiteral("01011960"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdUpdate"));
    EXPECT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_messages.count(), 0);
}

// Every fee taken is on a line and in the grand total: a fee line without a purpose code
// counts with the other purposes, and a cashier without a USERS row has lines of his own.
TEST_F(MisReports, FeeReportCountsEveryFeeTaken)
{
    openWindow("frmAllReport");
    exec(QStringLiteral("INSERT INTO account (recp_no, pur_cd, recp_dt, deal_cd, fees) VALUES"
                        " ('XH1', 20, '1991-01-03 10:00', 'CASHIER1', 100),"
                        " ('XH2', NULL, '1991-01-03 11:00', 'CASHIER1', 7),"
                        " ('XH3', 20, '1991-01-03 12:00', 'NOBODY', 9),"
                        " ('XH4', 99, '1991-01-03 12:00', 'NOBODY', 40)"));
    typeDate("mskFromdt", QStringLiteral("03011991"));
    typeDate("mskTodt", QStringLiteral("03011991"));
    click("cmdUpdate");
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    QStringList lines;
    for (qsizetype i = 0; i < column("Text2").size(); ++i)
        lines << column("Text2").at(i) + QLatin1Char(' ') + column("Text1").value(i);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"CASHIER1 107", "NOBODY 40", "NOBODY 9"}));
    EXPECT_EQ(column("Label1").value(0), QStringLiteral("156"));
}

TEST_F(MisReports, FeeReportGrandTotalIsTheWholeOfTheExactSum)
{
    openWindow("frmAllReport");
    typeDate("mskFromdt", QStringLiteral("01011991"));
    typeDate("mskTodt", QStringLiteral("01011991"));
    // One line for each cashier's fee.
    const struct
    {
        std::vector<const char *> fees;
        const char *total;
    } cases[] = {
        {{"1.5", "1.5"}, "3"},     // each line rounded first would give 4
        {{"0.5", "0.5"}, "1"},     // and 0 here
        {{"1.5", "1"}, "2"},       // 2.5, half to even
        {{"3.5", "0.25"}, "4"},    // 3.75
        {{"2.5", "0.4"}, "3"},     // 2.9; rounded after each line, 2
        {{"1250", "40.75"}, "1291"},
        // 63737909.50 to the paisa, half to even; added as binary fractions the lines
        // come to a hair under the half.
        {{"34443007.91", "29294899.29", "2.3"}, "63737910"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        exec(QStringLiteral("DELETE FROM account WHERE recp_dt >= '1991-01-01'"
                            " AND recp_dt < '1991-01-02'"));
        QStringList fees;
        for (std::size_t i = 0; i < c.fees.size(); ++i) {
            fees << QLatin1String(c.fees[i]);
            exec(QStringLiteral("INSERT INTO account (recp_no, pur_cd, recp_dt, deal_cd, fees)"
                                " VALUES ('XG%1', 20, '1991-01-01 10:00', 'CASHIER%1', %2)")
                     .arg(i + 1)
                     .arg(fees.last()));
        }
        m_previews.clear();
        qeb::test::clickThroughWindow(button("cmdUpdate"));
        ASSERT_EQ(m_previews.size(), 1u);
        // The report asks for no order of its lines.
        QStringList printedFees = column("Text1");
        printedFees.sort();
        fees.sort();
        EXPECT_EQ(printedFees, fees);
        EXPECT_EQ(column("Label1"), QStringList(fees.size(), QLatin1String(c.total)));
    }
}

TEST_F(MisReports, BulkCertificatesOnePerFeeReceiptWithMissingAmountsAsZero)
{
    openWindow("frmBulkTempRegn");
    // Its description names no look: a focused box wears the office's green.
    EXPECT_TRUE(qobject_cast<ui::Form *>(m_window.get())->focusHighlight());
    expectRefusal("cmdGen", QStringLiteral("Please enter the date."), "mskDt");
    typeDate("mskDt", digits(today().addDays(-3)));
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(m_previews.size(), 1u);
    // DVT3 has no dealer-tax row; DVT1 has two fee receipts. The certificates come in no
    // order the report sets: each as vehicle|tax|fee.
    const QStringList vehicles = column("Text2");
    const QStringList taxes = column("Text22");
    const QStringList fees = column("Text23");
    ASSERT_EQ(vehicles.size(), 3);
    ASSERT_EQ(taxes.size(), 3);
    ASSERT_EQ(fees.size(), 3);
    QStringList certificates;
    for (int i = 0; i < vehicles.size(); ++i)
        certificates << vehicles.at(i) + QLatin1Char('|') + taxes.at(i) + QLatin1Char('|') + fees.at(i);
    certificates.sort();
    EXPECT_EQ(certificates, QStringList({"DVT1|2440|100", "DVT1|2440|640", "DVT2|740|340"}));
    EXPECT_EQ(printed("lblRcptDate"), app::getServerDateText());
    EXPECT_EQ(printed("lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
}

// The date box refuses a half-typed date as it is left, Generate's click included, and no key
// closes the window: Exit, clicked through the window, leaves it without that check.
TEST_F(MisReports, BulkCertificatesExitLeavesAHalfTypedDate)
{
    openWindow("frmBulkTempRegn");
    auto *day = child<QLineEdit>("mskDt");
    day->setFocus();
    QTest::keyClicks(day, QStringLiteral("12"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Insert A Valid Date. ! ")});
    EXPECT_EQ(focused(), day);
    EXPECT_TRUE(m_previews.empty());
    const QPointer<QWidget> window(m_window.get());
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_TRUE(!window || !window->isVisible());
    if (!window)
        (void)m_window.release();
    EXPECT_EQ(m_messages.count(), 1);
}

// The fee report per user and the bulk certificates ask for no order: their lines come as the
// database gives them, not sorted by cashier or receipt.
TEST_F(MisReports, FeesAndBulkCertificatesComeAsTheDatabaseGivesThem)
{
    const auto sorted = [](QStringList texts) {
        texts.sort();
        return texts;
    };
    // CASHIER1 took only service fees, CASHIER2 only other fees: the other fees' lines come
    // first.
    exec(QStringLiteral("INSERT INTO account (recp_no, pur_cd, recp_dt, deal_cd, fees) VALUES"
                        " ('XH1', 99, '1991-01-03 10:00', 'CASHIER1', 40),"
                        " ('XH2', 20, '1991-01-03 11:00', 'CASHIER2', 300)"));
    openWindow("frmAllReport");
    typeDate("mskFromdt", QStringLiteral("03011991"));
    typeDate("mskTodt", QStringLiteral("03011991"));
    qeb::test::clickThroughWindow(button("cmdUpdate"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(column("Text2"), QStringList({QStringLiteral("CASHIER2"), QStringLiteral("CASHIER1")}));

    // A third fee receipt of DVT1, entered last, whose number sorts first.
    exec(QStringLiteral("INSERT INTO rto.reg_account (reg_no, amnt, service_fee, receipt_no, log_dt)"
                        " VALUES ('DVT1', 5, NULL, 'RA0000', current_date - 3)"));
    openWindow("frmBulkTempRegn");
    typeDate("mskDt", digits(today().addDays(-3)));
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(m_previews.size(), 2u);
    QStringList receipts;
    for (int i = 0; i < column("Text2").size(); ++i) {
        if (column("Text2").at(i) == QLatin1String("DVT1"))
            receipts << column("Text24").at(i);
    }
    EXPECT_EQ(sorted(receipts), (QStringList{QStringLiteral("RA0000"), QStringLiteral("RA0001"),
                                             QStringLiteral("RA0002")}));
    EXPECT_NE(receipts, sorted(receipts));
}

TEST_F(MisReports, MenuItemsOpenTheirWindowsWithTheirCaption)
{
    const auto &catalogue = shell::MenuCatalogue::instance();
    // Serial 218 is written by no connect of the program: another system grants it.
    const struct
    {
        int serial;
        const char *window;
        bool modal;
    } items[] = {{136, "frmRegRptSearch", false}, {73, "frmDtRpt", false},
                 {174, "frmReportBot", true},     {121, "frmGoodsPermitReportShow", true},
                 {218, "frmApprovalPending", true}};
    for (const auto &item : items) {
        SCOPED_TRACE(item.window);
        const shell::MenuEntry *entry = catalogue.entryForSerial(item.serial);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->window, QLatin1String(item.window));
        EXPECT_EQ(entry->show == shell::ShowMode::Modal, item.modal);
    }
    const QStringList onTheMenu = catalogue.windowNames();
    EXPECT_FALSE(onTheMenu.contains(QStringLiteral("frmAllReport")));
    EXPECT_FALSE(onTheMenu.contains(QStringLiteral("frmBulkTempRegn")));
    for (const char *name : {"frmRegRptSearch", "frmDtRpt", "frmReportBot", "frmApprovalPending",
                             "frmGoodsPermitReportShow", "frmAllReport", "frmBulkTempRegn"}) {
        SCOPED_TRACE(name);
        ui::Form *window = showByName(QString::fromLatin1(name), menuCaption());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(m_messages.count(), 0);
        delete window;
    }
}

} // namespace
} // namespace qeb::vehicle::test
