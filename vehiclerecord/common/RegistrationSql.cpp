// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/common/RegistrationSql.h"

#include "app/Guarded.h"
#include "app/RecordsetHelpers.h"
#include "app/DayText.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace qeb::vehiclerecord::regsql {

// Turns texts and fields into values that statements can bind, and failures into outcomes. The day
// helpers differ in strictness: dayOrNull() lets any unreadable text become NULL, typedDay() only
// a blank one, and requiredDay() neither. What the strict helpers throw is a standard exception,
// which failure() can turn into Refusal::Failed, while a thrown Refused keeps its own refusal
// through outcomeOf().
QString codeValue(const QString &column)
{
    // The CASE guards the cast: '007' gives 7, while 'A7' or an empty text gives NULL instead of
    // an error that would end the whole statement.
    return QStringLiteral("(CASE WHEN btrim(%1) ~ '^-?[0-9]+$' THEN btrim(%1)::numeric END)")
        .arg(column);
}

QString zeroFilled(qint64 value, int width)
{
    // The minus sign takes one place of the width, so -7 at width 3 is padded to "07" and comes
    // out as "-07". A longer number is not cut: 1234 stays "1234".
    const QString digits = QString::number(value < 0 ? -value : value)
                               .rightJustified(width - (value < 0 ? 1 : 0), QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString zeroFilledField(const db::Recordset &rs, const QString &field)
{
    const QString text = rs.text(field).trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? zeroFilled(value) : text;
}

QDate day(const QString &text)
{
    return app::parseDateText(text);
}

QVariant dayOrNull(const QString &text)
{
    const QDate d = day(text);
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant requiredDay(const QString &text)
{
    const QDate d = day(text);
    if (!d.isValid() && text.trimmed().isEmpty())
        throw std::runtime_error("A date is missing.");
    if (!d.isValid())
        throw std::runtime_error(QStringLiteral("%1 is not a date.").arg(text).toStdString());
    return d;
}

QVariant typedDay(const QString &text)
{
    // Only blank text may mean NULL; a mistyped date still throws, so it cannot be stored as a
    // missing one.
    return text.trimmed().isEmpty() ? QVariant() : requiredDay(text);
}

QVariant dayValue(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QString dayText(const QDate &date)
{
    return app::toDayText(date);
}

QString element(const QStringList &values, qsizetype k, const char *group)
{
    // Checked here because at() only asserts its range, and a release build would read outside the
    // list.
    if (k < 0 || k >= values.size())
        throw std::out_of_range(QStringLiteral("The %1 particulars have no element %2.")
                                    .arg(QLatin1String(group))
                                    .arg(k)
                                    .toStdString());
    return values.at(k);
}

QVariant numberElement(const QString &text, const char *what)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The toolkit also reads "nan" and "inf", which a numeric column would store.
    if (!ok || !std::isfinite(value))
        throw std::invalid_argument(
            QStringLiteral("%1 \"%2\" is not a number.").arg(QLatin1String(what), text).toStdString());
    // The text is bound, not the parsed double, so the decimals reach the database as typed
    // without binary rounding.
    return text.trimmed();
}

QString sharedColumns(db::Connection &cnn, const QString &source, const QString &target,
                      const QStringList &except)
{
    const QVariant list = cnn.scalar(
        QStringLiteral("SELECT string_agg(quote_ident(s.column_name), ', ' ORDER BY s.ordinal_position)"
                       " FROM information_schema.columns s"
                       " JOIN information_schema.columns t ON t.table_schema = s.table_schema"
                       "  AND t.table_name = ? AND t.column_name = s.column_name"
                       " WHERE s.table_schema = current_schema() AND s.table_name = ?"
                       "  AND NOT (s.column_name = ANY (?::text[]))"),
        {target, source, textArray(except)});
    // string_agg over no rows gives NULL, which reads as an empty text; throwing here keeps an
    // empty column list out of the caller's statement.
    if (list.toString().isEmpty())
        throw std::runtime_error(QStringLiteral("Table %1 has no columns of %2.").arg(target, source).toStdString());
    return list.toString();
}

db::Recordset noRows()
{
    return db::Recordset(QStringList{}, {});
}

void reportFallback(const char *what, const std::exception &error)
{
    qWarning().noquote() << QLatin1String(what) << QStringLiteral("failed:") << app::errorText(error);
}

Outcome outcomeOf(const Refused &refused, const QString &prefix)
{
    return Outcome::refused(refused.refusal, prefix + refused.text);
}

Outcome failure(const std::exception &error, const QString &prefix)
{
    return Outcome::refused(Refusal::Failed, app::errorText(prefix, error));
}

QString plain(double value)
{
    return app::plainNumber(value);
}

} // namespace qeb::vehiclerecord::regsql
