// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseEditForm.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::enforcement {

struct EnfCase;

/// Correction of a booked case before its dues are collected, found by its seizure list
/// number or its vehicle.
class frmEnfEdit : public EnfCaseEditForm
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
    void taxChanged();
    void feeAmountLeft() override;
    EditFields fields() const;
    void save() override;
    void clear() override;
    QString notFoundMessage() const;
    void focusSearchBox(Mode mode);

    QRadioButton *m_Option1 = nullptr;
    QRadioButton *m_Option2 = nullptr;
    QGroupBox *m_frameSeizure = nullptr;
    QGroupBox *m_frameRegn = nullptr;
    QPushButton *m_cmdShowOpt1 = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    QPushButton *m_cmdShowOpt5 = nullptr;
    QLineEdit *m_txtSzNo = nullptr;

    QString m_strLoadedEnfNo;
    Mode m_lastMode = Mode::SeizureListNo;
};

} // namespace qeb::enforcement
