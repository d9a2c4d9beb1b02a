// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlReceiptBookGateway.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::dlcard {

/// The receipt-book master of the licence cashiers: allotment of a book
/// and surrender of a running one. Its two windows differ by the gateway's
/// mode (the DL card desk's cashiers, or the licence-only mode's).
class DlReceiptMasterWindow : public ui::Form
{
    Q_OBJECT

public:
    using Mode = DlReceiptBookGateway::Mode;

    DlReceiptMasterWindow(Mode mode, QWidget *parent);

protected:
    /// Back to the state of a freshly opened window.
    void reset();

private:
    void chooseAllotment();
    void chooseSurrender();
    void fillUserList();
    void reloadList();
    void rowClicked();
    void showSurrenderTip();
    void rowDoubleClicked();
    void startLeft();
    void save();
    void allot();
    void surrender();
    QString title() const;

    Mode m_mode;
    QRadioButton *m_optAllotmentReceipt;
    QRadioButton *m_optSurReceipt;
    QGroupBox *m_frameAllotment;
    QGroupBox *m_frameSurrender;
    QComboBox *m_txtUsr;
    QLineEdit *m_txtBookNo;
    QLineEdit *m_txtstartNo;
    QLineEdit *m_txtEndNo;
    QLineEdit *m_txtCurNo;
    ui::ReportListView *m_LIST_VIEW_GRID;
    QPushButton *m_cmdSave;
    QPushButton *m_cmdExit;
    QString m_slno;
    bool m_allotmentChosen = false;
};

} // namespace qeb::dlcard
