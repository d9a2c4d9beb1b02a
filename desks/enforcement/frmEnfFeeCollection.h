// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseView.h"
#include "desks/enforcement/EnfForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

/// The cashier's enforcement collection desk: the dues of an approved case are taken under
/// the next number of the cashier's receipt book and the receipt is printed.
class frmEnfFeeCollection : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfFeeCollection(QWidget *parent = nullptr);

    /// The five lines answering a case that cannot be collected.
    static QString notCollectableMessage();
    /// The answer to a Generate whose case was changed at another desk since it was shown.
    static QString changedMessage();

private:
    void buildControls();
    bool lookUp();
    void generate();
    void printReceipt(const EnfCase &paid);
    void clear();
    void emptyCase();
    void showCurrentReceiptNo();

    QLineEdit *m_txtSezNo = nullptr;
    QLabel *m_lblName = nullptr;
    EnfCaseView m_view;
    QString m_shownVersion; ///< the row version of the case shown; paid only as shown
    QLabel *m_lblCurRcptNo = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

} // namespace qeb::enforcement
