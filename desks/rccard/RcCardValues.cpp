// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardValues.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace qeb::rccard {

QString RcCardValues::plainNumber(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString RcCardValues::textOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return QLocale::c().toString(value.toDateTime().date(), QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDate:
        return QLocale::c().toString(value.toDate(), QStringLiteral("dd.MM.yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumber(value.toDouble());
    default:
        return value.toString().trimmed();
    }
}

QString RcCardValues::text(const QString &column) const
{
    return textOf(m_rs.value(column));
}

QVariant RcCardValues::stored(const QString &column) const
{
    const QVariant value = m_rs.value(column);
    if (value.typeId() == QMetaType::QString) {
        const QString trimmed = value.toString().trimmed();
        return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
    }
    return value;
}

} // namespace qeb::rccard
