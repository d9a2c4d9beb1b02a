// SPDX-License-Identifier: LicenseRef-QEB
// The road-tax engine at scale: the tax of a vehicle over ten years of quarters (forty
// priced pieces with their penalties), one vehicle an iteration taken in turn from 1,000
// generated vehicles of every class; and one posting of two vehicles paid by a draft. On a
// database of QEB_BENCH_VEHICLES vehicles (one million unless set). Each round's statements
// are sent again by a raw client, so the engine's own cost reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_tax_engine
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();
constexpr int kSample = 1000;

QString familyOf(const QString &vhClass)
{
    const int c = vhClass.trimmed().toInt();
    switch (c) {
    case 3:
    case 4: return QStringLiteral("PVT");
    case 7: return QStringLiteral("GDS");
    case 8: return QStringLiteral("BUS");
    case 9: return QStringLiteral("CAB");
    default: return QStringLiteral("TWO");
    }
}

/// 1,000 generated vehicles spread over the whole register, with their particulars.
std::vector<TaxVehicle> sample(db::Connection &cnn)
{
    const int step = std::max(1, g_vehicles / kSample);
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT regn_no, regn_dt, vh_class, seat_cap, unld_wt, ld_wt, cubic_cap, sale_amt"
                       " FROM owner WHERE regn_no = ANY (SELECT rpad('SK' || lpad(((g - 1) / 9999)::text, 3, '0'), 6)"
                       " || lpad(((g - 1) % 9999 + 1)::text, 4, '0') FROM generate_series(1, ?, ?) AS g)"
                       " ORDER BY regn_no"),
        {g_vehicles, step});
    std::vector<TaxVehicle> vehicles;
    for (int i = 0; i < rs.recordCount(); ++i) {
        db::Recordset row = rs;
        row.move(i);
        TaxVehicle v;
        v.regNo = row.text(QStringLiteral("regn_no"));
        v.regDate = row.date(QStringLiteral("regn_dt")).toString(QStringLiteral("dd/MM/yyyy"));
        v.vchClass = row.text(QStringLiteral("vh_class")).trimmed().toInt();
        v.slabFamily = familyOf(row.text(QStringLiteral("vh_class")));
        v.seat = int(row.integer(QStringLiteral("seat_cap")));
        v.unladenWt = row.integer(QStringLiteral("unld_wt"));
        v.ladenWt = row.integer(QStringLiteral("ld_wt"));
        v.cc = row.number(QStringLiteral("cubic_cap"));
        v.saleAmt = row.integer(QStringLiteral("sale_amt"));
        vehicles.push_back(v);
    }
    return vehicles;
}

void BM_TaxForTenYearsOfQuarters(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_tax_amount"));
    g_server->connect(cnn);
    const std::vector<TaxVehicle> vehicles = sample(cnn);
    if (vehicles.empty()) {
        state.SkipWithError("no scale vehicles");
        return;
    }
    ClsTaxSlab engine(cnn);
    const QDate today = cnn.serverToday();
    const QString payment = today.toString(QStringLiteral("dd/MM/yyyy"));
    const QString from = QDate(today.year() - 10, 4, 1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString to = QDate(today.year(), 3, 31).toString(QStringLiteral("dd/MM/yyyy"));
    bench::Paired paired(state, *g_server);
    size_t i = 0;
    double owed = 0;
    paired.rounds([&] {
        const TaxVehicle &v = vehicles[i++ % vehicles.size()];
        const TaxAmountResult r = engine.GetTaxAmt(v, QStringLiteral("Q"), payment, from, to);
        owed += r.tax;
        benchmark::DoNotOptimize(r.text());
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["priced"] = owed > 0 ? 1 : 0;
}

void BM_PostTwoVehiclesWithADraft(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_tax_posting"));
    g_server->connect(cnn);
    // The cashier's book goes to the raw client's database as well.
    bench::Paired paired(state, *g_server);
    cnn.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                            " VALUES ('BT', 1, 1, 9999999, 'BENCHT', current_date - 1)"));
    ClsTaxSlab engine(cnn);
    int i = 0;
    for (auto _ : state) {
        QStringList lines;
        for (int v = 0; v < 2; ++v)
            // A quarter is paid once: a vehicle comes back a year later.
            lines << QStringLiteral("SB%1").arg(i % 1000, 3, 10, QLatin1Char('0')).leftJustified(6)
                         + QStringLiteral("%1=>58=>Q=>01-Apr-%2=>30-Jun-%2=>0=>300=>0=>0=>0=>0"
                                          "=>False=>0=>0=>0")
                               .arg(v, 4, 10, QLatin1Char('0'))
                               .arg(2024 + i / 1000);
        ++i;
        const bool done = paired.round([&] {
            QString date = QStringLiteral("10-Jun-2024");
            const TaxPosting posted = engine.UpdateRoadTax(
                lines, date, QStringLiteral("BENCHT"), QStringLiteral("D"),
                {QStringLiteral("D>?<DD%1>?<05/06/2024>?<600>?<SB01>?<MAIN").arg(i)}, QString());
            return posted.done() ? QString() : posted.text();
        });
        if (!done)
            break;
    }
    state.counters["statements"] = double(paired.statements());
}

QEB_PAIRED_BENCHMARK(BM_TaxForTenYearsOfQuarters, kSample, 5);
QEB_PAIRED_BENCHMARK(BM_PostTwoVehiclesWithADraft, 200, 5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_tax_engine"), g_server);
}
