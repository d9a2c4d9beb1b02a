// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "tests/support/WidgetHelpers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qeb::ui::test {

/// A small window with one control of each kind, in this tab order.
class TestWindow : public Form
{
    Q_OBJECT

public:
    TestWindow();

    QLabel *lblFirst;
    QLineEdit *txtFirst;
    QLineEdit *txtSecond;
    QComboBox *cboKind;
    QCheckBox *chkFlag;
    QPlainTextEdit *txtNotes;
    QPushButton *cmdGo;
    QPushButton *cmdExit;
    int goClicks = 0;
    int exitClicks = 0;
};

using qeb::test::focused;
using qeb::test::showActive;

} // namespace qeb::ui::test
