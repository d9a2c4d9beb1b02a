// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qeb::taxreports {

/// A lifetime-tax receipt with its vehicle's owner and registration date.
class frmQryOnLTT : public ui::Form
{
    Q_OBJECT
public:
    explicit frmQryOnLTT(QWidget *parent = nullptr);

private:
    /// Takes the focus from @p option into its box, when that box is shown.
    void focusBoxOf(QWidget *option);
    void chooseMode();
    void search();
    void cancel();

    QRadioButton *m_byRegn = nullptr;
    QRadioButton *m_byReceipt = nullptr;
    QGroupBox *m_frameRecpt = nullptr;
    QGroupBox *m_frameRegn = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    QLineEdit *m_txtRegnSr = nullptr;
    QLineEdit *m_txtRegnNo = nullptr;
    QList<QLabel *> m_values;
};

} // namespace qeb::taxreports
