// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QWidget;

namespace qeb::app {

/**
 * @brief Switches the orientation of this program's next print jobs and previews:
 * 1 portrait, 2 landscape. It holds until the next call; the system's printer settings are
 * left alone. @p window is the window asking (kept for the callers' symmetry).
 */
void setPageOrientation(QWidget *window, int orientation);

/// The orientation last asked for (1 portrait, 2 landscape); 1 before any call.
int intPageOrientation();

} // namespace qeb::app
