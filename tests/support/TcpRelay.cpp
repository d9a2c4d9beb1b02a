// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/TcpRelay.h"

#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QHostAddress>
#include <QLocalSocket>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace qeb::test {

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
        auto *upstream = new QLocalSocket(client);
        upstream->connectToServer(m_socketPath);
        if (!upstream->waitForConnected(5000)) {
            client->abort();
            return;
        }
        QObject::connect(client, &QTcpSocket::readyRead, upstream,
                         [client, upstream] { upstream->write(client->readAll()); });
        QObject::connect(upstream, &QLocalSocket::readyRead, client,
                         [client, upstream] { client->write(upstream->readAll()); });
        QObject::connect(client, &QTcpSocket::disconnected, upstream,
                         [upstream] { upstream->disconnectFromServer(); });
        QObject::connect(upstream, &QLocalSocket::disconnected, client, [client, upstream] {
            client->write(upstream->readAll());
            client->disconnectFromHost();
        });
        if (client->bytesAvailable() > 0)
            upstream->write(client->readAll());
    }

    QString m_socketPath;
    int m_port = 0;
    QSemaphore m_listening;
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

void TcpRelay::stop()
{
    m_worker->quit();
    m_worker->wait();
}

} // namespace qeb::test
