// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/PgValues.h"

#include <libpq-fe.h>

namespace qeb::db {

/// A fetched result: the server's text until the rows are asked for whole, then their values.
struct Recordset::Fetched
{
    explicit Fetched(pg_result *r) : result(r) {}
    ~Fetched() { clear(); }
    // Recordset copies share one Fetched through a shared_ptr; copying the struct itself would
    // give one pg_result two owners and clear it twice.
    Fetched(const Fetched &) = delete;
    Fetched &operator=(const Fetched &) = delete;

    void clear()
    {
        if (result)
            PQclear(result);
        // The null lets the destructor call clear() again after rows() has done so, and it tells
        // at() and rows() that the values now stand in rows.
        result = nullptr;
    }

    pg_result *result; ///< null once read into rows
    QVector<Row> rows;
};

FieldNames::FieldNames(QStringList names)
    : m_names(std::move(names))
{
    m_exact.reserve(m_names.size());
    m_folded.reserve(m_names.size());
    // The first of two fields of one name wins, as a walk from the left finds it.
    for (int i = int(m_names.size()) - 1; i >= 0; --i) {
        // insert() replaces an earlier entry, so the lowest index is written last. Fields "ID",
        // "id" give m_exact ID=0 and id=1, but m_folded id=0.
        m_exact.insert(m_names.at(i), i);
        m_folded.insert(m_names.at(i).toCaseFolded(), i);
    }
}

int FieldNames::indexOf(const QString &name) const
{
    // The server names columns in lower case, as callers mostly ask: the exact name is the
    // cheap first look; among a few fields a walk finds it sooner than the hash.
    if (m_names.size() <= 8) {
        // The exact pass must finish before the folded lookup: among "ID", "id", asking for "id"
        // finds 1, while "Id" matches neither and folds to 0.
        for (qsizetype i = 0; i < m_names.size(); ++i) {
            if (m_names.at(i) == name)
                return int(i);
        }
        return m_folded.value(name.toCaseFolded(), -1);
    }
    const auto exact = m_exact.constFind(name);
    if (exact != m_exact.constEnd())
        return *exact;
    return m_folded.value(name.toCaseFolded(), -1);
}

Recordset::Recordset(QStringList fields, QVector<Row> rows)
    : Recordset(std::make_shared<const FieldNames>(std::move(fields)), std::move(rows))
{
}

// The count comes from m_rows because the parameter has been moved from by then; this relies on
// m_rows being declared before m_count.
Recordset::Recordset(std::shared_ptr<const FieldNames> fields, QVector<Row> rows)
    : m_open(true)
    , m_fields(std::move(fields))
    , m_rows(std::move(rows))
    , m_count(int(m_rows.size()))
{
}

// The count is kept apart from the result, so it still holds after rows() has cleared that.
Recordset::Recordset(std::shared_ptr<const FieldNames> fields, pg_result *fetched)
    : m_open(true)
    , m_fields(std::move(fields))
    , m_fetched(std::make_shared<Fetched>(fetched))
    , m_count(PQntuples(fetched))
{
}

Recordset Recordset::closed(const QString &error)
{
    Recordset rs;
    rs.m_error = error;
    return rs;
}

void Recordset::close()
{
    // Only this object's reference to the fetched result is dropped, so other copies keep reading.
    m_open = false;
    m_rows.clear();
    m_fetched.reset();
    m_fields.reset();
    m_count = 0;
    m_pos = 0;
}

static void requireOpen(bool open, const QString &error)
{
    if (!open)
        throw DbError(error.isEmpty() ? QStringLiteral("Operation is not allowed when the object is closed.")
                                      : error);
}

bool Recordset::eof() const
{
    requireOpen(m_open, m_error);
    return m_pos >= m_count;
}

bool Recordset::bof() const
{
    requireOpen(m_open, m_error);
    return m_pos < 0 || m_count == 0;
}

int Recordset::recordCount() const
{
    requireOpen(m_open, m_error);
    return m_count;
}

void Recordset::moveFirst() { requireOpen(m_open, m_error); m_pos = 0; }
void Recordset::moveLast() { requireOpen(m_open, m_error); m_pos = m_count - 1; }
void Recordset::moveNext()
{
    requireOpen(m_open, m_error);
    // The position stops at one past the last row: with 3 rows it goes no further than 3, where
    // eof() holds.
    if (m_pos < m_count)
        ++m_pos;
}
void Recordset::movePrevious()
{
    requireOpen(m_open, m_error);
    if (m_pos >= 0)
        --m_pos;
}
// The row counts from 0 and is not clamped; a position outside the rows is caught by requireRow()
// when a field is read.
void Recordset::move(int row) { requireOpen(m_open, m_error); m_pos = row; }

int Recordset::fieldIndex(const QString &name) const
{
    // Asking for a name never throws: a closed recordset has no field names and answers -1.
    return m_fields ? m_fields->indexOf(name) : -1;
}

void Recordset::requireRow() const
{
    // Testing for open first makes a failed statement report its own error rather than a missing
    // current record.
    requireOpen(m_open, m_error);
    if (m_pos < 0 || m_pos >= m_count)
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                     "deleted. Requested operation requires a current record."));
}

