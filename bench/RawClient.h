// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"
#include "platform/db/StatementLog.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

struct pg_conn;

namespace qeb::bench {

/// One connection of the server's client library with nothing of the program's database layer
/// in between: the other side of every benchmark. It sends what a path sent (as a
/// db::StatementLog recorded it) again, the same texts with the same values, as a careful
/// hand-written client would: a text's first use goes with its values in one trip; from its
/// second use it is prepared once on the connection and then only executed. A row id the path
/// bound after reading it (a locked book's ctid) is taken from this connection's own read,
/// since a row's place is not the same in another database or after another write; every
/// other value goes as recorded. Each value of every result is looked at, as a client that
/// uses its rows would.
class RawClient
{
public:
    /// A path's statements made ready to send: texts numbered, the row ids to take from
    /// earlier results found. Made outside any timing.
    class Script
    {
    public:
        Script();
        ~Script();
        Script(Script &&) noexcept;
        Script &operator=(Script &&) noexcept;

        int size() const { return int(m_steps.size()); }
        bool isEmpty() const { return m_steps.empty(); }

    private:
        friend class RawClient;
        /// A value of an earlier step's result that a later step binds.
        struct Give
        {
            int row = 0;
            int column = 0;
            int index = 0;
        };
        struct Take
        {
            int param = 0;
            int index = 0;
        };
        struct Step
        {
            int slot = 0;
            db::Params values; ///< written into the library's form as they are sent
            bool mayFail = false; ///< it failed for the program too
            std::vector<Give> gives;
            std::vector<Take> takes;
        };
        std::vector<Step> m_steps;
        int m_given = 0;
    };

    RawClient(const db::ConnectionParams &params, const QString &user, const QString &password);
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    /// Opens a new session (closing one open); what was prepared is forgotten with it.
    bool open();
    void close();
    bool isOpen() const { return m_pg != nullptr; }
    /// Why the last open() or run() failed.
    QString error() const { return m_error; }

    Script compile(const QList<db::StatementLog::Statement> &statements);
    /// Sends @p script's statements in order, each one's values written into the form the
    /// client library sends as it goes, as the program does. False at the first one that fails
    /// where the program's did not; error() names it.
    bool run(const Script &script);

private:
    struct Slot
    {
        QString sql;
        QByteArray text; ///< with $n placeholders
        QByteArray name;
        int uses = 0;
        bool preparable = false;
        bool prepared = false;
    };
    int slotOf(const QString &sql, bool withValues);

    std::vector<QByteArray> m_keys;
    std::vector<QByteArray> m_settings;
    pg_conn *m_pg = nullptr;
    QString m_error;
    std::vector<Slot> m_slots;
    QHash<QString, int> m_slotOf;
    std::vector<QByteArray> m_given; ///< the running script's values bound later
    qint64 m_looked = 0;
};

} // namespace qeb::bench
