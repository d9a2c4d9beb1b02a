// SPDX-License-Identifier: LicenseRef-QEB
// What the statement, the details enquiry, the owner pop-up, the inspector
// master and the action entry read and write.
#include "tests/desks/enforcement/EnfFixture.h"

#include "desks/enforcement/EnfActionGateway.h"
#include "desks/enforcement/EnfCashierDayGateway.h"
#include "desks/enforcement/EnfDetailsGateway.h"
#include "desks/enforcement/EnfMviGateway.h"
#include "desks/enforcement/EnfOwnerGateway.h"
#include "desks/enforcement/EnfStatementReport.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/report/Report.h"
#include "tests/support/HeldLock.h"
#include "tests/support/HeldTable.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>
#include <QMutex>

#include <atomic>
#include <vector>

namespace qeb::enforcement::test {
namespace {

// Checks the enforcement gateways and the statement report directly against the database, without
// windows. A test builds a gateway on the fixture's connection, calls it and compares the result
// with known rows, or writes through it and reads the table back with plain SQL. Some tests change
// rows or tables first to reach a case the standing data lacks. Two groups bring in further
// connections that wait on a held table, to show that a statement is one consistent view of the
// day and that a code entered at several desks is saved once.
class Readers : public EnfFixture
{
};

// Reads the same day as the window test, 790 + 190 = 980 over two receipts. The cancelled CB0235
// is named in its own line but is neither counted nor listed.
TEST_F(Readers, StatementOfACashiersDay)
{
    EnfCashierDayGateway receipts(cnn());
    const QDate today = cnn().serverToday();
    ASSERT_TRUE(receipts.hasReceipts(QStringLiteral("CASHIER1"), today));
    const EnfStatementReport::Statement s =
        EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today);
    EXPECT_EQ(s.receiptCount, 2);
    EXPECT_EQ(s.cashText(), QStringLiteral("980"));
    EXPECT_EQ(s.cancelledLine(), QStringLiteral("CANCELLED :    CB0235,"));
    ASSERT_EQ(s.rows.rowCount(), 2);
    // A row holds the running number, receipt, registration, seizure list, head and amount. A
    // missing head is a null string here; the blank seen on screen is not part of this data. The
    // amount is already text.
    EXPECT_EQ(s.rows.rows().at(0), (report::ReportData::Row{
                                       qint64(1), QStringLiteral("CB0236"),
                                       QStringLiteral("DK000 0035"), QStringLiteral("SL104"),
                                       QVariant(QMetaType(QMetaType::QString)),
                                       QStringLiteral("790")}));
    EXPECT_EQ(s.rows.rows().at(1).at(5).toString(), QStringLiteral("190"));
    EXPECT_EQ(s.rows.rows().at(1).at(4).toString(), QStringLiteral("Audio Fees"));

    const EnfStatementReport::Statement yesterday =
        EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today.addDays(-1));
    // Without a cancelled receipt the heading stays, ending in three blanks and without a comma.
    EXPECT_EQ(yesterday.cancelledLine(), QStringLiteral("CANCELLED :   "));
    EXPECT_EQ(yesterday.receiptCount, 1);
    // Receipts count per cashier and per day: another cashier today and the same cashier two days
    // ago both have none.
    EXPECT_FALSE(receipts.hasReceipts(QStringLiteral("CASHIER2"), today));
    EXPECT_FALSE(receipts.hasReceipts(QStringLiteral("CASHIER1"), today.addDays(-2)));
}

