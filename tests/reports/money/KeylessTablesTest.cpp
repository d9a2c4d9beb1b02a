// SPDX-License-Identifier: LicenseRef-QEB
// Every money report counts each collection once, whatever a table it joins that keeps no key
// holds twice: the demo's collections give the same figures after such a table holds each of
// its rows again, or each of its codes again under another text. The counts and lists over
// such tables count and list each row once so too. And no rupee drops out of a money report
// where a table of names lacks a code: its total stays what the collections hold. A table of
// collections joined to another's on their receipt adds its own money once for each of its rows,
// and the rows it is joined to count theirs once.
#include "access/AccessUserActivityGateway.h"
#include "app/ValueText.h"
#include "counter/CounterHsrpStatusGateway.h"
#include "counter/CounterReceiptStatusGateway.h"
#include "counter/CounterRegistrationStatusGateway.h"
#include "enquiry/EnquiryActivationGateway.h"
#include "enquiry/EnquiryDorumServiceGateway.h"
#include "enquiry/EnquiryPendingAppGateway.h"
#include "enquiry/EnquiryRegnStatusGateway.h"
#include "enquiry/EnquiryServiceStatusGateway.h"
#include "enquiry/EnquirySmartCardStatusGateway.h"
#include "platform/db/Connections.h"
#include "reports/cash/CashHeadWiseGateway.h"
#include "reports/cash/CashMviFeeGateway.h"
#include "reports/cash/CashReportGateway.h"
#include "reports/cash/CashTransWiseGateway.h"
#include "reports/cash/HeadWiseStatements.h"
#include "reports/enforcement/EnfReportCashSummaryGateway.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicFeesGateway.h"
#include "reports/tax/RoadTaxGateway.h"
#include "reports/vehicle/MisReports.h"
#include "reports/vehicle/VehicleCancelRegisterGateway.h"
#include "reports/vehicle/VehicleCountGateway.h"
#include "reports/vehicle/VehicleQueryCriteria.h"
#include "reports/vehicle/VehicleSeriesWiseGateway.h"
#include "reports/vehicle/VehicleStatisticsGateway.h"
#include "reports/vehicle/VehicleTempRegistrationGateway.h"
#include "tests/support/WindowFixture.h"
#include "vehiclerecord/RegistrationTotalsGateway.h"
#include "vehiclerecord/checks/RecordCheckAccountStatementGateway.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"

namespace qeb::test {
namespace {

// Runs report gateways on the demo database, turns their results into lines of text, changes one
// table and compares the lines again. Three parameterised suites share the MoneyReports fixture:
// KeylessTables compares whole reports through figures, while CodesLacking and JoinedCollections
// compare sums through money. The fixture's SetUp must fill empty amounts and read the day,
// classes and heads before a test touches a table, because both calls of a test depend on those
// same criteria. The Report value in a suite's table picks the branch of figures or money that
// runs, so a new entry needs a branch there.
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
    AccountStatement, ///< a cashier's account statement and its head totals
    TaxTotals,       ///< a cashier's road tax and surcharge of a day
    TempTaxCollection, ///< a temporary-registration cashier's tax receipts of a day
    // Counts and lists over code tables.
    UserActivity,       ///< a user's approvals and fee receipts
    DayWiseApprovals,   ///< the approvals per class and per service, and their detail
    BotCounts,          ///< the work per user, licence steps by the user's name
    PendingApplications, ///< the pending licence applications and fee receipts
    RegistrationStatus, ///< the day's registrations per class, the approvals of a day
    ReceiptStatus,      ///< a fee receipt's fees with their total, and its approvals
    TaxPendingByClass,  ///< the vehicles whose tax ran out, per class
    VehicleCounts,      ///< the vehicles per attribute, each row's detail, the export
    VehicleQuery,       ///< the dynamic query's detail and class-wise counts
    CancelRegister,     ///< the registered and cancelled vehicles per type and class
    SeriesWise,         ///< the vehicles behind each series of the approved transactions
    LicenceApprovals,   ///< the licence steps and approvals per user
    ServiceEnquiries,   ///< the pending applications, card activations, service status and
                        ///< the day's registrations
    SmartCardStatus,    ///< a vehicle's fee lines and approvals
    TempCertificates,   ///< the bulk temporary certificates of a day
    TempCertificate,    ///< the temporary certificate of one registration
    HsrpStatus,         ///< the plate status of every new or re-assigned registration
    ReceiptLines,       ///< a receipt's fee lines, and the lines no service used yet
};

/// How the table comes to hold its rows twice.
enum class Twice {
    // Catches a join that multiplies rows: a code held twice gives two matches for one collection,
    // so a fee of 100 would be summed as 200.
    SameRows,     ///< every row once more, as it is
    // Catches what SameRows lets through. A DISTINCT over code and name folds two equal rows into
    // one, but leaves "X" and "X (2)" apart, so the collection would still count twice. A null
    // text stays null, because joining a text to null gives null in SQL.
    OtherTexts,   ///< every row once more, its texts followed by " (2)"
};

// One run of KeylessTables: the report to read, the table to double and the way to double it. The
// rows of kCases and the call in JoinedCollections fill it by position, so the order of the fields
// matters.
struct Case
{
    // GoogleTest finds this friend through the argument's type and prints the name for a failing
    // case; without it the struct would appear as raw bytes.
    friend void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

