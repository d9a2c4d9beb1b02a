// SPDX-License-Identifier: LicenseRef-QEB
// Every money report counts each collection once, whatever a table it joins that keeps no key
// holds twice: the demo's collections give the same figures after such a table holds each of
// its rows again, or each of its codes again under another text.
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "reports/cash/CashHeadWiseGateway.h"
#include "reports/cash/CashMviFeeGateway.h"
#include "reports/cash/CashReportGateway.h"
#include "reports/cash/CashTransWiseGateway.h"
#include "reports/cash/HeadWiseStatements.h"
#include "reports/enforcement/EnfReportCashSummaryGateway.h"
#include "reports/licence/LicFeesGateway.h"
#include "tests/support/WindowFixture.h"
#include "vehiclerecord/checks/RecordCheckAccountStatementGateway.h"

namespace qeb::test {
namespace {

enum class Report {
    CashReport,      ///< the periodical cash report's preparation
    HeadWiseDorum,   ///< the head-wise account report, one per source
    HeadWisePelorin,
    HeadWiseQeb,
    HeadWiseTempReg,
    TransWise,       ///< the user transaction-wise collection, with every line's receipts
    MviFees,         ///< the collection of MVI fees
    CashSummary,     ///< the daily cash summary
    LicenceFees,     ///< the consolidated licence fees
    AccountStatement ///< a cashier's account statement and its head totals
};

/// How the table comes to hold its rows twice.
enum class Twice {
    SameRows,     ///< every row once more, as it is
    OtherTexts,   ///< every row once more, its texts followed by " (2)"
};

struct Case
{
    friend void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

