// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Skips the current number of a cashier's running receipt book.
class frmReceiptSkip : public ui::Form
{
    Q_OBJECT

public:
    explicit frmReceiptSkip(QWidget *parent = nullptr);

private:
    void showBook();
    void skip();

    QComboBox *m_cmbUser;
    QLineEdit *m_txtBook;
    QLineEdit *m_txtStart;
    QLineEdit *m_txtCurrent;
    QLineEdit *m_txtEnd;
    QPushButton *m_cmdIncr;
    QPushButton *m_cmdExit;
};

} // namespace qeb::rccard
