// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Statement.h"

#include "platform/db/PgValues.h"

#include <atomic>

namespace qeb::db {

namespace {

// Works out once, from a statement's text, what a connection asks about it: the numbered text, a
// process-wide key and flags taken from the first keyword.
std::atomic<quint64> g_lastStatementKey{0};

} // namespace

Statement::Statement(const QString &sql)
    : m_sql(sql)
    , m_serverText(pg::numberedPlaceholders(sql))
    , m_key(++g_lastStatementKey)
    , m_maySeveral(sql.contains(QLatin1Char(';')))
{
    const QString keyword = pg::firstKeyword(sql);
    const auto is = [&keyword](const char *word) { return keyword == QLatin1String(word); };
    m_isData = is("SELECT") || is("INSERT") || is("UPDATE") || is("DELETE") || is("WITH")
               || is("VALUES");
    m_changesSchema = is("CREATE") || is("ALTER") || is("DROP");
    // WITH is left out although it counts as data, since such a statement may hold an INSERT,
    // UPDATE or DELETE.
    m_changesNothing = is("SELECT") || is("VALUES") || is("SHOW") || is("BEGIN");
    m_isCommit = is("COMMIT");
}

} // namespace qeb::db
