// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

// Declares the window that lists, surrenders and allots receipt books; forward declarations stand
// in for the widget headers because the class holds only pointers to them.
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::rccard {

/// Allots receipt books to cashiers and surrenders them.
class frmReceiptMaster : public ui::Form
{
    Q_OBJECT

public:
    explicit frmReceiptMaster(QWidget *parent = nullptr);

private:
    void loadUsers();
    void startAfresh();
    void offerSurrender();
    void showSurrenderView();
    void showAllotmentView();
    void reloadList();
    void save();
    void allot();

    QRadioButton *m_optSurReceipt;
    QRadioButton *m_optAllotmentReceipt;
    QLabel *m_label6;
    QGroupBox *m_frameAllotment;
    QGroupBox *m_frameSurrender;
    QComboBox *m_txtUsr;
    QLineEdit *m_txtBookNo;
    QLineEdit *m_txtstartNo;
    QLineEdit *m_txtEndNo;
    QLineEdit *m_txtCurNo;
    ui::ReportListView *m_list;
    QPushButton *m_cmdSave;
    QPushButton *m_cmdExit;
    // Serial number of the row last clicked, without blanks; empty until a row is clicked.
    QString m_clickedSlno;
    // True while the allotment view is shown; it tells a real change of view from a second click
    // on the surrender option.
    bool m_allotmentChosen = false;
};

} // namespace qeb::rccard
