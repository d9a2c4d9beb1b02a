// SPDX-License-Identifier: LicenseRef-QEB
#include "app/RegnNoKey.h"

#include "app/NumberText.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/TextBoxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace qeb::app {

namespace {

constexpr int kSeriesWidth = 6;
constexpr int kNumberWidth = 4;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// A number of 1 to 3 characters with zeros in front up to 4; any other stays as typed, so a
/// mistyped "12A" names no vehicle rather than vehicle 0012.
QString numberPart(const QString &typed, TypedParts how)
{
    const QString text = how == TypedParts::Trimmed ? typed.trimmed() : typed;
    if (!text.isEmpty() && text.size() < kNumberWidth)
        return text.rightJustified(kNumberWidth, QLatin1Char('0'));
    return text;
}

/// The value of the number's leading digits written with at least 4 digits, "0000" when it
/// has none: the vehicle system's own key.
QString numberValue(const QString &typed)
{
    const QString text = typed.trimmed();
    qsizetype end = 0;
    while (end < text.size() && isAsciiDigit(text.at(end)))
        ++end;
    QString digits = text.left(end);
    // Leading zeros go, then come back up to the width.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.rightJustified(kNumberWidth, QLatin1Char('0'));
}

/// A series of 1 to 5 characters with blanks behind it up to 6; any other stays as it is.
QString paddedSeries(const QString &series)
{
    if (!series.isEmpty() && series.size() < kSeriesWidth)
        return series.leftJustified(kSeriesWidth, QLatin1Char(' '));
    return series;
}

QString seriesPart(const QString &typed, TypedParts how)
{
    return paddedSeries(how == TypedParts::Trimmed ? typed.trimmed().toUpper() : typed);
}

} // namespace

RegnNoParts regnNoParts(const QString &series, const QString &number, TypedParts typed)
{
    return {seriesPart(series, typed), numberPart(number, typed)};
}

QString makeRegnNoKey(const QString &series, const QString &number)
{
    return paddedSeries(series) + numberValue(number);
}

QString makeRegnNoKeyKeepingSeriesPlaces(const QString &series, const QString &number)
{
    const RegnNoParts parts = regnNoParts(series, number);
    return parts.series.leftJustified(kSeriesWidth, QLatin1Char(' ')) + parts.number;
}

QString regnNoKeyOf(const QString &typed)
{
    const QString text = typed.trimmed().toUpper();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = text.split(blanks, Qt::SkipEmptyParts);
    QString series;
    QString number;
    if (parts.size() == 2) {
        series = parts.at(0);
        number = parts.at(1);
    } else if (parts.size() == 1 && text.size() > kNumberWidth) {
        series = text.left(text.size() - kNumberWidth);
        number = text.right(kNumberWidth);
    } else {
        return text;
    }
    if (series.size() > kSeriesWidth || number.size() > kNumberWidth || !isAsciiDigits(number))
        return text;
    return regnNoParts(series, number).key();
}

QString padRegistrationBoxes(QLineEdit *series, QLineEdit *number, TypedParts typed)
{
    const RegnNoParts parts = regnNoParts(series->text(), number->text(), typed);
    if (parts.number != number->text())
        number->setText(parts.number);
    if (parts.series != series->text())
        series->setText(parts.series);
    return parts.key();
}

void moveOnWhenSeriesFull(QLineEdit *series, QWidget *number)
{
    const QPointer<QWidget> next(number);
    ui::onKeyEventWhere(
        series,
        [series, next](const QKeyEvent &key) {
            return next && series->text().size() >= kSeriesWidth && ui::typesCharacter(&key);
        },
        [next](const QKeyEvent &key) {
            next->setFocus(Qt::TabFocusReason);
            // A number typed straight on after the series starts with this digit: dropping it
            // would name another vehicle.
            const bool digit = key.text().size() == 1 && isAsciiDigit(key.text().at(0))
                               && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (digit && next->hasFocus())
                ui::passKeyTo(next, key);
        });
}

} // namespace qeb::app
