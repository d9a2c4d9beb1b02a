// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"
#include "platform/ui/Form.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::taxreports {

/// The entry of a road-tax refund ordered by an authority, which also blocks the vehicle.
class FrmTaxrefund : public ui::Form
{
    Q_OBJECT
public:
    explicit FrmTaxrefund(QWidget *parent = nullptr);

private:
    /// Pads the typed number, looks the vehicle up and shows its latest clearance; false
    /// (after its message) when it is not registered here.
    bool lookUp();
    void save();
    /// Why the typed order cannot be saved, of the boxes before its date and of its date
    /// being typed at all; nothing when those pass (ui::requireDate then checks the date).
    std::optional<app::ReportRefusal> blankRefusal() const;
    /// Why the order with a date cannot be saved; nothing when it can.
    std::optional<app::ReportRefusal> orderRefusal() const;
    void emptyResults();
    void clearWindow();

    QLineEdit *m_txtReg = nullptr;
    QLineEdit *m_txtNo = nullptr;
    ui::MaskedDateBox *m_txtFrom = nullptr;
    ui::MaskedDateBox *m_txtTo = nullptr;
    QLabel *m_lblOName = nullptr;
    QLineEdit *m_txtOrderNo = nullptr;
    ui::MaskedDateBox *m_txtOrderDt = nullptr;
    QLineEdit *m_txtOrderBy = nullptr;
    QLineEdit *m_txtAmt = nullptr;
    bool m_vehicleFound = false;
    QString m_regnKey;
};

} // namespace qeb::taxreports
