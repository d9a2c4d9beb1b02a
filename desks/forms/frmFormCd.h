// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::forms {

/// The master of printed forms: a kind of form with its description and rate is added.
class frmFormCd : public ui::Form
{
    Q_OBJECT

public:
    explicit frmFormCd(QWidget *parent = nullptr);

private:
    void save();
    /// Empties the three boxes for the next form.
    void clearMasterEntry();

    QLineEdit *m_txtFORM_NO;
    QLineEdit *m_txtFORM_DESC;
    QLineEdit *m_txtRATE;
};

} // namespace qeb::forms
