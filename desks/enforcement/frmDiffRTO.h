// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfForm.h"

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
class frmDiffRTO : public EnfForm
{
    Q_OBJECT
    Q_PROPERTY(QString caseNo READ caseNo WRITE setCaseNo)

public:
    explicit frmDiffRTO(QWidget *parent = nullptr);

    QString caseNo() const { return m_caseNo; }
    void setCaseNo(const QString &enfNo) { m_caseNo = enfNo; }

private:
    /// The save's checks in their order, @p today the server's date: the first that fails
    /// shows its message and puts the focus in its box.
    bool passesChecks(const QDate &today);
    /// The checks of one date box: given (@p blank), a date (@p invalid) and, when @p today
    /// is valid, not after it.
    bool dateAccepted(ui::MaskedDateBox *box, const QString &blank, const QString &invalid,
                      const QDate &today);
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
