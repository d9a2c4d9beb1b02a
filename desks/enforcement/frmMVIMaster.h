// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/CodeMasterForm.h"
#include "desks/enforcement/EnfMviGateway.h"

class QLineEdit;

namespace qeb::enforcement {

/// The master of motor vehicle inspectors: one inspector added, or one taken from the list
/// (F2 in the code box) changed.
class frmMVIMaster : public app::CodeMasterForm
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
    void openList() override;
    /// Save mode again, no status chosen.
    void resetBoxes();

    QLineEdit *m_txtMVIName = nullptr;
    QLineEdit *m_txtDesg = nullptr;
};

} // namespace qeb::enforcement
