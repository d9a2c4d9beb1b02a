// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "platform/ui/Form.h"
#include "reports/tax/RoadTaxClearGateway.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class DatePicker;
class MaskedDateBox;
}

namespace qeb::taxreports {

/// The vehicles per class that fell out of tax in a range of days.
class frmTaxPending : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxPending(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

/// The refunds entered in a range of days or of one registration number.
class frmTaxRefundReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxRefundReport(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    void chooseMode();

    QRadioButton *m_byDate = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QLineEdit *m_txtRegnNo = nullptr;
};

/// The road-tax receipt lines of a range of days (and user) or of one number.
class frmRDTax : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmRDTax(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    void chooseMode(bool byNumber);

    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byDate = nullptr;
    QWidget *m_frameRegn = nullptr;
    QWidget *m_frameDate = nullptr;
};

/// The clearances entered with a remark, one vehicle's details and their printout.
class frmTaxClear : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxClear(QWidget *parent = nullptr);

private:
    void rebuildList();
    void emptyDisplay();
    void search();
    void print();

    ui::DatePicker *m_from = nullptr;
    ui::DatePicker *m_to = nullptr;
    QComboBox *m_cboRegNo = nullptr;
    ui::MaskedDateBox *m_clearFr = nullptr;
    ui::MaskedDateBox *m_clearTo = nullptr;
    QLineEdit *m_dealCd = nullptr;
    QLineEdit *m_remark = nullptr;
    QLineEdit *m_issAuth = nullptr;
    QLineEdit *m_vhCls = nullptr;
    QLineEdit *m_oName = nullptr;
    QLineEdit *m_amt = nullptr;
    QPushButton *m_cmdPrint = nullptr;
};

} // namespace qeb::taxreports
