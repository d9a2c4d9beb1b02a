// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace qeb::ui {
class Form;
}

namespace qeb::enquiry {

// The controls the three comparison windows (frmOwner, frmOwnerOld, frmQueryOwner) share.

/// The background of the comparison windows and their frames.
inline constexpr const char *kEnquiryBackground = "#6AA69A";

/// Names @p window and gives it the comparison windows' title and background.
void setUpComparisonWindow(ui::Form *window, const QString &name);

/// The buttons of a comparison window: "Go >>", "E&xit", "&Previous" and "&Next".
struct ComparisonButtons
{
    QPushButton *search = nullptr;   ///< cmdSearch
    QPushButton *exit = nullptr;     ///< cmdExit
    QPushButton *previous = nullptr; ///< cmdPrev, tool tip "Previous"
    QPushButton *next = nullptr;     ///< cmdNext, tool tip "Next"
};
ComparisonButtons addComparisonButtons(QWidget *window);

/// The step buttons side by side in the middle of their row.
QHBoxLayout *stepButtons(QPushButton *previous, QPushButton *next);

/**
 * @brief @p panel in a scroll area of @p parent, the window's colour showing through. The
 * window opens as tall as the whole panel; where the screen is lower than that, the panel's
 * rows scroll, so the rows and buttons around them stay on the screen. The panel is never made
 * narrower than it can be.
 */
QScrollArea *scrollingPanel(QWidget *parent, QWidget *panel);

/// The heading "REPORT  ON  REGN.  DATA CHANGE" of the comparison windows.
QLabel *dataChangeHeading(QWidget *parent, const QString &name = QStringLiteral("Label49"));

} // namespace qeb::enquiry
