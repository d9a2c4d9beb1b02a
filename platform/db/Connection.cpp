// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/ErrorText.h"
#include "platform/db/PgValues.h"
#include "platform/db/StatementLog.h"

#include <QHash>

#include <libpq-fe.h>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <poll.h>
#endif

namespace qeb::db {

namespace {

/// Statements kept prepared per connection; the least recently used one goes first.
constexpr int kMaxPrepared = 200;
/// Texts remembered to notice their second use; beyond it the unprepared ones are forgotten.
constexpr int kMaxRemembered = 2000;

const char kLostInTransaction[] = "The connection to the database server was lost. Nothing of "
                                  "this work was stored; please do it again.";
const char kLostWhileCommitting[] = "The connection to the database server was lost while the "
                                    "work was being saved; whether it was stored is not known.";
const char kLostWhileWriting[] = "The connection to the database server was lost while a change "
                                 "was being sent; whether it was stored is not known.";

struct ResultDeleter
{
    void operator()(PGresult *r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

ExecStatusType statusOf(const Result &r)
{
    return r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
}

bool failed(ExecStatusType status)
{
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

bool looksUnreachable(const QString &text)
{
    static const char *const markers[] = {
        "could not connect", "connection refused", "no such file or directory",
        "could not translate host name", "timeout expired", "server closed the connection",
        "network is unreachable", "no route to host",
    };
    const QString lower = text.toLower();
    for (const char *marker : markers) {
        if (lower.contains(QLatin1String(marker)))
            return true;
    }
    return false;
}

/// An error by which the server ends the session: it is shutting down, restarting or was
/// told to end it, or the connection itself failed. The client library hands this error
/// over before it notices that the connection is gone.
bool endsSession(const PGresult *r)
{
    const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const QByteArray code = state ? QByteArray(state) : QByteArray();
    if (code == "57P01" || code == "57P02" || code == "57P03" || code.startsWith("08"))
        return true;
    const char *severity = PQresultErrorField(r, PG_DIAG_SEVERITY_NONLOCALIZED);
    return severity && (qstrcmp(severity, "FATAL") == 0 || qstrcmp(severity, "PANIC") == 0);
}

bool isDataStatement(const QString &keyword)
{
    return keyword == QLatin1String("SELECT") || keyword == QLatin1String("INSERT")
           || keyword == QLatin1String("UPDATE") || keyword == QLatin1String("DELETE")
           || keyword == QLatin1String("WITH") || keyword == QLatin1String("VALUES");
}

bool changesSchema(const QString &keyword)
{
    return keyword == QLatin1String("CREATE") || keyword == QLatin1String("ALTER")
           || keyword == QLatin1String("DROP");
}

/// A statement that changes nothing can be sent again after the connection was lost under it.
bool changesNothing(const QString &sql)
{
    const QString keyword = pg::firstKeyword(sql);
    return keyword == QLatin1String("SELECT") || keyword == QLatin1String("VALUES")
           || keyword == QLatin1String("SHOW") || keyword == QLatin1String("BEGIN");
}

Recordset toRecordset(const PGresult *r)
{
    const int columns = PQnfields(r);
    QStringList fields;
    fields.reserve(columns);
    for (int c = 0; c < columns; ++c)
        fields << QString::fromUtf8(PQfname(r, c));
    return Recordset(std::move(fields), pg::readRows(r));
}

} // namespace

/// What one statement gave: its rows, its command status, or its failure.
struct Outcome
{
    Result rows; ///< the first result with rows
    QByteArray commandStatus; ///< of the last result ("INSERT 0 1", "COMMIT", ...)
    int affected = 0;         ///< rows the last command touched
    QString error;
    QByteArray sqlState;
    bool lost = false;     ///< the connection broke under the statement
    bool prepared = false; ///< it ran as a prepared statement
};

/// The client library's connection with its prepared statements.
class Connection::Session
{
public:
    ~Session() { finish(); }

    void setSettings(const ConnectionParams &params, const QString &user, const QString &password,
                     SearchPath path)
    {
        m_keys.clear();
        m_values.clear();
        auto add = [this](const char *key, const QString &value) {
            if (!value.isEmpty()) {
                m_keys.emplace_back(key);
                m_values.push_back(value.toUtf8());
            }
        };
        add("host", params.host);
        add("port", QString::number(params.port));
        add("dbname", params.database);
        add("user", user);
        add("password", password);
        add("connect_timeout", QStringLiteral("10"));
        add("client_encoding", QStringLiteral("UTF8"));
        // Given at log-in, the path outranks whatever the database or the role sets.
        add("options", path == SearchPath::CatalogueOnly
                           ? QStringLiteral("-c DateStyle=ISO -c search_path=pg_catalog,pg_temp")
                           : QStringLiteral("-c DateStyle=ISO"));
    }

    /// Opens (again) with the stored settings; true when the server accepted.
    bool connect()
    {
        finish();
        std::vector<const char *> keys;
        std::vector<const char *> values;
        for (size_t i = 0; i < m_keys.size(); ++i) {
            keys.push_back(m_keys[i].constData());
            values.push_back(m_values[i].constData());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        m_pg = PQconnectdbParams(keys.data(), values.data(), 0);
        return m_pg && PQstatus(m_pg) == CONNECTION_OK;
    }

    void finish()
    {
        if (m_pg)
            PQfinish(m_pg);
        m_pg = nullptr;
        m_statements.clear();
        m_prepared = 0;
        m_ended = false;
    }

    /// Forgets the password once nothing may open the connection again.
    void forgetSettings()
    {
        for (QByteArray &value : m_values)
            value.fill('\0');
        m_keys.clear();
        m_values.clear();
    }

    QString connectionError() const
    {
        return m_pg ? clientErrorText(QString::fromUtf8(PQerrorMessage(m_pg)))
                    : QStringLiteral("The connection could not be created.");
    }

    bool isBroken() const { return !m_pg || m_ended || PQstatus(m_pg) != CONNECTION_OK; }

    /// Reads what the server sent while the connection was idle, so a connection it ended
    /// (idle kill, restart) is known to be broken before a statement is sent on it.
    void probe()
    {
        if (isBroken())
            return;
        const auto socket = PQsocket(m_pg);
        for (int round = 0; round < 4; ++round) {
#ifdef _WIN32
            WSAPOLLFD p{SOCKET(socket), POLLRDNORM, 0};
            if (WSAPoll(&p, 1, 0) <= 0)
                return;
#else
            pollfd p{socket, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0)
                return;
#endif
            if (!PQconsumeInput(m_pg))
                return;
            while (PGnotify *note = PQnotifies(m_pg))
                PQfreemem(note);
            if (isBroken())
                return;
        }
    }

    Outcome execute(const QString &sql, const Params &params)
    {
        ++m_trips;
        auto found = m_statements.find(sql);
        if (found == m_statements.end()) {
            if (m_statements.size() >= kMaxRemembered)
                forgetUnprepared();
            Statement fresh;
            fresh.text = pg::numberedPlaceholders(sql, &fresh.paramCount);
            const QString keyword = pg::firstKeyword(sql);
            fresh.preparable = isDataStatement(keyword)
                               && (!params.isEmpty() || !sql.contains(QLatin1Char(';')));
            fresh.changesSchema = changesSchema(keyword);
            found = m_statements.insert(sql, fresh);
        }
        Statement &st = *found;
        ++st.uses;
        st.lastUse = ++m_clock;
        const pg::BoundValues bound(params);

        Outcome out;
        if (!st.name.isEmpty()) {
            out.prepared = true;
            collect(out, Result(PQexecPrepared(m_pg, st.name.constData(), bound.count(),
                                               bound.values(), bound.lengths(), bound.formats(),
                                               0)));
        } else if (st.preparable && st.uses >= 2) {
            prepareAndRun(st, bound, out);
        } else if (params.isEmpty()) {
            runSimple(st.text, out);
        } else {
            collect(out, Result(PQexecParams(m_pg, st.text.constData(), bound.count(), nullptr,
                                             bound.values(), bound.lengths(), bound.formats(),
                                             0)));
        }
        if (out.error.isEmpty() && st.changesSchema && m_prepared > 0)
            dropPrepared();
        return out;
    }

    /// Drops one statement's preparation (its plan no longer fits the tables). In an aborted
    /// transaction the server takes no statement, so it is only forgotten there.
    void unprepare(const QString &sql, bool tellServer)
    {
        const auto found = m_statements.find(sql);
        if (found == m_statements.end() || found->name.isEmpty())
            return;
        if (tellServer) {
            ++m_trips;
            Result(PQexec(m_pg, ("DEALLOCATE " + found->name).constData()));
        }
        m_statements.erase(found);
        --m_prepared;
    }

    qint64 trips() const { return m_trips; }
    int preparedCount() const { return m_prepared; }

private:
    struct Statement
    {
        QByteArray text; ///< with $n placeholders
        int paramCount = 0;
        QByteArray name; ///< set while prepared on the server
        quint64 lastUse = 0;
        int uses = 0;
        bool preparable = false;
        bool changesSchema = false;
    };

    void collect(Outcome &out, Result r)
    {
        const ExecStatusType status = statusOf(r);
        if (failed(status)) {
            fail(out, r.get());
            return;
        }
        out.commandStatus = PQcmdStatus(r.get());
        out.affected = QByteArray(PQcmdTuples(r.get())).toInt();
        if (status == PGRES_TUPLES_OK && !out.rows)
            out.rows = std::move(r);
    }

    void fail(Outcome &out, const PGresult *r)
    {
        if (!out.error.isEmpty())
            return;
        if (isBroken()) {
            out.lost = true;
            out.error = connectionError();
            return;
        }
        if (r && PQresultStatus(r) == PGRES_EMPTY_QUERY) {
            out.error = QStringLiteral("The statement is empty.");
            return;
        }
        const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        out.sqlState = state ? QByteArray(state) : QByteArray();
        const QString text = serverErrorText(r);
        out.error = text.isEmpty() ? connectionError() : text;
        if (r && endsSession(r)) {
            // The status may still read OK: nothing more may be sent on this session.
            m_ended = true;
            out.lost = true;
        }
    }

    /// A statement without values in the simple protocol, which also allows several
    /// statements in one text: every result is read, the first failure counts.
    void runSimple(const QByteArray &text, Outcome &out)
    {
        if (!PQsendQuery(m_pg, text.constData())) {
            fail(out, nullptr);
            return;
        }
        while (PGresult *raw = PQgetResult(m_pg))
            collect(out, Result(raw));
        if (out.error.isEmpty() && isBroken())
            fail(out, nullptr);
    }

    /// Prepares the statement and runs it in one trip; an evicted statement is freed in
    /// the same trip.
    void prepareAndRun(Statement &st, const pg::BoundValues &bound, Outcome &out)
    {
        QByteArray evicted;
        if (m_prepared >= kMaxPrepared)
            evicted = evictOldest();
        const QByteArray name = "qeb_" + QByteArray::number(++m_names);
        bool sent = PQenterPipelineMode(m_pg) == 1;
        if (sent && !evicted.isEmpty())
            sent = PQsendQueryParams(m_pg, ("DEALLOCATE " + evicted).constData(), 0, nullptr,
                                     nullptr, nullptr, nullptr, 0)
                   == 1;
        sent = sent && PQsendPrepare(m_pg, name.constData(), st.text.constData(), 0, nullptr);
        sent = sent
               && PQsendQueryPrepared(m_pg, name.constData(), bound.count(), bound.values(),
                                      bound.lengths(), bound.formats(), 0);
        sent = sent && PQpipelineSync(m_pg);
        if (!sent) {
            // The pipeline's state is unknown: start afresh, as after a lost connection.
            fail(out, nullptr);
            finish();
            out.lost = true;
            return;
        }
        if (!evicted.isEmpty())
            nextResult();
        const Result prepared = nextResult();
        const bool isPrepared = statusOf(prepared) == PGRES_COMMAND_OK;
        Result executed = nextResult();
        // The trip ends with the sync point.
        for (int idle = 0; idle < 4 && !isBroken();) {
            PGresult *raw = PQgetResult(m_pg);
            if (!raw) {
                ++idle;
                continue;
            }
            const bool sync = PQresultStatus(raw) == PGRES_PIPELINE_SYNC;
            PQclear(raw);
            if (sync)
                break;
        }
        if (!isBroken())
            PQexitPipelineMode(m_pg);
        if (isPrepared) {
            st.name = name;
            ++m_prepared;
            out.prepared = true;
        }
        if (!isPrepared && !isBroken())
            fail(out, prepared.get());
        else
            collect(out, std::move(executed));
    }

    /// The first result of the next command in the pipeline; its other results are read.
    Result nextResult()
    {
        Result first;
        while (PGresult *raw = PQgetResult(m_pg)) {
            if (!first)
                first.reset(raw);
            else
                PQclear(raw);
        }
        return first;
    }

    QByteArray evictOldest()
    {
        auto oldest = m_statements.end();
        for (auto it = m_statements.begin(); it != m_statements.end(); ++it) {
            if (!it->name.isEmpty() && (oldest == m_statements.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == m_statements.end())
            return {};
        const QByteArray name = oldest->name;
        m_statements.erase(oldest);
        --m_prepared;
        return name;
    }

    void forgetUnprepared()
    {
        for (auto it = m_statements.begin(); it != m_statements.end();) {
            if (it->name.isEmpty())
                it = m_statements.erase(it);
            else
                ++it;
        }
    }

    /// After a change of the tables a prepared plan may no longer fit them.
    void dropPrepared()
    {
        ++m_trips;
        Result(PQexec(m_pg, "DEALLOCATE ALL"));
        for (Statement &st : m_statements)
            st.name.clear();
        m_prepared = 0;
    }

    PGconn *m_pg = nullptr;
    bool m_ended = false; ///< the server said it ends the session
    std::vector<QByteArray> m_keys;
    std::vector<QByteArray> m_values;
    QHash<QString, Statement> m_statements;
    int m_prepared = 0;
    quint64 m_clock = 0;
    quint64 m_names = 0;
    qint64 m_trips = 0;
};

Connection::Connection(const QString &name)
    : m_name(name)
{
}

Connection::~Connection()
{
    close();
}

OpenStatus Connection::open(const ConnectionParams &params, const QString &user,
                            const QString &password, SearchPath path)
{
    close();
    m_openError.clear();
    auto session = std::make_unique<Session>();
    session->setSettings(params, user, password, path);
    if (!session->connect()) {
        m_openError = session->connectionError();
        if (!password.isEmpty())
            m_openError.replace(password, QStringLiteral("***"));
        session->forgetSettings();
        return looksUnreachable(m_openError) ? OpenStatus::Unreachable : OpenStatus::Refused;
    }
    m_session = std::move(session);
    m_statements = 0;
    return OpenStatus::Opened;
}

void Connection::close()
{
    if (m_session) {
        m_session->finish();
        m_session->forgetSettings();
        m_session.reset();
    }
    m_inTransaction = false;
    m_lostInTransaction = false;
}

bool Connection::isOpen() const
{
    return m_session != nullptr;
}

qint64 Connection::roundTripCount() const
{
    return m_session ? m_session->trips() : 0;
}

int Connection::preparedCount() const
{
    return m_session ? m_session->preparedCount() : 0;
}

void Connection::reopen(const QString &sql)
{
    if (!m_session->connect())
        throw DbError(QStringLiteral("The connection to the database server was lost and could "
                                     "not be opened again: ")
                          + m_session->connectionError(),
                      sql);
}

void Connection::failLost(const QString &sql, bool committing)
{
    // The server rolls the open transaction back when the connection goes; every later
    // statement of it fails the same way until the caller rolls back.
    m_lostInTransaction = !committing;
    throw DbError(QString::fromLatin1(committing ? kLostWhileCommitting : kLostInTransaction),
                  sql);
}

Recordset Connection::run(const QString &sql, const Params &params, bool wantRows, int *affected,
                          QByteArray *commandStatus)
{
    if (!m_session)
        throw DbError(QStringLiteral("The connection is not open."), sql);
    if (m_tracer)
        m_tracer(sql, params);
    StatementLog *const log = StatementLog::current();
    if (log)
        log->sent(sql, params);
    ++m_statements;
    if (m_lostInTransaction)
        failLost(sql, false);
    // The probe (one more poll) finds a session the server ended while it idled, so a change
    // is not sent into it. A read is simply sent again on a new session when it finds the
    // session gone, and inside a transaction a session lost since fails the statement just
    // as surely, so neither needs it.
    if (!m_inTransaction && !changesNothing(sql))
        m_session->probe();
    if (m_session->isBroken()) {
        if (m_inTransaction)
            failLost(sql, false);
        reopen(sql);
    }

    Outcome out = m_session->execute(sql, params);
    if (out.lost) {
        if (m_inTransaction)
            failLost(sql, pg::firstKeyword(sql) == QLatin1String("COMMIT"));
        reopen(sql);
        if (!changesNothing(sql))
            throw DbError(QString::fromLatin1(kLostWhileWriting), sql);
        out = m_session->execute(sql, params);
    } else if (out.prepared && out.sqlState == "0A000") {
        // "cached plan must not change result type": another session changed a table
        // under a prepared statement. Outside a transaction it is simply planned again;
        // inside one the failure stands, and the next try plans it afresh.
        m_session->unprepare(sql, !m_inTransaction);
        if (!m_inTransaction)
            out = m_session->execute(sql, params);
    }
    if (!out.error.isEmpty())
        throw DbError(out.error, sql);
    if (log)
        log->answered(out.rows.get());

    if (affected)
        *affected = out.affected;
    if (commandStatus)
        *commandStatus = out.commandStatus;
    if (!wantRows || !out.rows)
        return Recordset::closed();
    return toRecordset(out.rows.get());
}

Recordset Connection::query(const QString &sql, const Params &params)
{
    Recordset rs = run(sql, params, true, nullptr);
    if (!rs.isOpen())
        return Recordset({}, {});
    return rs;
}

Recordset Connection::openRecordset(const QString &sql, const Params &params) noexcept
{
    try {
        m_lastError.clear();
        return run(sql, params, true, nullptr);
    } catch (const DbError &e) {
        m_lastError = e.message();
        return Recordset::closed(e.message());
    } catch (...) {
        m_lastError = QStringLiteral("Unknown error");
        return Recordset::closed(m_lastError);
    }
}

int Connection::exec(const QString &sql, const Params &params)
{
    int affected = 0;
    run(sql, params, false, &affected);
    return affected;
}

QVariant Connection::scalar(const QString &sql, const Params &params)
{
    Recordset rs = run(sql, params, true, nullptr);
    if (!rs.isOpen() || rs.isEmpty() || rs.fieldCount() == 0)
        return {};
    return rs.value(0);
}

void Connection::begin()
{
    if (m_inTransaction)
        throw DbError(QStringLiteral("A transaction is already open."));
    exec(QStringLiteral("BEGIN"));
    m_inTransaction = true;
}

void Connection::commit()
{
    if (!m_inTransaction)
        throw DbError(QStringLiteral("No transaction is open."));
    const QString sql = QStringLiteral("COMMIT");
    QByteArray status;
    try {
        run(sql, {}, false, nullptr, &status);
    } catch (...) {
        // Whatever failed, the server has ended the transaction.
        m_inTransaction = false;
        m_lostInTransaction = false;
        throw;
    }
    m_inTransaction = false;
    // A transaction that an earlier failed statement aborted ends in a rollback, which
    // the server reports as a successful COMMIT command.
    if (status == "ROLLBACK")
        throw DbError(QStringLiteral("The work was not stored: an earlier statement of it "
                                     "failed, so the server rolled it back."),
                      sql);
}

void Connection::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (m_lostInTransaction) {
        // The server dropped the transaction with the connection.
        m_lostInTransaction = false;
        return;
    }
    if (isOpen() && !m_session->isBroken())
        exec(QStringLiteral("ROLLBACK"));
}

QDateTime Connection::serverNow()
{
    QDateTime now = scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    now.setTimeSpec(Qt::LocalTime);
    return now;
}

} // namespace qeb::db
