// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "app/ReportRefusal.h"

class QComboBox;
class QLineEdit;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::enforcement {

/**
 * @brief The entry of road tax a vehicle's owner paid at another office, stored against the
 * case the window was opened for (its caseNo). No menu item opens it.
 */
class frmDiffRTO : public ui::Form
{
    Q_OBJECT
    Q_PROPERTY(QString caseNo READ caseNo WRITE setCaseNo)

public:
    explicit frmDiffRTO(QWidget *parent = nullptr);

    QString caseNo() const { return m_caseNo; }
    void setCaseNo(const QString &enfNo) { m_caseNo = enfNo; }

    /// The first refusal of the typed fields as its message and the box that gets the focus;
    /// an empty message when they pass. @p today is the server's date.
    using Refusal = app::ReportRefusal;
    Refusal check(const QDate &today) const;

private:
    void reset();
    void recomputeTotal();
    void save();

    QString m_caseNo;
    QComboBox *m_cboRtoName = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
    ui::MaskedDateBox *m_mkdRcptDt = nullptr;
    ui::MaskedDateBox *m_mkdTaxFr = nullptr;
    ui::MaskedDateBox *m_mkdTaxTo = nullptr;
    QLineEdit *m_txtTamount = nullptr;
    QLineEdit *m_txtPamt = nullptr;
    QLineEdit *m_txtTot = nullptr;
};

} // namespace qeb::enforcement
