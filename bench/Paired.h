// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "bench/RawClient.h"
#include "platform/db/StatementLog.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

/// Registers a paired benchmark the one way they are read: milliseconds, @p iterations rounds a
/// run, @p repetitions runs, only their aggregates reported.
#define QEB_PAIRED_BENCHMARK(fn, iterations, repetitions)                                          \
    BENCHMARK(fn)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(iterations)                                                                   \
        ->Repetitions(repetitions)                                                                 \
        ->ReportAggregatesOnly(true)

namespace qeb::bench {

class BenchServer;

/// The middle of @p values (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

/// A benchmark whose every iteration is a round of two halves: the program's path, recorded
/// as it runs (its time is the iteration's), and the very statements a path sent, with the
/// same values, sent again by a RawClient (timed apart). The halves take turns at going first,
/// so that neither gains from what the other just warmed: the raw client sends each round's
/// path in the next round (the first round's at once), after the program's path in one round
/// and before it in the next. It sends every path once, in the order the program ran them,
/// and what the thread sent between rounds (set-up, clean-up) in its place among them,
/// untimed, so its database keeps step with the program's. A path still waiting when the
/// object goes is sent then.
/// When the object goes it sets the counters program_ms, raw_ms (medians of the rounds),
/// vs_raw (their ratio), which the RatioReporter lists at the end, and program_cpu_ms and
/// raw_cpu_ms, the processor time each client itself spent in a round (median).
///
///   bench::Paired paired(state, *g_server);
///   paired.rounds([&] { return takeReceipt(cnn); });
class Paired
{
public:
    /// Where the raw client works: on the twin database, which starts as the program's did
    /// and sees the same writes (the default: neither half reads pages the other just
    /// read), or on the program's own database (a path that writes nothing).
    enum class Target { Twin, Same };
    /// Kept: one session for the whole benchmark, opened before the first round. Fresh: a new
    /// session every round, opened inside its time (a logon).
    enum class Session { Kept, Fresh };

    explicit Paired(benchmark::State &state, const BenchServer &server,
                    Target target = Target::Twin, Session session = Session::Kept);
    ~Paired();
    Paired(const Paired &) = delete;
    Paired &operator=(const Paired &) = delete;

    /// One round: @p path and a path's statements by the raw client, in turn first. The path
    /// may return an error text (empty when it went well) or nothing; an exception is an error
    /// as well. False when either half failed: the benchmark is skipped with the reason, and
    /// the caller leaves its loop.
    template <typename Path>
    bool round(Path &&path)
    {
        return roundOf([&path]() -> QString {
            if constexpr (std::is_void_v<decltype(path())>) {
                path();
                return {};
            } else {
                return path();
            }
        });
    }
    /// Rounds of @p path for as long as the benchmark runs, or until one fails (the
    /// benchmark is then skipped with its reason). A loop that does more than one round per
    /// iteration writes its own loop over round().
    template <typename Path>
    void rounds(Path &&path)
    {
        for (auto _ : m_state) {
            if (!round(path))
                break;
        }
    }
    /// @p action outside both halves' time; the raw client sends it as well, in its place among
    /// the paths (a clean-up after a round). False as round().
    bool untimed(const std::function<void()> &action);
    /// Has the raw client send now what waits for it and, untimed, what this thread sent since
    /// the last round: set-up that other raw clients need before this one's first round. False
    /// as round().
    bool catchUp();
    /// The statements of the last round.
    int statements() const { return m_statements; }

private:
    /// Statements waiting for the raw client: a round's path (timed) or what was sent between
    /// rounds (untimed).
    struct Waiting
    {
        RawClient::Script script;
        bool path = false;
    };

    bool roundOf(const std::function<QString()> &path);
    /// What this thread sent since the last look, put in the line for the raw client.
    void queueSent(bool path);
    /// Sends what waits up to and with the next path (timed); false when a send failed.
    bool sendNextPath();
    /// Sends all that waits; false when a send failed.
    bool sendAll();
    bool send(const Waiting &waiting);
    bool fail(const QString &reason);

    benchmark::State &m_state;
    db::StatementLog m_log;
    RawClient m_raw;
    Session m_session;
    std::vector<double> m_program;
    std::vector<double> m_rawTimes;
    std::vector<double> m_programCpu; ///< of this thread: the client's own share
    std::vector<double> m_rawCpu;
    std::deque<Waiting> m_waiting;
    int m_rounds = 0;
    int m_statements = 0;
    bool m_failed = false;
};

} // namespace qeb::bench
