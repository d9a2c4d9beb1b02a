// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::tax {

/// The miscellaneous collection desk: a fee head of one counter, optionally for one
/// vehicle, numbered from the cashier's book, stored and printed at once.
class frmArrearTaxCollection : public ui::Form
{
    Q_OBJECT
public:
    explicit frmArrearTaxCollection(QWidget *parent = nullptr);

private:
    void resetWindow();
    void leaveCounter();
    void leaveHead();
    void leaveNumber();
    void updateTotal();
    bool leaveTo();
    void generate();
    void clearEntry();
    void enableGenerateByOwner();
    void forgetVehicle();

    QComboBox *m_cmbCNTR = nullptr;
    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtNo = nullptr;
    QLineEdit *m_txtDCR = nullptr;
    ui::MaskedDateBox *m_txttaxfrom = nullptr;
    ui::MaskedDateBox *m_txtTaxto = nullptr;
    QLineEdit *m_txtAmount = nullptr;
    QLineEdit *m_fine = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QLineEdit *m_txtName = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QLineEdit *m_slno = nullptr;
    QLineEdit *m_sfee = nullptr;
    QLineEdit *m_pFee = nullptr;
    QLineEdit *m_gt = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_lblCurRcpt = nullptr;
    QGroupBox *m_frame1 = nullptr;
    /// The registration key as formed when the number box was last left; empty again once a
    /// registration box is edited.
    QString m_regnKey;
    /// The owner's name shown was filled in by a look-up, not typed.
    bool m_nameLookedUp = false;
};

} // namespace qeb::tax
