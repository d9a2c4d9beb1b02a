// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QHeaderView;

namespace qeb::ui {

/**
 * @brief Every heading of a list or grid shows whole: as a list's header shows, each of its
 * columns that is narrower than its heading needs is widened to it ("Verified Flag", never
 * "Verified Fla..."). A column of no width stays hidden; one the operator narrows later stays as
 * he leaves it until the list shows again.
 *
 * Installed on the application as it is made, for every list of every window; calling it again
 * does nothing.
 */
void showHeadingsWhole();

/// The width @p column of @p header takes when set to @p width: at least what its heading
/// needs, unless @p width is 0 (a hidden column).
int widthShowingHeading(const QHeaderView *header, int column, int width);

} // namespace qeb::ui
