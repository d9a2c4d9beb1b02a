// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

// Declares a window in which two radio buttons choose the visible entry frame and the kind of
// number searched for, with the matches going to one shared list.
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::tax {

/// Finds live miscellaneous receipts by vehicle or by number.
class frmMISCRcptChk : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMISCRcptChk(QWidget *parent = nullptr);

private:
    void chooseRegistration();
    void chooseReceipt();
    void buildKey();
    void search();

    QRadioButton *m_optReg = nullptr;
    QRadioButton *m_optRecpt = nullptr;
    QGroupBox *m_frameRegNo = nullptr;
    QGroupBox *m_frameRcpt = nullptr;
    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtNo = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QPushButton *m_cmdExit = nullptr;
    ui::ReportListView *m_list = nullptr;
    // Padded key of both registration boxes, formed on leaving the number box; empty again after
    // typing in either.
    QString m_regnKey;
};

} // namespace qeb::tax
