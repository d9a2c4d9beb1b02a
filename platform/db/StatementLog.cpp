// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/StatementLog.h"

#include <libpq-fe.h>

#include <algorithm>
#include <utility>

namespace qeb::db {

namespace {

thread_local StatementLog *t_current = nullptr;

/// Rows looked at for row ids: a locking read returns one.
constexpr int kRowsLookedAt = 4;
constexpr Oid kTextOid = 25;

/// "(block,offset)", the text of a ctid.
bool isRowId(const char *text, int length)
{
    if (length < 5 || text[0] != '(' || text[length - 1] != ')')
        return false;
    int commas = 0;
    for (int i = 1; i < length - 1; ++i) {
        if (text[i] == ',')
            ++commas;
        else if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return commas == 1 && text[1] != ',' && text[length - 2] != ',';
}

} // namespace

StatementLog::StatementLog()
    : m_outer(t_current)
{
    t_current = this;
}

StatementLog::~StatementLog()
{
    t_current = m_outer;
}

StatementLog *StatementLog::current()
{
    return t_current;
}

QList<StatementLog::Statement> StatementLog::take()
{
    QList<Statement> taken = std::exchange(m_statements, {});
    // The next path sends about as many, so its record grows without moving.
    m_statements.reserve(taken.size());
    return taken;
}

void StatementLog::sent(const QString &sql, const Params &params)
{
    m_statements.emplaceBack(sql, params);
}

void StatementLog::answered(const pg_result *rows)
{
    if (m_statements.isEmpty())
        return;
    Statement &last = m_statements.last();
    last.failed = false;
    if (!rows)
        return;
    const int count = std::min(PQntuples(rows), kRowsLookedAt);
    const int columns = PQnfields(rows);
    for (int c = 0; c < columns; ++c) {
        if (PQftype(rows, c) != kTextOid)
            continue;
        for (int r = 0; r < count; ++r) {
            // A null reads as an empty text, so the first character rules most values out.
            const char *text = PQgetvalue(rows, r, c);
            if (text[0] != '(' || PQgetisnull(rows, r, c))
                continue;
            const int length = PQgetlength(rows, r, c);
            if (isRowId(text, length))
                last.rowIds.append({r, c, QByteArray(text, length)});
        }
    }
}

} // namespace qeb::db