TEST_F(Readers, PrintedStatementCarriesTheScreensFigures)
{
    // Brings a fraction into the day: the line of SL104 goes from 790 to 790.5 and the total from
    // 980 to 980.5. Both the figures and the amount in words have to carry it.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET fine = 250.5 WHERE enf_no = 'SL104'"));
    EnfCashierDayGateway receipts(cnn());
    const QDate today = cnn().serverToday();
    const auto s = EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today);
    const report::RenderedDocument doc =
        EnfStatementReport::fill(s, QStringLiteral("CASHIER1"), today,
                                 QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"))
            .render();
    EXPECT_EQ(doc.find(QStringLiteral("lblCashCollection"))->text, QStringLiteral("980.5"));
    EXPECT_EQ(doc.find(QStringLiteral("lblreceiptCount"))->text, QStringLiteral("2"));
    // The half rupee is spoken as fifty paisa; a whole amount such as 980 leaves the paisa part
    // out.
    EXPECT_EQ(doc.find(QStringLiteral("lblInWords"))->text,
              QStringLiteral("( Rs. Nine Hundred Eighty And Paisa Fifty Only)"));
    EXPECT_EQ(doc.find(QStringLiteral("lblCLIST"))->text, QStringLiteral("CANCELLED :    CB0235,"));
    EXPECT_EQ(doc.find(QStringLiteral("lbluser"))->text, QStringLiteral("CASHIER1"));
    EXPECT_EQ(doc.find(QStringLiteral("lblDatedon"))->text,
              QLocale::c().toString(today, QStringLiteral("dd.MM.yyyy")));
    // The lines come in no order the statement sets.
    QStringList totals;
    // Each receipt line places one Text5 item, so two are found.
    for (const report::PlacedItem &item : doc.findAll(QStringLiteral("Text5")))
        totals << item.text;
    // Sorted as text, which puts 190 before 790.5 and makes the comparison independent of the
    // order of the lines.
    totals.sort();
    EXPECT_EQ(totals, QStringList({"190", "790.5"}));
}

/// What another desk does while the statement reads, in the transaction it commits then.
struct MeanwhileAtAnotherDesk
{
    // Becomes the end of the generated test name, so only letters, digits and underscores fit.
    const char *name;
    // Run in this order on the connection that holds the table.
    std::vector<const char *> statements;
    qint64 countAfter;          ///< the day's receipts once it committed
    const char *cancelledAfter; ///< the day's cancelled numbers once it committed, sorted
};

// GoogleTest finds this by argument type and prints the case by its name instead of as raw bytes.
void PrintTo(const MeanwhileAtAnotherDesk &c, std::ostream *os)
{
    *os << c.name;
}

// One run per kind of work at the other desk, on the same data as the plain reader tests.
class StatementWhileAnotherDeskWrites : public Readers,
                                        public ::testing::WithParamInterface<MeanwhileAtAnotherDesk>
{
};

// The statement reads its count and cash, its cancelled numbers and its lines one after the
// other. A receipt taken or cancelled at another desk while it reads (here, while the
// cancelled numbers wait for a held table) shows in all of them or in none: the statement is
// the day as it stood when it began, and the total is the sum of the lines.
TEST_P(StatementWhileAnotherDeskWrites, ReadsTheDayAsItStoodWhenItBegan)
{
    const MeanwhileAtAnotherDesk &c = GetParam();
    // Read before the table is held and used for both statements, so they ask for the same day.
    const QDate today = cnn().serverToday();
    // The first function takes the lock, the second writes on the holding connection while the
    // statement waits, and the third is the statement itself, whose result is returned. The change
    // is thus committed after the statement has begun but before it has read its cancelled numbers
    // and lines.
    const EnfStatementReport::Statement s = qeb::test::whileHeld<EnfStatementReport::Statement>(
        m_db, cnn(),
        [](db::Connection &holder) {
            // In PostgreSQL this mode blocks even a plain SELECT, so the statement has to stop at
            // its cancelled numbers. A weaker lock would let it read on, and nothing would happen
            // in between.
            holder.exec(QStringLiteral(
                "LOCK TABLE tpx_enforcement_receipt_cancel IN ACCESS EXCLUSIVE MODE"));
        },
        [&](db::Connection &holder) {
            // One case inserts into the locked table itself. Only the connection that holds the
            // lock can do that without waiting.
            for (const char *statement : c.statements)
                holder.exec(QString::fromLatin1(statement));
        },
        [&](db::Connection &statementDesk) {
            // The gateway is built on the connection handed in, because that is the one arranged
            // to wait for the holder.
            EnfCashierDayGateway receipts(statementDesk);
            return EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today);
        });
    // Adds up the lines on their own, to compare with the cash that was read before the wait. If
    // each read saw the newest data, a receipt taken meanwhile would give three lines against a
    // count of 2.
    double lines = 0;
    for (const report::ReportData::Row &row : s.rows.rows())
        lines += row.at(5).toDouble();
    EXPECT_EQ(s.rows.rowCount(), s.receiptCount);
    EXPECT_EQ(lines, s.cash);
    EXPECT_EQ(s.receiptCount, 2);
    EXPECT_EQ(s.cashText(), QStringLiteral("980"));
    // In the second case CB0236 is cancelled during the wait. It must not appear here, since the
    // count and the cash still include it.
    EXPECT_EQ(s.cancelledLine(), QStringLiteral("CANCELLED :    CB0235,"));

    // Once it committed, the other desk's work is in the next statement.
    EnfCashierDayGateway receipts(cnn());
    const EnfStatementReport::Statement next =
        EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today);
    EXPECT_EQ(next.receiptCount, c.countAfter);
    // Sorted on a copy, as the expected text lists the numbers in sorted order.
    QStringList cancelled = next.cancelled;
    cancelled.sort();
    EXPECT_EQ(cancelled.join(QLatin1Char(' ')), QString::fromLatin1(c.cancelledAfter));
}

