// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

namespace qeb::dlcard {

/// The controls of the two single-application card windows.
struct CardEntryControls
{
    QLineEdit *txtRecptNo;
    QLineEdit *txtDlno;
    QLineEdit *txtName;
    QLineEdit *txtDOB;
    QLineEdit *txtFees;
    QPushButton *cmdGenerate;
    QPushButton *cmdExit;
};

/// Builds and lays out the application box, the four locked boxes and the
/// two buttons on @p window (Generate disabled).
CardEntryControls buildCardEntry(QWidget *window);

} // namespace qeb::dlcard
