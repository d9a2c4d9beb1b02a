// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfValues.h"

#include "platform/db/Recordset.h"

#include <QLocale>


namespace qeb::enforcement {

// Converts between the text in the enforcement windows, the values bound to statements and the
// values read back. Amounts travel as optionals and dates as QDate, so that "nothing entered"
// stays apart from zero on the way to the database and back. DateText keeps the raw text of a date
// box and works out each answer from it when asked.
double readsAs(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    while (end < t.size() && t.at(end).isDigit())
        ++end;
    if (end < t.size() && t.at(end) == QLatin1Char('.')) {
        int fraction = end + 1;
        while (fraction < t.size() && t.at(fraction).isDigit())
            ++fraction;
        // A point counts only with a digit behind it: "12.x" is cut to "12", while ".5" gives 0.5.
        if (fraction > end + 1)
            end = fraction;
    }
    return end == 0 ? 0.0 : t.left(end).toDouble();
}

QString amountText(const std::optional<double> &value)
{
    return value ? plainNumber(*value) : QString();
}

std::optional<double> amountOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QVariant dateParam(const QDate &date)
{
    // The null still carries the date type, so the statement is bound to a typed NULL.
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant amountParam(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

QString slashDate(const QDate &date)
{
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy")) : QString();
}

QStringList firstColumn(const db::Recordset &rs)
{
    QStringList texts;
    for (const auto &row : rs.rows())
        texts << row.at(0).toString();
    return texts;
}

bool DateText::isEmpty() const
{
    // Only digits count as typed, so letters alone still read as empty.
    for (const QChar c : m_text) {
        if (c.isDigit())
            return false;
    }
    return true;
}

bool DateText::isValid() const
{
    return date().isValid();
}

bool DateText::yearPasses() const
{
    // Positions 6 and 7 of the untrimmed text: "15/03/2024" gives "20".
    const QString century = m_text.mid(6, 2);
    return century == QLatin1String("19") || century == QLatin1String("20");
}

QDate DateText::date() const
{
    const QString t = m_text.trimmed();
    // A half-filled mask also has ten characters; it is the parse below that turns it down.
    if (t.size() != 10)
        return {};
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

} // namespace qeb::enforcement