// Taking a receipt raises the day from 2 to 3 and leaves the cancelled numbers alone. Cancelling
// CB0236 lowers it to 1 and adds that number. The cancelling case copies the row before it updates
// it, because the update clears the receipt number by which the copy finds it.
INSTANTIATE_TEST_SUITE_P(
    Receipts, StatementWhileAnotherDeskWrites,
    ::testing::Values(
        MeanwhileAtAnotherDesk{
            "taken",
            {"INSERT INTO tpx_enforcement_trans (enf_no, regn_no, penalty, service_fee,"
             " payment_stat, approved, receipt_no, receipt_dt, cashier_cd)"
             " VALUES ('SL990', 'DK000 0090', 500, 40, 'Y', 'Y', 'CB020099',"
             " date_trunc('day', localtimestamp), 'CASHIER1')"},
            3,
            "CB0235"},
        MeanwhileAtAnotherDesk{
            "cancelled",
            {"INSERT INTO tpx_enforcement_receipt_cancel (enf_no, regn_no, fee_amnt, fine,"
             " payment_stat, receipt_no, receipt_dt, cashier_cd, cancel_dt, cancel_by, reason)"
             " SELECT enf_no, regn_no, fee_amnt, fine, payment_stat, receipt_no, receipt_dt,"
             " cashier_cd, date_trunc('day', localtimestamp), 'CASHIER1', 'WRONG CASE'"
             " FROM tpx_enforcement_trans WHERE receipt_no = 'CB0236'",
             "UPDATE tpx_enforcement_trans SET receipt_no = NULL, receipt_dt = NULL,"
             " cashier_cd = NULL, payment_stat = 'N' WHERE receipt_no = 'CB0236'"},
            1,
            "CB0235 CB0236"}),
    [](const auto &info) { return std::string(info.param.name); });

