// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::rccard {

/// Collects a batch of RC cards printed by the vendor.
class frmCheckPrint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCheckPrint(QWidget *parent = nullptr);

private:
    bool checkBatch();
    void collect();

    ui::MaskedDateBox *m_mskeddt;
    QLineEdit *m_txtBatch;
    QLabel *m_label3;
    QPushButton *m_cmdGenerate;
    QPushButton *m_cmdexit;
};

} // namespace qeb::rccard
