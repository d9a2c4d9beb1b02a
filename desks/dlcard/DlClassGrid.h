// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QTableWidget;

namespace qeb::dlcard {

/// The nine-column header the licence grids show when nothing is found.
QString emptyLicenceFormat();

/// Fills @p grid with the classes of licence @p dlNo; without any it shows
/// the empty header and "No Records Retreived".
void showLicenceClasses(QTableWidget *grid, const QString &dlNo);

} // namespace qeb::dlcard
