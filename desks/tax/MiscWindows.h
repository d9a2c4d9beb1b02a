// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
class ReportListView;
}

namespace qeb::tax {

/// Cancels a miscellaneous receipt of the current day with a reason.
class frmTAXARREARCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTAXARREARCancel(QWidget *parent = nullptr);

private:
    bool lookUp();
    void cancelReceipt();

    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRegNo = nullptr;
    QLineEdit *m_txtremark = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdexit = nullptr;
};

/// The cashier's own miscellaneous collections of one day: on screen, by receipt and by
/// head.
class frmReportTAXARREAR : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmReportTAXARREAR(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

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
    QString m_regnKey;
};

} // namespace qeb::tax
