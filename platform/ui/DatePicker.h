// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDateEdit>

namespace qeb::ui {

/// A date chosen from a calendar or typed, shown dd/MM/yyyy. It starts at the workstation's
/// date; a window sets it from the server with app::startAtServerToday() when it loads. A key
/// or a paste holding a character no date is made of is refused and said (ui::tellRefused), and
/// so is a digit that makes no date: a 13th month, a day 00, a year before its first date. A day
/// the month shown lacks (the 31st while April shows) waits for the month and year typed after
/// it, and is said when they lack it too.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

    /// Shows the date as 05-Mar-2024, the month's English abbreviation whatever the
    /// workstation's language.
    void showMonthName();

protected:
    /// Tab leaves the picker as it leaves any other control, instead of
    /// walking through the day, month and year sections first.
    bool focusNextPrevChild(bool next) override;
    /// A typed digit always goes into a section from its start: the day when the whole date
    /// is selected, else the section at the cursor when it is already full (after a click into
    /// it), where it would otherwise be refused. A month shown by its name takes its number
    /// too, as one or two digits.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    /// Whether the picker takes @p c typed or pasted: a digit, a separator of its format, and
    /// a letter where the month shows by name. Any other is refused and said at the picker.
    bool takes(char32_t c) const;
    /// What the picker takes, as its refusal says it.
    QString takesText() const;
    /// Takes @p digit as part of the month's number; false when the month is not shown by name
    /// or the cursor is not in it.
    bool typeMonthDigit(QChar digit);
    /// What the picker takes, when @p digit typed at the cursor would make an impossible day
    /// or month; empty when it makes a possible one so far.
    QString impossibleDigit(QChar digit) const;
    /// What the picker takes of a month typed by its number.
    static QString monthsText();
    /// What the picker takes: a date between its first and its last.
    QString rangeText() const;
    /// What the picker takes of a day in the shown month.
    QString daysText() const;
    /// The digits of the section at the cursor with @p digit typed there.
    QString sectionDigits(QChar digit) const;
    /// The day @p digit typed at the cursor makes with the digit before it; 0 when none.
    int typedDay(QChar digit) const;
    /// Once the date is typed whole: sets the day kept for it (m_wantedDay) when the month
    /// and year have it, else (@p sayLacking: a digit of the month or year typed) says it was
    /// not taken.
    void takeWantedDay(bool sayLacking);

    QString m_monthDigits; ///< the digits of a month's number typed so far
    int m_wantedDay = 0;   ///< a day typed that the month shown then lacked
};

} // namespace qeb::ui
