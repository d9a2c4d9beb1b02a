// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QComboBox;
class QDate;
class QGroupBox;
class QLabel;
class QWidget;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::enquiry {

// The controls the three comparison windows (frmOwner, frmOwnerOld, frmQueryOwner) share.

/// The background of the comparison windows and their frames.
inline constexpr const char *kEnquiryBackground = "#6AA69A";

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
