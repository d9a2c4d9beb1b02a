// SPDX-License-Identifier: LicenseRef-QEB
// Rows into values: what the database layer costs over a raw client library loop that reads
// the same result into the same value types (int, qint64, double, bool, QDate, QDateTime,
// QString, typed NULLs, rows of QVariant) as fast as a careful hand-written client would
// (rawRows below: a field equal to the one above shares its value). Three results:
//   - 100,000 rows x 10 columns of mixed types and NULLs from a table of its own;
//   - the enforcement details over a year of seizure dates (EnfDetailsGateway::search);
//   - the forms year (FormSalesReport::lines).
// The raw side sends the very statement with the very values the program sent (recorded from
// it), prepared once as the layer prepares it. Each iteration is one round of both sides, in
// turn first; the counters are the medians over the rounds: wall time ("layer_ms", "raw_ms",
// "ratio") and this process's CPU time ("layer_cpu_ms", "raw_cpu_ms", "cpu_ratio"). Before the
// rounds both sides' values are compared, so the two read alike. Starts its own server in a
// temporary folder with the scale data (QEB_BENCH_VEHICLES vehicles, one million unless set).
// Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_rowdecode
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "desks/enforcement/EnfDetailsGateway.h"
#include "desks/forms/FormSalesReport.h"
#include "platform/db/Connection.h"
#include "platform/db/PgValues.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

const QString kMixed = QStringLiteral(
    "SELECT id, big, amount, name, code, day, stamp, flag, note, paid FROM bench_decode"
    " WHERE id <= ? ORDER BY id");

/// The mixed table: every second note, every fourth amount paid and every fifth day NULL.
bool createMixedTable(bench::BenchServer &server)
{
    return server.admin(QStringLiteral(
        "CREATE TABLE public.bench_decode (id integer PRIMARY KEY, big bigint,"
        " amount numeric(14,2), name text, code varchar(20), day date, stamp timestamp(0),"
        " flag boolean, note text, paid numeric(12,2));"
        " INSERT INTO public.bench_decode SELECT i, i::bigint * 1000003,"
        " round((i * 37.31) % 100000, 2), 'OWNER NAME ' || i, 'KL' || (i % 97),"
        " CASE WHEN i % 5 = 0 THEN NULL"
        " ELSE date '2020-01-01' + (i * 7919) % 1500 END,"
        " timestamp '2020-01-01 08:00' + i * interval '7 minutes 3 seconds', i % 3 = 0,"
        " CASE WHEN i % 2 = 0 THEN NULL ELSE 'NOTE ' || i END,"
        " CASE WHEN i % 4 = 0 THEN NULL ELSE (i % 5000) + 0.5 END"
        " FROM generate_series(1, 100000) i;"
        " ANALYZE public.bench_decode; GRANT SELECT ON public.bench_decode TO qeb"));
}

// ---- the raw client: the client library's result read value by value ----

enum class Kind { Int, BigInt, Double, Bool, Date, DateTime, Text };

Kind kindOf(Oid type)
{
    switch (type) {
    case 21: // int2
    case 23: // int4
        return Kind::Int;
    case 20: // int8
        return Kind::BigInt;
    case 700: // float4
    case 701: // float8
    case 1700: // numeric
        return Kind::Double;
    case 16:
        return Kind::Bool;
    case 1082:
        return Kind::Date;
    case 1114:
        return Kind::DateTime;
    default:
        return Kind::Text;
    }
}

QMetaType metaTypeOf(Kind kind)
{
    switch (kind) {
    case Kind::Int: return QMetaType(QMetaType::Int);
    case Kind::BigInt: return QMetaType(QMetaType::LongLong);
    case Kind::Double: return QMetaType(QMetaType::Double);
    case Kind::Bool: return QMetaType(QMetaType::Bool);
    case Kind::Date: return QMetaType(QMetaType::QDate);
    case Kind::DateTime: return QMetaType(QMetaType::QDateTime);
    case Kind::Text: break;
    }
    return QMetaType(QMetaType::QString);
}

template <typename T>
T number(const char *text, int length)
{
    T value{};
    std::from_chars(text, text + length, value);
    return value;
}

QDate dateOf(const char *t)
{
    return QDate(number<int>(t, 4), number<int>(t + 5, 2), number<int>(t + 8, 2));
}

