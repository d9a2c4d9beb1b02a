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
    m_wantedDay = 0;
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
    if (m_monthDigits.size() == 2 && (month < 1 || month > 12)) {
        // "13" or "00": the second digit is refused, and the first still waits for one.
        m_monthDigits.chop(1);
        tellRefused(lineEdit(), refusalText(monthsText(), QString(digit), digit.unicode()));
        setSelectedSection(MonthSection);
        return true;
    }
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

QString DatePicker::monthsText()
{
    return QStringLiteral("Only a month from 01 to 12 is taken here.");
}

QString DatePicker::impossibleDigit(QChar digit) const
{
    const Section section = currentSection();
    if (section != DaySection && section != MonthSection)
        return {};
    const QString made = sectionDigits(digit);
    if (made.size() != 2)
        return {};
    const int value = made.toInt();
    if (section == MonthSection)
        return value >= 1 && value <= 12 ? QString() : monthsText();
    // A day some month has waits for the month (takeWantedDay()).
    if (value >= 1 && value <= std::max(31, date().daysInMonth()))
        return {};
    return daysText();
}

QString DatePicker::daysText() const
{
    const int days = date().daysInMonth();
    return QStringLiteral("%1 %2 has %3 days: only a day from 01 to %3 is taken here.")
        .arg(QLocale::c().monthName(date().month()))
        .arg(date().year())
        .arg(days);
}

QString DatePicker::sectionDigits(QChar digit) const
{
    // The digits of the section typed so far, just before the cursor (none when the digit
    // replaces the whole section, selected).
    const QLineEdit *edit = lineEdit();
    const QString before = edit->text().left(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    qsizetype start = before.size();
    while (start > 0 && before.at(start - 1).isDigit())
        --start;
    return before.mid(start) + digit;
}

int DatePicker::typedDay(QChar digit) const
{
    if (currentSection() != DaySection)
        return 0;
    const QString made = sectionDigits(digit);
    return made.size() == 2 ? made.toInt() : 0;
}

void DatePicker::takeWantedDay(bool sayLacking)
{
    QLineEdit *edit = lineEdit();
    // Halfway through a section: the date is not yet typed.
    if (m_wantedDay == 0 || edit->text() != textFromDateTime(dateTime()))
        return;
    const QDate shown = date();
    if (m_wantedDay > shown.daysInMonth()) {
        // The month (and year) typed lack it: shown as their last day, and said.
        if (sayLacking)
            tellRefused(edit, QStringLiteral("%1 \"%2\" was not taken.").arg(daysText()).arg(m_wantedDay));
        return;
    }
    if (shown.day() != m_wantedDay) {
        const Section section = currentSection();
        const bool selected = edit->hasSelectedText();
        const int cursor = edit->cursorPosition();
        setDate(QDate(shown.year(), shown.month(), m_wantedDay));
        clearRefusal(edit);
        if (selected)
            setSelectedSection(section);
        else
            edit->setCursorPosition(cursor);
    }
    m_wantedDay = 0;
}

QString DatePicker::rangeText() const
{
    return QStringLiteral("Only a date from %1 to %2 is taken here.")
        .arg(QLocale::c().toString(minimumDate(), displayFormat()),
             QLocale::c().toString(maximumDate(), displayFormat()));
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
    if (!isReadOnly() && typed.size() == 1 && !typed.at(0).isLetterOrNumber() && takes(typed.at(0).unicode())
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // A separator moves on to the next part, and stays in the year (the toolkit's own
        // move would leave the picker, as Tab does here); a part the picker moved to itself,
        // the one before it typed whole, takes it as already passed.
        const QLineEdit *edit = lineEdit();
        const bool movedTo = currentSectionIndex() > 0 && edit->hasSelectedText()
                             && edit->selectedText() == sectionText(currentSection());
        if (!movedTo && currentSectionIndex() < sectionCount() - 1)
            QDateEdit::focusNextPrevChild(true);
        takeWantedDay(false);
        event->accept();
        return;
    }
    if (typed.size() != 1 || !typed.at(0).isDigit())
        m_wantedDay = 0;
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
        // A month or year typed that lacks the day shown turns it into its last day: the day
        // is kept for the date typed whole.
        const int dayBefore = date().day();
        const auto keepClampedDay = [this, dayBefore] {
            if (m_wantedDay == 0 && date().day() < dayBefore && date().day() == date().daysInMonth())
                m_wantedDay = dayBefore;
        };
        if (typeMonthDigit(typed.at(0))) {
            keepClampedDay();
            takeWantedDay(true);
            return;
        }
        if (!isReadOnly()) {
            const QChar digit = typed.at(0);
            const Section typedIn = currentSection();
            // A day the shown month lacks (the 31st typed while April shows) is kept until the
            // month and year are typed; meanwhile the month's last day shows.
            if (currentSection() == DaySection)
                m_wantedDay = 0;
            if (const int day = typedDay(digit); day > date().daysInMonth() && day <= 31)
                m_wantedDay = day;
            if (const QString impossible = impossibleDigit(digit); !impossible.isEmpty()) {
                tellRefused(lineEdit(), refusalText(impossible, typed, digit.unicode()));
                event->accept();
                return;
            }
            // Any other digit the picker's own check refuses (a year before its first date)
            // leaves it as it was: said the same way.
            QLineEdit *edit = lineEdit();
            const QString text = edit->text();
            const int cursor = edit->cursorPosition();
            const int selected = edit->selectionStart();
            QDateEdit::keyPressEvent(event);
            if (edit->text() == text && edit->cursorPosition() == cursor && edit->selectionStart() == selected)
                tellRefused(edit, refusalText(rangeText(), typed, digit.unicode()));
            else if (typedIn != DaySection) {
                keepClampedDay();
                takeWantedDay(true);
            } else {
                takeWantedDay(false);
            }
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace qeb::ui
