// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::enquiry {

/// The background of the comparison windows and their frames.
inline constexpr const char *kEnquiryBackground = "#6AA69A";

/// The heading "REPORT  ON  REGN.  DATA CHANGE" of the comparison windows.
QLabel *dataChangeHeading(QWidget *parent, const QString &name = QStringLiteral("Label49"));

/// A date picker named @p name showing dd-MMM-yyyy, at the workstation's date.
ui::DatePicker *workstationDatePicker(QWidget *parent, const QString &name);

/// An editable drop-down list whose letters are typed as capitals.
QComboBox *upperCaseCombo(QWidget *parent, const QString &name);

} // namespace qeb::enquiry

#include <functional>

namespace qeb::enquiry {

/// Runs @p action whenever @p widget takes the keyboard focus.
void onFocusIn(QWidget *widget, std::function<void()> action);

} // namespace qeb::enquiry
