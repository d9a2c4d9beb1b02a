// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/TcpRelay.h"

#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QHostAddress>
#include <QLocalSocket>
#include <QMutex>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <memory>
#include <stdexcept>
#include <utility>

namespace qeb::test {

namespace {

quint32 bigEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

/// Reads what a client sends the server and counts its statements: the requests before the
/// session (a TLS or GSS request, then the start-up message) carry no type byte; after them
/// every message is a type byte and a length, and a statement is a simple query ('Q') or an
/// execution ('E').
class ClientMessages
{
public:
    void feed(const QByteArray &bytes)
    {
        m_pending += bytes;
        qsizetype at = 0;
        for (;;) {
            const qsizetype head = m_started ? 5 : 8;
            if (m_pending.size() - at < head)
                break;
            const char *p = m_pending.constData() + at;
            const qsizetype length = m_started ? 1 + qsizetype(bigEndian32(p + 1))
                                               : qsizetype(bigEndian32(p));
            if (m_pending.size() - at < length)
                break;
            if (!m_started) {
                const quint32 code = bigEndian32(p + 4);
                // TLS (80877103) and GSS encryption (80877104) requests come before it.
                m_started = code != 80877103 && code != 80877104;
            } else if (p[0] == 'Q' || p[0] == 'E') {
                ++m_statements;
            }
            at += length;
        }
        m_pending.remove(0, at);
    }
    int statements() const { return m_statements; }

private:
    QByteArray m_pending;
    bool m_started = false;
    int m_statements = 0;
};

/// A server's fatal error @p sqlState with @p message, as it refuses a start-up.
QByteArray fatalError(const QByteArray &sqlState, const QByteArray &message)
{
    QByteArray fields;
    const std::pair<char, QByteArray> parts[] = {
        {'S', "FATAL"}, {'V', "FATAL"}, {'C', sqlState}, {'M', message}};
    for (const auto &[type, value] : parts) {
        fields += type;
        fields += value;
        fields += '\0';
    }
    fields += '\0';
    const quint32 length = quint32(4 + fields.size());
    QByteArray out("E");
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((length >> shift) & 0xFF);
    return out + fields;
}

} // namespace

/// The relay runs on a thread of its own, since a client opening a connection waits for the
/// server's answer without turning the test's event loop.
class TcpRelay::Worker : public QThread
{
public:
    explicit Worker(const QString &socketPath)
        : m_socketPath(socketPath)
    {
    }

    int port() const { return m_port; }
    void waitUntilListening() { m_listening.acquire(); }

    QList<int> statementsSent() const
    {
        const QMutexLocker lock(&m_mutex);
        QList<int> counts;
        for (const ClientMessages &client : m_clients)
            counts << client.statements();
        return counts;
    }

    void refuseNewSessions(const QByteArray &error)
    {
        const QMutexLocker lock(&m_mutex);
        m_refusal = error;
    }

protected:
    void run() override
    {
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0))
            m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server,
                         [this, &server] { relay(server.nextPendingConnection()); });
        m_listening.release();
        if (m_port > 0)
            exec();
        // The server and every socket it accepted (with its upstream) go with it here.
    }

private:
    void relay(QTcpSocket *client)
    {
        QByteArray refusal;
        {
            const QMutexLocker lock(&m_mutex);
            refusal = m_refusal;
        }
        if (!refusal.isEmpty()) {
            refuse(client, refusal);
            return;
        }
        auto *upstream = new QLocalSocket(client);
        upstream->connectToServer(m_socketPath);
        if (!upstream->waitForConnected(5000)) {
            client->abort();
            return;
        }
        qsizetype index = 0;
        {
            const QMutexLocker lock(&m_mutex);
            index = m_clients.size();
            m_clients.append(ClientMessages());
        }
        const auto pass = [this, client, upstream, index] {
            const QByteArray bytes = client->readAll();
            {
                // Counted before the server has it, so before the client hears back.
                const QMutexLocker lock(&m_mutex);
                m_clients[index].feed(bytes);
            }
            upstream->write(bytes);
        };
        QObject::connect(client, &QTcpSocket::readyRead, upstream, pass);
        QObject::connect(upstream, &QLocalSocket::readyRead, client,
                         [client, upstream] { client->write(upstream->readAll()); });
        QObject::connect(client, &QTcpSocket::disconnected, upstream,
                         [upstream] { upstream->disconnectFromServer(); });
        QObject::connect(upstream, &QLocalSocket::disconnected, client, [client, upstream] {
            client->write(upstream->readAll());
            client->disconnectFromHost();
        });
        if (client->bytesAvailable() > 0)
            pass();
    }

    /// Answers the requests before the start-up with "no" and the start-up with @p error.
    static void refuse(QTcpSocket *client, const QByteArray &error)
    {
        auto pending = std::make_shared<QByteArray>();
        const auto answer = [client, pending, error] {
            *pending += client->readAll();
            while (pending->size() >= 8) {
                const qsizetype length = qsizetype(bigEndian32(pending->constData()));
                if (length < 8 || pending->size() < length)
                    return;
                const quint32 code = bigEndian32(pending->constData() + 4);
                pending->remove(0, length);
                if (code == 80877103 || code == 80877104) {
                    client->write("N", 1);
                    continue;
                }
                client->write(error);
                client->disconnectFromHost();
                return;
            }
        };
        QObject::connect(client, &QTcpSocket::readyRead, client, answer);
        if (client->bytesAvailable() > 0)
            answer();
    }

    QString m_socketPath;
    int m_port = 0;
    QSemaphore m_listening;
    mutable QMutex m_mutex;
    QList<ClientMessages> m_clients; ///< in the order the connections came
    QByteArray m_refusal;            ///< what a new connection is answered; empty: relayed

};

TcpRelay::TcpRelay()
    : m_worker(std::make_unique<Worker>(
          QDir(testServerHost()).filePath(QStringLiteral(".s.PGSQL.5432"))))
{
    m_worker->start();
    m_worker->waitUntilListening();
    if (m_worker->port() <= 0)
        throw std::runtime_error("the relay could not listen on 127.0.0.1");
}

TcpRelay::~TcpRelay()
{
    stop();
}

int TcpRelay::port() const
{
    return m_worker->port();
}

db::ConnectionParams TcpRelay::params(const TestDatabase &db) const
{
    db::ConnectionParams params = db.params();
    params.host = host();
    params.port = port();
    return params;
}

void TcpRelay::loseServer(const TestDatabase &db, db::Connection &connection)
{
    const int pid = connection.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    stop();
}

void TcpRelay::refuseNewSessions(const QByteArray &sqlState, const QByteArray &message)
{
    m_worker->refuseNewSessions(fatalError(sqlState, message));
}

QList<int> TcpRelay::statementsSent() const
{
    return m_worker->statementsSent();
}

void TcpRelay::stop()
{
    m_worker->quit();
    m_worker->wait();
}

} // namespace qeb::test
