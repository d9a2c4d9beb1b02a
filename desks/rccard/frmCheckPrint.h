// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"
#include "platform/ui/Form.h"

#include <optional>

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
    /// Why the typed date and batch cannot be collected; nothing when they can (the count
    /// of matched cards is shown then).
    std::optional<app::ReportRefusal> batchRefusal();
    void collect();

    ui::MaskedDateBox *m_mskeddt;
    QLineEdit *m_txtBatch;
    QLabel *m_label3;
    QPushButton *m_cmdGenerate;
    QPushButton *m_cmdexit;
};

} // namespace qeb::rccard
