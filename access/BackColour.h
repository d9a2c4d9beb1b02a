// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QWidget;

namespace qeb::access {

/// Gives @p window the back colour that nearly every window of the program has.
void paintWindowBackColour(QWidget *window);

} // namespace qeb::access