// The statement ends the transaction it reads in, also when a read fails, so the window's
// next Show or Print does not meet it open or aborted. Inside a transaction its caller opened,
// it reads in that one (its rows written so far included) and leaves it open.
TEST_F(Readers, TheStatementEndsOnlyTheTransactionItOpens)
{
    const QDate today = cnn().serverToday();
    // The same gateway serves all three statements, so the last one also shows that it can be used
    // again after a failure.
    EnfCashierDayGateway receipts(cnn());
    {
        // Stands for a caller that already has work open on this connection when it asks for the
        // statement.
        db::Transaction callers(cnn());
        exec(QStringLiteral(
            "INSERT INTO tpx_enforcement_trans (enf_no, regn_no, penalty, payment_stat, approved,"
            " receipt_no, receipt_dt, cashier_cd) VALUES ('SL990', 'DK000 0090', 500, 'Y', 'Y',"
            " 'CB020099', date_trunc('day', localtimestamp), 'CASHIER1')"));
        const EnfStatementReport::Statement s =
            EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today);
        // The two standing receipts and the one just inserted, which is not committed yet.
        EXPECT_EQ(s.receiptCount, 3);
        EXPECT_EQ(s.rows.rowCount(), 3);
        EXPECT_TRUE(cnn().inTransaction());
        // Takes the inserted receipt out again; the last statement below counts on 2.
        callers.rollback();
    }

    // With the table renamed, the read of the cancelled numbers fails after the count and the cash
    // have been read, so the transaction is already open when the error comes.
    exec(QStringLiteral("ALTER TABLE tpx_enforcement_receipt_cancel RENAME TO tpx_cancel_away"));
    EXPECT_THROW(EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today),
                 db::DbError);
    // PostgreSQL refuses further commands in a failed transaction until it is ended. If it were
    // left open, the rename on the next line would fail as well.
    EXPECT_FALSE(cnn().inTransaction());
    exec(QStringLiteral("ALTER TABLE tpx_cancel_away RENAME TO tpx_enforcement_receipt_cancel"));
    const EnfStatementReport::Statement s =
        EnfStatementReport::statement(receipts, QStringLiteral("CASHIER1"), today);
    EXPECT_EQ(s.receiptCount, 2);
    EXPECT_EQ(s.cancelledLine(), QStringLiteral("CANCELLED :    CB0235,"));
    EXPECT_FALSE(cnn().inTransaction());
}

// Works through the search keys one after another. A case gives one line per payment at another
// office, or a single line with empty office columns when there is none.
TEST_F(Readers, DetailsGiveOneLinePerCaseAndOtherOfficePayment)
{
    EnfDetailsGateway details(cnn());
    // The gateway itself strips the blanks around the number; it does not leave that to the
    // window.
    db::Recordset rs = details.search(EnfDetailsGateway::Key::SeizureListNo, QStringLiteral(" SL103 "));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(QStringLiteral("rtoname")), QStringLiteral("ARTO BELTOLA"));
    EXPECT_EQ(rs.number(QStringLiteral("rdt")), 1700);
    EXPECT_EQ(rs.number(QStringLiteral("adt")), 600);
    // Tax kinds without a payment are NULL, which is different from a payment of 0.
    for (const char *empty : {"spt", "dlt", "spf", "srf"})
        EXPECT_TRUE(rs.isNull(QLatin1String(empty))) << empty;
    // The first row is read directly after the search; this goes on to the second office.
    rs.moveNext();
    EXPECT_EQ(rs.text(QStringLiteral("rtoname")), QStringLiteral("DTO NORTH GATE"));
    EXPECT_EQ(rs.number(QStringLiteral("srf")), 40);
    EXPECT_EQ(rs.number(QStringLiteral("tax_amnt")), 1200) << "the case repeated";

    // Two rows of one type under one token add up.
    exec(QStringLiteral("INSERT INTO tpx_enf_oth_rto_tax (rtoname, token_no, token_dt, tax_fr,"
                        " tax_to, amnt, taxpen, taxtype, sizr_lst_no, op_date)"
                        " SELECT rtoname, token_no, token_dt, tax_fr, tax_to, 100, 5, 'RDT',"
                        " sizr_lst_no, op_date FROM tpx_enf_oth_rto_tax"
                        " WHERE sizr_lst_no = 'SL103' AND taxtype = 'RDT'"));
    rs = details.search(EnfDetailsGateway::Key::SeizureListNo, QStringLiteral("SL103"));
    // Both the tax and the penalty of the added row count: 1700 + 100 + 5 = 1805. They join the
    // existing line because office and token are the same.
    EXPECT_EQ(rs.number(QStringLiteral("rdt")), 1805);

    rs = details.search(EnfDetailsGateway::Key::RegnNo, QStringLiteral("DK000 0031"));
    // A case without payments elsewhere must not drop out of the result; only its office, tax and
    // receipt columns are NULL.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_TRUE(rs.isNull(QStringLiteral("rtoname")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("rdt")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("receipt_no")));

    EXPECT_EQ(details.search(EnfDetailsGateway::Key::ReceiptNo, QStringLiteral("CB0236"))
                  .text(QStringLiteral("enf_no")),
              QStringLiteral("SL104"));
    EXPECT_TRUE(details.search(EnfDetailsGateway::Key::ReceiptNo, QStringLiteral("CB0235"))
                    .isEmpty())
        << "a cancelled receipt";
    // The number has to match as it is stored: 31 is not filled up to 0031.
    EXPECT_TRUE(details.search(EnfDetailsGateway::Key::RegnNo, QStringLiteral("DK000 31"))
                    .isEmpty());

    // Both end days count; the lines come by seizure date.
    const QDate today = cnn().serverToday();
    // The text key is left empty because only the two days count. SL101 lies on the first day and
    // SL102 and SL103 on the last, so leaving out either end would lose lines.
    rs = details.search(EnfDetailsGateway::Key::SeizureDates, {}, today.addDays(-3),
                        today.addDays(-2));
    QStringList found;
    for (const auto &row : rs.rows())
        found << row.at(0).toString();
    EXPECT_EQ(found, (QStringList{QStringLiteral("SL101"), QStringLiteral("SL102"),
                                  QStringLiteral("SL103"), QStringLiteral("SL103")}));
}

