// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/ErrorText.h"
#include "platform/db/PgValues.h"
#include "platform/db/JsonRows.h"
#include "platform/db/RightsCheck.h"
#include "platform/db/StatementLog.h"

#include <QHash>

#include <libpq-fe.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <unordered_map>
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
/// Statements remembered to notice their second use; beyond it the unprepared ones are
/// forgotten.
constexpr size_t kMaxRemembered = 2000;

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

/// Whether @p text holds one of @p markers, case ignored.
bool mentionsAny(const QString &text, std::initializer_list<const char *> markers)
{
    const QString lower = text.toLower();
    return std::any_of(markers.begin(), markers.end(), [&lower](const char *marker) {
        return lower.contains(QLatin1String(marker));
    });
}

bool looksUnreachable(const QString &text)
{
    return mentionsAny(text, {"could not connect", "connection refused",
                              "no such file or directory", "could not translate host name",
                              "timeout expired", "server closed the connection",
                              "network is unreachable", "no route to host"});
}

/// Whether @p text, the client library's text of a connection the server answered but did not
/// take, says that the server takes none just now: it is starting, stopping or recovering, or
/// has as many as it allows (the slots it keeps for administrators left aside).
bool looksNotTakingSessions(const QString &text)
{
    return mentionsAny(text, {"the database system is starting up",
                              "the database system is shutting down",
                              "the database system is in recovery mode",
                              "the database system is not yet accepting",
                              "the database system is not accepting", "too many clients already",
                              "too many connections",
                              "remaining connection slots are reserved"});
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

/// The names of a result's columns as the server sent them.
std::vector<QByteArray> columnNamesOf(const PGresult *r)
{
    std::vector<QByteArray> names(size_t(PQnfields(r)));
    for (size_t c = 0; c < names.size(); ++c)
        names[c] = QByteArray(PQfname(r, int(c)));
    return names;
}

bool sameColumnNames(const std::vector<QByteArray> &names, const PGresult *r)
{
    if (int(names.size()) != PQnfields(r))
        return false;
    for (size_t c = 0; c < names.size(); ++c) {
        if (std::strcmp(names[c].constData(), PQfname(r, int(c))) != 0)
            return false;
    }
    return true;
}

/// The rows a command touched, as its status gives them: digits, or nothing for none.
int rowsTouched(const char *tuples)
{
    int n = 0;
    for (; *tuples >= '0' && *tuples <= '9'; ++tuples)
        n = n * 10 + (*tuples - '0');
    return n;
}

std::shared_ptr<const FieldNames> fieldNamesOf(const std::vector<QByteArray> &names)
{
    QStringList fields;
    fields.reserve(qsizetype(names.size()));
    for (const QByteArray &name : names)
        fields << QString::fromUtf8(name);
    return std::make_shared<const FieldNames>(std::move(fields));
}

/// What one statement gave: its rows, its command status, or its failure.
struct Outcome
{
    Result rows; ///< the first result with rows
    bool rolledBack = false; ///< the last result's command was a rollback
    int affected = 0;        ///< rows the last command touched
    QString error;
    QByteArray sqlState;
    bool lost = false;     ///< the connection broke under the statement
    bool prepared = false; ///< it ran as a prepared statement
    /// The names of its columns when they were known before it ran: those of its preparation.
    std::shared_ptr<const FieldNames> fields;
};

} // namespace

/// The client library's connection with its prepared statements.
class Connection::Session
{
public:
    ~Session() { finish(); }

    void setSettings(const ConnectionParams &params, const QString &user, const QString &password,
                     SearchPath path, LogIn logIn, const ProgramObjects &own)
    {
        m_keys.clear();
        m_values.clear();
        m_logIn = logIn;
        if (logIn == LogIn::Ordinary)
            m_check = rightsCheck(own);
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

    /// Opens (again) with the stored settings; true when the server accepted. The rights of
    /// an ordinary log-in are not yet read: Connection::connectSession sends that check.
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
        m_privileged = false;
        m_refusal.clear();
        m_refusals.clear();
        m_pg = PQconnectdbParams(keys.data(), values.data(), 0);
        return m_pg && PQstatus(m_pg) == CONNECTION_OK;
    }

