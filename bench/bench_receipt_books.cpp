// SPDX-License-Identifier: LicenseRef-QEB
// The receipt-book masters at scale: a new book is weighed against every receipt the desks
// kept (fees, tax, cancels, skipped numbers) as well as against the book rows. On a database of
// QEB_BENCH_VEHICLES vehicles (one million unless set): a registration book issued under a
// prefix no receipt carries and under the data's own prefix (every kept receipt starts with
// it), the last number of a registration book raised (the book's row stays locked meanwhile,
// so a desk drawing from that book waits as long), and an RC card and a licence book allotted.
// A fee receipt drawn and posted shows what the receipts' indexes add to every posting.
// The registration and licence books are weighed again ("OnAnothersTables") where the vehicle
// and licence systems own the tables that keep those receipts, as in an office's database:
// the program makes no index there (it tells the owner, once, what to make), so each receipt
// there is read. Each round's statements are sent again by a raw client, so the program's cost
// reads as a ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_receipt_books
#include "app/KeptReceipts.h"
#include "app/OwnTablesUpkeep.h"
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "desks/dlcard/DlReceiptBookGateway.h"
#include "desks/rccard/RcReceiptBookGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaName.h"
#include "vehiclerecord/RegistrationBookGateway.h"
#include "vehiclerecord/RegistrationFeeGateway.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

const QString kUser = QStringLiteral("BENCHBOOKS");

/// Whose the tables are that keep the registration and licence books' receipts.
enum class Tables {
    Own,      ///< the program's role's, with the indexes its logon makes
    Anothers, ///< the central systems', without them
};

/// The role of the central systems that owns those tables where they are another's.
const QString kCentralOwner = QStringLiteral("bench_central_owner");

/// Those tables, named with their schema.
QStringList centralTables()
{
    QStringList tables;
    for (const app::KeptReceipts &k : app::registrationBookReceipts() + app::licenceBookReceipts(QStringLiteral("pelorin")))
        tables << db::qualifiedName(k.schema.isEmpty() ? QStringLiteral("public") : k.schema, k.table);
    return tables;
}

/// Gives the tables of centralTables() to @p owner, the program's role keeping what it reads and
/// writes there.
bool giveCentralTables(const QString &owner)
{
    QStringList statements;
    for (const QString &table : centralTables()) {
        statements << QStringLiteral("ALTER TABLE %1 OWNER TO %2").arg(table, owner)
                   << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO %2").arg(table, bench::BenchServer::user());
    }
    return g_server->admin(statements.join(QStringLiteral("; ")));
}

/// Puts the database in the shape of @p tables, as a logon leaves it: the program's logon on
/// @p cnn makes the indexes of its own tables, and none on another's. Sent after @p paired was
/// made, what the program sends reaches the raw client's twin before its first round, so the
/// twin takes the same shape. False, the benchmark skipped, when it could not.
bool shape(Tables tables, db::Connection &cnn, benchmark::State &state)
{
    const auto fail = [&](const char *why) {
        state.SkipWithError(why);
        return false;
    };
    if (tables == Tables::Own) {
        if (!giveCentralTables(bench::BenchServer::user()))
            return fail("the tables could not be given back to the program's role");
        if (!app::createKeptReceiptIndexes(cnn, QStringLiteral("pelorin")).isEmpty())
            return fail("the receipts' indexes could not be made");
        return true;
    }
    for (const QString &table : centralTables())
        cnn.exec(QStringLiteral("DROP INDEX IF EXISTS %1_kept_receipt_idx").arg(table));
    if (!g_server->admin(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = '%1')"
                                        " THEN CREATE ROLE %1 NOLOGIN; END IF; END $$")
                             .arg(kCentralOwner))
        || !giveCentralTables(kCentralOwner))
        return fail("the tables could not be given to another role");
    // What the program's logon makes of such a database: no index there.
    if (!app::createKeptReceiptIndexes(cnn, QStringLiteral("pelorin")).isEmpty())
        return fail("the logon failed to keep the receipts' indexes");
    for (const QString &table : centralTables()) {
        if (!cnn.scalar(QStringLiteral("SELECT pg_catalog.to_regclass(? || '_kept_receipt_idx')"), {table}).isNull())
            return fail("the program made an index on another role's table");
    }
    app::tellKeptIndexesToMake(cnn, QStringLiteral("pelorin"));
    return true;
}