QDateTime dateTimeOf(const char *t, int length)
{
    int msec = 0;
    for (int i = 20, scale = 100; i < length && i < 23; ++i, scale /= 10)
        msec += (t[i] - '0') * scale;
    return QDateTime(dateOf(t), QTime(number<int>(t + 11, 2), number<int>(t + 14, 2),
                                      number<int>(t + 17, 2), msec));
}

using Rows = QVector<db::Recordset::Row>;

/// The fastest plain reading a careful hand-written client does: each column's type looked up
/// once, its NULL made once, a field's NULL asked only when it is empty, each value built in
/// its place in the row, and a field equal to the one above it (the same text) sharing that
/// value instead of making a new one.
Rows rawRows(const PGresult *r)
{
    const int columns = PQnfields(r);
    const int count = PQntuples(r);
    std::vector<Kind> kinds(static_cast<size_t>(columns));
    std::vector<QVariant> nulls(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        kinds[size_t(c)] = kindOf(PQftype(r, c));
        nulls[size_t(c)] = QVariant(metaTypeOf(kinds[size_t(c)]), nullptr);
    }
    // The field above in each column: its text, and its length (-1: NULL or no row above).
    std::vector<const char *> aboveText(static_cast<size_t>(columns));
    std::vector<int> aboveLength(static_cast<size_t>(columns), -1);
    Rows rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        db::Recordset::Row row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const int n = PQgetlength(r, i, c);
            if (n == 0 && PQgetisnull(r, i, c)) {
                row.append(nulls[size_t(c)]);
                aboveLength[size_t(c)] = -1;
                continue;
            }
            const char *v = PQgetvalue(r, i, c);
            const bool sameAsAbove = aboveLength[size_t(c)] == n
                                     && std::memcmp(aboveText[size_t(c)], v, size_t(n)) == 0;
            aboveText[size_t(c)] = v;
            aboveLength[size_t(c)] = n;
            if (sameAsAbove) {
                row.append(rows.constLast().at(c));
                continue;
            }
            switch (kinds[size_t(c)]) {
            case Kind::Int: row.append(QVariant(number<int>(v, n))); break;
            case Kind::BigInt: row.append(QVariant(number<qint64>(v, n))); break;
            case Kind::Double: row.append(QVariant(number<double>(v, n))); break;
            case Kind::Bool: row.append(QVariant(v[0] == 't')); break;
            case Kind::Date: row.append(QVariant(dateOf(v))); break;
            case Kind::DateTime: row.append(QVariant(dateTimeOf(v, n))); break;
            case Kind::Text: row.append(QVariant(QString::fromUtf8(v, n))); break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

/// A client library connection with the layer's session settings and one prepared statement.
class RawClient
{
public:
    RawClient(const QString &sql, const db::Params &params)
        : m_params(params)
    {
        const QByteArray conninfo = (g_server->connectionString()
                                     + QStringLiteral(" user=qeb password=qeb client_encoding=UTF8"
                                                      " options='-c DateStyle=ISO'"))
                                        .toUtf8();
        m_pg = PQconnectdb(conninfo.constData());
        if (PQstatus(m_pg) != CONNECTION_OK)
            return;
        PGresult *prepared =
            PQprepare(m_pg, "raw", db::pg::numberedPlaceholders(sql).constData(), 0, nullptr);
        m_ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
        PQclear(prepared);
    }
    ~RawClient() { PQfinish(m_pg); }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    QString error() const { return QString::fromUtf8(PQerrorMessage(m_pg)); }

    /// The statement's rows, or false when it failed.
    bool fetch(Rows *rows) const
    {
        if (!m_ok)
            return false;
        const db::pg::BoundValues values(m_params);
        PGresult *r = PQexecPrepared(m_pg, "raw", values.count(), values.values(),
                                     values.lengths(), values.formats(), 0);
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        if (ok)
            *rows = rawRows(r);
        PQclear(r);
        return ok;
    }

private:
    db::Params m_params;
    PGconn *m_pg = nullptr;
    bool m_ok = false;
};

// ---- interleaved rounds ----

struct Sample
{
    double wallMs = 0;
    double cpuMs = 0;
};

/// Runs @p body and gives its wall and process CPU time.
template <typename Body>
Sample timed(Body &&body)
{
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    body();
    Sample s;
    s.cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
    s.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
                   .count();
    return s;
}

/// Where two readings of one result differ first, or an empty text when they agree.
QString firstDifference(const Rows &layer, const Rows &raw)
{
    if (layer.size() != raw.size())
        return QStringLiteral("%1 rows against %2").arg(layer.size()).arg(raw.size());
    for (qsizetype i = 0; i < layer.size(); ++i) {
        for (qsizetype c = 0; c < layer[i].size(); ++c) {
            const QVariant &a = layer[i][c];
            const QVariant &b = raw[i][c];
            if (a.typeId() != b.typeId() || a.isNull() != b.isNull() || a != b)
                return QStringLiteral("row %1 column %2: %3 (%4) against %5 (%6)")
                    .arg(i)
                    .arg(c)
                    .arg(a.toString(), QString::fromLatin1(a.typeName()), b.toString(),
                         QString::fromLatin1(b.typeName()));
        }
    }
    return {};
}

/// One program read against the raw client on the statement it sends, round by round.
/// @p read runs the program's path on @p cnn and gives its rows.
void compare(benchmark::State &state, db::Connection &cnn,
             const std::function<db::Recordset()> &read)
{
    // The statement and values the program sends, recorded from one read.
    QString sql;
    db::Params params;
    cnn.setTracer([&](const QString &text, const db::Params &values) {
        sql = text;
        params = values;
    });
    const db::Recordset first = read();
    cnn.setTracer({});
    RawClient raw(sql, params);
    Rows rawFirst;
    if (!raw.fetch(&rawFirst)) {
        state.SkipWithError(raw.error().toStdString().c_str());
        return;
    }
    const QString difference = firstDifference(first.rows(), rawFirst);
    if (!difference.isEmpty()) {
        state.SkipWithError(("the two sides read differently: " + difference).toStdString().c_str());
        return;
    }
    rawFirst.clear();

    std::vector<double> layerWall, rawWall, layerCpu, rawCpu;
    bool layerFirst = true;
    qsizetype rows = first.rows().size();
    for (auto _ : state) {
        const auto layerRound = [&] {
            const Sample s = timed([&] {
                const db::Recordset rs = read();
                rows = rs.rows().size();
                benchmark::DoNotOptimize(rs);
            });
            layerWall.push_back(s.wallMs);
            layerCpu.push_back(s.cpuMs);
        };
        const auto rawRound = [&] {
            const Sample s = timed([&] {
                Rows fetched;
                raw.fetch(&fetched);
                benchmark::DoNotOptimize(fetched);
            });
            rawWall.push_back(s.wallMs);
            rawCpu.push_back(s.cpuMs);
        };
        if (layerFirst) {
            layerRound();
            rawRound();
        } else {
            rawRound();
            layerRound();
        }
        layerFirst = !layerFirst;
    }
    const double lw = bench::median(layerWall), rw = bench::median(rawWall);
    const double lc = bench::median(layerCpu), rc = bench::median(rawCpu);
    state.counters["rows"] = double(rows);
    state.counters["values"] = double(rows) * double(first.fieldCount());
    state.counters["layer_ms"] = lw;
    state.counters["raw_ms"] = rw;
    state.counters["ratio"] = rw > 0 ? lw / rw : 0;
    state.counters["layer_cpu_ms"] = lc;
    state.counters["raw_cpu_ms"] = rc;
    state.counters["cpu_ratio"] = rc > 0 ? lc / rc : 0;
}

void BM_MixedHundredThousandRows(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_decode"));
    g_server->connect(cnn);
    compare(state, cnn, [&cnn] { return cnn.query(kMixed, {100000}); });
}

void BM_EnforcementDetailsYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_decode_enf"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-365);
    compare(state, cnn, [&] {
        return enforcement::EnfDetailsGateway(cnn).search(
            enforcement::EnfDetailsGateway::Key::SeizureDates, {}, from, to);
    });
}

void BM_FormsYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_decode_forms"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-364);
    compare(state, cnn, [&] { return forms::FormSalesReport::lines(cnn, from, to); });
}

BENCHMARK(BM_MixedHundredThousandRows)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_EnforcementDetailsYear)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_FormsYear)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_rowdecode"), g_server,
                             bench::App::Core, createMixedTable);
}
