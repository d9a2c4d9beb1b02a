// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCase.h"
#include "desks/enforcement/EnfCaseBoxes.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::enforcement {

/// Correction of a paid and disposed case; its receipt and disposal stay as they are.
class frmEnfEditAfterDisp : public ui::Form
{
    Q_OBJECT

public:
    explicit frmEnfEditAfterDisp(QWidget *parent = nullptr);

    /// The five lines answering a number that is no disposed case.
    static QString notFoundMessage();

private:
    void buildControls();
    bool find();
    void emptyCase();
    void numberChanged();
    void officerChosen();
    void leaveRule(QWidget *box);
    void enterPressedIn(QWidget *control);
    EditFields fields() const;
    void save();
    void clear();

    QLineEdit *m_txtSeizureListNo = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QLabel *m_lblOName = nullptr;
    QLabel *m_lblGroup = nullptr;
    QLineEdit *m_txtDisp = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRcptDt = nullptr;
    QLineEdit *m_txtCashierCD = nullptr;
    EnfCaseBoxes m_boxes;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdExit = nullptr;

    /// The case last shown: the save writes to it and writes back what it does not change.
    EnfCase m_shown;
};

} // namespace qeb::enforcement
