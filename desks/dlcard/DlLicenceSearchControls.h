// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QGroupBox;
class QLineEdit;
class QPushButton;
class QString;
class QTableWidget;
class QVariant;
class QWidget;

namespace qeb::db {
class Recordset;
}

namespace qeb::dlcard {
/// The search part of the two licence search windows.
struct LicenceSearchControls
{
    QGroupBox *Frame6;
    QGroupBox *Frame1;
    QLineEdit *DLNO;
    QLineEdit *DLNM;
    QPushButton *Command1;
    QTableWidget *MSHFlexGrid3; ///< the results, under the empty licence header
    QTableWidget *MSHFlexGrid1; ///< the classes, two rows and two columns
};

/// Builds the search frame on @p window; @p nameFirst puts the name box on top.
LicenceSearchControls buildLicenceSearch(QWidget *window, bool nameFirst);

/// Shows @p found in the results grid @p grid under the columns of @p format:
/// a row per found row, its first @p columns values as @p cellText writes them.
void showFoundRows(QTableWidget *grid, const QString &format, const db::Recordset &found,
                   int columns, QString (*cellText)(const QVariant &));

} // namespace qeb::dlcard
