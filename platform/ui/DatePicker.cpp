// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/DatePicker.h"

#include "platform/ui/Refusals.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace qeb::ui {

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

void DatePicker::showMonthName()
{
    setLocale(QLocale::c());
    setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
}

bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    m_monthDigits.clear();
    QDateEdit::focusInEvent(event);
}

bool DatePicker::typeMonthDigit(QChar digit)
{
    if (currentSection() != MonthSection || !displayFormat().contains(QLatin1String("MMM"))) {
        m_monthDigits.clear();
        return false;
    }
    m_monthDigits += digit;
    const int month = m_monthDigits.toInt();
    if (month >= 1 && month <= 12) {
        const QDate shown = date();
        const QDate first(shown.year(), month, 1);
        setDate(first.addDays(std::min(shown.day(), first.daysInMonth()) - 1));
    }
    // "0" and "1" wait for a second digit; any other digit, or a second one, ends the month.
    if (m_monthDigits.size() == 1 && month <= 1) {
        setSelectedSection(MonthSection);
        return true;
    }
    m_monthDigits.clear();
    setSelectedSection(YearSection);
    return true;
}

bool DatePicker::takes(char32_t c) const
{
    if (c >= U'0' && c <= U'9')
        return true;
    const bool byName = displayFormat().contains(QLatin1String("MMM"));
    // The letters of the months' English names, either case.
    if (byName && c < 0x80 && QStringLiteral("abcdefgjlmnoprstuvy").contains(QChar(char16_t(c)).toLower()))
        return true;
    // The separators of its format move on to the next part.
    return c < 0x80 && !QChar(char16_t(c)).isLetterOrNumber()
           && displayFormat().contains(QChar(char16_t(c)));
}

QString DatePicker::takesText() const
{
    return displayFormat().contains(QLatin1String("MMM"))
               ? QStringLiteral("Only a date such as 05-Mar-2024 is taken here.")
               : QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here.");
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly()
        && refusesKey(lineEdit(), event, [this](char32_t c) { return takes(c); }, takesText())) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isDigit())
        m_monthDigits.clear();
    if (typed.size() == 1 && typed.at(0).isDigit()) {
        const QLineEdit *edit = lineEdit();
        if (edit->hasSelectedText() && edit->selectedText() == edit->text()) {
            setSelectedSection(sectionAt(0));
        } else {
            const Section section = currentSection();
            const int full = section == YearSection ? 4 : 2;
            const bool selectedWhole =
                edit->hasSelectedText() && edit->selectedText() == sectionText(section);
            if (!selectedWhole && (edit->hasSelectedText() || sectionText(section).size() >= full))
                setSelectedSection(section);
        }
        if (typeMonthDigit(typed.at(0)))
            return;
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace qeb::ui
