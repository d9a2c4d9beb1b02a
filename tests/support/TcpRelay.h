// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"

#include <QList>
#include <QString>

#include <memory>

namespace qeb::db {
class Connection;
}

namespace qeb::test {

class TestDatabase;

/**
 * @brief A TCP port on 127.0.0.1 that passes every byte to and from the test server's Unix
 * socket, so a connection names the server by a host address, as a workstation in an office
 * does (the test server itself listens on its socket only).
 *
 * The server answers a TLS request on its socket with "no", as a server without TLS does.
 * stop() cuts every connection through the relay and closes the port: the server is then
 * out of reach, as in a network fault or while it restarts. The relay counts the statements
 * each connection sends, as the server receives them.
 */
class TcpRelay
{
public:
    /// Relays to the socket of the test server.
    TcpRelay();
    ~TcpRelay();
    TcpRelay(const TcpRelay &) = delete;
    TcpRelay &operator=(const TcpRelay &) = delete;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const;
    /// Where to connect to @p db through the relay.
    db::ConnectionParams params(const TestDatabase &db) const;
    void stop();
    /// The server ends the session of @p connection (an administrator's kill) and the relay
    /// stops, as when the server restarts: the next statement finds the connection lost and
    /// cannot open it again.
    void loseServer(const TestDatabase &db, db::Connection &connection);
    /// From now on the relay answers each new connection as a server that does not take it:
    /// the start-up is refused with the error @p sqlState and @p message (as a server that is
    /// starting, or that refuses the log-in), after a "no" to a TLS or GSS request.
    void refuseNewSessions(const QByteArray &sqlState, const QByteArray &message);
    /// For each connection made through the relay, in the order they came: the statements it
    /// has sent so far (each simple query, and each execution of a statement with values or
    /// prepared), whatever the client itself knows of them.
    QList<int> statementsSent() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace qeb::test
