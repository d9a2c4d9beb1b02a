// SPDX-License-Identifier: LicenseRef-QEB
// The statements of the licence reports over the demo licences (series DV16, applications
// 16001-16025, anchor day A = 200 days back).
#include "tests/reports/licence/LicenceFixture.h"

#include "app/ValueText.h"
#include "platform/db/DbError.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicCountGateway.h"
#include "reports/licence/LicFeesGateway.h"
#include "reports/licence/LicNoticePrinter.h"
#include "reports/licence/LicSchoolGateway.h"
#include "reports/licence/LicStatusGateway.h"

#include <QLocale>

namespace qeb::licence::test {
namespace {

class LicenceGateways : public LicenceFixture
{
protected:
    /// The lines of a statement that asks for no order, in a fixed order to compare.
    static QStringList sorted(QStringList lines)
    {
        lines.sort();
        return lines;
    }
    /// Every row of @p rows as "a|b|c" of the named fields.
    static QStringList lines(const db::Recordset &rows, const QStringList &fields)
    {
        QStringList out;
        for (int r = 0; r < rows.recordCount(); ++r) {
            QStringList cells;
            for (const QString &f : fields) {
                // Texts as they stand (a single blank is a value of its own here).
                const QVariant v = rows.rows().at(r).value(rows.fieldIndex(f));
                cells << (v.typeId() == QMetaType::QString ? v.toString() : app::valueText(v));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(LicenceGateways, IssuedCountsOfEveryKindAndStatusEqualDirectCounts)
{
    LicCountGateway gateway(db::cnnMain(), schema());
    const QDate from = anchor().addDays(-5);
    const QDate to = anchor();
    struct Case
    {
        LicenceKind kind;
        LicenceStatus status;
        SexCounts expected;
    };
    // Licence 8 was issued at 10:30 on the To day; licence 6 has no sex; licence 2 holds the
    // public-service class twice.
    const Case cases[] = {
        {LicenceKind::Professional, LicenceStatus::New, {2, 1, 3}},
        {LicenceKind::NonProfessional, LicenceStatus::New, {1, 1, 3}},
        {LicenceKind::Both, LicenceStatus::New, {3, 2, 6}},
        {LicenceKind::PublicService, LicenceStatus::New, {0, 2, 2}},
        {LicenceKind::ProfessionalOthers, LicenceStatus::New, {2, -1, 1}},
        {LicenceKind::Professional, LicenceStatus::Renewed, {1, 0, 1}},
        {LicenceKind::NonProfessional, LicenceStatus::Renewed, {0, 1, 1}},
        {LicenceKind::PublicService, LicenceStatus::Renewed, {1, 0, 1}},
        {LicenceKind::ProfessionalOthers, LicenceStatus::Renewed, {0, 0, 0}},
        {LicenceKind::Professional, LicenceStatus::All, {3, 1, 4}},
        {LicenceKind::NonProfessional, LicenceStatus::All, {1, 2, 4}},
        {LicenceKind::Both, LicenceStatus::All, {4, 3, 8}},
        {LicenceKind::PublicService, LicenceStatus::All, {1, 2, 3}},
        {LicenceKind::ProfessionalOthers, LicenceStatus::All, {2, -1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind) * 10 + int(c.status));
        const SexCounts got = gateway.issued(c.kind, c.status, from, to);
        EXPECT_EQ(got.male, c.expected.male);
        EXPECT_EQ(got.female, c.expected.female);
        EXPECT_EQ(got.total, c.expected.total);
    }
    // The same as direct counts over the whole table.
    const QString direct = QStringLiteral(
        "SELECT count(DISTINCT d.dlno) FROM pelorin.ddlicense d WHERE d.dlissuedt >= ?"
        " AND d.dlissuedt < ? AND d.dltvldfrdt IS NOT NULL");
    EXPECT_EQ(gateway.issued(LicenceKind::Professional, LicenceStatus::All, from, to).total,
              count(direct, {from, to.addDays(1)}));
    // One day, the To day: the licence issued at 10:30 counts.
    const SexCounts oneDay = gateway.issued(LicenceKind::Professional, LicenceStatus::New, to, to);
    EXPECT_EQ(oneDay.male, 1);
    EXPECT_EQ(oneDay.total, 1);
    // An empty period counts zeros.
    const SexCounts none = gateway.issued(LicenceKind::Both, LicenceStatus::All,
                                          anchor().addDays(-150), anchor().addDays(-149));
    EXPECT_EQ(none.total, 0);
    EXPECT_EQ(LicCountGateway::kindOf(QStringLiteral("PL Others")), LicenceKind::ProfessionalOthers);
    EXPECT_FALSE(LicCountGateway::kindOf(QStringLiteral("pl")).has_value());
}

TEST_F(LicenceGateways, ReceivedAndPendingApplications)
{
    LicCountGateway gateway(db::cnnMain(), schema());
    EXPECT_EQ(gateway.received(11, anchor().addDays(-10), anchor()), 9);
    EXPECT_EQ(gateway.received(14, anchor().addDays(-10), anchor()), 4);
    // 16016 (renewal) was received on A - 1 at 09:00: a one-day period holds it.
    EXPECT_EQ(gateway.received(14, anchor().addDays(-1), anchor().addDays(-1)), 2);
    // Pending: received in the N days before today, its approval step open; 16017 was
    // received today and is never counted.
    EXPECT_EQ(gateway.pending(11, 203, today()), 1);
    EXPECT_EQ(gateway.pending(14, 203, today()), 1);
    EXPECT_EQ(gateway.pending(11, 0, today()), 0);
    exec(QStringLiteral("UPDATE pelorin.inward SET infedt = current_date - 1 WHERE inwardno = 16017"));
    EXPECT_EQ(gateway.pending(11, 1, today()), 1);
    EXPECT_THROW(LicCountGateway(db::cnnMain(), QStringLiteral("pelorin; drop")), db::DbError);
}

TEST_F(LicenceGateways, StepsPerUserLeaveOutPaidApplicationsAndSurviveANullScrutiny)
{
    LicApprovalGateway gateway(db::cnnMain(), schema());
    EXPECT_TRUE(gateway.actions().contains(QStringLiteral("APPROVAL OF DL")));
    const QString action = QStringLiteral("APPROVAL OF DL");
    const QDate from = anchor().addDays(-8);
    const QDate to = anchor().addDays(-1);
    const QStringList fields{QStringLiteral("user_name"), QStringLiteral("usid"),
                             QStringLiteral("total")};
    // 16006 and 16007 were paid at the cash window in the period; a payment row without a
    // scrutiny number is there too. 16003's two identical steps count once on screen.
    EXPECT_EQ(sorted(lines(gateway.stepsPerUser(action, from, to), fields)),
              QStringList({QStringLiteral("DIPEN DUTTA|PLOFF1|6"),
                           QStringLiteral("RUPA DEKA|PLSUP1|3")}));
    EXPECT_EQ(lines(gateway.printedStepsPerUser(action, from, to), fields),
              QStringList({QStringLiteral("RUPA DEKA|PLSUP1|4"),
                           QStringLiteral("DIPEN DUTTA|PLOFF1|6")}));
    // The user's own steps keep the paid application.
    const db::Recordset steps = gateway.userSteps(action, QStringLiteral("PLOFF1"), from, to);
    EXPECT_EQ(steps.recordCount(), 7);
    // Ordered by transaction name alone: the applications of one transaction come in no
    // order the program sets.
    QStringList issued;
    QStringList names;
    for (const db::Recordset::Row &row : steps.rows()) {
        names << row.value(steps.fieldIndex(QStringLiteral("trname"))).toString();
        if (names.last() == QLatin1String("ISSUE OF NEW DL"))
            issued << row.value(steps.fieldIndex(QStringLiteral("inwardno"))).toString();
    }
    EXPECT_EQ(names, sorted(names));
    EXPECT_EQ(sorted(issued), (QStringList{QStringLiteral("16001"), QStringLiteral("16002"),
                                           QStringLiteral("16007"), QStringLiteral("16012")}));
    EXPECT_EQ(lines(gateway.userStepsPerTransaction(action, QStringLiteral("PLOFF1"), from, to),
                    {QStringLiteral("trname"), QStringLiteral("trtotal")}),
              QStringList({QStringLiteral("ISSUE OF NEW DL|4"), QStringLiteral("LEARNER LICENCE|1"),
                           QStringLiteral("RENEWAL OF DL|2")}));
    // Approvals per user: only the approver's own payment leaves 16006 out.
    const QStringList approvalFields{QStringLiteral("usname"), QStringLiteral("totcnt")};
    EXPECT_EQ(sorted(lines(gateway.approvalsPerUser(11, from, to), approvalFields)),
              QStringList({QStringLiteral("DIPEN DUTTA|4"), QStringLiteral("RUPA DEKA|1")}));
    EXPECT_EQ(sorted(lines(gateway.approvalsPerUser(14, from, to), approvalFields)),
              QStringList({QStringLiteral("DIPEN DUTTA|1"), QStringLiteral("RUPA DEKA|1")}));
}

// The counts per user on screen come in no order the program sets, and the printed counts by
// the count alone: every user is there, and the printout's counts never go down.
TEST_F(LicenceGateways, CountsPerUserComeByTheCountAlone)
{
    exec(QStringLiteral("INSERT INTO %1.wflow (wfinwardno, wfaccd, wfusid, wfdt) VALUES"
                        " (16001, 103, 'PLTMP1', (current_date - 205) + time '10:00'),"
                        " (16002, 103, 'PLINS1', (current_date - 205) + time '11:00'),"
                        " (16001, 103, 'PLCLK1', (current_date - 205) + time '12:00'),"
                        " (16002, 103, 'PLCSH2', (current_date - 205) + time '13:00')")
             .arg(schema()));
    LicApprovalGateway gateway(db::cnnMain(), schema());
    const QString action = QStringLiteral("APPROVAL OF DL");
    const QDate from = anchor().addDays(-8);
    const QDate to = anchor().addDays(-1);
    const auto column = [](const db::Recordset &rows, int index) {
        QStringList out;
        for (const auto &row : rows.rows())
            out << row.value(index).toString();
        return out;
    };
    const QStringList everyone{QStringLiteral("BIKASH NEOG"), QStringLiteral("CASHIER1"),
                               QStringLiteral("DIPEN DUTTA"), QStringLiteral("GUEST OPERATOR"),
                               QStringLiteral("PRANAB KALITA"), QStringLiteral("RUPA DEKA")};
    const db::Recordset onScreen = gateway.stepsPerUser(action, from, to);
    EXPECT_EQ(sorted(column(onScreen, 0)), everyone);
    const db::Recordset printed = gateway.printedStepsPerUser(action, from, to);
    EXPECT_EQ(sorted(column(printed, 0)), everyone);
    const QStringList counts = column(printed, 2);
    ASSERT_EQ(counts.size(), 6);
    // The four users with one step each, then the others.
    EXPECT_EQ(counts.mid(0, 4), QStringList(4, QStringLiteral("1")));
    for (int i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts.at(i - 1).toInt(), counts.at(i).toInt()) << i;
}

TEST_F(LicenceGateways, LearnerApplicationsOncePerStepAndApprovalsOfThePeriod)
{
    LicApprovalGateway gateway(db::cnnMain(), schema());
    const db::Recordset apps = gateway.learnerApplications(anchor().addDays(-40), anchor().addDays(-39));
    // Numbered by application date alone: the two steps of 16023 share it, so they come in
    // either order.
    const QStringList numbered = lines(apps, {QStringLiteral("sl_no"), QStringLiteral("appl_no")});
    EXPECT_EQ(numbered, QStringList({QStringLiteral("1|16021"), QStringLiteral("2|16022"),
                                     QStringLiteral("3|16023"), QStringLiteral("4|16023")}));
    const QStringList listed = lines(apps, {QStringLiteral("appl_no"), QStringLiteral("appl_name"),
                                            QStringLiteral("status")});
    EXPECT_EQ(listed.mid(0, 2), QStringList({QStringLiteral("16021|KAMAL NATH|Complete"),
                                             QStringLiteral("16022|LINA DAS|Pending")}));
    EXPECT_EQ(sorted(listed.mid(2)), QStringList({QStringLiteral("16023|MONI  GOGOI|Complete"),
                                                  QStringLiteral("16023|MONI  GOGOI|Pending")}));
    const db::Recordset approved = gateway.learnerApprovals(anchor().addDays(-38), anchor().addDays(-38));
    EXPECT_EQ(lines(approved, {QStringLiteral("sl_no"), QStringLiteral("appl_no")}),
              QStringList({QStringLiteral("1|16021"), QStringLiteral("2|16023")}));
    EXPECT_EQ(gateway.learnerApplications(anchor().addDays(-39), anchor().addDays(-40)).recordCount(), 0);
}

TEST_F(LicenceGateways, SchoolListingsByActivationAndPush)
{
    LicSchoolGateway gateway(db::cnnMain(), schema());
    EXPECT_EQ(gateway.schoolNames().size(), 3);
    EXPECT_EQ(gateway.schoolCode(QStringLiteral("SAFE WHEELS DRIVING SCHOOL")), QStringLiteral("DS2"));
    EXPECT_FALSE(gateway.schoolCode(QStringLiteral("SAFE WHEELS DRIVING SCHOOL ")).has_value());
    const QStringList fields{QStringLiteral("dlno"), QStringLiteral("schoolname"),
                             QStringLiteral("dlname"), QStringLiteral("dlissuedt")};
    SchoolListing all{QString(), true, anchor().addDays(-5), anchor()};
    const QString a2 = app::valueText(anchor().addDays(-2));
    const QString a1 = app::valueText(anchor().addDays(-1));
    // Ordered by issue date and number alone: the two schools of one licence in either order.
    const QStringList listed = lines(gateway.licences(all), fields);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.first(), dl(1) + QStringLiteral("|KELMORE DRIVING SCHOOL|ANIL KUMAR DAS|") + a2);
    EXPECT_EQ(sorted(listed.mid(1)),
              QStringList({dl(3) + QStringLiteral("|KELMORE DRIVING SCHOOL|CHANDAN BORA|") + a1,
                           dl(3) + QStringLiteral("|SAFE WHEELS DRIVING SCHOOL|CHANDAN BORA|") + a1}));
    SchoolListing one = all;
    one.schoolCode = QStringLiteral("DS2");
    EXPECT_EQ(gateway.licences(one).recordCount(), 1);
    SchoolListing pushed = all;
    pushed.byActivation = false;
    EXPECT_EQ(lines(gateway.licences(pushed), {QStringLiteral("dlno"), QStringLiteral("dlissuedt")}),
              QStringList({dl(1) + QLatin1Char('|') + app::valueText(anchor().addDays(-4)),
                           dl(3) + QLatin1Char('|') + app::valueText(anchor().addDays(-4)),
                           dl(3) + QLatin1Char('|') + app::valueText(anchor().addDays(-4))}));
}

TEST_F(LicenceGateways, StatusLogRemarksFollowTheFirstLetterDay)
{
    LicStatusGateway gateway(db::cnnMain(), schema());
    const QStringList fields{QStringLiteral("rownumber"), QStringLiteral("dl_no"),
                             QStringLiteral("letter_printed_on"), QStringLiteral("activatondate"),
                             QStringLiteral("applicationno"), QStringLiteral("remarks")};
    const auto mon = [](const QDate &d) {
        return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")).toUpper();
    };
    struct Case
    {
        int licence;
        QStringList expected;
    };
    const Case cases[] = {
        // Before the first letter day, activated five days later, no letter.
        {1, {QStringLiteral("1|%1|NOT APPLICABLE|%2|16001|Activated after 5 Day/s")
                 .arg(dl(1), mon(anchor().addDays(-2)))}},
        // Before it, not activated, but a letter all the same.
        {2, {QStringLiteral("1|%1|%2| |16002|Not activated yet 208 Day/s")
                 .arg(dl(2), mon(anchor().addDays(-3)))}},
        // After it, letter three days later.
        {3, {QStringLiteral("1|%1|%2|%3|16003|Letter/Sticker printed after 3 Day/s")
                 .arg(dl(3), mon(anchor().addDays(-2)), mon(anchor().addDays(-3)))}},
        // The renewal waits; the first issue's card came through the licence's history.
        {4, {QStringLiteral("1|%1| | |16004|Service Not completed yet 204 Day/s").arg(dl(4)),
             QStringLiteral("2|%1|NOT APPLICABLE|%2|16014|Activated after 5 Day/s")
                 .arg(dl(4), mon(anchor().addDays(-95)))}},
        // Two approval days, two lines: the third approval, on the first day, merges.
        {5, {QStringLiteral("1|%1| | |16005|Service Not completed yet 204 Day/s").arg(dl(5)),
             QStringLiteral("2|%1| | |16005|Service Not completed yet 204 Day/s").arg(dl(5))}},
        // Activated before the application's hour: blank, but the remark counts 0 days.
        {10, {QStringLiteral("1|%1|NOT APPLICABLE| |16010|Activated after 0 Day/s").arg(dl(10))}},
        // A learner's, a closed and a rejected application are never listed.
        {11, {}},
        {12, {}},
        {13, {}},
    };
    exec(QStringLiteral("INSERT INTO %1.wflow (wfinwardno, wfaccd, wfusid, wfdt)"
                        " VALUES (16005, 103, 'PLSUP1', (current_date - 204) + time '16:30')")
             .arg(schema()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.licence);
        EXPECT_EQ(lines(gateway.statusLogOfLicence(dl(c.licence)), fields), c.expected);
    }
    const db::Recordset period = gateway.statusLogOfPeriod(anchor().addDays(-10), anchor());
    ASSERT_EQ(period.recordCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(period.rows().at(i).value(0).toInt(), i + 1);
    EXPECT_EQ(period.rows().first().value(period.fieldIndex(QStringLiteral("applicationno"))).toInt(), 16007);
    const db::Recordset oneDay = gateway.statusLogOfPeriod(anchor().addDays(-3), anchor().addDays(-3));
    EXPECT_EQ(lines(oneDay, {QStringLiteral("dl_no"), QStringLiteral("applicationno")}),
              QStringList({QStringLiteral("Not Generated|16006")}));
    // Without any licence letter every remark waits for the service.
    exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'DL'"));
    const db::Recordset waiting = gateway.statusLogOfPeriod(anchor().addDays(-10), anchor());
    for (const db::Recordset::Row &row : waiting.rows()) {
        EXPECT_TRUE(row.value(8).toString().startsWith(QStringLiteral("Service Not completed yet ")));
        EXPECT_EQ(row.value(2).toString(), QStringLiteral(" "));
    }
}

TEST_F(LicenceGateways, BacklogPatternsTakeTypedWildcards)
{
    LicStatusGateway gateway(db::cnnMain(), schema());
    const QStringList fields{QStringLiteral("slno"), QStringLiteral("prevdlno"),
                             QStringLiteral("dlno")};
    struct Case
    {
        bool old;
        NumberMatch match;
        const char *text;
        QStringList expected;
    };
    const Case cases[] = {
        {true, NumberMatch::StartsWith, "KM/16", {"1|KM/16/0001|" + dl(1), "2|KM/16/0002|" + dl(2)}},
        // A typed "_" stands for any one character, a "%" for any run.
        {true, NumberMatch::StartsWith, "KM_16/", {"1|KM/16/0001|" + dl(1), "2|KM/16/0002|" + dl(2)}},
        {true, NumberMatch::StartsWith, "KM_16_0003", {"1|KM_16_0003|" + dl(3)}},
        {true, NumberMatch::Contains, "X16_", {"1|KMX16X0004|" + dl(4)}},
        {true, NumberMatch::EndsWith, "X%0004", {"1|KMX16X0004|" + dl(4)}},
        {true, NumberMatch::Equal, " KM/16/0002 ", {"1|KM/16/0002|" + dl(2)}},
        {true, NumberMatch::Equal, "   ", {}},
        {false, NumberMatch::StartsWith, "DV16 2016",
         {"1|KM/16/0001|" + dl(1), "2|KM/16/0002|" + dl(2), "3|KM_16_0003|" + dl(3),
          "4|KMX16X0004|" + dl(4)}},
        {false, NumberMatch::EndsWith, "0003 ", {"1|KM_16_0003|" + dl(3)}},
        {false, NumberMatch::Contains, "0003 ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines(gateway.backlog(c.old, c.match, QString::fromLatin1(c.text)), fields),
                  c.expected);
    }
    const db::Recordset two = gateway.backlog(true, NumberMatch::Equal, QStringLiteral("KM/16/0002"));
    EXPECT_TRUE(two.isNull(QStringLiteral("approv_by")));
    EXPECT_FALSE(two.isNull(QStringLiteral("approv_dt")));
    EXPECT_EQ(two.text(QStringLiteral("dl_holder_name")), QStringLiteral("BINA DEVI"));
}

// The entries are numbered as the tables hold them, before they are ordered by the number:
// an entry stored after the others keeps its number where the order puts it.
TEST_F(LicenceGateways, BacklogEntriesAreNumberedBeforeTheyAreOrdered)
{
    exec(QStringLiteral("INSERT INTO %1.security (selino, seusid, sedt) VALUES"
                        " ('BKLOG-KM/16/0001', 'PLSUP1', (current_date - 240) + time '10:00')")
             .arg(schema()));
    LicStatusGateway gateway(db::cnnMain(), schema());
    const QStringList entries =
        lines(gateway.backlog(true, NumberMatch::StartsWith, QStringLiteral("KM/16/")),
              {QStringLiteral("slno"), QStringLiteral("prevdlno"), QStringLiteral("backlog_by")});
    ASSERT_EQ(entries.size(), 3);
    // The two entries of KM/16/0001 (the first and the last stored) come first.
    QStringList first{entries.at(0), entries.at(1)};
    first.sort();
    EXPECT_EQ(first, (QStringList{QStringLiteral("1|KM/16/0001|PLCSH1"),
                                  QStringLiteral("3|KM/16/0001|PLSUP1")}));
    EXPECT_EQ(entries.at(2), QStringLiteral("2|KM/16/0002|PLCSH1"));
}

TEST_F(LicenceGateways, FeesComeAsModeLinesThenSubtotalThenGrandTotal)
{
    LicFeesGateway gateway(db::cnnMain(), schema());
    const db::Recordset rows = gateway.consolidated(anchor().addDays(-3), anchor().addDays(-1));
    EXPECT_EQ(lines(rows, {QStringLiteral("patype"), QStringLiteral("pamode"), QStringLiteral("trabbrv"),
                           QStringLiteral("feesamt"), QStringLiteral("fineamt"), QStringLiteral("totamt")}),
              QStringList({QStringLiteral("COUNTER|CASH|NDL|300|25|325"),
                           QStringLiteral("COUNTER|CASH|RNL|250|10|260"),
                           QStringLiteral("COUNTER|CASH|SERV|40|0|40"),
                           QStringLiteral("| |SUB TOTAL|590|35|625"),
                           QStringLiteral("COUNTER|DD|NDL|300|0|300"),
                           QStringLiteral("| |SUB TOTAL|300|0|300"),
                           QStringLiteral("| |GRAND TOTAL|890|35|925")}));
}

TEST_F(LicenceGateways, NoticesChooseTheirWordingAndClassLine)
{
    LicNoticePrinter printer(db::cnnMain(), schema());
    const QString date = QStringLiteral("05-Jan-2030");
    NoticeFill transport = printer.verificationNotice(dl(1), date);
    ASSERT_TRUE(transport.printout.has_value());
    EXPECT_EQ(transport.printout->name(), QStringLiteral("rptDLNoticeTR"));
    const report::RenderedDocument tr = transport.printout->render();
    EXPECT_EQ(classesOf(printed(tr, "vclass")), classesOf(QStringLiteral(" LMV, TRANS")));
    EXPECT_EQ(printed(tr, "Text1"), QStringLiteral("ANIL KUMAR DAS"));
    EXPECT_EQ(printed(tr, "lblDate"), QStringLiteral("Dated : 05-Jan-2030"));
    EXPECT_EQ(tr.pageCount, 1);
    NoticeFill other = printer.verificationNotice(dl(3), date);
    ASSERT_TRUE(other.printout.has_value());
    EXPECT_EQ(other.printout->name(), QStringLiteral("rptDLNoticeNT"));
    EXPECT_EQ(classesOf(printed(other.printout->render(), "vclass")),
              classesOf(QStringLiteral(" MCWG, LMV, MCWOG")));
    EXPECT_EQ(printer.verificationNotice(QStringLiteral("NO SUCH"), date).refusal,
              NoticeFill::Refusal::CriteriaMismatch);
    // The compact order: once per class, not for a transport licence.
    NoticeFill order = printer.nonTransportOrder(dl(3), date);
    ASSERT_TRUE(order.printout.has_value());
    const report::RenderedDocument d3 = order.printout->render();
    EXPECT_EQ(column(d3, "Text1").size(), 3);
    EXPECT_EQ(printed(d3, "Label3"), QStringLiteral("Vehicle Class"));
    EXPECT_EQ(printer.nonTransportOrder(dl(1), date).refusal, NoticeFill::Refusal::CriteriaMismatch);
    // A holder without a parent's name.
    NoticeFill letter = printer.verificationLetter(dl(6), date);
    ASSERT_TRUE(letter.printout.has_value());
    EXPECT_EQ(printed(letter.printout->render(), "txtFName"), QStringLiteral("C/O-"));
    exec(QStringLiteral("DELETE FROM print_head WHERE sno = 6"));
    EXPECT_EQ(printer.verificationLetter(dl(6), date).refusal, NoticeFill::Refusal::NoLetterHead);
}

// The non-transport order reads its licence under the configured schema and its class names
// under the fixed "pelorinkms", whatever the settings name; without that schema's tables the
// print fails.
TEST_F(LicenceGateways, NonTransportOrderNamesItsClassesFromTheHandIssuedRegister)
{
    const QString date = QStringLiteral("05-Jan-2030");
    LicNoticePrinter printer(db::cnnMain(), schema());
    NoticeFill order = printer.nonTransportOrder(dl(3), date);
    ASSERT_TRUE(order.printout.has_value());
    const report::RenderedDocument doc = order.printout->render();
    // Three classes in the licence schema, one row each; one class in the register.
    EXPECT_EQ(column(doc, "Text1").size(), 3);
    EXPECT_EQ(printed(doc, "vclass"), QStringLiteral(" LIGHT MOTOR VEHICLE"));
    exec(QStringLiteral("DROP TABLE pelorinkms.veclass"));
    EXPECT_THROW(printer.nonTransportOrder(dl(3), date), db::DbError);
    // A licence of no order stops before the class names are read.
    EXPECT_EQ(printer.nonTransportOrder(dl(1), date).refusal, NoticeFill::Refusal::CriteriaMismatch);
}

} // namespace
} // namespace qeb::licence::test
