// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseBoxes.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::enforcement {

struct EnfCase;

/// Correction of a booked case before its dues are collected, found by its seizure list
/// number or its vehicle.
class frmEnfEdit : public ui::Form
{
    Q_OBJECT

public:
    explicit frmEnfEdit(QWidget *parent = nullptr);

private:
    enum class Mode { SeizureListNo, RegnNo };

    void buildControls();
    void chooseMode(Mode mode);
    void search(Mode mode);
    void load(const EnfCase &c);
    void officerChosen();
    void seizureListChanged();
    void taxChanged();
    void leaveRule(QWidget *box);
    void enterPressedIn(QWidget *control);
    EditFields fields() const;
    void save();
    void clear();
    QString notFoundMessage() const;
    void focusSearchBox(Mode mode);

    QRadioButton *m_Option1 = nullptr;
    QRadioButton *m_Option2 = nullptr;
    QGroupBox *m_frameSeizure = nullptr;
    QGroupBox *m_frameRegn = nullptr;
    QLineEdit *m_txtSeizureListNo = nullptr;
    QPushButton *m_cmdShowOpt1 = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    QPushButton *m_cmdShowOpt5 = nullptr;
    QLabel *m_lblOName = nullptr;
    QLabel *m_lblGroup = nullptr;

    QLineEdit *m_txtSzNo = nullptr;
    EnfCaseBoxes m_boxes;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdExit = nullptr;

    QString m_strLoadedEnfNo;
    Mode m_lastMode = Mode::SeizureListNo;
};

} // namespace qeb::enforcement