void issueRegistrationBook(benchmark::State &state, Tables tables, const QString &prefix, double first)
{
    db::Connection cnn(QStringLiteral("bench_books_issue"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    if (!shape(tables, cnn, state))
        return;
    for (auto _ : state) {
        const bool ok = paired.round([&] {
            const vehiclerecord::Outcome issued = vehiclerecord::RegistrationBookGateway(cnn).updateReceiptMaster(
                {}, {}, prefix, first, kUser, first + 99, false, first);
            return issued.done() ? QString() : QStringLiteral("refused: ") + issued.detail;
        });
        if (!ok || !paired.untimed([&] {
                cnn.exec(QStringLiteral("DELETE FROM rcptno_mast WHERE user_id = ?"), {kUser});
            }))
            break;
    }
}

void BM_IssueRegistrationBookOfANewPrefix(benchmark::State &state)
{
    issueRegistrationBook(state, Tables::Own, QStringLiteral("ZQ"), 1);
}

void BM_IssueRegistrationBookOfTheReceiptsPrefix(benchmark::State &state)
{
    // Past every receipt of the data: each of them is read as a number of the prefix.
    issueRegistrationBook(state, Tables::Own, QStringLiteral("S"), 900000001);
}

void raiseRegistrationBookLast(benchmark::State &state, Tables tables)
{
    db::Connection cnn(QStringLiteral("bench_books_raise"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    if (!shape(tables, cnn, state))
        return;
    cnn.exec(QStringLiteral("DELETE FROM rcptno_mast WHERE user_id = ?"), {kUser});
    cnn.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                            " VALUES ('ZQ', 1, 1, 100, ?, current_date)"),
             {kUser});
    using vehiclerecord::BookAction;
    for (auto _ : state) {
        const bool ok = paired.round([&] {
            const vehiclerecord::Outcome raised = vehiclerecord::RegistrationBookGateway(cnn).updateBook(
                BookAction::Update, QStringLiteral("ZQ"), 1, 100, kUser, 200);
            return raised.done() ? QString() : QStringLiteral("refused: ") + raised.detail;
        });
        if (!ok || !paired.untimed([&] {
                cnn.exec(QStringLiteral("UPDATE rcptno_mast SET u_no = 100 WHERE user_id = ?"), {kUser});
            }))
            break;
    }
}

void BM_RaiseRegistrationBookLast(benchmark::State &state)
{
    raiseRegistrationBookLast(state, Tables::Own);
}

void BM_PostFeeReceipt(benchmark::State &state)
{
    // A number drawn from the cashier's book, the oldest open one, and its fee line written
    // into ACCOUNT with the index of its receipt texts.
    db::Connection cnn(QStringLiteral("bench_books_post"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    // Sent again by the raw client before its first round.
    cnn.exec(QStringLiteral("DELETE FROM rcptno_mast WHERE user_id = ?"), {kUser});
    cnn.exec(QStringLiteral("DELETE FROM account WHERE a_reg_no = 'ZP01  0001'"));
    cnn.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                            " VALUES ('ZP', 1, 1, 999999, ?, DATE '1990-01-01')"),
             {kUser});
    for (auto _ : state) {
        const bool ok = paired.round([&] {
            const vehiclerecord::Outcome posted = vehiclerecord::RegistrationFeeGateway(cnn).updateAccount(
                QStringLiteral("ZP01  0001"), QStringLiteral("31-Aug-2024"), {}, kUser, {100, 0, 0, 0, 0, 0},
                {99, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {QString()}, 0, {}, {}, {}, 0, {}, {}, {});
            return posted.done() && posted.value.startsWith(QLatin1String("ZP"))
                       ? QString()
                       : QStringLiteral("not posted: ") + posted.detail + posted.value;
        });
        if (!ok)
            break;
    }
}

void BM_AllotRcCardBook(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_books_rc"));
    g_server->connect(cnn);
    cnn.exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno) VALUES (?, 'RC', 1)"), {kUser});
    bench::Paired paired(state, *g_server);
    for (auto _ : state) {
        const bool ok = paired.round([&] {
            const auto result = rccard::RcReceiptBookGateway(cnn).allot({kUser, "ZQ", "1", "100", "1"},
                                                                        QStringLiteral("ADMIN"));
            return result == app::ReceiptBookAllotmentService::Result::Allotted
                       ? QString()
                       : QStringLiteral("refused: %1").arg(int(result));
        });
        if (!ok || !paired.untimed([&] {
                cnn.exec(QStringLiteral("DELETE FROM tpx_carduserreceipt WHERE usr = ?"), {kUser});
            }))
            break;
    }
}

void allotLicenceBook(benchmark::State &state, Tables tables)
{
    db::Connection cnn(QStringLiteral("bench_books_licence"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    if (!shape(tables, cnn, state))
        return;
    const QString schema = QStringLiteral("pelorin");
    for (auto _ : state) {
        const bool ok = paired.round([&] {
            const auto result =
                dlcard::DlReceiptBookGateway(cnn, schema, dlcard::DlReceiptBookGateway::Mode::Desk)
                    .allot({kUser, "ZQ", "1", "100", "1"}, QStringLiteral("ADMIN"));
            return result == app::ReceiptBookAllotmentService::Result::Allotted
                           || result == app::ReceiptBookAllotmentService::Result::AllottedFirst
                       ? QString()
                       : QStringLiteral("refused: %1").arg(int(result));
        });
        if (!ok || !paired.untimed([&] {
                cnn.exec(QStringLiteral("DELETE FROM pelorin.tpx_carduserreceipt_pelorin WHERE usr = ?"), {kUser});
            }))
            break;
    }
}

void BM_AllotLicenceBook(benchmark::State &state)
{
    allotLicenceBook(state, Tables::Own);
}

// The same where the central systems own the tables (the RC card books weigh only the
// program's own).
void BM_IssueRegistrationBookOfANewPrefixOnAnothersTables(benchmark::State &state)
{
    issueRegistrationBook(state, Tables::Anothers, QStringLiteral("ZQ"), 1);
}

void BM_IssueRegistrationBookOfTheReceiptsPrefixOnAnothersTables(benchmark::State &state)
{
    issueRegistrationBook(state, Tables::Anothers, QStringLiteral("S"), 900000001);
}

void BM_RaiseRegistrationBookLastOnAnothersTables(benchmark::State &state)
{
    raiseRegistrationBookLast(state, Tables::Anothers);
}

void BM_AllotLicenceBookOnAnothersTables(benchmark::State &state)
{
    allotLicenceBook(state, Tables::Anothers);
}

QEB_PAIRED_BENCHMARK(BM_IssueRegistrationBookOfANewPrefix, 5, 3);
QEB_PAIRED_BENCHMARK(BM_IssueRegistrationBookOfTheReceiptsPrefix, 5, 3);
QEB_PAIRED_BENCHMARK(BM_RaiseRegistrationBookLast, 5, 3);
QEB_PAIRED_BENCHMARK(BM_PostFeeReceipt, 20, 3);
QEB_PAIRED_BENCHMARK(BM_AllotRcCardBook, 5, 3);
QEB_PAIRED_BENCHMARK(BM_AllotLicenceBook, 5, 3);
QEB_PAIRED_BENCHMARK(BM_IssueRegistrationBookOfANewPrefixOnAnothersTables, 5, 3);
QEB_PAIRED_BENCHMARK(BM_IssueRegistrationBookOfTheReceiptsPrefixOnAnothersTables, 5, 3);
QEB_PAIRED_BENCHMARK(BM_RaiseRegistrationBookLastOnAnothersTables, 5, 3);
QEB_PAIRED_BENCHMARK(BM_AllotLicenceBookOnAnothersTables, 5, 3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_receipt_books"), g_server,
                             bench::App::Core, [](bench::BenchServer &) {
                                 // The program's tables and indexes as its first connect leaves them;
                                 // what making the indexes took is told, as a first logon takes it.
                                 db::Connection cnn(QStringLiteral("bench_upkeep"));
                                 g_server->connect(cnn);
                                 if (!app::checkDbObjects(cnn, QStringLiteral("pelorin")).ok)
                                     return false;
                                 QElapsedTimer made;
                                 made.start();
                                 const bool indexed =
                                     app::createKeptReceiptIndexes(cnn, QStringLiteral("pelorin")).isEmpty();
                                 std::fprintf(stderr, "the receipts' indexes made in %lld ms\n",
                                              qint64(made.elapsed()));
                                 return indexed;
                             });
}
