// SPDX-License-Identifier: LicenseRef-QEB
#include "bench/RawClient.h"

#include "platform/db/PgValues.h"

#include <libpq-fe.h>

namespace qeb::bench {

namespace {

/// The statements the server can keep prepared; others go as they are every time.
bool isDataStatement(const QString &sql)
{
    const QString keyword = db::pg::firstKeyword(sql);
    return keyword == QLatin1String("SELECT") || keyword == QLatin1String("INSERT")
           || keyword == QLatin1String("UPDATE") || keyword == QLatin1String("DELETE")
           || keyword == QLatin1String("WITH") || keyword == QLatin1String("VALUES");
}

} // namespace

RawClient::Script::Script() = default;
RawClient::Script::~Script() = default;
// With only the moves declared, a Script cannot be copied, just handed on.
RawClient::Script::Script(Script &&) noexcept = default;
RawClient::Script &RawClient::Script::operator=(Script &&) noexcept = default;

// Only gathers the settings; the connection is made by open(), or by the first run() that finds
// none.
RawClient::RawClient(const db::ConnectionParams &params, const QString &user,
                     const QString &password)
{
    // The session the program's connection asks for.
    auto add = [this](const char *key, const QString &value) {
        // An empty setting is left out, so the client library falls back on its own default for
        // it. Key and value are added together because open() pairs them by index.
        if (!value.isEmpty()) {
            m_keys.emplace_back(key);
            m_settings.push_back(value.toUtf8());
        }
    };
    add("host", params.host);
    add("port", QString::number(params.port));
    add("dbname", params.database);
    add("user", user);
    add("password", password);
    add("client_encoding", QStringLiteral("UTF8"));
    add("options", QStringLiteral("-c DateStyle=ISO"));
}

RawClient::~RawClient()
{
    close();
}

bool RawClient::open()
{
    close();
    // These arrays only borrow the bytes held in m_keys and m_settings, which stay untouched
    // during the call. The library finds the end of the lists by the null entry, hence the closing
    // nullptr.
    std::vector<const char *> keys;
    std::vector<const char *> values;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        keys.push_back(m_keys[i].constData());
        values.push_back(m_settings[i].constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_pg = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!m_pg || PQstatus(m_pg) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before close() frees it.
        m_error = QStringLiteral("the raw client cannot connect: ")
                  + QString::fromUtf8(m_pg ? PQerrorMessage(m_pg) : "out of memory").trimmed();
        close();
        return false;
    }
    // Prepared statements end with their session. The slots themselves stay, with their texts and
    // names, so the slot numbers in scripts compiled earlier still hold.
    for (Slot &slot : m_slots) {
        slot.uses = 0;
        slot.prepared = false;
    }
    return true;
}

void RawClient::close()
{
    if (m_pg)
        PQfinish(m_pg);
    m_pg = nullptr;
}

// Gives each distinct text one slot and returns its index. Slots are only ever appended, so an
// index stays good for the client's life; whether a text is preparable is settled when it is first
// seen.
int RawClient::slotOf(const QString &sql, bool withValues)
{
    const auto found = m_slotOf.constFind(sql);
    if (found != m_slotOf.constEnd())
        return *found;
    Slot slot;
    slot.sql = sql;
    slot.text = db::pg::numberedPlaceholders(sql);
    slot.name = "raw_" + QByteArray::number(qulonglong(m_slots.size()));
    // A text without values may hold several commands separated by semicolons, which cannot be
    // prepared as one; it goes through PQexec, which takes them. A text sent with values can only
    // be a single command, so a semicolon in it does no harm.
    slot.preparable = isDataStatement(sql) && (withValues || !sql.contains(QLatin1Char(';')));
    m_slots.push_back(slot);
    m_slotOf.insert(sql, int(m_slots.size() - 1));
    return int(m_slots.size() - 1);
}

// Links row ids by their text. Say step 0 returned "(0,5)" in row 0, column 2, and step 1 binds
// "(0,5)" as parameter 1: step 0 then gives {0, 2, 0}, step 1 takes {1, 0}, and m_given ends at 1.
RawClient::Script RawClient::compile(const QList<db::StatementLog::Statement> &statements)
{
    Script script;
    // The row ids returned so far, the latest read of each text winning.
    struct Returned
    {
        int step = 0;
        db::StatementLog::RowId id;
        int index = -1;
    };
    QHash<QByteArray, Returned> returned;
    for (const db::StatementLog::Statement &statement : statements) {
        Script::Step step;
        step.slot = slotOf(statement.sql, !statement.params.isEmpty());
        step.values = statement.params;
        step.mayFail = statement.failed;
        for (int p = 0; p < statement.params.size() && !returned.isEmpty(); ++p) {
            const QVariant &value = statement.params.at(p);
            if (value.typeId() != QMetaType::QString)
                continue;
            const auto found = returned.find(value.toString().toUtf8());
            if (found == returned.end())
                continue;
            // The index is handed out at the first use only. Later steps that bind the same id
            // share it, and ids nobody binds cost nothing at run time.
            if (found->index < 0) {
                found->index = script.m_given++;
                script.m_steps[size_t(found->step)].gives.push_back(
                    {found->id.row, found->id.column, found->index});
            }
            step.takes.push_back({p, found->index});
        }
        // Done after the parameters were matched, so a statement never takes a value from its own
        // result, and before the step is appended, so size() is this step's index. A repeated text
        // replaces the older entry; takes already made keep the earlier read.
        for (const db::StatementLog::RowId &id : statement.rowIds)
            returned.insert(id.text, {int(script.m_steps.size()), id, -1});
        script.m_steps.push_back(std::move(step));
    }
    return script;
}

bool RawClient::run(const Script &script)
{
    if (!m_pg && !open())
        return false;
    // Emptied for each run, so an id from a previous run cannot be bound by mistake.
    m_given.assign(size_t(script.m_given), QByteArray());
    std::vector<const char *> taken;
    for (const Script::Step &step : script.m_steps) {
        Slot &slot = m_slots[size_t(step.slot)];
        const db::pg::BoundValues bound(step.values);
        const char *const *values = bound.values();
        if (!step.takes.empty()) {
            // The pointers are copied first, so that only the taken parameters are redirected to
            // this connection's ids and the recorded values stay as they are.
            taken.assign(values, values + bound.count());
            for (const Script::Take &take : step.takes)
                taken[size_t(take.param)] = m_given[size_t(take.index)].constData();
            values = taken.data();
        }

        PGresult *result = nullptr;
        // The first use in a session runs unprepared, the second prepares and executes, the third
        // and later ones only execute. After a failed preparation the slot stays unprepared and
        // the next use tries again.
        if (!slot.prepared && slot.preparable && slot.uses > 0) {
            result = PQprepare(m_pg, slot.name.constData(), slot.text.constData(), 0, nullptr);
            slot.prepared = PQresultStatus(result) == PGRES_COMMAND_OK;
            if (slot.prepared) {
                PQclear(result);
                result = nullptr;
            }
        }
        ++slot.uses;
        if (result) {
            // The preparation failed; it stands for the statement.
        } else if (slot.prepared) {
            result = PQexecPrepared(m_pg, slot.name.constData(), bound.count(), values,
                                    bound.lengths(), bound.formats(), 0);
        } else if (bound.count() == 0) {
            result = PQexec(m_pg, slot.text.constData());
        } else {
            result = PQexecParams(m_pg, slot.text.constData(), bound.count(), nullptr, values,
                                  bound.lengths(), bound.formats(), 0);
        }

        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_TUPLES_OK) {
            const int rows = PQntuples(result);
            const int columns = PQnfields(result);
            qint64 looked = 0;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c)
                    looked += PQgetlength(result, r, c);
            }
            m_looked += looked;
            for (const Script::Give &give : step.gives) {
                // The result here may be smaller than the recorded one, so the position is
                // checked. The value is copied because PQclear frees the result.
                if (give.row < rows && give.column < columns)
                    m_given[size_t(give.index)] = QByteArray(PQgetvalue(result, give.row, give.column));
            }
        } else if (status != PGRES_COMMAND_OK && !step.mayFail) {
            // A step that failed for the program too does not end up here: its failure is passed
            // over and the script goes on. The message is read before PQclear, and from the
            // connection when there is no result at all.
            m_error = QStringLiteral("the raw client's statement failed where the program's did"
                                     " not: %1\n  %2")
                          .arg(QString::fromUtf8(result ? PQresultErrorMessage(result)
                                                        : PQerrorMessage(m_pg))
                                   .trimmed(),
                               slot.sql.left(300));
            PQclear(result);
            return false;
        }
        PQclear(result);
    }
    return true;
}

} // namespace qeb::bench
