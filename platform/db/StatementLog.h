// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct pg_result;

namespace qeb::db {

/// What the connections of one thread sent while a log was open: every statement with its
/// bound values, whether the server took it, and the row ids (ctid texts) among the first rows
/// it returned, which a later statement may bind. For the benchmarks that send a path's very
/// statements again through the client library alone. While no log is open nothing is kept.
class StatementLog
{
public:
    struct RowId
    {
        int row = 0;
        int column = 0;
        QByteArray text;
    };
    struct Statement
    {
        QString sql;
        Params params;
        bool failed = true; ///< until the server answered it
        QList<RowId> rowIds;
    };

    /// Opens the log of the calling thread; a log open before it is back when this one ends.
    StatementLog();
    ~StatementLog();
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    /// What was sent since the log opened or was last taken.
    QList<Statement> take();
    bool isEmpty() const { return m_statements.isEmpty(); }
    int size() const { return int(m_statements.size()); }

    /// For Connection: the open log of the calling thread, or null.
    static StatementLog *current();
    void sent(const QString &sql, const Params &params);
    /// The server answered the statement sent last; @p rows is its result with rows, if any.
    void answered(const pg_result *rows);

private:
    QList<Statement> m_statements;
    StatementLog *m_outer = nullptr;
};

} // namespace qeb::db
