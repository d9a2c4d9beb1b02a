// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connection.h"

#include "platform/db/DbError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace qeb::db {

namespace {

QVariant bindable(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    return value;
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

} // namespace

Connection::Connection(const QString &name)
    : m_name(name)
{
}

Connection::~Connection()
{
    close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

OpenStatus Connection::open(const ConnectionParams &params, const QString &user,
                            const QString &password)
{
    close();
    m_openError.clear();
    QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                     : QSqlDatabase::addDatabase(
                                                         QStringLiteral("QPSQL"), m_name);
    db.setHostName(params.host);
    db.setPort(params.port);
    db.setDatabaseName(params.database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (db.open()) {
        m_statements = 0;
        return OpenStatus::Opened;
    }
    m_openError = db.lastError().text();
    if (!password.isEmpty())
        m_openError.replace(password, QStringLiteral("***"));
    db.setPassword(QString());
    return looksUnreachable(m_openError) ? OpenStatus::Unreachable : OpenStatus::Refused;
}

void Connection::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        db.close();
    m_inTransaction = false;
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

Recordset Connection::run(const QString &sql, const Params &params, bool wantRows, int *affected)
{
    if (!isOpen())
        throw DbError(QStringLiteral("The connection is not open."), sql);
    QSqlQuery q(database());
    q.setForwardOnly(true);
    ++m_statements;
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            for (const QVariant &p : params)
                q.addBindValue(bindable(p));
            ok = q.exec();
        }
    }
    if (!ok) {
        const QSqlError err = q.lastError();
        QString text = err.databaseText().isEmpty() ? err.text() : err.databaseText();
        throw DbError(text.trimmed(), sql);
    }
    if (affected)
        *affected = q.numRowsAffected();
    if (!wantRows || !q.isSelect())
        return Recordset::closed();
    const QSqlRecord rec = q.record();
    QStringList fields;
    fields.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    QVector<Recordset::Row> rows;
    while (q.next()) {
        Recordset::Row row(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    return Recordset(std::move(fields), std::move(rows));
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
    m_inTransaction = false;
    exec(QStringLiteral("COMMIT"));
}

void Connection::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (isOpen())
        exec(QStringLiteral("ROLLBACK"));
}

QDateTime Connection::serverNow()
{
    QDateTime now = scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    now.setTimeSpec(Qt::LocalTime);
    return now;
}

} // namespace qeb::db
