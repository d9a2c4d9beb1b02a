// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/PgValues.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QStringEncoder>
#include <QTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace qeb::db::pg {

namespace {

// Type ids of the server's built-in types (stable across versions).
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kRegproc = 24,
    kOid = 26,
    kXid = 28,
    kCid = 29,
    kFloat4 = 700,
    kFloat8 = 701,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kTimeTz = 1266,
    kNumeric = 1700,
};

/// @p value as @p width digits, zero-padded, at @p out; returns the end.
char *digits(char *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

/// "yyyy-MM-dd" at @p out, for years 1 to 9999; returns the end.
char *isoDayText(char *out, QDate d)
{
    out = digits(out, d.year(), 4);
    *out++ = '-';
    out = digits(out, d.month(), 2);
    *out++ = '-';
    return digits(out, d.day(), 2);
}

/// "HH:mm:ss.zzz" at @p out; returns the end.
char *isoTimeText(char *out, QTime t)
{
    out = digits(out, t.hour(), 2);
    *out++ = ':';
    out = digits(out, t.minute(), 2);
    *out++ = ':';
    out = digits(out, t.second(), 2);
    *out++ = '.';
    return digits(out, t.msec(), 3);
}

bool fourDigitYear(QDate d)
{
    return d.year() >= 1 && d.year() <= 9999;
}

/// How a value was written into the bound values' buffer.
enum class Bound { Null, Text, Binary };

/// The room a value's text may take at most; a value of another type than these takes what
/// it takes (the buffer grows).
qsizetype roomFor(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->size() * 3 + 1;
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->size() + 1;
    default:
        return 32;
    }
}

/// The characters from @p text to @p end at the end of @p out.
void appendChars(QByteArray &out, const char *text, const char *end)
{
    out.append(text, qsizetype(end - text));
}

/// The number's shortest text that reads back as the same number.
template <typename T>
Bound appendNumber(QByteArray &out, T number)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    appendChars(out, text, written.ptr);
    return Bound::Text;
}

Bound appendDouble(QByteArray &out, double d)
{
    if (std::isnan(d))
        out.append("NaN");
    else if (std::isinf(d))
        out.append(d < 0 ? "-Infinity" : "Infinity");
    else
        return appendNumber(out, d);
    return Bound::Text;
}

Bound appendUtf8(QByteArray &out, QStringView text, QStringEncoder &utf8)
{
    // The central systems store an empty text as NULL.
    if (text.isEmpty())
        return Bound::Null;
    const qsizetype at = out.size();
    out.resize(at + utf8.requiredSpace(text.size()));
    const char *end = utf8.appendToBuffer(out.data() + at, text);
    out.resize(end - out.constData());
    return Bound::Text;
}

