// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <QStringList>

class QLineEdit;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::licence {

/// What an untouched masked date box shows.
inline const QString kBlankMask = QStringLiteral("__/__/____");

/// The masked box @p name of @p form reads "__/__/____" (blanks around it ignored).
bool untyped(const app::ReportForm &form, const QString &name);
/// The masked box @p name of @p form holds a whole, real date.
bool typedDate(const app::ReportForm &form, const QString &name);

/// The two masked date boxes of a period, side by side, checked only by the buttons:
/// @p from captioned "From Date:" (label @p fromLabel), @p to "To Date:" (label @p toLabel).
std::vector<app::ReportCriterion> periodBoxes(const QString &from, const QString &fromLabel,
                                              const QString &to, const QString &toLabel);

/// A check refusing with @p text (focus on @p focus) when @p refused holds.
app::ReportCheck refusal(std::function<bool(const app::ReportForm &)> refused,
                         const QString &text, const QString &focus = {});

/// Stops a report step with an information box of @p text, the focus to @p focus.
[[noreturn]] void stopWith(const QString &text, const QString &focus = {},
                         ui::MessageKind kind = ui::MessageKind::Information);

/// An option button named @p name in @p frame's layout.
QRadioButton *option(QWidget *frame, const char *name, const char *caption);

/// A list in report view named @p name with @p headers.
ui::ReportListView *listView(const char *name, const QStringList &headers);

/// A text box whose letters are typed in capitals, at most @p maxLength characters (0: no
/// limit).
QLineEdit *upperCaseBox(const char *name, int maxLength = 0);

} // namespace qeb::licence
