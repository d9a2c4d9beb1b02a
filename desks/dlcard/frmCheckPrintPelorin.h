// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::dlcard {

/// Collection of a print batch of licence cards from the vendor.
class frmCheckPrintPelorin : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCheckPrintPelorin(QWidget *parent = nullptr);

private:
    bool checkBatch();
    void collect();
    bool refuseBlank();

    ui::MaskedDateBox *m_mskeddt;
    QLineEdit *m_txtBatch;
    QLabel *m_Label3;
    QPushButton *m_cmdGenerate;
    QPushButton *m_cmdexit;
};

} // namespace qeb::dlcard
