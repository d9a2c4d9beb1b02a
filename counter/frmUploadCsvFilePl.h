// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::counter {

/// Blocks the vehicles of a pollution defaulters' list read from a CSV file.
class frmUploadCsvFilePl : public ui::Form
{
    Q_OBJECT

public:
    explicit frmUploadCsvFilePl(QWidget *parent = nullptr);

private:
    void browse();
    void list();
    void upload();
    void paintDealCode(const QColor &colour);

    QLineEdit *m_txtCsvPathList = nullptr;
    QPushButton *m_cmdBrowse = nullptr;
    ui::ReportListView *m_lvwShowReport = nullptr;
    QPushButton *m_cmdUploadData = nullptr;
    QLineEdit *m_txtDealCd = nullptr;
    bool m_special = false;
};

} // namespace qeb::counter
