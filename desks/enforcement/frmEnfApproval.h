// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseDisplay.h"
#include "desks/enforcement/EnfForm.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::enforcement {

/// The approval of an unpaid case: approved, the collection desk takes its fee; not
/// approved, it refuses it.
class frmEnfApproval : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfApproval(QWidget *parent = nullptr);
    ~frmEnfApproval() override;

    /// The answer to a number that names no unpaid case.
    static QString notFoundMessage();
    /**
     * @brief The answer to a Save whose case another workstation decided (@p now: approved
     * or not) since this window showed it, or since it saved it here when @p afterSave.
     */
    static QString decidedElsewhereMessage(bool approvedNow, bool afterSave);

private:
    void lookUp();
    void save();

    QLineEdit *m_txtENF_NO = nullptr;
    QRadioButton *m_optApproved = nullptr;
    QRadioButton *m_optNotApproved = nullptr;
    QPushButton *m_cmdSave = nullptr;
    std::unique_ptr<EnfCaseDisplay> m_display;
    /// The flag this window last saw (its look-up) or wrote (its Save); empty when none.
    QString m_known;
    bool m_knownFromSave = false;
};

} // namespace qeb::enforcement
