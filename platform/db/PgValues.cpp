// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/PgValues.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTime>

#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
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

QByteArray numberText(double d)
{
    if (std::isnan(d))
        return QByteArrayLiteral("NaN");
    if (std::isinf(d))
        return d < 0 ? QByteArrayLiteral("-Infinity") : QByteArrayLiteral("Infinity");
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, d);
    return QByteArray(text, int(written.ptr - text));
}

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

/// The value's text, or a null QByteArray for NULL; @p binary is set for bytes.
QByteArray textOf(const QVariant &value, bool *binary)
{
    *binary = false;
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        // The central systems store an empty text as NULL.
        return text.isEmpty() ? QByteArray() : text.toUtf8();
    }
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid())
            return {};
        if (!fourDigitYear(d))
            return d.toString(Qt::ISODate).toLatin1();
        char text[10];
        return QByteArray(text, int(isoDayText(text, d) - text));
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        if (!t.isValid())
            return {};
        char text[12];
        return QByteArray(text, int(isoTimeText(text, t) - text));
    }
    case QMetaType::QDateTime: {
        // The columns hold wall-clock times (timestamp without time zone): send the
        // workstation's local reading of the moment.
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return {};
        const QDateTime local = dt.timeSpec() == Qt::LocalTime ? dt : dt.toLocalTime();
        if (!fourDigitYear(local.date()))
            return QLocale::c().toString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        char text[23];
        char *end = isoDayText(text, local.date());
        *end++ = ' ';
        end = isoTimeText(end, local.time());
        return QByteArray(text, int(end - text));
    }
    case QMetaType::QByteArray: {
        *binary = true;
        QByteArray bytes = value.toByteArray();
        // A non-null empty array is an empty value, not NULL.
        if (bytes.isNull())
            bytes = QByteArray("", 0);
        return bytes;
    }
    default: {
        const QString text = value.toString();
        return text.isEmpty() ? QByteArray() : text.toUtf8();
    }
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
    m_data.reserve(n);
    m_values.reserve(n);
    m_lengths.reserve(n);
    m_formats.reserve(n);
    for (const QVariant &value : params) {
        bool binary = false;
        m_data.push_back(textOf(value, &binary));
        const QByteArray &data = m_data.back();
        m_values.push_back(data.isNull() ? nullptr : data.constData());
        m_lengths.push_back(int(data.size()));
        m_formats.push_back(binary ? 1 : 0);
    }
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

/// Reads the fields of one result column as fromText() does, the way to read them chosen once
/// from the column's type. The forms the server writes (digits, ISO days and times) are read
/// straight from the text; anything else goes the general way.
class ColumnReader
{
public:
    explicit ColumnReader(Oid oid)
        : m_oid(oid)
        , m_null(metaTypeOf(oid), nullptr)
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
        case kTimestamp:
            m_kind = Kind::DateTime;
            m_remembered.resize(kRemembered);
            break;
        default:
            m_kind = metaTypeOf(oid).id() == QMetaType::QString ? Kind::Text : Kind::Other;
            break;
        }
    }

    /// The column's NULL: a null value of its type.
    const QVariant &null() const { return m_null; }

    /// Whether a field equal to the one above it is better shared than read again.
    bool sharesEqualFields() const
    {
        return m_kind == Kind::Text || m_kind == Kind::Date || m_kind == Kind::DateTime;
    }

    QVariant read(const char *text, int length)
    {
        if (m_kind != Kind::DateTime || length > kRememberedLength)
            return decode(text, length);
        // Making a local time asks the C library for the zone's offset, which costs far
        // more than the lookup; periods, days and midnights recur down a column.
        Remembered &slot = m_remembered[qHash(QByteArrayView(text, length)) % kRemembered];
        if (slot.length != length || std::memcmp(slot.text, text, size_t(length)) != 0) {
            slot.value = decode(text, length);
            std::memcpy(slot.text, text, size_t(length));
            slot.length = length;
        }
        return slot.value;
    }

private:
    enum class Kind { Bool, Int, LongLong, Double, Date, DateTime, Text, Other };

    static constexpr size_t kRemembered = 64;
    static constexpr int kRememberedLength = 32;

    struct Remembered
    {
        char text[kRememberedLength];
        int length = -1;
        QVariant value;
    };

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
        case Kind::DateTime: {
            const QDateTime stamp = isoStamp(text, length);
            if (stamp.isValid())
                return QVariant(stamp);
            break;
        }
        case Kind::Text:
            return QVariant(QString::fromUtf8(text, length));
        case Kind::Other:
            break;
        }
        return fromText(text, length, m_oid);
    }

    Oid m_oid;
    Kind m_kind;
    QVariant m_null;
    std::vector<Remembered> m_remembered;
};

} // namespace

QVector<QVector<QVariant>> readRows(const pg_result *result)
{
    const int columns = PQnfields(result);
    const int count = PQntuples(result);
    std::vector<ColumnReader> readers;
    readers.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c)
        readers.emplace_back(PQftype(result, c));
    QVector<QVector<QVariant>> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QVector<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            ColumnReader &reader = readers[size_t(c)];
            if (PQgetisnull(result, i, c)) {
                row.append(reader.null());
                continue;
            }
            const char *text = PQgetvalue(result, i, c);
            const int length = PQgetlength(result, i, c);
            // A field equal to the one above shares its value: a run of one code costs no
            // text of its own per row.
            if (i > 0 && reader.sharesEqualFields() && !PQgetisnull(result, i - 1, c)
                && PQgetlength(result, i - 1, c) == length
                && std::memcmp(PQgetvalue(result, i - 1, c), text, size_t(length)) == 0)
                row.append(rows.constLast().at(c));
            else
                row.append(reader.read(text, length));
        }
        rows.push_back(std::move(row));
    }
    return rows;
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