TEST_F(Readers, OwnerDetailsOfAVehicle)
{
    // Sets known dates and a fraction, so that the exact text of the formatted fields can be
    // compared below.
    exec(QStringLiteral("UPDATE owner SET fit_dt = '2011-03-05', regn_dt = '2011-03-05 10:00',"
                        " hp = 8.5 WHERE regn_no = 'DK000 0041'"));
    EnfOwnerGateway owners(cnn());
    const auto listed = owners.details(QStringLiteral("DK000 0041"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->fields.value(QStringLiteral("lblRG")), QStringLiteral("DK000 0041"));
    EXPECT_FALSE(listed->fields.value(QStringLiteral("lblOName")).isEmpty());
    // The two dates are the same day but are written differently: the fitness date with slashes,
    // the registration date with dots and without its time.
    EXPECT_EQ(listed->fields.value(QStringLiteral("mskFitDt")), QStringLiteral("05/03/2011"));
    EXPECT_EQ(listed->fields.value(QStringLiteral("mskRegnDt")), QStringLiteral("05.03.2011"));
    EXPECT_EQ(listed->fields.value(QStringLiteral("lblHP")), QStringLiteral("8.5"));
    EXPECT_EQ(listed->fields.value(QStringLiteral("lblRcpt")), QStringLiteral("D00000041"));
    // Vehicle 41 has a complaint that was acted on. Vehicle 42 below has one without an action,
    // and a fixed sentence takes the place of the missing text.
    EXPECT_TRUE(listed->blackListed);
    EXPECT_EQ(listed->complaint, QStringLiteral("SEIZED FOR OVERLOADING"));
    EXPECT_EQ(listed->actionTaken, QStringLiteral("FINE PAID, RELEASED"));
    EXPECT_FALSE(listed->fields.value(QStringLiteral("lblVhClass")).isEmpty());

    const auto open = owners.details(QStringLiteral("DK000 0042"));
    EXPECT_EQ(open->actionTaken, QStringLiteral("NO ACTION TAKEN..YET."));

    // Vehicle 18 has no clearance: no class, no period; its owner fields are all there.
    const auto noClearance = owners.details(QStringLiteral("DK000 0018"));
    // A missing clearance leaves its fields empty but must not make the whole vehicle count as
    // unknown.
    ASSERT_TRUE(noClearance);
    EXPECT_FALSE(noClearance->blackListed);
    EXPECT_TRUE(noClearance->fields.value(QStringLiteral("lblVhClass")).isEmpty());
    EXPECT_TRUE(noClearance->fields.value(QStringLiteral("mskClrFr")).isEmpty());
    EXPECT_FALSE(noClearance->fields.value(QStringLiteral("lblChasi")).isEmpty());

    // The latest clearance counts, even when its end is open.
    exec(QStringLiteral("INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to)"
                        " VALUES ('DK000 0001', localtimestamp, '2031-01-01', NULL)"));
    const auto latest = owners.details(QStringLiteral("DK000 0001"));
    EXPECT_EQ(latest->fields.value(QStringLiteral("mskClrFr")), QStringLiteral("01/01/2031"));
    // The open end stays empty; it is not filled from an earlier clearance.
    EXPECT_TRUE(latest->fields.value(QStringLiteral("mskClrTo")).isEmpty());

    // An unknown vehicle gives no value at all, which is not the same as a value with empty
    // fields.
    EXPECT_FALSE(owners.details(QStringLiteral("AS01  4321")));
}

// Adds, changes and refuses by code, then counts the list. The calls that return false must leave
// no row behind.
TEST_F(Readers, InspectorsAreKeyedByTheirCode)
{
    EnfMviGateway mvi(cnn());
    EXPECT_FALSE(mvi.isEmpty());
    EXPECT_TRUE(mvi.exists(QStringLiteral(" 1 ")));
    EXPECT_FALSE(mvi.add({QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("Y"), {}},
                         QStringLiteral("ADMIN")));
    // Code and name are stored without their blanks, so the lookup by 4 finds the row. The empty
    // status is written as NULL.
    ASSERT_TRUE(mvi.add({QStringLiteral(" 4 "), QStringLiteral(" NEW ONE "),
                         QStringLiteral("AMVI"), {}},
                        QStringLiteral("ADMIN")));
    const auto added = mvi.byCode(QStringLiteral("4"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name, QStringLiteral("NEW ONE"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT status FROM tpx_mvimaster WHERE slno = '4'"))
                    .isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT op_dt FROM tpx_mvimaster WHERE slno = '4'")).toDate(),
              cnn().serverToday());

    ASSERT_TRUE(mvi.update({QStringLiteral("2"), QStringLiteral("P BORA"), QStringLiteral("MVI"),
                            QStringLiteral("PASSIVE")},
                           QStringLiteral("CASHIER1")));
    EXPECT_EQ(mvi.byCode(QStringLiteral("2"))->status, QStringLiteral("PASSIVE"));
    // A change to an unknown code is reported as false and does not create the inspector.
    EXPECT_FALSE(mvi.update({QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("Y"), {}},
                            QStringLiteral("ADMIN")));

    const db::Recordset list = mvi.list();
    // These names and their order are part of what the method promises to its callers.
    EXPECT_EQ(list.fieldNames(), (QStringList{QStringLiteral("CODE"), QStringLiteral("MVINAME"),
                                              QStringLiteral("DESIGNATION"),
                                              QStringLiteral("STATUS")}));
    // The three inspectors there before and code 4; neither the refused second 1 nor the unknown 9
    // was added.
    EXPECT_EQ(list.recordCount(), 4);
}

// The desks all reach their check before any of them inserts: one code is saved once,
// whether or not the office's table keeps the code unique.
TEST_F(Readers, SameInspectorCodeFromTwoDesksAtOnceIsSavedOnce)
{
    // The keyed round has to come first, because the other round removes the key it added. The
    // constraint name dropped there is the one PostgreSQL gives to an unnamed primary key.
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed ? "with the key" : "without the key");
        if (keyed)
            exec(QStringLiteral("ALTER TABLE tpx_mvimaster ADD PRIMARY KEY (slno)"));
        else
            exec(QStringLiteral("ALTER TABLE tpx_mvimaster DROP CONSTRAINT tpx_mvimaster_pkey"));
        // The row saved in the first round is still in the table, so the second round needs a code
        // of its own.
        const QString code = keyed ? QStringLiteral("77") : QStringLiteral("78");
        int saved = 0;
        QMutex mutex;
        // Four desks start while the table is held, so they queue up at it and then go on
        // together. Without the hold one desk might finish before the next begins, and the clash
        // would not be tested.
        qeb::test::whileTableHeld(m_db, QStringLiteral("tpx_mvimaster"), 4,
                                  [&](db::Connection &connection, int desk) {
            // Each desk works through a gateway on its own connection, as separate workstations
            // do.
            const bool ok = EnfMviGateway(connection)
                                .add({code, QStringLiteral("DESK %1").arg(desk),
                                      QStringLiteral("MVI"), QStringLiteral("ACTIVE")},
                                     QStringLiteral("ADMIN"));
            // Taken only after add() has returned: it guards the shared count, and held any
            // earlier it would make the desks take turns.
            QMutexLocker lock(&mutex);
            saved += ok;
        });
        // One desk is told that it saved and the other three that they did not. The row count that
        // follows checks that these answers match the table.
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_mvimaster WHERE slno = ?"),
                        {code}),
                  1);
    }
}

