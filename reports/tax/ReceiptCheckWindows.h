// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "reports/tax/RoadTaxReceiptGateway.h"

#include <QHash>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::taxreports {

/// Till when a vehicle's tax is cleared and whether one of the program's tax dues is paid.
class frmTaxStatus : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxStatus(QWidget *parent = nullptr);

    /// What the window shows below the entry: the clearance line only, also the status
    /// line, or also the receipt row.
    enum class Extent { Entry, Status, Receipt };
    Extent extent() const { return m_extent; }

private:
    void setExtent(Extent extent);
    void showStatus();
    void clearStatus();

    QLineEdit *m_txtRegNo = nullptr;
    QRadioButton *m_optArrTax = nullptr;
    QRadioButton *m_optAddArrTax = nullptr;
    QRadioButton *m_optLifeTime = nullptr;
    QLabel *m_lblClearTo = nullptr;
    QLabel *m_lblNotStatus = nullptr;
    QWidget *m_receiptRow = nullptr;
    QHash<QString, QLineEdit *> m_boxes;
    Extent m_extent = Extent::Entry;
};

/// One receipt of a tax desk by its number or its vehicle's number.
class ReceiptCheckWindow : public ui::Form
{
    Q_OBJECT
public:
    /// frmArTaxRcptChk, frmRcptChkDifOTLTT or frmRcptChkArATAX.
    ReceiptCheckWindow(const QString &name, RoadTaxReceiptGateway::Desk desk,
                       QWidget *parent = nullptr);

private:
    void chooseMode(bool byReceipt);
    void check();
    void fill(const db::Recordset &row);

    RoadTaxReceiptGateway::Desk m_desk;
    QRadioButton *m_byReceipt = nullptr;
    QRadioButton *m_byRegn = nullptr;
    QLineEdit *m_txtRegSrs = nullptr;
    QLineEdit *m_txtRegNum = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QList<QLineEdit *> m_results;
};

/// A lifetime-tax receipt with its vehicle's owner and registration date.
class frmQryOnLTT : public ui::Form
{
    Q_OBJECT
public:
    explicit frmQryOnLTT(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseMode();
    void search();
    void cancel();

    QRadioButton *m_byRegn = nullptr;
    QRadioButton *m_byReceipt = nullptr;
    QGroupBox *m_frameRecpt = nullptr;
    QGroupBox *m_frameRegn = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRegnSr = nullptr;
    QLineEdit *m_txtRegnNo = nullptr;
    QList<QLabel *> m_values;
};

/// The cancelled road-tax lines of vehicles cancelled twice or more in a range of days.
class frmCanlRcpt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmCanlRcpt(QWidget *parent = nullptr);

private:
    void search();

    ui::DatePicker *m_from = nullptr;
    ui::DatePicker *m_to = nullptr;
    ui::ReportListView *m_list = nullptr;
    QLabel *m_lblTot = nullptr;
};

/// Every cancelled road-tax line of a range with who cancelled it and the re-payment.
class frmMonitorTaxCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMonitorTaxCancel(QWidget *parent = nullptr);

private:
    void showLines();

    ui::DatePicker *m_from = nullptr;
    ui::DatePicker *m_to = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::taxreports
