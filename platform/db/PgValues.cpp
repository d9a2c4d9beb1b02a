// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/PgValues.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <libpq-fe.h>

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
    return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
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
        return d.isValid() ? d.toString(Qt::ISODate).toLatin1() : QByteArray();
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.isValid() ? QLocale::c().toString(t, QStringLiteral("HH:mm:ss.zzz")).toLatin1()
                           : QByteArray();
    }
    case QMetaType::QDateTime: {
        // The columns hold wall-clock times (timestamp without time zone): send the
        // workstation's local reading of the moment.
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return {};
        return QLocale::c()
            .toString(dt.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
            .toLatin1();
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
