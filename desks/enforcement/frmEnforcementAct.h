// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfEntryChecks.h"
#include "app/ReportRefusal.h"
#include "desks/enforcement/EnfForm.h"


#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
class ReloadingComboBox;
}

namespace qeb::enforcement {


/// The case entry: a clerk books a seizure case against a vehicle, with the
/// officer, the dues and any tax the owner paid at another office.
class frmEnforcementAct : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnforcementAct(QWidget *parent = nullptr);

    /// The registration key of the last look-up (also shown by the hidden lblRRRR).
    QString regnKey() const { return m_strRegnKey; }

private:
    void buildControls();
    QWidget *buildRegistration();
    QWidget *buildCase();
    QWidget *buildOtherOffice();
    void formLoad();

    bool lookUp();
    /// A registration box edited: the vehicle looked up before is no longer the one shown.
    void dropVehicle();
    void officerChosen();
    /// Leaving @p amount of a period @p from - @p to; @p head (the fee's) is enabled with it.
    bool amountLeft(QLineEdit *amount, ui::MaskedDateBox *from, ui::MaskedDateBox *to,
                    QWidget *next, QWidget *head);
    bool seizureListLeft();
    void rowTotal(int row);
    void grandTotal();
    void otherOfficeTicked();
    void enterPressedIn(QWidget *control);

    void loadOfficers(bool presentOnly);
    void loadPresentOfficers() { loadOfficers(true); }
    void loadOfficeList();
    bool isOfficerListed() const;
    bool isOfficeListed() const;
    void clearOtherOfficeTax();
    EntryFields fields() const;
    QString buildEntrySummary() const;

    void save();
    void clear();
    void setCaseBoxesEnabled(bool enabled);
    void limitToColumns();
    /// The first other-office amount its table cannot hold, as a refusal naming its box.
    std::optional<app::ReportRefusal> otherOfficeBeyondColumns();

    QLineEdit *m_txtReg = nullptr;
    QLineEdit *m_txtNo = nullptr;
    QLabel *m_lblOName = nullptr;
    QLabel *m_lblRRRR = nullptr;
    QComboBox *m_cmbSeizBy = nullptr;
    QLineEdit *m_txtGroup = nullptr;
    QCheckBox *m_chkUtrThnEnfo = nullptr;
    QLineEdit *m_txtTaxAmt = nullptr;
    ui::MaskedDateBox *m_DTPtaxAmtFr = nullptr;
    ui::MaskedDateBox *m_DTPtaxAmtTo = nullptr;
    QLineEdit *m_txtPenAmt = nullptr;
    QLineEdit *m_txtFeeAmt = nullptr;
    QComboBox *m_cmbOnAcc = nullptr;
    ui::MaskedDateBox *m_DTPfeeAmtFr = nullptr;
    ui::MaskedDateBox *m_DTPfeeAmtTo = nullptr;
    QLineEdit *m_txtFine = nullptr;
    QLineEdit *m_txtServFee = nullptr;
    QLineEdit *m_txtSeizureListNo = nullptr;
    ui::MaskedDateBox *m_DTPSeizureDt = nullptr;

    QGroupBox *m_frameOtherRTO = nullptr;
    ui::ReloadingComboBox *m_cboRtoName = nullptr;
    QLineEdit *m_txtTokenNo = nullptr;
    ui::MaskedDateBox *m_mskTokenDT = nullptr;
    ui::MaskedDateBox *m_mskTaxFrom = nullptr;
    ui::MaskedDateBox *m_mskTaxTo = nullptr;
    std::array<QLineEdit *, 6> m_txtAmt{};
    std::array<QLineEdit *, 6> m_txtPenalty{};
    std::array<QLineEdit *, 6> m_txtTotal{};
    std::array<QLineEdit *, 6> m_txtPrevAmt{};
    std::array<QLineEdit *, 6> m_txtExmp{};
    std::array<QLineEdit *, 6> m_txtRebate{};
    std::array<QLineEdit *, 6> m_txtSCharge{};
    QLineEdit *m_txtGsTotal = nullptr;

    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QPushButton *m_cmdShow = nullptr;

    QString m_strRegnKey;
};

} // namespace qeb::enforcement
