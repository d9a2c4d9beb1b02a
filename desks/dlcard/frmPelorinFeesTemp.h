// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qeb::dlcard {

/// The DL card fee batch desk: one licence application per receipt,
/// numbered from the cashier's licence book, written and printed.
class frmPelorinFeesTemp : public ui::Form
{
    Q_OBJECT

public:
    explicit frmPelorinFeesTemp(QWidget *parent = nullptr);

    /// The grid's empty format, header texts padded to their widths.
    static QString gridFormat();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    bool checkApplication();
    void submit();
    void selectRow();
    void deleteRow();
    void generate();
    void resetGrid();

    QLineEdit *m_txtVen_nm;
    QLineEdit *m_TxtAppNo;
    QLineEdit *m_TxtName;
    QLineEdit *m_TxtDLNo;
    QPushButton *m_CmdSubmit;
    QPushButton *m_cmdGen;
    QPushButton *m_Command3;
    QPushButton *m_cmdExit;
    QTableWidget *m_MSHFlexGrid1;
    QLabel *m_Label7;
    QLabel *m_Label9;
    double m_cardFee = 0;
};

} // namespace qeb::dlcard