    LogIn logIn() const { return m_logIn; }
    /// The check of an ordinary log-in's rights (LogIn::Ordinary) for what the program names.
    const Statement &check() const { return m_check; }

    /// Whether @p check, the outcome of the statement of rights, says the log-in may do no
    /// more than an ordinary one (no row); otherwise the session is ended and the refusal
    /// kept, with what decided it as @p words (the outcome of the statement that describes the
    /// check's rows) says.
    bool keepIfOrdinary(const Outcome &check, const Outcome *words)
    {
        const PGresult *rows = check.rows.get();
        if (!check.error.isEmpty() || !rows) {
            m_refusal = QStringLiteral("The rights of the log-in could not be read: ")
                        + (check.error.isEmpty() ? QStringLiteral("the server sent no answer.")
                                                 : check.error);
        } else if (PQntuples(rows) != 0) {
            m_privileged = true;
            const QString login = QString::fromUtf8(PQuser(m_pg));
            m_refusal = QStringLiteral("The log-in \"%1\" may do more than the program's own:")
                            .arg(login);
            const PGresult *described = words ? words->rows.get() : nullptr;
            if (!described) {
                m_refusal += QStringLiteral(" what decided it could not be read: %1")
                                 .arg(words ? words->error : QString());
            }
            for (const QStringList &row : textRows(described)) {
                const RightsRefusal refusal = rightsRefusal(row, login);
                m_refusals << refusal;
                m_refusal +=
                    QStringLiteral("\n- %1 To change: %2").arg(refusal.decided, refusal.change);
            }
        } else {
            return true;
        }
        finish();
        return false;
    }

    /// Every row of @p rows, each value as text (a null QString for NULL).
    static QList<QStringList> textRows(const PGresult *rows)
    {
        QList<QStringList> text;
        for (int r = 0; rows && r < PQntuples(rows); ++r) {
            QStringList row;
            for (int c = 0; c < PQnfields(rows); ++c)
                row << (PQgetisnull(rows, r, c) ? QString()
                                                : QString::fromUtf8(PQgetvalue(rows, r, c)));
            text << row;
        }
        return text;
    }

    /// True when the last connect() was refused for the log-in's rights.
    bool privileged() const { return m_privileged; }
    /// True when the last connect() could not reach the server at all.
    bool unreachable() const
    {
        return m_refusal.isEmpty() && looksUnreachable(connectionErrorText());
    }

    /// True when the last connect() reached a server that takes no connection just now.
    bool notTakingSessions() const
    {
        return m_refusal.isEmpty() && looksNotTakingSessions(connectionErrorText());
    }

    /// The client library's text of the connection (a password it quotes is masked there).
    QString connectionErrorText() const
    {
        return m_pg ? clientErrorText(QString::fromUtf8(PQerrorMessage(m_pg)))
                    : QStringLiteral("The connection could not be created.");
    }