/// Writes the value's text at the end of @p out, as the server reads its type.
Bound appendValue(QByteArray &out, const QVariant &value, QStringEncoder &utf8)
{
    if (!value.isValid() || value.isNull())
        return Bound::Null;
    const void *data = value.constData();
    switch (value.typeId()) {
    case QMetaType::QString:
        return appendUtf8(out, *static_cast<const QString *>(data), utf8);
    case QMetaType::Bool:
        out.append(*static_cast<const bool *>(data) ? "true" : "false");
        return Bound::Text;
    case QMetaType::Int:
        return appendNumber(out, *static_cast<const int *>(data));
    case QMetaType::Short:
        return appendNumber(out, *static_cast<const short *>(data));
    case QMetaType::Long:
        return appendNumber(out, *static_cast<const long *>(data));
    case QMetaType::LongLong:
        return appendNumber(out, *static_cast<const qlonglong *>(data));
    case QMetaType::SChar:
        return appendNumber(out, int(*static_cast<const signed char *>(data)));
    case QMetaType::UInt:
        return appendNumber(out, *static_cast<const uint *>(data));
    case QMetaType::UShort:
        return appendNumber(out, *static_cast<const ushort *>(data));
    case QMetaType::ULong:
        return appendNumber(out, *static_cast<const ulong *>(data));
    case QMetaType::ULongLong:
        return appendNumber(out, *static_cast<const qulonglong *>(data));
    case QMetaType::UChar:
        return appendNumber(out, uint(*static_cast<const uchar *>(data)));
    case QMetaType::Double:
        return appendDouble(out, *static_cast<const double *>(data));
    case QMetaType::Float:
        return appendDouble(out, double(*static_cast<const float *>(data)));
    case QMetaType::QDate: {
        const QDate d = *static_cast<const QDate *>(data);
        if (!d.isValid())
            return Bound::Null;
        if (!fourDigitYear(d)) {
            out.append(d.toString(Qt::ISODate).toLatin1());
            return Bound::Text;
        }
        char text[10];
        appendChars(out, text, isoDayText(text, d));
        return Bound::Text;
    }
    case QMetaType::QTime: {
        const QTime t = *static_cast<const QTime *>(data);
        if (!t.isValid())
            return Bound::Null;
        char text[12];
        appendChars(out, text, isoTimeText(text, t));
        return Bound::Text;
    }
    case QMetaType::QDateTime: {
        // The columns hold wall-clock times (timestamp without time zone): send the
        // workstation's local reading of the moment.
        const QDateTime &dt = *static_cast<const QDateTime *>(data);
        if (!dt.isValid())
            return Bound::Null;
        const QDateTime local = dt.timeSpec() == Qt::LocalTime ? dt : dt.toLocalTime();
        if (!fourDigitYear(local.date())) {
            out.append(QLocale::c()
                           .toString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                           .toLatin1());
            return Bound::Text;
        }
        char text[23];
        char *end = isoDayText(text, local.date());
        *end++ = ' ';
        end = isoTimeText(end, local.time());
        appendChars(out, text, end);
        return Bound::Text;
    }
    case QMetaType::QByteArray:
        // A non-null empty array is an empty value, not NULL.
        out.append(*static_cast<const QByteArray *>(data));
        return Bound::Binary;
    default:
        return appendUtf8(out, value.toString(), utf8);
    }
}

QDateTime dateTimeOf(const QByteArray &text)
{
    QString value = QString::fromLatin1(text);
    // "+05" is written "+05:00" for the parser.
    if (value.size() > 3) {
        const QChar sign = value.at(value.size() - 3);
        if (sign == QLatin1Char('+') || sign == QLatin1Char('-'))
            value += QLatin1String(":00");
    }
    return QDateTime::fromString(value, Qt::ISODate).toLocalTime();
}

} // namespace

BoundValues::BoundValues(const QVariantList &params)
{
    const auto n = size_t(params.size());
    m_values.resize(n);
    m_lengths.resize(n);
    m_formats.resize(n);
    qsizetype room = 0;
    for (const QVariant &value : params)
        room += roomFor(value);
    m_text.reserve(room);
    // Where each value starts in the buffer; the pointers are taken once it no longer grows.
    std::vector<qsizetype> starts(n);
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    for (size_t i = 0; i < n; ++i) {
        starts[i] = m_text.size();
        const Bound bound = appendValue(m_text, params[qsizetype(i)], utf8);
        m_lengths[i] = int(m_text.size() - starts[i]);
        m_formats[i] = bound == Bound::Binary ? 1 : 0;
        if (bound == Bound::Null) {
            m_text.resize(starts[i]);
            starts[i] = -1;
        } else {
            m_text.append('\0');
        }
    }
    for (size_t i = 0; i < n; ++i)
        m_values[i] = starts[i] < 0 ? nullptr : m_text.constData() + starts[i];
}

