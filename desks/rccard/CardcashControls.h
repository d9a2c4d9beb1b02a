// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class Form;
}

namespace qeb::rccard {

/// The controls of the RC card fee window, laid out once for the fee desk and
/// its reprint twin. Each window names the receipt box and Exit its own way.
struct CardcashControls
{
    /// The objectNames that differ between the two windows.
    struct Names
    {
        QString receiptBox; ///< txtRecptNo or txtrecptNo
        QString exitButton; ///< cmdExit or cmdexit
        /// Label1..Label5 on the captions of the five captioned boxes.
        bool namedCaptions = false;
    };

    /// Builds the layout on @p window: boxes, the day-total button, tab order.
    static CardcashControls build(ui::Form *window, const Names &names);

    QLineEdit *txtRecptNo = nullptr;
    QLineEdit *txtRegnNo = nullptr;
    QLineEdit *txtVehClass = nullptr;
    QLineEdit *txtFees = nullptr;
    QLineEdit *lblMaker = nullptr;
    QLineEdit *lblFncrNm = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdShowTotal = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *lblAmount = nullptr;
};

} // namespace qeb::rccard