// Reads the three choice lists, then adds entries that differ in one respect at a time to show
// what makes a duplicate: the receipt number together with the vehicle.
TEST_F(Readers, ActionEntryListsAndItsDuplicates)
{
    exec(QStringLiteral("INSERT INTO action (a_code, a_desc) VALUES (998, 'CESS')"));
    EnfActionGateway actions(cnn());
    // Counts the occurrences, so a repeated entry fails just as a missing one does.
    EXPECT_EQ(actions.actionTypes().count(QStringLiteral("CESS")), 1);
    EXPECT_EQ(actions.jobTypes().first(), QStringLiteral("OVERLOADING"));
    EXPECT_EQ(actions.inspectorNames().size(), 3);

    // The values are receipt, vehicle, inspector, remark, actions and jobs. The blanks are there
    // on purpose: receipt and remark must be stored without them.
    EnfActionGateway::Action a{QStringLiteral("  R77 "), QStringLiteral("XY17"),
                               QStringLiteral("RANJIT DAS"), QStringLiteral(" NOTE "),
                               QStringLiteral("FITNESS,PERMIT"), QString()};
    ASSERT_TRUE(actions.add(a, QStringLiteral("ADMIN")));
    const db::Recordset row = query(QStringLiteral("SELECT * FROM tpx_enf_master"));
    EXPECT_EQ(row.text(QStringLiteral("enf_rcpt_no")), QStringLiteral("R77"));
    EXPECT_EQ(row.text(QStringLiteral("enf_regn_no")), QStringLiteral("XY17"));
    EXPECT_EQ(row.text(QStringLiteral("enf_remk")), QStringLiteral("NOTE"));
    EXPECT_EQ(row.text(QStringLiteral("enf_action_type")), QStringLiteral("FITNESS,PERMIT"));
    // No job chosen is stored as NULL, not as an empty text.
    EXPECT_TRUE(row.isNull(QStringLiteral("enf_job_type")));
    EXPECT_EQ(row.text(QStringLiteral("enf_uid")), QStringLiteral("ADMIN"));

    EXPECT_FALSE(actions.add(a, QStringLiteral("ADMIN"))) << "same receipt and vehicle";
    // First refused with the blanks still around R77, now without them: the check compares the
    // trimmed number.
    a.receiptNo = QStringLiteral("R77");
    EXPECT_FALSE(actions.add(a, QStringLiteral("ADMIN")));
    a.regnNo = QStringLiteral("XY18");
    EXPECT_TRUE(actions.add(a, QStringLiteral("ADMIN"))) << "another vehicle";
    // XY18 is already entered under R77, but an entry without a receipt is a different one and is
    // accepted.
    EXPECT_TRUE(actions.add({QString(), QStringLiteral("XY18"), QStringLiteral("RANJIT DAS"),
                             {}, {}, {}},
                            QStringLiteral("ADMIN")))
        << "no receipt";
    // Two entries without a receipt do count as equal for the same vehicle, whoever the inspector
    // is. A plain SQL comparison of NULL with NULL would not find this match.
    EXPECT_FALSE(actions.add({QString(), QStringLiteral("XY18"), QStringLiteral("HIREN GOGOI"),
                              {}, {}, {}},
                             QStringLiteral("ADMIN")));
}

} // namespace
} // namespace qeb::enforcement::test