    void finish()
    {
        if (m_pg)
            PQfinish(m_pg);
        m_pg = nullptr;
        forgetPrepared();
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

    /// Why the last connect() failed.
    QString connectionError() const
    {
        return m_refusal.isEmpty() ? connectionErrorText() : m_refusal;
    }

    /// Why connect() ended a session the server had let in (the log-in's rights), in the
    /// program's words; empty when it did not.
    QString refusal() const { return m_refusal; }
    /// What decided that connect() refused the log-in for its rights.
    QList<RightsRefusal> refusals() const { return m_refusals; }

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

    /// The statement of a text run as a plain QString: made at its first run, found again by
    /// the text after.
    Statement statementOf(const QString &sql)
    {
        const auto found = m_texts.constFind(sql);
        if (found != m_texts.constEnd())
            return *found;
        if (size_t(m_texts.size()) >= kMaxRemembered)
            forgetUnprepared();
        return *m_texts.insert(sql, Statement(sql));
    }

    Outcome execute(const Statement &st, const Params &params)
    {
        ++m_trips;
        Known &known = knownOf(st, params);
        ++known.uses;
        known.lastUse = ++m_clock;
        const pg::BoundValues bound(params);

        Outcome out;
        if (!known.name.isEmpty()) {
            out.prepared = true;
            // The server runs a prepared statement only with the columns it was prepared
            // with (else "cached plan must not change result type"), so the names seen under
            // this preparation serve; taken now, while what the session knows of the
            // statement is at hand.
            if (known.fields && known.fieldsUnder == known.name)
                out.fields = known.fields;
            collect(out, Result(PQexecPrepared(m_pg, known.name.constData(), bound.count(),
                                               bound.values(), bound.lengths(), bound.formats(),
                                               0)));
        } else if (known.preparable && known.uses >= 2) {
            prepareAndRun(st, known, bound, out);
        } else if (params.isEmpty()) {
            runSimple(st.serverText(), out);
        } else {
            collect(out, Result(PQexecParams(m_pg, st.serverText().constData(), bound.count(),
                                             nullptr, bound.values(), bound.lengths(),
                                             bound.formats(), 0)));
        }
        if (out.error.isEmpty() && st.changesSchema() && m_prepared > 0)
            dropPrepared();
        return out;
    }

    /// The names of the fields of @p rows, a result of @p st that ran without names known
    /// beforehand (see Outcome::fields): those of its last result while the columns are the
    /// same, so a statement's results share one set.
    std::shared_ptr<const FieldNames> fieldNames(const Statement &st, const PGresult *rows,
                                                 bool prepared)
    {
        const auto found = m_known.find(st.key());
        if (found == m_known.end())
            return fieldNamesOf(columnNamesOf(rows));
        Known &known = found->second;
        if (!known.fields || !sameColumnNames(known.columns, rows)) {
            known.columns = columnNamesOf(rows);
            known.fields = fieldNamesOf(known.columns);
        }
        known.fieldsUnder = prepared ? known.name : QByteArray();
        return known.fields;
    }

    /// Drops one statement's preparation (its plan no longer fits the tables). In an aborted
    /// transaction the server takes no statement, so it is only forgotten there.
    void unprepare(const Statement &st, bool tellServer)
    {
        const auto found = m_known.find(st.key());
        if (found == m_known.end() || found->second.name.isEmpty())
            return;
        if (tellServer) {
            ++m_trips;
            Result(PQexec(m_pg, ("DEALLOCATE " + found->second.name).constData()));
        }
        m_known.erase(found);
        --m_prepared;
    }

    qint64 trips() const { return m_trips; }
    int preparedCount() const { return m_prepared; }
    /// A setting the server reported when the session began; empty before.
    QString reported(const char *setting) const
    {
        const char *value = m_pg ? PQparameterStatus(m_pg, setting) : nullptr;
        return value ? QString::fromUtf8(value) : QString();
    }

private:
    /// What the session knows of one statement.
    struct Known
    {
        QByteArray name; ///< set while prepared on the server
        quint64 lastUse = 0;
        int uses = 0;
        bool preparable = false;
        std::vector<QByteArray> columns; ///< of its last result with rows
        std::shared_ptr<const FieldNames> fields; ///< their names as the recordsets hold them
        QByteArray fieldsUnder; ///< the preparation whose results were found to have them
    };

    Known &knownOf(const Statement &st, const Params &params)
    {
        const auto found = m_known.find(st.key());
        if (found != m_known.end())
            return found->second;
        if (m_known.size() >= kMaxRemembered)
            forgetUnprepared();
        Known &known = m_known[st.key()];
        known.preparable = st.isData() && (!params.isEmpty() || !st.maySeveral());
        return known;
    }

    void collect(Outcome &out, Result r)
    {
        const ExecStatusType status = statusOf(r);
        if (failed(status)) {
            fail(out, r.get());
            return;
        }
        out.rolledBack = std::strcmp(PQcmdStatus(r.get()), "ROLLBACK") == 0;
        out.affected = rowsTouched(PQcmdTuples(r.get()));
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
    void prepareAndRun(const Statement &st, Known &known, const pg::BoundValues &bound,
                       Outcome &out)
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
        sent = sent
               && PQsendPrepare(m_pg, name.constData(), st.serverText().constData(), 0, nullptr);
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
            known.name = name;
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
        auto oldest = m_known.end();
        for (auto it = m_known.begin(); it != m_known.end(); ++it) {
            if (!it->second.name.isEmpty()
                && (oldest == m_known.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == m_known.end())
            return {};
        const QByteArray name = oldest->second.name;
        m_known.erase(oldest);
        --m_prepared;
        return name;
    }

    bool isPrepared(const Statement &st) const
    {
        const auto found = m_known.find(st.key());
        return found != m_known.end() && !found->second.name.isEmpty();
    }

    /// Forgets the statements not prepared now, and the texts of those.
    void forgetUnprepared()
    {
        for (auto it = m_known.begin(); it != m_known.end();) {
            if (it->second.name.isEmpty())
                it = m_known.erase(it);
            else
                ++it;
        }
        for (auto it = m_texts.begin(); it != m_texts.end();) {
            if (!isPrepared(*it))
                it = m_texts.erase(it);
            else
                ++it;
        }
    }

    /// After a change of the tables a prepared plan may no longer fit them.
    void dropPrepared()
    {
        ++m_trips;
        Result(PQexec(m_pg, "DEALLOCATE ALL"));
        forgetPrepared();
    }

    /// The server no longer holds any of the statements prepared.
    void forgetPrepared()
    {
        for (auto &[key, known] : m_known)
            known.name.clear();
        m_prepared = 0;
    }

    PGconn *m_pg = nullptr;
    bool m_ended = false; ///< the server said it ends the session
    LogIn m_logIn = LogIn::Any;
    bool m_privileged = false;
    QString m_refusal;  ///< why connect() ended a session the server had let in
    QList<RightsRefusal> m_refusals;
    Statement m_check{QString()};
    std::vector<QByteArray> m_keys;
    std::vector<QByteArray> m_values;
    QHash<QString, Statement> m_texts; ///< the statements of texts run as plain QStrings
    std::unordered_map<quint64, Known> m_known; ///< by the statements' keys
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
                            const QString &password, SearchPath path, LogIn logIn,
                            const ProgramObjects &own)
{
    close();
    m_openError.clear();
    m_refusals.clear();
    m_statements = 0;
    auto session = std::make_unique<Session>();
    session->setSettings(params, user, password, path, logIn, own);
    if (!connectSession(*session)) {
        m_openError = session->connectionError();
        m_refusals = session->refusals();
        session->forgetSettings();
        if (session->privileged())
            return OpenStatus::Privileged;
        return session->unreachable() ? OpenStatus::Unreachable : OpenStatus::Refused;
    }
    m_session = std::move(session);
    return OpenStatus::Opened;
}

bool Connection::connectSession(Session &session)
{
    if (!session.connect())
        return false;
    if (session.logIn() == LogIn::Any)
        return true;
    // Before anything else runs on the session, and seen as every other statement is, so
    // whatever replays what was sent sends it too.
    StatementLog *const log = announce(session.check().sql(), {});
    const Outcome check = session.execute(session.check(), {});
    if (log && check.error.isEmpty())
        log->answered(check.rows.get());
    if (!check.error.isEmpty() || !check.rows || PQntuples(check.rows.get()) == 0)
        return session.keepIfOrdinary(check, nullptr);
    // What decided it, in words, read on the same session before it ends: only a refused
    // log-in's session asks, so the check itself is planned without the words.
    QList<QVariantList> answer;
    for (const QStringList &row : Session::textRows(check.rows.get()))
        answer << QVariantList(row.cbegin(), row.cend());
    const Params described{jsonRows(rightsCheckColumns(), answer)};
    StatementLog *const told = announce(rightsDescription().sql(), described);
    const Outcome words = session.execute(rightsDescription(), described);
    if (told && words.error.isEmpty())
        told->answered(words.rows.get());
    return session.keepIfOrdinary(check, &words);
}

StatementLog *Connection::announce(const QString &sql, const Params &params)
{
    if (m_tracer)
        m_tracer(sql, params);
    StatementLog *const log = StatementLog::current();
    if (log)
        log->sent(sql, params);
    ++m_statements;
    return log;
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

QString Connection::serverEncoding() const
{
    return m_session ? m_session->reported("server_encoding") : QString();
}

int Connection::preparedCount() const
{
    return m_session ? m_session->preparedCount() : 0;
}

void Connection::reopen(const QString &sql)
{
    m_refusals.clear();
    if (connectSession(*m_session))
        return;
    m_refusals = m_session->refusals();
    // The operator reads what happened and what to do; the client library's own text is for
    // whoever looks after the workstation and the server.
    std::fprintf(stderr,
                 "QEB: the connection to the database server could not be opened again: %s\n",
                 qUtf8Printable(m_session->connectionError()));
    std::fflush(stderr);
    QString what;
    if (!m_session->refusal().isEmpty())
        what = m_session->refusal();
    else if (m_session->unreachable())
        what = QStringLiteral("the server cannot be reached. Check that the database server is "
                              "running and that this workstation can reach it, then try again.");
    else if (m_session->notTakingSessions())
        what = QStringLiteral("the server takes no connections at the moment (it is starting or "
                              "stopping, or has all it allows). Wait a little, then try again.");
    else
        what = QStringLiteral("the server refused the program's log-in. Try again; if it is "
                              "still refused, ask the administrator to check the log-in.");
    throw DbError(QStringLiteral("The connection to the database server was lost and could not "
                                 "be opened again: ")
                      + what,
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

Statement Connection::statementOf(const QString &sql)
{
    // Without a session the run reports the closed connection.
    return m_session ? m_session->statementOf(sql) : Statement(sql);
}

Recordset Connection::run(const Statement &st, const Params &params, bool wantRows, int *affected,
                          bool *rolledBack)
{
    const QString &sql = st.sql();
    if (!m_session)
        throw DbError(QStringLiteral("The connection is not open."), sql);
    if (m_lostInTransaction)
        failLost(sql, false);
    // The probe (one more poll) finds a session the server ended while it idled, so a change
    // is not sent into it. A read is simply sent again on a new session when it finds the
    // session gone, and inside a transaction a session lost since fails the statement just
    // as surely, so neither needs it.
    if (!m_inTransaction && !st.changesNothing())
        m_session->probe();
    if (m_session->isBroken()) {
        if (m_inTransaction)
            failLost(sql, false);
        reopen(sql);
    }

    // Announced once the session stands, so a check of the log-in that opening it again sent
    // comes first, as it ran.
    StatementLog *log = announce(sql, params);
    Outcome out = m_session->execute(st, params);
    if (out.lost) {
        if (m_inTransaction)
            failLost(sql, st.isCommit());
        reopen(sql);
        if (!st.changesNothing())
            throw DbError(QString::fromLatin1(kLostWhileWriting), sql);
        // Sent once more, on the new session.
        log = announce(sql, params);
        out = m_session->execute(st, params);
    } else if (out.prepared && out.sqlState == "0A000") {
        // "cached plan must not change result type": another session changed a table
        // under a prepared statement. Outside a transaction it is simply planned again;
        // inside one the failure stands, and the next try plans it afresh.
        m_session->unprepare(st, !m_inTransaction);
        if (!m_inTransaction)
            out = m_session->execute(st, params);
    }
    if (!out.error.isEmpty())
        throw DbError(out.error, sql);
    if (log)
        log->answered(out.rows.get());

    if (affected)
        *affected = out.affected;
    if (rolledBack)
        *rolledBack = out.rolledBack;
    if (!wantRows || !out.rows)
        return Recordset::closed();
    auto fields = out.fields ? std::move(out.fields)
                             : m_session->fieldNames(st, out.rows.get(), out.prepared);
    return Recordset(std::move(fields), out.rows.release());
}

Recordset Connection::query(const Statement &statement, const Params &params)
{
    Recordset rs = run(statement, params, true, nullptr);
    if (!rs.isOpen())
        return Recordset(QStringList(), {});
    return rs;
}

Recordset Connection::query(const QString &sql, const Params &params)
{
    return query(statementOf(sql), params);
}

Recordset Connection::openRecordset(const Statement &statement, const Params &params) noexcept
{
    try {
        m_lastError.clear();
        return run(statement, params, true, nullptr);
    } catch (const DbError &e) {
        m_lastError = e.message();
        return Recordset::closed(e.message());
    } catch (...) {
        m_lastError = QStringLiteral("Unknown error");
        return Recordset::closed(m_lastError);
    }
}

Recordset Connection::openRecordset(const QString &sql, const Params &params) noexcept
{
    return openRecordset(statementOf(sql), params);
}

int Connection::exec(const Statement &statement, const Params &params)
{
    int affected = 0;
    run(statement, params, false, &affected);
    return affected;
}

int Connection::exec(const QString &sql, const Params &params)
{
    return exec(statementOf(sql), params);
}

QVariant Connection::scalar(const Statement &statement, const Params &params)
{
    Recordset rs = run(statement, params, true, nullptr);
    if (!rs.isOpen() || rs.isEmpty() || rs.fieldCount() == 0)
        return {};
    return rs.value(0);
}

QVariant Connection::scalar(const QString &sql, const Params &params)
{
    return scalar(statementOf(sql), params);
}

void Connection::begin()
{
    if (m_inTransaction)
        throw DbError(QStringLiteral("A transaction is already open."));
    static const Statement kBegin(QStringLiteral("BEGIN"));
    exec(kBegin);
    m_inTransaction = true;
}

void Connection::commit()
{
    if (!m_inTransaction)
        throw DbError(QStringLiteral("No transaction is open."));
    static const Statement kCommit(QStringLiteral("COMMIT"));
    bool rolledBack = false;
    try {
        run(kCommit, {}, false, nullptr, &rolledBack);
    } catch (...) {
        // Whatever failed, the server has ended the transaction.
        m_inTransaction = false;
        m_lostInTransaction = false;
        throw;
    }
    m_inTransaction = false;
    // A transaction that an earlier failed statement aborted ends in a rollback, which
    // the server reports as a successful COMMIT command.
    if (rolledBack)
        throw DbError(QStringLiteral("The work was not stored: an earlier statement of it "
                                     "failed, so the server rolled it back."),
                      kCommit.sql());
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
    static const Statement kRollback(QStringLiteral("ROLLBACK"));
    if (isOpen() && !m_session->isBroken())
        exec(kRollback);
}

QDateTime Connection::serverNow()
{
    static const Statement kNow(QStringLiteral("SELECT date_trunc('second', localtimestamp)"));
    QDateTime now = scalar(kNow).toDateTime();
    if (now.timeSpec() != Qt::LocalTime)
        now.setTimeSpec(Qt::LocalTime);
    return now;
}

} // namespace qeb::db
