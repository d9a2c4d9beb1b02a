// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"
#include "platform/db/Recordset.h"
#include "platform/db/RightsCheck.h"
#include "platform/db/Statement.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace qeb::db {

class StatementLog;

/// Values bound to the placeholders (?) of a statement, in order. An empty
/// QString binds as NULL (the central systems store an empty text as NULL);
/// a QDate binds as a date, a QDateTime as a timestamp.
using Params = QVariantList;

/// How opening a connection ended.
enum class OpenStatus {
    Opened,
    Unreachable, ///< the server could not be reached at all
    Refused,     ///< any other failure: log-in refused, no such database, ...
    /// The server let the log-in in, but it may do more than LogIn::Ordinary allows: the
    /// connection was closed again before anything ran on it.
    Privileged,
};

/// Which log-ins a connection keeps.
enum class LogIn {
    Any, ///< whatever the role may do (the role administration's typed log-in, tests' set-up)
    /// Not the server's superuser, nor a role that may create roles or databases, replicate
    /// the server or bypass row security, nor a member of any of the server's predefined roles
    /// (pg_read_all_data, pg_signal_backend, ...; pg_database_owner is only the database's
    /// owner), nor a member of such a role (it could become that role), nor one the server
    /// gives a setting only a superuser may make; nor one that may do, through any role it may
    /// become, something that none of the program's own (the owners of what it names,
    /// ProgramObjects) may, or that another log-in which may plant objects in the database
    /// may not (platform/db/RightsCheck.h). Checked as the connection opens, and opens again,
    /// before anything else runs on it, by a statement that is traced, logged and counted as
    /// every other: whatever another log-in has planted where this one looks names up (an
    /// operator, a trigger) would run with those rights.
    Ordinary,
};

/// Where a session looks up the names a statement leaves unqualified.
enum class SearchPath {
    Server,        ///< the server's own setting: the program's tables are found by their names
    /// The server's catalogue alone (and this session's temporary objects, last). For a
    /// session on another log-in than the program's own: nothing the program's role may
    /// create can then stand in for a function, operator or type such a session uses.
    CatalogueOnly,
};

/// One connection to the server, through the server's own client library.
///
/// Every statement is one round trip with its values sent beside the text, never written
/// into it. A statement used a second time is prepared on the server (in the same trip) and
/// afterwards only executed, so a desk's repeated statements are planned once per connection.
/// Each method takes the statement as a db::Statement (made once, held in a static: found by
/// its key) or as a plain QString (found by its whole text).
///
/// Writes and transaction control throw DbError on failure, so a failed write
/// always reaches its caller. openRecordset() keeps the recordset-helper
/// contract instead: it never throws and gives a closed recordset whose first
/// use reports the failure.
///
/// A connection the server dropped (restart, network fault, idle kill, also a session it
/// ends while a statement runs) is opened again with the same settings by the next
/// statement outside a transaction; a read cut short that way is sent again. Inside a
/// transaction the loss fails that statement and every later one until the transaction
/// is rolled back: the server has already undone the work.
class Connection
{
public:
    /// @p name must be unique in the process.
    explicit Connection(const QString &name);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    /// @p path, @p logIn and @p own (what the program names, for LogIn::Ordinary) hold for the
    /// whole session, also after the connection is opened again.
    OpenStatus open(const ConnectionParams &params, const QString &user, const QString &password,
                    SearchPath path = SearchPath::Server, LogIn logIn = LogIn::Any,
                    const ProgramObjects &own = {});
    /// The client library's text of the last failed open (a password field it quotes is
    /// masked), or why a privileged log-in was refused: "The log-in "NAME" may do more than
    /// the program's own:" and a line for each of refusals().
    QString openError() const { return m_openError; }
    /// What decided that the last open refused the log-in for its rights (OpenStatus::
    /// Privileged), the first few; empty otherwise.
    QList<RightsRefusal> refusals() const { return m_refusals; }
    void close();
    /// True from a successful open() until close(), also while the server has dropped the
    /// connection and the next statement is to open it again.
    bool isOpen() const;
    QString name() const { return m_name; }

    /// Runs a query; throws DbError when it fails.
    Recordset query(const Statement &statement, const Params &params = {});
    Recordset query(const QString &sql, const Params &params = {});
    /// Runs a query; never throws. A failure gives a closed recordset and
    /// lastError() tells why. A statement that returns no rows runs and gives
    /// a closed recordset as well.
    Recordset openRecordset(const Statement &statement, const Params &params = {}) noexcept;
    Recordset openRecordset(const QString &sql, const Params &params = {}) noexcept;
    /// Runs a statement that returns no rows and gives the rows it touched;
    /// throws DbError when it fails.
    int exec(const Statement &statement, const Params &params = {});
    int exec(const QString &sql, const Params &params = {});
    /// The first column of the first row, or a null QVariant when there is
    /// no row; throws DbError when it fails.
    QVariant scalar(const Statement &statement, const Params &params = {});
    QVariant scalar(const QString &sql, const Params &params = {});

    void begin();
    /// Throws DbError when the server did not commit (also when it rolled back a
    /// transaction that an earlier failed statement had aborted).
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    /// The server's clock (local time of the server, whole seconds).
    QDateTime serverNow();
    QDate serverToday() { return serverNow().date(); }

    /// The character set the database stores its texts in, as the server names it ("UTF8",
    /// "LATIN1", ...); empty while not open.
    QString serverEncoding() const;

    /// The text of the last failure of openRecordset().
    QString lastError() const { return m_lastError; }
    /// Statements sent since the connection opened, the check of an ordinary log-in included
    /// (for benchmarks).
    qint64 statementCount() const { return m_statements; }
    /// Requests sent and answered since the connection opened (for benchmarks): one per
    /// statement, and one more after a schema change made the prepared statements stale.
    qint64 roundTripCount() const;
    /// Statements kept prepared on the server now (for tests and benchmarks).
    int preparedCount() const;

    /// Sees every statement with its values before it is sent, each time it is sent (for
    /// benchmarks that replay what a desk sends); an empty function stops it.
    using Tracer = std::function<void(const QString &sql, const Params &params)>;
    void setTracer(Tracer tracer) { m_tracer = std::move(tracer); }

private:
    class Session;

    /// The statement of a text passed as a QString.
    Statement statementOf(const QString &sql);
    /// Opens @p session's connection and, for LogIn::Ordinary, checks the log-in's rights.
    bool connectSession(Session &session);
    /// Tells the tracer and the statement log that @p sql is sent, and counts it.
    StatementLog *announce(const QString &sql, const Params &params);
    /// @p rolledBack: whether the server ended the statement's transaction in a rollback.
    Recordset run(const Statement &statement, const Params &params, bool wantRows, int *affected,
                  bool *rolledBack = nullptr);
    void reopen(const QString &sql);
    [[noreturn]] void failLost(const QString &sql, bool committing);

    QString m_name;
    QString m_openError;
    QList<RightsRefusal> m_refusals;
    QString m_lastError;
    std::unique_ptr<Session> m_session;
    Tracer m_tracer;
    bool m_inTransaction = false;
    bool m_lostInTransaction = false;
    qint64 m_statements = 0;
};

} // namespace qeb::db