QVariant Recordset::value(int index) const
{
    requireRow();
    if (index < 0 || index >= fieldCount())
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the "
                                     "requested name or ordinal."));
    return at(index);
}

QVariant Recordset::at(int index) const
{
    // Nothing is checked here, so callers must have passed requireRow() and validated the index.
    if (!m_fetched)
        return m_rows.at(m_pos).at(index);
    if (!m_fetched->result)
        return m_fetched->rows.at(m_pos).at(index);
    return pg::readField(m_fetched->result, m_pos, index);
}

const QVector<Recordset::Row> &Recordset::rows() const &
{
    if (!m_fetched)
        return m_rows;
    if (m_fetched->result) {
        // The values must be read before clear() frees the text they come from. The shared Fetched
        // is changed even though the method is const, so each copy then reads from rows.
        m_fetched->rows = pg::readRows(m_fetched->result);
        m_fetched->clear();
    }
    return m_fetched->rows;
}

static DbError unknownField(const QString &name)
{
    return DbError(QStringLiteral("Item cannot be found in the collection corresponding to the "
                                  "requested name or ordinal. (%1)")
                       .arg(name));
}

QVariant Recordset::value(const QString &name) const
{
    requireRow();
    const int index = fieldIndex(name);
    if (index < 0)
        throw unknownField(name);
    return at(index);
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return {};
    // The time of day is dropped, and the C locale keeps month names English: 5 March 2024 at
    // 14:30 gives "05-Mar-2024".
    if (v.typeId() == QMetaType::QDateTime)
        return QLocale::c().toString(v.toDateTime().date(), QStringLiteral("dd-MMM-yyyy"));
    if (v.typeId() == QMetaType::QDate)
        return QLocale::c().toString(v.toDate(), QStringLiteral("dd-MMM-yyyy"));
    return v.toString();
}

double Recordset::number(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toDouble();
    default:
        break;
    }
    bool ok = false;
    // Other types go through their text, so " 12.5 " gives 12.5 and "abc" gives 0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

qint64 Recordset::integer(const QString &name) const
{
    // Fractions are rounded, not cut off: 2.5 gives 3.
    return qRound64(number(name));
}

QDate Recordset::date(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

QDateTime Recordset::dateTime(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return {};
    return v.toDateTime();
}

FieldPositions::FieldPositions(QStringList names)
    : m_names(std::move(names))
{
}

const std::vector<int> &FieldPositions::in(const Recordset &rs) &
{
    // Comparing pointers suffices because m_fields keeps the names alive, so their address cannot
    // be reused by another list. The null test keeps a closed recordset from matching the initial
    // empty state.
    if (m_fields && m_fields == rs.fields())
        return m_positions;
    m_positions.assign(size_t(m_names.size()), -1);
    // Forgotten until the search succeeds: if a name is missing and the loop throws, the next call
    // searches again instead of returning half-filled positions.
    m_fields.reset();
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const QString &name = m_names.at(i);
        if (name.isEmpty())
            continue;
        m_positions[size_t(i)] = rs.fieldIndex(name);
        if (m_positions[size_t(i)] < 0)
            throw unknownField(name);
    }
    m_fields = rs.fields();
    // The reference is to the member, so a later call with other field names overwrites what the
    // caller holds.
    return m_positions;
}

} // namespace qeb::db
