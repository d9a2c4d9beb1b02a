// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"
#include "platform/db/Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace qeb::db {

/// Values bound to the placeholders (?) of a statement, in order. An empty
/// QString binds as NULL (the central systems store an empty text as NULL);
/// a QDate binds as a date, a QDateTime as a timestamp.
using Params = QVariantList;

/// How opening a connection ended.
enum class OpenStatus {
    Opened,
    Unreachable, ///< the server could not be reached at all
    Refused,     ///< any other failure: log-in refused, no such database, ...
};

/// One connection to the server over Qt SQL's PostgreSQL driver.
///
/// Writes and transaction control throw DbError on failure, so a failed write
/// always reaches its caller. openRecordset() keeps the recordset-helper
/// contract instead: it never throws and gives a closed recordset whose first
/// use reports the failure.
class Connection
{
public:
    /// @p name must be unique in the process (it names the QSqlDatabase).
    explicit Connection(const QString &name);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    OpenStatus open(const ConnectionParams &params, const QString &user, const QString &password);
    /// The driver's text of the last failed open (never holds the password).
    QString openError() const { return m_openError; }
    void close();
    bool isOpen() const;
    QString name() const { return m_name; }
    QSqlDatabase database() const;

    /// Runs a query; throws DbError when it fails.
    Recordset query(const QString &sql, const Params &params = {});
    /// Runs a query; never throws. A failure gives a closed recordset and
    /// lastError() tells why. A statement that returns no rows runs and gives
    /// a closed recordset as well.
    Recordset openRecordset(const QString &sql, const Params &params = {}) noexcept;
    /// Runs a statement that returns no rows and gives the rows it touched;
    /// throws DbError when it fails.
    int exec(const QString &sql, const Params &params = {});
    /// The first column of the first row, or a null QVariant when there is
    /// no row; throws DbError when it fails.
    QVariant scalar(const QString &sql, const Params &params = {});

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    /// The server's clock (local time of the server, whole seconds).
    QDateTime serverNow();
    QDate serverToday() { return serverNow().date(); }

    /// The text of the last failure of openRecordset().
    QString lastError() const { return m_lastError; }
    /// Statements sent since the connection opened (for benchmarks).
    qint64 statementCount() const { return m_statements; }

private:
    Recordset run(const QString &sql, const Params &params, bool wantRows, int *affected);

    QString m_name;
    QString m_openError;
    QString m_lastError;
    bool m_inTransaction = false;
    qint64 m_statements = 0;
};

} // namespace qeb::db