QMetaType metaTypeOf(unsigned int oid)
{
    switch (oid) {
    case kBool:
        return QMetaType(QMetaType::Bool);
    case kInt8:
        return QMetaType(QMetaType::LongLong);
    case kInt2:
    case kInt4:
    case kOid:
    case kRegproc:
    case kXid:
    case kCid:
        return QMetaType(QMetaType::Int);
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType(QMetaType::Double);
    case kDate:
        return QMetaType(QMetaType::QDate);
    case kTime:
    case kTimeTz:
        return QMetaType(QMetaType::QTime);
    case kTimestamp:
    case kTimestampTz:
        return QMetaType(QMetaType::QDateTime);
    case kBytea:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

QVariant fromText(const char *text, int length, unsigned int oid)
{
    const QByteArray raw = QByteArray::fromRawData(text, length);
    switch (metaTypeOf(oid).id()) {
    case QMetaType::Bool:
        return QVariant(length > 0 && text[0] == 't');
    case QMetaType::LongLong:
        return QVariant(raw.toLongLong());
    case QMetaType::Int:
        return QVariant(raw.toInt());
    case QMetaType::Double: {
        bool ok = false;
        const double d = raw.toDouble(&ok);
        if (ok)
            return QVariant(d);
        if (raw.compare("NaN", Qt::CaseInsensitive) == 0)
            return QVariant(std::nan(""));
        if (raw.compare("Infinity", Qt::CaseInsensitive) == 0)
            return QVariant(HUGE_VAL);
        if (raw.compare("-Infinity", Qt::CaseInsensitive) == 0)
            return QVariant(-HUGE_VAL);
        return QVariant();
    }
    case QMetaType::QDate:
        return QVariant(QDate::fromString(QString::fromLatin1(raw), Qt::ISODate));
    case QMetaType::QTime:
        return QVariant(QTime::fromString(QString::fromLatin1(raw), Qt::ISODate));
    case QMetaType::QDateTime:
        return QVariant(dateTimeOf(raw));
    case QMetaType::QByteArray: {
        size_t size = 0;
        unsigned char *bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(size));
        PQfreemem(bytes);
        return QVariant(value);
    }
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

namespace {

/// The number of @p count digits at @p text, or -1 when one is not a digit.
int digitsAt(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned digit = unsigned(text[i]) - unsigned('0');
        if (digit > 9)
            return -1;
        value = value * 10 + int(digit);
    }
    return value;
}

/// "yyyy-MM-dd" as the server writes a day in ISO style; an invalid date for anything else.
QDate isoDay(const char *t)
{
    if (t[4] != '-' || t[7] != '-')
        return {};
    const int year = digitsAt(t, 4);
    const int month = digitsAt(t + 5, 2);
    const int day = digitsAt(t + 8, 2);
    if (year <= 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

/// "yyyy-MM-dd HH:mm:ss" with up to three digits of a second's fraction; an invalid time
/// for anything else (zones, finer fractions, BC), which the general parser reads.
QDateTime isoStamp(const char *t, int length)
{
    if (length < 19 || length == 20 || length > 23 || t[10] != ' ' || t[13] != ':'
        || t[16] != ':' || (length > 19 && t[19] != '.'))
        return {};
    const QDate day = isoDay(t);
    const int hour = digitsAt(t + 11, 2);
    const int minute = digitsAt(t + 14, 2);
    const int second = digitsAt(t + 17, 2);
    int msec = 0;
    if (length > 20) {
        const int fraction = digitsAt(t + 20, length - 20);
        if (fraction < 0)
            return {};
        msec = fraction * (length == 21 ? 100 : length == 22 ? 10 : 1);
    }
    if (!day.isValid() || hour < 0 || minute < 0 || second < 0
        || !QTime::isValid(hour, minute, second, msec))
        return {};
    return QDateTime(day, QTime(hour, minute, second, msec));
}

template <typename T>
bool wholeNumber(const char *text, int length, T *value)
{
    const auto [end, error] = std::from_chars(text, text + length, *value);
    return error == std::errc() && end == text + length;
}

/// A NULL of each type a column reads as (metaTypeOf), made once: a result's NULLs copy them.
const QVariant &nullOf(Oid oid)
{
    static const QMetaType::Type types[] = {
        QMetaType::Bool,  QMetaType::LongLong,  QMetaType::Int,        QMetaType::Double,
        QMetaType::QDate, QMetaType::QTime,     QMetaType::QDateTime, QMetaType::QByteArray,
        QMetaType::QString};
    static const std::array<QVariant, std::size(types)> nulls = [] {
        std::array<QVariant, std::size(types)> made;
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = QVariant(QMetaType(types[i]), nullptr);
        return made;
    }();
    const int type = metaTypeOf(oid).id();
    for (size_t i = 0; i < nulls.size(); ++i) {
        if (types[i] == type)
            return nulls[i];
    }
    return nulls.back();
}

/// Values read lately on this thread, by their text, for the columns whose values recur from
/// one result to the next and cost far more to make than to look up: a local date and time
/// (making one asks the C library for the zone's offset) and a short text (a code, a flag, a
/// class: a string of its own each time). The zone is read once for the program's run
/// (readLocalZoneOnce), so a text always means the same time.
class RecentValues
{
public:
    static constexpr int kLongest = 24;

    template <typename Decode>
    QVariant read(const char *text, int length, Decode decode)
    {
        Slot &slot = m_slots[slotOf(text, length)];
        if (slot.length != length || std::memcmp(slot.text, text, size_t(length)) != 0) {
            slot.value = decode(text, length);
            std::memcpy(slot.text, text, size_t(length));
            slot.length = length;
        }
        return slot.value;
    }

private:
    static constexpr size_t kSlots = 512;

    /// A short text's slot, from its length and its first and last eight bytes: values that
    /// recur differ there, and a slot always holds its whole text, so a clash only costs a
    /// reading.
    static size_t slotOf(const char *text, int length)
    {
        quint64 head = 0;
        quint64 tail = 0;
        std::memcpy(&head, text, size_t(std::min(length, 8)));
        if (length > 8)
            std::memcpy(&tail, text + length - 8, 8);
        const quint64 h = head * 0x9E3779B97F4A7C15ull
                          ^ (tail + quint64(length)) * 0xC2B2AE3D27D4EB4Full;
        return size_t(h >> 40) % kSlots;
    }

    struct Slot
    {
        char text[kLongest];
        int length = -1;
        QVariant value;
    };

    std::array<Slot, kSlots> m_slots;
};

/// "yyyy-MM-dd HH:mm:ss[.zzz]" as a local date and time; else the general reading.
QVariant stampOf(const char *text, int length)
{
    const QDateTime stamp = isoStamp(text, length);
    return stamp.isValid() ? QVariant(stamp) : fromText(text, length, kTimestamp);
}

/// Reads the fields of one result column as fromText() does, the way to read them chosen once
/// from the column's type. The forms the server writes (digits, ISO days and times) are read
/// straight from the text; anything else goes the general way.
class ColumnReader
{
public:
    explicit ColumnReader(Oid oid)
        : m_oid(oid)
    {
        switch (oid) {
        case kBool: m_kind = Kind::Bool; break;
        case kInt2:
        case kInt4: m_kind = Kind::Int; break;
        case kInt8: m_kind = Kind::LongLong; break;
        case kNumeric:
        case kFloat4:
        case kFloat8: m_kind = Kind::Double; break;
        case kDate: m_kind = Kind::Date; break;
        case kTimestamp: m_kind = Kind::DateTime; break;
        case kOid:
        case kRegproc:
        case kXid:
        case kCid:
        case kTime:
        case kTimeTz:
        case kTimestampTz:
        case kBytea: m_kind = Kind::Other; break;
        default: m_kind = Kind::Text; break; // read as a QString (metaTypeOf)
        }
    }

    /// The column's NULL: a null value of its type.
    const QVariant &null() const { return nullOf(m_oid); }

    /// Whether a field equal to the one above it is better shared than read again.
    bool sharesEqualFields() const
    {
        return m_kind == Kind::Text || m_kind == Kind::Date || m_kind == Kind::DateTime;
    }

    QVariant read(const char *text, int length) const
    {
        if (length > RecentValues::kLongest
            || (m_kind != Kind::DateTime && m_kind != Kind::Text))
            return decode(text, length);
        // One memory per kind: a text and a time never share a slot's value.
        thread_local RecentValues times;
        thread_local RecentValues texts;
        if (m_kind == Kind::DateTime)
            return times.read(text, length, stampOf);
        return texts.read(text, length, [](const char *t, int n) {
            return QVariant(QString::fromUtf8(t, n));
        });
    }

private:
    enum class Kind { Bool, Int, LongLong, Double, Date, DateTime, Text, Other };

    QVariant decode(const char *text, int length) const
    {
        switch (m_kind) {
        case Kind::Bool:
            return QVariant(length > 0 && text[0] == 't');
        case Kind::Int: {
            int value = 0;
            if (wholeNumber(text, length, &value))
                return QVariant(value);
            break;
        }
        case Kind::LongLong: {
            qint64 value = 0;
            if (wholeNumber(text, length, &value))
                return QVariant(value);
            break;
        }
        case Kind::Double: {
            double value = 0;
            if (wholeNumber(text, length, &value))
                return QVariant(value);
            break;
        }
        case Kind::Date:
            if (length == 10) {
                const QDate day = isoDay(text);
                if (day.isValid())
                    return QVariant(day);
            }
            break;
        case Kind::DateTime:
            return stampOf(text, length);
        case Kind::Text:
            return QVariant(QString::fromUtf8(text, length));
        case Kind::Other:
            break;
        }
        return fromText(text, length, m_oid);
    }

    Oid m_oid;
    Kind m_kind;
};

/// Whether a field of @p length is NULL: only an empty one can be, so most fields cost no
/// second call.
bool isNullField(const pg_result *result, int row, int column, int length)
{
    return length == 0 && PQgetisnull(result, row, column);
}

} // namespace

QVector<QVector<QVariant>> readRows(const pg_result *result)
{
    const int columns = PQnfields(result);
    const int count = PQntuples(result);
    // The fields of the row above, kept so that a field equal to the one above shares its
    // value: a run of one code costs no text of its own per row.
    struct Above
    {
        const char *text = nullptr;
        int length = -1; ///< -1: NULL, or no row above
    };
    // Kept for the thread's next result; nothing here calls back into a read.
    thread_local std::vector<ColumnReader> readers;
    thread_local std::vector<Above> above;
    readers.clear();
    above.assign(size_t(columns), Above());
    for (int c = 0; c < columns; ++c)
        readers.emplace_back(PQftype(result, c));
    QVector<QVector<QVariant>> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QVector<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const ColumnReader &reader = readers[size_t(c)];
            Above &up = above[size_t(c)];
            const int length = PQgetlength(result, i, c);
            if (isNullField(result, i, c, length)) {
                row.append(reader.null());
                up.length = -1;
                continue;
            }
            const char *text = PQgetvalue(result, i, c);
            if (up.length == length && reader.sharesEqualFields()
                && std::memcmp(up.text, text, size_t(length)) == 0)
                row.append(rows.constLast().at(c));
            else
                row.append(reader.read(text, length));
            up = {text, length};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QVariant readField(const pg_result *result, int row, int column)
{
    const ColumnReader reader(PQftype(result, column));
    const int length = PQgetlength(result, row, column);
    if (isNullField(result, row, column, length))
        return reader.null();
    return reader.read(PQgetvalue(result, row, column), length);
}

QString replacePlaceholders(const QString &sql, const std::function<QString(int)> &replacement)
{
    QString out;
    out.reserve(sql.size() + 16);
    QChar closingQuote;
    int n = 0;
    for (const QChar ch : sql) {
        if (!closingQuote.isNull()) {
            if (ch == closingQuote)
                closingQuote = QChar();
            out += ch;
        } else if (ch == QLatin1Char('?')) {
            out += replacement(n++);
        } else {
            if (ch == QLatin1Char('\'') || ch == QLatin1Char('"'))
                closingQuote = ch;
            out += ch;
        }
    }
    return out;
}

QByteArray numberedPlaceholders(const QString &sql, int *count)
{
    int n = 0;
    const QString out = replacePlaceholders(sql, [&n](int index) {
        n = index + 1;
        return QLatin1Char('$') + QString::number(index + 1);
    });
    if (count)
        *count = n;
    return out.toUtf8();
}

QString firstKeyword(const QString &sql)
{
    int i = 0;
    const int n = int(sql.size());
    while (i < n && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('(')))
        ++i;
    const int start = i;
    while (i < n && sql.at(i).isLetter())
        ++i;
    return sql.mid(start, i - start).toUpper();
}

} // namespace qeb::db::pg