    const char *name;
    Report report;
    const char *table;
    /// The table's texts, changed in the second rows of OtherTexts.
    const char *texts;
    Twice twice;
};

/// One text per row of a recordset: its first @p columns (every one by default) as stored,
/// joined by "|".
QStringList linesOf(const db::Recordset &rs, qsizetype columns = -1)
{
    QStringList lines;
    for (const db::Recordset::Row &row : rs.rows()) {
        QStringList cells;
        for (const QVariant &cell : columns < 0 ? row : row.first(columns))
            cells << app::storedText(cell);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

class KeylessTables : public WindowFixture, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        m_today = db::cnnMain().serverToday();
        // What the demo leaves empty, so each report's lines carry money and texts to tell apart.
        exec(QStringLiteral("UPDATE pelorin.trans SET trabbrv = 'T' || trcd WHERE trabbrv IS NULL"));
        exec(QStringLiteral("UPDATE pelorin.paymast SET pacashamt = 400, paddamt = 25"
                            " WHERE pacashamt IS NULL"));
        // The criteria the reports are asked for, read before any table holds a row twice.
        m_classes = linesOf(query(QStringLiteral(
            "SELECT DISTINCT cl_desc FROM vhclass_cd WHERE cl_desc IS NOT NULL ORDER BY 1")));
        m_heads =
            linesOf(query(QStringLiteral("SELECT DISTINCT a_head FROM action_head ORDER BY 1")));
    }

    QDate from() const { return m_today.addDays(-40); }

    QStringList figures(Report report)
    {
        db::Connection &cnn = db::cnnMain();
        switch (report) {
        case Report::CashReport: {
            cash::CashReportGateway gateway(cnn, QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                                            QStringLiteral("pelorin"));
            gateway.prepare(from(), m_today);
            return linesOf(query(QStringLiteral(
                "SELECT sec, deal_cd, sum(fee_tax), sum(fine), sum(service_fee),"
                " sum(transaction_fee), sum(cess), sum(postal_fee) FROM tpx_daily_rep"
                " WHERE prep_usr = 'CASHIER1' AND prep_ws = 'WS1' GROUP BY sec, deal_cd"
                " ORDER BY sec, deal_cd")));
        }
        case Report::HeadWiseDorum:
            return headWise(cash::HeadWiseStatements::Source::Dorum);
        case Report::HeadWisePelorin:
            return headWise(cash::HeadWiseStatements::Source::Pelorin);
        case Report::HeadWiseQeb:
            return headWise(cash::HeadWiseStatements::Source::Qeb);
        case Report::HeadWiseTempReg:
            return headWise(cash::HeadWiseStatements::Source::TempReg);
        case Report::TransWise: {
            cash::CashTransWiseGateway gateway(cnn);
            QStringList lines;
            for (const QString &user : {QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")}) {
                for (const QString &vehicleClass : m_classes) {
                    const cash::CashTransWiseGateway::Criteria criteria{user, from(), m_today,
                                                                        vehicleClass};
                    const db::Recordset summary = gateway.summary(criteria);
                    lines << linesOf(summary);
                    for (const QString &transaction : linesOf(summary, 1))
                        lines << linesOf(gateway.details(criteria, transaction));
                }
            }
            return lines;
        }
        case Report::MviFees:
            return linesOf(cash::CashMviFeeGateway(cnn).lines(from(), m_today));
        case Report::CashSummary:
            enforcementreports::EnfReportCashSummaryGateway(cnn).run(from(), m_today,
                                                                     QStringLiteral("pelorin"));
            return linesOf(query(QStringLiteral(
                "SELECT srl_no, deal_cd, fee_tax, fine, service_fee FROM daily_rep"
                " ORDER BY srl_no, deal_cd, fee_tax, fine, service_fee")));
        case Report::LicenceFees:
            return linesOf(licence::LicFeesGateway(cnn, QStringLiteral("pelorin"))
                               .consolidated(from(), m_today));
        case Report::AccountStatement: {
            vehiclerecord::RecordCheckAccountStatementGateway gateway(cnn, QStringLiteral("WS1"));
            const QString day = QStringLiteral("02/02/1998");
            const vehiclerecord::Outcome built = gateway.setAcctStmt(
                QStringLiteral("P20CASH"), day, day, true, true, true, true, false);
            EXPECT_TRUE(built.done()) << built.detail.toStdString();
            QStringList lines = linesOf(gateway.getAcctStmt(QStringLiteral("P20CASH")));
            for (const QString &head : m_heads + QStringList{QStringLiteral("R_FINE"),
                                                             QStringLiteral("T_FINE"),
                                                             QStringLiteral("L_FINE")}) {
                lines << head + QLatin1Char('=')
                             + app::plainNumber(gateway.getHeadTotalAmt(
                                 QStringLiteral("P20CASH"), QStringLiteral("P20CASH"), head));
            }
            return lines;
        }
        }
        return {};
    }

    QStringList headWise(cash::HeadWiseStatements::Source source)
    {
        const cash::HeadWiseStatements statements(source, from(), m_today,
                                                  QStringLiteral("pelorin"));
        cash::CashHeadWiseGateway gateway(db::cnnMain());
        return linesOf(gateway.heads(statements)) + linesOf(gateway.totals(statements));
    }

    /// Makes @p table hold each of its rows twice.
    void holdTwice(const Case &c)
    {
        exec(QStringLiteral("CREATE TEMPORARY TABLE again AS SELECT * FROM %1")
                 .arg(QLatin1String(c.table)));
        if (c.twice == Twice::OtherTexts) {
            QStringList sets;
            for (const QString &text : QString::fromLatin1(c.texts).split(QLatin1Char(',')))
                sets << QStringLiteral("%1 = %1 || ' (2)'").arg(text);
            exec(QStringLiteral("UPDATE again SET ") + sets.join(QStringLiteral(", ")));
        }
        exec(QStringLiteral("INSERT INTO %1 SELECT * FROM again").arg(QLatin1String(c.table)));
        exec(QStringLiteral("DROP TABLE again"));
    }

    QDate m_today;
    QStringList m_classes;
    QStringList m_heads;
};

/// The lines one under the other, so a failure shows them as a difference.
std::string oneUnderTheOther(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST_P(KeylessTables, TheReportsFiguresStayAsTheyWere)
{
    const Case &c = GetParam();
    const QStringList before = figures(c.report);
    ASSERT_FALSE(before.isEmpty());
    holdTwice(c);
    EXPECT_EQ(oneUnderTheOther(figures(c.report)), oneUnderTheOther(before));
}

const Case kCases[] = {
    {"CashReportLicenceUsers", Report::CashReport, "pelorin.usr", "usname,usaname", Twice::SameRows},
    {"CashReportLicenceUserNames", Report::CashReport, "pelorin.usr", "usname,usaname",
     Twice::OtherTexts},
    {"CashReportLicenceTransactions", Report::CashReport, "pelorin.trans", nullptr,
     Twice::SameRows},
    {"CashReportChallans", Report::CashReport, "pelorin.paych", nullptr, Twice::SameRows},
    {"HeadWiseDorumHeads", Report::HeadWiseDorum, "action_head", "a_head", Twice::SameRows},
    {"HeadWiseDorumHeadTexts", Report::HeadWiseDorum, "action_head", "a_head", Twice::OtherTexts},
    {"HeadWisePelorinHeads", Report::HeadWisePelorin, "action_head", "a_head", Twice::SameRows},
    {"HeadWisePelorinTransactions", Report::HeadWisePelorin, "pelorin.trans", nullptr,
     Twice::SameRows},
    {"HeadWisePelorinChallans", Report::HeadWisePelorin, "pelorin.paych", nullptr,
     Twice::SameRows},
    {"HeadWiseQebHeadTexts", Report::HeadWiseQeb, "action_head", "a_head", Twice::OtherTexts},
    {"HeadWiseTempRegHeads", Report::HeadWiseTempReg, "tempreg.action_head", "a_head",
     Twice::SameRows},
    {"TransWisePurposes", Report::TransWise, "action", "a_desc", Twice::SameRows},
    {"TransWisePurposeTexts", Report::TransWise, "action", "a_desc", Twice::OtherTexts},
    {"TransWisePermitPurposes", Report::TransWise, "paction", "pdesc", Twice::SameRows},
    {"TransWisePermitPurposeTexts", Report::TransWise, "paction", "pdesc", Twice::OtherTexts},
    {"TransWiseClasses", Report::TransWise, "vhclass_cd", "cl_desc", Twice::OtherTexts},
    {"MviFeesPurposes", Report::MviFees, "transaction_mast", "a_desc", Twice::SameRows},
    {"MviFeesPurposeTexts", Report::MviFees, "transaction_mast", "a_desc", Twice::OtherTexts},
    {"CashSummaryLicenceUsers", Report::CashSummary, "pelorin.usr", "usname,usaname",
     Twice::SameRows},
    {"CashSummaryLicenceUserNames", Report::CashSummary, "pelorin.usr", "usname,usaname",
     Twice::OtherTexts},
    {"LicenceFeesTransactions", Report::LicenceFees, "pelorin.trans", "trabbrv,trname",
     Twice::SameRows},
    {"LicenceFeesTransactionTexts", Report::LicenceFees, "pelorin.trans", "trabbrv,trname",
     Twice::OtherTexts},
    {"LicenceFeesChallans", Report::LicenceFees, "pelorin.paych", nullptr, Twice::SameRows},
    {"AccountStatementHeads", Report::AccountStatement, "action_head", "a_head", Twice::SameRows},
    {"AccountStatementHeadTexts", Report::AccountStatement, "action_head", "a_head",
     Twice::OtherTexts},
    {"AccountStatementPurposeTexts", Report::AccountStatement, "action", "a_desc",
     Twice::OtherTexts},
    {"AccountStatementPermitPurposeTexts", Report::AccountStatement, "paction", "pdesc",
     Twice::OtherTexts},
    {"AccountStatementClassTexts", Report::AccountStatement, "vhclass_cd", "cl_desc",
     Twice::OtherTexts},
};

INSTANTIATE_TEST_SUITE_P(EveryMoneyReport, KeylessTables, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace qeb::test
