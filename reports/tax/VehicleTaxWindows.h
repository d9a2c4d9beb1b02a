// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLineEdit;
class QRadioButton;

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
class frmTaxClear : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxClear(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::taxreports
