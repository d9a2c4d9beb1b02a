// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace qeb::app {

namespace {
const QString kDayFormat = QStringLiteral("dd.MM.yyyy");
}

QString plainNumber(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString valueText(const QVariant &value, TimeOfDay time)
{
    if (value.isNull())
        return {};
    const QLocale c = QLocale::c();
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        QString text = c.toString(stamp.date(), kDayFormat);
        if (time == TimeOfDay::ShownWhenSet && stamp.time() != QTime(0, 0))
            text += c.toString(stamp.time(), QStringLiteral(" HH:mm:ss"));
        return text;
    }
    case QMetaType::QDate:
        return c.toString(value.toDate(), kDayFormat);
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumber(value.toDouble());
    default:
        return value.toString().trimmed();
    }
}

} // namespace qeb::app
