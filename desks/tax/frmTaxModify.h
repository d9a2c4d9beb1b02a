// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxArrearDeskGateway.h"
#include "platform/ui/Form.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::tax {

/// Corrects an unpaid arrear case by hand and records a payment made outside the desk.
class frmTaxModify : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTaxModify(QWidget *parent = nullptr);

    /// The registration number typed, trimmed (the history opens on it).
    QString registrationNo() const;

private:
    bool lookUp();
    void save();
    void clearWindow();
    void fillVehicleCodes();
    void showHistory();

    QLineEdit *m_txtRegNo = nullptr;
    QComboBox *m_combo1 = nullptr;
    ui::MaskedDateBox *m_txtto = nullptr;
    QLineEdit *m_txtrecno = nullptr;
    QLineEdit *m_txtAmount = nullptr;
    ui::MaskedDateBox *m_txtrecdate = nullptr;
    QPushButton *m_cmdReprint = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QLabel *m_label6 = nullptr;
    /// The case the look-up showed: the save corrects that one.
    std::optional<TaxArrearDeskGateway::CaseKey> m_shown;
};

} // namespace qeb::tax
