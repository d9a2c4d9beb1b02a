// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/CardKindOptions.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::postal {

/// The report on returned cards of one kind, by return days or by one number.
class frmRptCardReturn : public ui::Form
{
public:
    explicit frmRptCardReturn(QWidget *parent = nullptr);

private:
    void byDate();
    void byNumber();
    void chooseKind();
    void print();
    bool refuse(const QString &text, QWidget *focus);

    CardKindOptions m_kinds;
    QCheckBox *m_chkDate = nullptr;
    QCheckBox *m_chkRefno = nullptr;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
    QGroupBox *m_frameRcpt = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
};

} // namespace qeb::postal