    // Ends the name of the generated test, so it must be unique within its table and hold letters,
    // digits or underscores, or GoogleTest rejects the suite.
    const char *name;
    Report report;
    // Goes into the SQL text unquoted, which is why it may carry a schema, as in "pelorin.usr". It
    // has to name a table without a unique key, since a second copy of its rows would otherwise be
    // refused.
    const char *table;
    /// The table's texts, changed in the second rows of OtherTexts.
    const char *texts;
    // OtherTexts needs texts to name at least one column: a null there splits into one empty name
    // and makes a malformed UPDATE. With SameRows the texts are not read, so they may be null.
    Twice twice;
};

/// The lines in sort order: where a statement leaves rows of equal sort keys in no order.
QStringList sorted(QStringList lines)
{
    // Sorts the function's own copy, so the caller's list keeps its order. Equal lines are kept,
    // which lets a row that turns up twice still show as a difference.
    lines.sort();
    return lines;
}

// Takes rows whose cells are text already; the overload below takes a recordset and converts its
// values. Both give one line per row and drop no repeats.
QStringList linesOf(const QVector<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(QLatin1Char('|'));
    return lines;
}

/// One text per row of a recordset: its first @p columns (every one by default) as stored,
/// joined by "|".
QStringList linesOf(const db::Recordset &rs, qsizetype columns = -1)
{
    QStringList lines;
    for (const db::Recordset::Row &row : rs.rows()) {
        QStringList cells;
        // A negative count means the whole row. Otherwise the count must not exceed the row's
        // width, as first() requires. With a count of 1 the line is the bare first cell without a
        // separator, and figures passes it back to a gateway as the key of a detail.
        for (const QVariant &cell : columns < 0 ? row : row.first(columns))
            cells << app::storedText(cell);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

/// The demo's collections, the money reports over them, and what they show.
class MoneyReports : public WindowFixture
{
protected:
    // Prepares the state that both readings of a test share. The order matters: the base fixture
    // comes first, then the upkeep, the day, the filled amounts, and last the lists of classes and
    // heads.
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        // The server's day is read once and kept, so the report before the change and the report
        // after it ask for the same dates.
        m_today = db::cnnMain().serverToday();
        // What the demo leaves empty, so each report's lines carry money and texts to tell apart.
        exec(QStringLiteral("UPDATE pelorin.trans SET trabbrv = 'T' || trcd WHERE trabbrv IS NULL"));
        // The condition looks at pacashamt alone: a row where it is null gets both amounts, 400
        // and 25, whatever its paddamt held, and a row with a cash amount keeps both of its own.
        exec(QStringLiteral("UPDATE pelorin.paymast SET pacashamt = 400, paddamt = 25"
                            " WHERE pacashamt IS NULL"));
        // Here too one column decides for three: where tax_total is null the row gets 1650, 100
        // and 50 together. Three different amounts keep a total, a fine and a surcharge apart in
        // the compared lines.
        exec(QStringLiteral("UPDATE rd_taxpaid SET tax_total = 1650, fine = 100, surcharge = 50"
                            " WHERE tax_total IS NULL"));
        // The criteria the reports are asked for, read before any table holds a row twice.
        m_classes = linesOf(query(QStringLiteral(
            "SELECT DISTINCT cl_desc FROM vhclass_cd WHERE cl_desc IS NOT NULL ORDER BY 1")));
        // Held as a fixed list because the OtherTexts cases add heads ending in " (2)". If figures
        // read the heads anew, it would ask for more of them the second time and the lines would
        // differ whatever the report did.
        m_heads =
            linesOf(query(QStringLiteral("SELECT DISTINCT a_head FROM action_head ORDER BY 1")));
    }

    // Start of the period that ends on m_today, used by the cash, head-wise, transaction-wise, fee
    // and user activity reports. It is valid once SetUp has read the day.
    QDate from() const { return m_today.addDays(-40); }

    // Gives a report's full content as lines. KeylessTables calls it before and after doubling a
    // table, so each branch builds its report anew from the database. A branch sorts lines where
    // row order is not to count; unsorted lines are compared in the order the gateway gave them.
    QStringList figures(Report report)
    {
        // The switch has no default, so a compiler that checks switches over enums can point out a
        // Report value without a branch.
        db::Connection &cnn = db::cnnMain();
        switch (report) {
        case Report::CashReport: {
            cash::CashReportGateway gateway(cnn, QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                                            QStringLiteral("pelorin"));
            // Fills tpx_daily_rep, which the query below reads for the same user and workstation.
            // The second call of a test prepares under that same pair, so the comparison relies on
            // a preparation replacing the rows of the one before.
            gateway.prepare(from(), m_today);
            // Sums per sec and deal_cd rather than listing the prepared rows: the money of each
            // group is compared, not the number of rows that carry it.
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
        // Walks two cashiers and every class in m_classes, and puts behind each summary the
        // details of its transactions. A summary line that splits in two therefore shows both in
        // the summary and in the details that follow it.
        case Report::TransWise: {
            cash::CashTransWiseGateway gateway(cnn);
            QStringList lines;
            for (const QString &user : {QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")}) {
                for (const QString &vehicleClass : m_classes) {
                    const cash::CashTransWiseGateway::Criteria criteria{user, from(), m_today,
                                                                        vehicleClass};
                    const db::Recordset summary = gateway.summary(criteria);
                    lines << linesOf(summary);
                    // The first column of the summary is the transaction's text, which details
                    // takes as its key. The keys come from the summary just read, so a changed
                    // purpose text would carry through to the details as well.
                    for (const QString &transaction : linesOf(summary, 1))
                        lines << linesOf(gateway.details(criteria, transaction));
                }
            }
            return lines;
        }
        case Report::MviFees:
            return linesOf(cash::CashMviFeeGateway(cnn).lines(from(), m_today));
        // The run fills daily_rep, and the query then reads that table whole, with no filter on
        // user or workstation. Its rows are listed singly, so a payment counted twice shows as an
        // extra line, and ordering by all selected columns makes the listing repeatable.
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
            // The order of calls matters: setAcctStmt builds the statement for P20CASH, and only
            // then do getAcctStmt and getHeadTotalAmt have it to read. The same day is passed as
            // both ends of the period.
            vehiclerecord::RecordCheckAccountStatementGateway gateway(cnn, QStringLiteral("WS1"));
            const QString day = QStringLiteral("02/02/1998");
            const vehiclerecord::Outcome built = gateway.setAcctStmt(
                QStringLiteral("P20CASH"), day, day, true, true, true, true, false);
            // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value
            // and cannot stand in a function that returns a list. A failed build is reported with
            // its detail and the lines are still collected.
            EXPECT_TRUE(built.done()) << built.detail.toStdString();
            QStringList lines = linesOf(gateway.getAcctStmt(QStringLiteral("P20CASH")));
            // Asks for the heads read in SetUp and for three fine heads added by name. Each gives
            // a line such as "R_FINE=150", so a total that changes is named in the failure.
            for (const QString &head : m_heads + QStringList{QStringLiteral("R_FINE"),
                                                             QStringLiteral("T_FINE"),
                                                             QStringLiteral("L_FINE")}) {
                lines << head + QLatin1Char('=')
                             + app::plainNumber(gateway.getHeadTotalAmt(
                                 QStringLiteral("P20CASH"), QStringLiteral("P20CASH"), head));
            }
            return lines;
        }
        // Joins the two totals, asked for as "T" and as "CS", for one cashier on one day. The "T"
        // lines come first, so a change in either shows in its own place.
        case Report::TaxTotals: {
            vehiclerecord::RegistrationTotalsGateway gateway(cnn);
            const QString day = QStringLiteral("02/02/1998");
            return linesOf(gateway.getTotalComp(QStringLiteral("T"), 0, QStringLiteral("P20CASH"),
                                                day))
                   + linesOf(gateway.getTotalComp(QStringLiteral("CS"), 0,
                                                  QStringLiteral("P20CASH"), day));
        }
        // The day and the user are repeated in money and in the SQL of
        // TempTaxCollectionDealerTaxes. All three must name the same receipts, or the expected sum
        // no longer fits the report.
        case Report::TempTaxCollection:
            return linesOf(vehicle::VehicleTempRegistrationGateway::taxReceipts(
                cnn, QDate(1994, 5, 10), QStringLiteral("DVQ1")));
        case Report::UserActivity: {
            using Search = access::AccessUserActivityGateway::Search;
            access::AccessUserActivityGateway gateway(cnn);
            return sorted(
                linesOf(gateway.search(Search::Approval, QStringLiteral("CLERK1"), from(), m_today))
                + linesOf(gateway.search(Search::Fee, QStringLiteral("CASHIER1"), from(), m_today)));
        }
        // Covers the days from 20 to 8 before today. Each kind is sorted by itself and then
        // appended, which keeps the three listings apart in the result.
        case Report::DayWiseApprovals: {
            vehicle::VehicleStatisticsGateway gateway(cnn);
            QStringList lines;
            for (const vehicle::DayWiseKind kind : {vehicle::DayWiseKind::Class,
                                                   vehicle::DayWiseKind::Detail,
                                                   vehicle::DayWiseKind::Service}) {
                lines << sorted(linesOf(gateway.dayWiseApprovals(kind, m_today.addDays(-20),
                                                                 m_today.addDays(-8))));
            }
            return lines;
        }
        case Report::BotCounts:
            return linesOf(vehicle::VehicleStatisticsGateway(cnn).userCounts(
                m_today.addDays(-3), m_today, QStringLiteral("pelorin")));
        case Report::PendingApplications: {
            vehicle::VehicleStatisticsGateway gateway(cnn);
            return linesOf(gateway.pendingLicences(false, QStringLiteral("pelorin")))
                   + linesOf(gateway.pendingLicences(true, QStringLiteral("pelorin")))
                   + linesOf(gateway.pendingReceipts(false));
        }
        case Report::RegistrationStatus: {
            using Approvals = counter::CounterRegistrationStatusGateway::Approvals;
            counter::CounterRegistrationStatusGateway gateway(cnn);
            QStringList lines;
            // The counts arrive as structures rather than as a recordset, so the seven values are
            // written out by hand. The first arg call fills %1 and %2 together and each later one
            // fills the lowest marker left, so the order of the calls is the order of the columns.
            for (const auto &row : gateway.count(m_today)) {
                lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                             .arg(row.classCode, row.description)
                             .arg(row.applied)
                             .arg(row.mviDataEntry)
                             .arg(row.mviApproval)
                             .arg(row.personalDataEntry)
                             .arg(row.approval);
            }
            // The approvals are read for the day 40 days back, while the counts above are those of
            // today. Both kinds of approvals are asked for that one day and sorted separately.
            const QDate day = m_today.addDays(-40);
            return lines + sorted(linesOf(gateway.approvals(Approvals::NewVehicles, day)))
                   + sorted(linesOf(gateway.approvals(Approvals::All, day)));
        }
        case Report::ReceiptStatus: {
            counter::CounterReceiptStatusGateway gateway(cnn);
            const QString receipt = QStringLiteral("DR000001");
            const auto found = gateway.lookUp(receipt);
            QStringList lines;
            // A fee without an amount is written as -1, which keeps it apart from a fee of zero
            // cents. The fees stay in the gateway's order, and the total follows them on a line of
            // its own.
            for (const auto &fee : found.fees)
                lines << fee.purpose + QLatin1Char('|') + QString::number(fee.cents.value_or(-1));
            lines << QString::number(found.totalCents);
            QStringList approvals;
            for (const auto &approval : gateway.approvals(receipt)) {
                approvals << QStringList{approval.service, approval.flag, approval.by,
                                         app::storedText(approval.on)}
                                 .join(QLatin1Char('|'));
            }
            return lines + sorted(approvals);
        }
        // The range from 1900 to 2100 spans the demo's dates, so the result does not shift with
        // the day the test runs on. Other branches use the same bounds.
        case Report::TaxPendingByClass:
            return linesOf(taxreports::RoadTaxGateway(cnn).pendingCounts(QDate(1900, 1, 1),
                                                                         QDate(2100, 1, 1)));
        case Report::VehicleCounts: {
            vehicle::VehicleCountGateway gateway(cnn);
            QStringList lines;
            using vehicle::Grouping;
            // Each grouping joins a code table of its own, and kCases doubles those tables one at
            // a time. Reading all nine groupings every time also shows a doubled table that
            // disturbs a grouping other than its own.
            for (const Grouping grouping :
                 {Grouping::Manufacturer, Grouping::VehicleClass, Grouping::Fuel,
                  Grouping::Ownership, Grouping::Insurance, Grouping::BodyType, Grouping::RegnType,
                  Grouping::Dealer, Grouping::Norms}) {
                vehicle::VehicleCriteria criteria;
                criteria.grouping = grouping;
                const db::Recordset counts = gateway.counts(criteria);
                lines << sorted(linesOf(counts));
                // Each row's detail lists as many vehicles as the row counts.
                for (const db::Recordset::Row &row : counts.rows()) {
                    // Among the manufacturer counts, a row with a blank first cell is taken as the
                    // total. It stands for no single maker, so no detail is asked for it; in the
                    // other groupings a blank name is an ordinary row.
                    const bool total = grouping == Grouping::Manufacturer
                                       && row.value(0).toString().trimmed().isEmpty();
                    if (!total) {
                        // The third column of a count row is the key that detail takes. Only the
                        // number of vehicles found is noted, as "key=number": a key with 5
                        // vehicles gives "key=5", and a detail join that doubled them would give
                        // "key=10".
                        const db::Recordset detail = gateway.detail(criteria, row.value(2));
                        lines << app::storedText(row.value(2)) + QLatin1Char('=')
                                     + QString::number(detail.recordCount());
                    }
                }
            }
            const QDate first(1900, 1, 1);
            const QDate last(2100, 1, 1);
            // The gateway hands back the statement and its parameters instead of rows, so the
            // fixture runs it here. The count that follows is a separate call with the same
            // bounds, which holds the listing and the counting to their earlier results
            // independently.
            const auto exported = gateway.approvedExport(first, last, 0, 1e12);
            lines << sorted(linesOf(query(exported.sql, exported.params)));
            lines << QString::number(gateway.approvedExportCount(first, last, 0, 1e12));
            return lines;
        }
        case Report::VehicleQuery: {
            // Criteria left at their defaults. The same object and day go into both statements, so
            // detail and class-wise counts describe one selection; the detail is sorted, while the
            // class-wise rows are compared in their own order.
            const vehicle::VehicleQueryCriteria criteria;
            const vehicle::VehicleQueryStatement detail =
                vehicle::composeDetailQuery(criteria, m_today);
            const vehicle::VehicleQueryStatement classWise =
                vehicle::composeClassWiseQuery(criteria, m_today);
            return sorted(linesOf(query(detail.sql, detail.params)))
                   + linesOf(query(classWise.sql, classWise.params));
        }
        case Report::CancelRegister: {
            using Gateway = vehicle::VehicleCancelRegisterGateway;
            QStringList lines;
            // Two registers times two class choices give four passes, each adding its summary and
            // then its detail. Asking for one class by name as well as for all of them runs the
            // query once with a class text as its criterion.
            for (const bool registrations : {true, false}) {
                for (const QString &vehicleClass :
                     {QStringLiteral("ALL CLASS"), QStringLiteral("MOTOR CAR")}) {
                    Gateway::Criteria criteria;
                    criteria.registrations = registrations;
                    criteria.from = QDate(1900, 1, 1);
                    criteria.to = QDate(2100, 1, 1);
                    criteria.typeText = QStringLiteral("ALL TYPE");
                    criteria.classText = vehicleClass;
                    lines << linesOf(Gateway::summary(cnn, criteria))
                          << sorted(linesOf(Gateway::detail(cnn, criteria)));
                }
            }
            return lines;
        }
        case Report::SeriesWise: {
            using Gateway = vehicle::VehicleSeriesWiseGateway;
            const QDate first(1994, 8, 1);
            const QDate last(1994, 8, 31);
            QStringList lines;
            // Goes through the fields by their position in fieldTexts, so a field added there is
            // covered without a change here. The position itself is what perSeries and vehicles
            // take as their argument.
            for (qsizetype field = 0; field < Gateway::fieldTexts().size(); ++field) {
                const db::Recordset series = Gateway::perSeries(cnn, int(field), first, last);
                lines << linesOf(series);
                // The first column of each series row is the series, which is handed back to list
                // the vehicles behind it for the same field and dates.
                for (const QString &one : linesOf(series, 1))
                    lines << sorted(linesOf(Gateway::vehicles(cnn, int(field), first, last, one)));
            }
            return lines;
        }
        // Reads five listings over the same days, from 208 to 201 before today. Four are sorted
        // one by one before they are joined; the steps of PLOFF1 per transaction keep the
        // gateway's order, so that order is compared too.
        case Report::LicenceApprovals: {
            licence::LicApprovalGateway gateway(cnn, QStringLiteral("pelorin"));
            const QString action = QStringLiteral("APPROVAL OF DL");
            const QDate first = m_today.addDays(-208);
            const QDate last = m_today.addDays(-201);
            return sorted(linesOf(gateway.stepsPerUser(action, first, last)))
                   + sorted(linesOf(gateway.printedStepsPerUser(action, first, last)))
                   + linesOf(gateway.userStepsPerTransaction(action, QStringLiteral("PLOFF1"),
                                                             first, last))
                   + sorted(linesOf(gateway.approvalsPerUser(11, first, last)))
                   + sorted(linesOf(gateway.approvalsPerUser(14, first, last)));
        }
        case Report::ServiceEnquiries: {
            QStringList lines = linesOf(enquiry::EnquiryPendingAppGateway(cnn).pending(
                m_today.addDays(-1000), m_today.addDays(-999)));
            lines << linesOf(enquiry::EnquiryActivationGateway(cnn).cardActivations(
                enquiry::EnquiryActivationGateway::Cards::Registration, QDate(1900, 1, 1),
                QDate(2100, 1, 1), QString()));
            enquiry::EnquiryServiceStatusGateway status(cnn);
            // The spaces inside the number are part of the text the gateways are asked for;
            // SmartCardStatus passes the same text.
            const QString vehicle = QStringLiteral("DS    0001");
            lines << linesOf(status.received(vehicle)) << linesOf(status.approved(vehicle))
                  << linesOf(status.pending(vehicle));
            const auto trace =
                enquiry::EnquiryDorumServiceGateway(cnn).trace(QStringLiteral("DS000051"));
            // The pending, activation, status and trace lines are sorted as one list. The
            // registrations are appended after the sort, so they keep the order their gateway
            // gives.
            return sorted(lines + linesOf(trace.fees) + linesOf(trace.approvals))
                   + linesOf(enquiry::EnquiryRegnStatusGateway(cnn).registrations(m_today));
        }
        case Report::SmartCardStatus: {
            const auto status =
                enquiry::EnquirySmartCardStatusGateway(cnn).status(QStringLiteral("DS    0001"));
            return sorted(linesOf(status.fees)) + sorted(linesOf(status.approvals));
        }
        case Report::TempCertificates:
            return sorted(linesOf(vehicle::VehicleStatisticsGateway(cnn).tempCertificates(
                m_today.addDays(-3))));
        // One registration's certificate is compared by the dealer tax that money reads from it,
        // and the list is empty when there is no certificate.
        case Report::TempCertificate:
            return money(report);
        case Report::HsrpStatus: {
            QStringList lines;
            for (const auto &line : counter::CounterHsrpStatusGateway(cnn).all())
                lines << line.cells().join(QLatin1Char('|'));
            return lines;
        }
        case Report::ReceiptLines: {
            vehiclerecord::RegistrationRecordGateway gateway(cnn);
            return sorted(linesOf(gateway.getReceiptDetail(QStringLiteral("RG180001"))))
                   + sorted(linesOf(gateway.getPendingReceipts()));
        }
        }
        // Reached for a value without a branch. The empty list then fails the ASSERT_FALSE in the
        // test, so such a case cannot pass by comparing nothing with nothing.
        return {};
    }

    /// The money a report holds: its grand totals, and for the transaction-wise collection
    /// every line's amount beside the receipts its detail lists.
    QStringList money(Report report)
    {
        db::Connection &cnn = db::cnnMain();
        switch (report) {
        case Report::CashReport:
            cash::CashReportGateway(cnn, QStringLiteral("CASHIER1"), QStringLiteral("WS1"),
                                    QStringLiteral("pelorin"))
                .prepare(from(), m_today);
            // Without a GROUP BY the query gives one line of six sums. Leaving out sec and deal_cd
            // lets money move between groups unnoticed here, which fits a test about the total;
            // figures compares the groups.
            return linesOf(query(QStringLiteral(
                "SELECT sum(fee_tax), sum(fine), sum(service_fee), sum(transaction_fee), sum(cess),"
                " sum(postal_fee) FROM tpx_daily_rep WHERE prep_usr = 'CASHIER1'"
                " AND prep_ws = 'WS1'")));
        case Report::HeadWisePelorin: {
            const cash::HeadWiseStatements statements(cash::HeadWiseStatements::Source::Pelorin,
                                                      from(), m_today, QStringLiteral("pelorin"));
            // Takes the totals alone. The heads would carry names, and a head may be listed
            // differently once its transaction is gone from the table of names.
            return linesOf(cash::CashHeadWiseGateway(db::cnnMain()).totals(statements));
        }
        case Report::CashSummary:
            enforcementreports::EnfReportCashSummaryGateway(cnn).run(from(), m_today,
                                                                     QStringLiteral("pelorin"));
            return linesOf(query(QStringLiteral(
                "SELECT sum(fee_tax), sum(fine), sum(service_fee) FROM daily_rep")));
        case Report::LicenceFees:
            // Runs the whole report and keeps the lines that contain "GRAND TOTAL". If there were
            // none, the list would be empty and the test would stop at its check of the first
            // reading.
            return linesOf(licence::LicFeesGateway(cnn, QStringLiteral("pelorin"))
                               .consolidated(from(), m_today))
                .filter(QStringLiteral("GRAND TOTAL"));
        case Report::TempCertificates: {
            // The amounts realised the day's certificates print.
            double total = 0;
            const db::Recordset certificates =
                vehicle::VehicleStatisticsGateway(cnn).tempCertificates(m_today.addDays(-3));
            // The amount is found by its column name, so the order of the columns does not matter.
            // The name does: a missing d1 gives index -1, for which value() returns an empty
            // value, and the total would be 0.00.
            for (const db::Recordset::Row &row : certificates.rows())
                total += row.value(certificates.fieldNames().indexOf(QStringLiteral("d1"))).toDouble();
            // Written with two decimals because JoinedCollections formats its expected sum the
            // same way and compares the two as text.
            return {QString::number(total, 'f', 2)};
        }
        case Report::TempCertificate: {
            // The dealer tax one registration's certificate prints as realised.
            const auto certificate = vehicle::VehicleTempRegistrationGateway::certificate(
                cnn, QStringLiteral("DV15T1"));
            // An empty list stands for "no certificate" and is different from a certificate with
            // 0.00. JoinedCollections then stops at its check that one figure came back.
            if (!certificate)
                return {};
            return {QString::number(certificate->dealerTax, 'f', 2)};
        }
        case Report::TempTaxCollection: {
            // What the report prints as its total: the sum of its receipts' amounts.
            double total = 0;
            // The amount is taken from the last column of each receipt, so a column added behind
            // it in the gateway would change what is summed.
            for (const db::Recordset::Row &row : vehicle::VehicleTempRegistrationGateway::taxReceipts(
                     cnn, QDate(1994, 5, 10), QStringLiteral("DVQ1"))
                     .rows())
                total += row.last().toDouble();
            return {QString::number(total, 'f', 2)};
        }
        case Report::TransWise: {
            cash::CashTransWiseGateway gateway(cnn);
            // Two separate sums: the second column of the summary lines and the fifth column of
            // their receipts. Both are returned, so money lost from the details shows even while
            // the summary still adds up.
            double lines = 0;
            double receipts = 0;
            for (const QString &user : {QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")}) {
                for (const QString &vehicleClass : m_classes) {
                    const cash::CashTransWiseGateway::Criteria criteria{user, from(), m_today,
                                                                        vehicleClass};
                    const db::Recordset summary = gateway.summary(criteria);
                    for (const db::Recordset::Row &row : summary.rows()) {
                        lines += row.value(1).toDouble();
                        const db::Recordset detail =
                            gateway.details(criteria, row.value(0).toString());
                        for (const db::Recordset::Row &line : detail.rows())
                            receipts += line.value(4).toDouble();
                    }
                }
            }
            return {QString::number(lines, 'f', 2), QString::number(receipts, 'f', 2)};
        }
        default:
            break;
        }
        // Marks the test as failed without leaving the function; the empty list returned next then
        // stops the test at its first check. A report used with CodesLacking or JoinedCollections
        // therefore needs a branch above.
        ADD_FAILURE() << "no money figure for this report";
        return {};
    }

    // Shared by the four head-wise branches, which differ in their source. One statements object
    // serves both queries, so heads and totals cover the same source and period.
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
        // Copies the rows first so that their texts can be changed without touching the originals.
        // SELECT * keeps the column order, which the INSERT below relies on because it matches by
        // position; a table of 3 rows ends with 6.
        exec(QStringLiteral("CREATE TEMPORARY TABLE again AS SELECT * FROM %1")
                 .arg(QLatin1String(c.table)));
        if (c.twice == Twice::OtherTexts) {
            // Builds one assignment per listed column: "usname,usaname" gives "usname = usname ||
            // ' (2)'" and the same for usaname. One arg call replaces both %1 markers.
            QStringList sets;
            for (const QString &text : QString::fromLatin1(c.texts).split(QLatin1Char(',')))
                sets << QStringLiteral("%1 = %1 || ' (2)'").arg(text);
            // Changes the whole copy and leaves the codes alone, unless a code column is itself
            // listed. Joins on the code thus find the second row as well. The column must have
            // room for four more characters, or the statement fails.
            exec(QStringLiteral("UPDATE again SET ") + sets.join(QStringLiteral(", ")));
        }
        exec(QStringLiteral("INSERT INTO %1 SELECT * FROM again").arg(QLatin1String(c.table)));
        // Frees the name, so that a later call on the same connection can create the table again.
        exec(QStringLiteral("DROP TABLE again"));
    }

    QDate m_today;
    // The class texts of vhclass_cd as they stood before a test changed that table. TransWise asks
    // for them one by one, in figures as in money.
    QStringList m_classes;
    QStringList m_heads;
};

// WithParamInterface adds the parameter alone, because MoneyReports already brings the test base
// class through WindowFixture.
class KeylessTables : public MoneyReports, public ::testing::WithParamInterface<Case>
{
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
    // Two empty readings would be equal and prove nothing, so the report must show at least one
    // line before its table is doubled.
    ASSERT_FALSE(before.isEmpty());
    holdTwice(c);
    EXPECT_EQ(oneUnderTheOther(figures(c.report)), oneUnderTheOther(before));
}

// Each row pairs a report with one table it reads. Names are tried with SameRows, OtherTexts or
// both, since a report may withstand one and not the other. For pelorin.paymast the changed text
// can be pauserid, which makes the second row of a payment belong to another user.
const Case kCases[] = {
    {"CashReportLicenceUsers", Report::CashReport, "pelorin.usr", "usname,usaname", Twice::SameRows},
    {"CashReportLicenceUserNames", Report::CashReport, "pelorin.usr", "usname,usaname",
     Twice::OtherTexts},
    {"CashReportLicenceTransactions", Report::CashReport, "pelorin.trans", nullptr,
     Twice::SameRows},
    {"CashReportChallans", Report::CashReport, "pelorin.paych", nullptr, Twice::SameRows},
    {"CashReportPayments", Report::CashReport, "pelorin.paymast", nullptr, Twice::SameRows},
    {"CashReportPaymentCashiers", Report::CashReport, "pelorin.paymast", "pauserid",
     Twice::OtherTexts},
    {"HeadWiseDorumHeads", Report::HeadWiseDorum, "action_head", "a_head", Twice::SameRows},
    {"HeadWiseDorumHeadTexts", Report::HeadWiseDorum, "action_head", "a_head", Twice::OtherTexts},
    {"HeadWisePelorinHeads", Report::HeadWisePelorin, "action_head", "a_head", Twice::SameRows},
    {"HeadWisePelorinTransactions", Report::HeadWisePelorin, "pelorin.trans", nullptr,
     Twice::SameRows},
    {"HeadWisePelorinChallans", Report::HeadWisePelorin, "pelorin.paych", nullptr,
     Twice::SameRows},
    {"HeadWisePelorinPayments", Report::HeadWisePelorin, "pelorin.paymast", nullptr,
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
    {"CashSummaryPayments", Report::CashSummary, "pelorin.paymast", nullptr, Twice::SameRows},
    {"CashSummaryPaymentCashiers", Report::CashSummary, "pelorin.paymast", "pauserid",
     Twice::OtherTexts},
    {"LicenceFeesTransactions", Report::LicenceFees, "pelorin.trans", "trabbrv,trname",
     Twice::SameRows},
    {"LicenceFeesTransactionTexts", Report::LicenceFees, "pelorin.trans", "trabbrv,trname",
     Twice::OtherTexts},
    {"LicenceFeesChallans", Report::LicenceFees, "pelorin.paych", nullptr, Twice::SameRows},
    {"LicenceFeesPayments", Report::LicenceFees, "pelorin.paymast", nullptr, Twice::SameRows},
    {"LicenceFeesPaymentModes", Report::LicenceFees, "pelorin.paymast", "pamode",
     Twice::OtherTexts},
    {"AccountStatementHeads", Report::AccountStatement, "action_head", "a_head", Twice::SameRows},
    {"AccountStatementHeadTexts", Report::AccountStatement, "action_head", "a_head",
     Twice::OtherTexts},
    {"AccountStatementPurposeTexts", Report::AccountStatement, "action", "a_desc",
     Twice::OtherTexts},
    {"AccountStatementPermitPurposeTexts", Report::AccountStatement, "paction", "pdesc",
     Twice::OtherTexts},
    {"AccountStatementClassTexts", Report::AccountStatement, "vhclass_cd", "cl_desc",
     Twice::OtherTexts},
    {"AccountStatementPermitApplicants", Report::AccountStatement, "pmtfee_adv", nullptr,
     Twice::SameRows},
    {"AccountStatementTaxPayments", Report::AccountStatement, "rd_taxpaid", nullptr,
     Twice::SameRows},
    {"TaxTotalsTaxLines", Report::TaxTotals, "rd_tax", nullptr, Twice::SameRows},
    {"UserActivityPurposes", Report::UserActivity, "transaction_mast", "a_desc", Twice::SameRows},
    {"UserActivityPurposeTexts", Report::UserActivity, "transaction_mast", "a_desc",
     Twice::OtherTexts},
    {"DayWiseClasses", Report::DayWiseApprovals, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"DayWiseClassTexts", Report::DayWiseApprovals, "vhclass_cd", "cl_desc", Twice::OtherTexts},
    {"DayWisePurposes", Report::DayWiseApprovals, "transaction_mast", "a_desc", Twice::SameRows},
    {"DayWisePurposeTexts", Report::DayWiseApprovals, "transaction_mast", "a_desc",
     Twice::OtherTexts},
    {"BotLicenceUsers", Report::BotCounts, "pelorin.usr", "usname,usaname", Twice::SameRows},
    {"BotLicenceUserNames", Report::BotCounts, "pelorin.usr", "usname,usaname", Twice::OtherTexts},
    {"BotLicenceApplications", Report::BotCounts, "pelorin.inward", nullptr, Twice::SameRows},
    {"PendingReceiptPurposes", Report::PendingApplications, "transaction_mast", "a_desc",
     Twice::SameRows},
    {"PendingLicenceTransactionNames", Report::PendingApplications, "pelorin.trans",
     "trname,trabbrv", Twice::OtherTexts},
    {"PendingLicenceActionNames", Report::PendingApplications, "pelorin.action", "acname",
     Twice::OtherTexts},
    {"RegistrationStatusClasses", Report::RegistrationStatus, "vhclass_cd", "cl_desc",
     Twice::SameRows},
    {"RegistrationStatusClassTexts", Report::RegistrationStatus, "vhclass_cd", "cl_desc",
     Twice::OtherTexts},
    {"RegistrationStatusDealers", Report::RegistrationStatus, "dealer", "dealer", Twice::SameRows},
    {"RegistrationStatusPurposeTexts", Report::RegistrationStatus, "action", "a_desc",
     Twice::OtherTexts},
    {"ReceiptStatusPurposeTexts", Report::ReceiptStatus, "action", "a_desc", Twice::OtherTexts},
    {"TaxPendingClasses", Report::TaxPendingByClass, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"VehicleCountClasses", Report::VehicleCounts, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"VehicleCountMakers", Report::VehicleCounts, "maker", "m_name", Twice::OtherTexts},
    {"VehicleCountFuels", Report::VehicleCounts, "fuel", "descp", Twice::SameRows},
    {"VehicleCountOwnerships", Report::VehicleCounts, "owcode", "odesc", Twice::SameRows},
    {"VehicleCountInsurers", Report::VehicleCounts, "iccode", "cname", Twice::SameRows},
    {"VehicleCountBodies", Report::VehicleCounts, "bd_type", "bdesc", Twice::SameRows},
    {"VehicleCountRegnTypes", Report::VehicleCounts, "regn_type", "regdesc", Twice::SameRows},
    {"VehicleCountDealers", Report::VehicleCounts, "dealer", "dealer", Twice::SameRows},
    {"VehicleCountNorms", Report::VehicleCounts, "veh_norms", "description", Twice::SameRows},
    {"VehicleQueryClasses", Report::VehicleQuery, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"VehicleQueryMakers", Report::VehicleQuery, "maker", "m_name", Twice::SameRows},
    {"VehicleQueryBodies", Report::VehicleQuery, "bd_type", "bdesc", Twice::SameRows},
    {"CancelRegisterClasses", Report::CancelRegister, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"CancelRegisterRegnTypes", Report::CancelRegister, "regn_type", "regdesc", Twice::SameRows},
    {"SeriesWiseClasses", Report::SeriesWise, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"LicenceApprovalUsers", Report::LicenceApprovals, "pelorin.usr", "usname,usaname",
     Twice::SameRows},
    {"LicenceApprovalActions", Report::LicenceApprovals, "pelorin.action", "acname",
     Twice::SameRows},
    {"LicenceApprovalApplications", Report::LicenceApprovals, "pelorin.inward", nullptr,
     Twice::SameRows},
    {"LicenceApprovalTransactionNames", Report::LicenceApprovals, "pelorin.trans",
     "trname,trabbrv", Twice::OtherTexts},
    {"ServiceEnquiryPurposeTexts", Report::ServiceEnquiries, "action", "a_desc",
     Twice::OtherTexts},
    {"ServiceEnquiryClasses", Report::ServiceEnquiries, "vhclass_cd", "cl_desc", Twice::SameRows},
    {"SmartCardStatusPurposes", Report::SmartCardStatus, "transaction_mast", "a_desc",
     Twice::SameRows},
    {"SmartCardStatusPurposeTexts", Report::SmartCardStatus, "transaction_mast", "a_desc",
     Twice::OtherTexts},
    // One certificate per registration and fee receipt, whatever a code table holds twice.
    {"TempCertificateClasses", Report::TempCertificates, "rto.v_class_cd", "descr",
     Twice::SameRows},
    {"TempCertificateClassTexts", Report::TempCertificates, "rto.v_class_cd", "descr",
     Twice::OtherTexts},
    {"TempCertificateColours", Report::TempCertificates, "rto.color_cd", "color",
     Twice::SameRows},
    {"TempCertificateMakerNames", Report::TempCertificates, "rto.maker_cd", "descr",
     Twice::OtherTexts},
    {"TempCertificateBodies", Report::TempCertificates, "rto.body_cd", "descr", Twice::SameRows},
    {"HsrpStatusPurposes", Report::HsrpStatus, "transaction_mast", "a_desc", Twice::SameRows},
    {"HsrpStatusPurposeTexts", Report::HsrpStatus, "transaction_mast", "a_desc",
     Twice::OtherTexts},
    {"ReceiptLinePurposes", Report::ReceiptLines, "transaction_mast", "a_desc", Twice::SameRows},
    {"ReceiptLinePurposeTexts", Report::ReceiptLines, "transaction_mast", "a_desc",
     Twice::OtherTexts},
};

// The lambda replaces GoogleTest's running numbers with the name of the case, so a failure reads
// as ".../CashReportChallans" and can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(EveryMoneyReport, KeylessTables, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

/// A table of names that lacks a code the collections of a money report use.
struct Lacking
{
    friend void PrintTo(const Lacking &c, std::ostream *out) { *out << c.name; }

    const char *name;
    Report report;
    // Must be a single DELETE or UPDATE without a closing semicolon, because the test adds
    // RETURNING 1 and wraps the statement in a WITH clause.
    const char *deletion; ///< deletes the code's rows of its table, or empties their code
};

class CodesLacking : public MoneyReports, public ::testing::WithParamInterface<Lacking>
{
};

// The line of a code the names lack stays, under the code, and the report's money stays what
// the collections hold.
TEST_P(CodesLacking, TheReportKeepsEveryRupee)
{
    const Lacking &c = GetParam();
    // Reads sums through money and not lines through figures, since the line of a missing code may
    // change its text while its amount has to stay.
    const QStringList before = money(c.report);
    ASSERT_FALSE(before.isEmpty());
    // This check also carries out the deletion: the statement runs inside the WITH clause and the
    // outer query counts the rows it touched. The count must be above 0, or the table would be
    // unchanged and the comparison below would hold by itself.
    ASSERT_GT(scalar(QStringLiteral("WITH gone AS (%1 RETURNING 1) SELECT count(*) FROM gone")
                         .arg(QLatin1String(c.deletion)))
                  .toInt(),
              0);
    EXPECT_EQ(oneUnderTheOther(money(c.report)), oneUnderTheOther(before));
}

// The deletions take codes that the demo's collections use, so that the report has to find a line
// without a name. For TransWisePurposes the codes are looked up in account from what CASHIER1
// took, leaving out three of them. The last row empties a number instead, and payments that share
// a null must not be merged into one.
const Lacking kLacking[] = {
    {"CashReportLicenceTransaction", Report::CashReport,
     "DELETE FROM pelorin.trans WHERE trcd = 20"},
    {"HeadWiseLicenceTransaction", Report::HeadWisePelorin,
     "DELETE FROM pelorin.trans WHERE trcd = 21"},
    {"LicenceFeesTransactions", Report::LicenceFees,
     "DELETE FROM pelorin.trans WHERE trcd IN (20, 99)"},
    {"TransWisePurposes", Report::TransWise,
     "DELETE FROM action WHERE a_code IN (SELECT pur_cd FROM account"
     " WHERE deal_cd = 'CASHIER1' AND pur_cd NOT IN (99, 100, 200))"},
    {"TransWisePermitPurpose", Report::TransWise, "DELETE FROM paction WHERE pur_cd = 70"},
    // Payments without a scrutiny number are each a payment of their own.
    {"CashSummaryUnnumberedPayments", Report::CashSummary,
     "UPDATE pelorin.paymast SET scrutinyno = NULL"},
};

INSTANTIATE_TEST_SUITE_P(EveryMoneyReport, CodesLacking, ::testing::ValuesIn(kLacking),
                         [](const ::testing::TestParamInfo<Lacking> &info) {
                             return std::string(info.param.name);
                         });

/// A table of collections that a money report joins to another's rows on their receipt.
struct Collection
{
    friend void PrintTo(const Collection &c, std::ostream *out) { *out << c.name; }

    const char *name;
    Report report;
    // The table whose rows are doubled as they are. Unlike a table of names its rows hold money,
    // so the report is expected to grow by exactly what adds gives.
    const char *table;
    /// What the table's rows add to the report's money: once more when they are held twice.
    const char *adds;
};

class JoinedCollections : public MoneyReports, public ::testing::WithParamInterface<Collection>
{
};

// Each row of the joined collections counts its own money once, and the rows it is joined to
// count theirs once, whatever the joined table holds for one receipt.
TEST_P(JoinedCollections, EachRowAddsItsOwnMoneyOnly)
{
    const Collection &c = GetParam();
    const QStringList before = money(c.report);
    // The figure is read as a number below, so the report must return exactly one. TransWise with
    // its two sums, or a line of several sums, would not fit this test.
    ASSERT_EQ(before.size(), 1);
    // Has to be read before the rows are doubled: run afterwards, the same query would count the
    // second rows too and give twice the amount.
    const double adds = scalar(QLatin1String(c.adds)).toDouble();
    ASSERT_GT(adds, 0);
    // Builds a Case for the shared helper. The texts may be null because SameRows does not read
    // them.
    holdTwice({c.name, c.report, c.table, nullptr, Twice::SameRows});
    // With 300.00 before and 300 in adds, the report must show 600.00. Less would mean the second
    // rows were dropped; more would mean that they repeated the money of the rows they are joined
    // to.
    EXPECT_EQ(oneUnderTheOther(money(c.report)),
              QString::number(before.first().toDouble() + adds, 'f', 2).toStdString());
}

// Each adds query selects the same rows as its branch in money, so the two change together.
// TempTaxCollection has the user DVQ1 and 10 May 1994 in both places. For TempCertificates the
// range from current_date - 3 up to current_date - 2 is the one day that money asks for as three
// days before today.
const Collection kCollections[] = {
    {"TempTaxCollectionDealerTaxes", Report::TempTaxCollection, "rto.dealer_tax",
     "SELECT sum(d.dealer_tax) FROM rto.dealer_tax d JOIN rto.temp_registration a"
     " ON a.receipt_no = d.receipt_no WHERE a.usr_cd = 'DVQ1'"
     " AND a.receipt_dt >= '1994-05-10' AND a.receipt_dt < '1994-05-11'"},
    // A certificate's amount realised counts every dealer-tax row of its registration: one
    // certificate for each of the registration's fee receipts.
    {"TempCertificateDealerTaxes", Report::TempCertificates, "rto.dealer_tax",
     "SELECT sum(d.dealer_tax) FROM rto.dealer_tax d"
     " JOIN rto.temp_registration a ON a.reg_no = d.reg_no"
     " JOIN rto.reg_account e ON e.reg_no = d.reg_no"
     " WHERE a.reg_dt >= current_date - 3 AND a.reg_dt < current_date - 2"},
    // One registration's certificate realises every dealer-tax row of it, as the bulk ones do.
    {"TempCertificateOneDealerTaxes", Report::TempCertificate, "rto.dealer_tax",
     "SELECT sum(dealer_tax) FROM rto.dealer_tax WHERE reg_no = 'DV15T1'"},
};

// Uses the collection's name for the test, as the other two suites do, so the names need to be
// unique within kCollections alone.
INSTANTIATE_TEST_SUITE_P(EveryMoneyReport, JoinedCollections, ::testing::ValuesIn(kCollections),
                         [](const ::testing::TestParamInfo<Collection> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace qeb::test
