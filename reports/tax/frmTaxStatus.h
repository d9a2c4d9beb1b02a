// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QRadioButton;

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

} // namespace qeb::taxreports
