// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDateEdit>

namespace qeb::ui {

/// A date chosen from a calendar or typed, shown dd/MM/yyyy. It starts at the workstation's
/// date; a window sets it from the server with app::startAtServerToday() when it loads. A key
/// or a paste holding a character no date is made of is refused and said (ui::tellRefused).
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

    QString m_monthDigits; ///< the digits of a month's number typed so far
};

} // namespace qeb::ui
