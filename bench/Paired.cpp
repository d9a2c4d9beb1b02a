// SPDX-License-Identifier: LicenseRef-QEB
#include "bench/Paired.h"

#include "bench/BenchServer.h"
#include "platform/db/DbError.h"

#include <algorithm>
#include <chrono>

#include <time.h>

namespace qeb::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Times a program's database path against a raw client that replays the statements the path
// logged. Each round runs the path, compiles its log into a script and puts it in a queue; work
// done outside the path is queued too, but replayed without being timed. The queue is sent in
// order, so the raw client goes through the same sequence as the program. The destructor sends
// what is left and reports the medians as counters. After the first failure further rounds do
// nothing.
double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

/// The calling thread's processor time so far, in seconds.
double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

/// What @p step returned, or the text of what it threw.
QString errorOf(const std::function<QString()> &step)
{
    try {
        return step();
    } catch (const db::DbError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

// Takes a copy because it sorts. With an even count the middle two are averaged: 1, 2, 3, 10 gives
// 2.5, hardly moved by the outlier.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Paired::Paired(benchmark::State &state, const BenchServer &server, Target target,
               Session session)
    : m_state(state)
    , m_raw(target == Target::Twin ? server.twinParams() : server.params(), BenchServer::user(),
            BenchServer::password())
    , m_session(session)
{
    if (m_session == Session::Kept && !m_raw.open())
        fail(m_raw.error());
}

Paired::~Paired()
{
    // Rounds in which the raw client goes first leave their own script waiting, so the last one
    // may still be due.
    if (!m_failed && !sendAll())
        return;
    if (m_failed || m_program.empty())
        return;
    const double program = median(m_program);
    const double raw = median(m_rawTimes);
    m_state.counters["program_ms"] = program * 1e3;
    m_state.counters["raw_ms"] = raw * 1e3;
    m_state.counters["vs_raw"] = raw > 0 ? program / raw : 0.0;
    m_state.counters["program_cpu_ms"] = median(m_programCpu) * 1e3;
    m_state.counters["raw_cpu_ms"] = median(m_rawCpu) * 1e3;
}

// Returns false so that callers can fail and return in one statement.
bool Paired::fail(const QString &reason)
{
    m_failed = true;
    m_state.SkipWithError(reason.toUtf8().constData());
    return false;
}

void Paired::queueSent(bool path)
{
    if (!m_log.isEmpty())
        m_waiting.push_back({m_raw.compile(m_log.take()), path});
}

bool Paired::send(const Waiting &waiting)
{
    if (!waiting.path)
        return m_raw.run(waiting.script) || fail(m_raw.error());
    // The raw client's values are written into the form the client library sends inside its
    // time, as the program's are.
    const double cpuStarted = threadCpu();
    const Clock::time_point started = Clock::now();
    // Unless the session is kept, opening the connection is part of the measured time.
    const bool sent = (m_session == Session::Kept || m_raw.open()) && m_raw.run(waiting.script);
    const Clock::time_point ended = Clock::now();
    const double cpuEnded = threadCpu();
    if (!sent)
        return fail(m_raw.error());
    m_rawTimes.push_back(seconds(started, ended));
    m_rawCpu.push_back(cpuEnded - cpuStarted);
    return true;
}

bool Paired::sendNextPath()
{
    // Sends the untimed scripts up to and including the next path: of setup, path, setup, path the
    // first two go.
    while (!m_waiting.empty()) {
        const Waiting waiting = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!send(waiting))
            return false;
        if (waiting.path)
            return true;
    }
    return true;
}

bool Paired::sendAll()
{
    while (!m_waiting.empty()) {
        if (!sendNextPath())
            return false;
    }
    return true;
}

bool Paired::catchUp()
{
    if (m_failed)
        return false;
    queueSent(false);
    return sendAll();
}

bool Paired::roundOf(const std::function<QString()> &path)
{
    if (m_failed)
        return false;
    // Alternates who goes first, so neither side always gains from what the other has warmed. A
    // raw-first round replays an earlier path: with m_rounds at 1 the queue has none yet, round 2
    // sends round 1's path and round 3 sends round 2's before its own runs.
    const bool rawFirst = m_rounds++ % 2 == 1;
    m_state.PauseTiming();
    // Empties the log of earlier work, so that what it holds after the path is the path's alone.
    queueSent(false);
    if (rawFirst && !sendNextPath())
        return false;
    m_state.ResumeTiming();

    const double cpuStarted = threadCpu();
    const Clock::time_point started = Clock::now();
    const QString error = errorOf(path);
    const Clock::time_point ended = Clock::now();
    const double cpuEnded = threadCpu();
    if (!error.isEmpty())
        return fail(error);

    m_state.PauseTiming();
    // Counted before queueSent takes the log.
    m_statements = int(m_log.size());
    queueSent(true);
    if (!rawFirst && !sendNextPath())
        return false;
    m_state.ResumeTiming();
    m_program.push_back(seconds(started, ended));
    m_programCpu.push_back(cpuEnded - cpuStarted);
    return true;
}

bool Paired::untimed(const std::function<void()> &action)
{
    if (m_failed)
        return false;
    m_state.PauseTiming();
    const QString error = errorOf([&action] {
        action();
        return QString();
    });
    if (!error.isEmpty())
        return fail(error);
    // Queued but not sent: it goes out ahead of the next path, or with catchUp.
    queueSent(false);
    m_state.ResumeTiming();
    return true;
}

} // namespace qeb::bench
