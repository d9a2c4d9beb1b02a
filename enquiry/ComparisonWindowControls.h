// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QComboBox;
class QDate;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace qeb::ui {
class DatePicker;
class Form;
}

namespace qeb::enquiry {

// The controls the three comparison windows (frmOwner, frmOwnerOld, frmQueryOwner) share.

/// The background of the comparison windows and their frames.
inline constexpr const char *kEnquiryBackground = "#6AA69A";

/// Names @p window, gives it the comparison windows' title and background, and leaves Enter,
/// Esc and the focus colour to the window.
void setUpComparisonWindow(ui::Form *window, const QString &name);

/// The step buttons side by side in the middle of their row.
QHBoxLayout *stepButtons(QPushButton *previous, QPushButton *next);

/// The heading "REPORT  ON  REGN.  DATA CHANGE" of the comparison windows.
QLabel *dataChangeHeading(QWidget *parent, const QString &name = QStringLiteral("Label49"));

/// A date picker named @p name showing dd-MMM-yyyy, at the workstation's date.
ui::DatePicker *workstationDatePicker(QWidget *parent, const QString &name);

/// The frame "Enter Date" with the pickers DTPicker3 ("Start Date :") and DTPicker4
/// ("End Date :"), both at the workstation's date.
QGroupBox *dateRangeFrame(QWidget *parent, ui::DatePicker *&start, ui::DatePicker *&end);

/// Empties @p numbers (its text too) and, when @p changeType reads exactly "All", offers the
/// vehicles changed from @p from to @p to (by operation or by change stamp).
void offerChangedNumbers(QComboBox *numbers, const QString &changeType, bool byChangeStamp,
                         const QDate &from, const QDate &to);

} // namespace qeb::enquiry
