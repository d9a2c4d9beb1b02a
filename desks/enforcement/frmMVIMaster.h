// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfMviGateway.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// The master of motor vehicle inspectors: one inspector added, or one taken from the list
/// (F2 in the code box) changed.
class frmMVIMaster : public ui::Form
{
    Q_OBJECT

public:
    explicit frmMVIMaster(QWidget *parent = nullptr);

    /// Puts @p inspector into the boxes to be changed: the code is fixed, the button reads
    /// "&Update".
    void takeOver(const EnfMviGateway::Inspector &inspector);

private:
    void save();
    /// F2 in the code box: the list of inspectors.
    void openList();
    void resetBoxes();
    void fillStatus();

    QLineEdit *m_txtCode = nullptr;
    QLineEdit *m_txtMVIName = nullptr;
    QLineEdit *m_txtDesg = nullptr;
    QComboBox *m_cmbStatus = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmbExit = nullptr;
};

} // namespace qeb::enforcement
