// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace qeb::postal {

/// A supervisor releases a printed letter for reprinting: the memo number's log rows move
/// to the history table.
class frmFltrReprint : public ui::Form
{
    Q_OBJECT
public:
    explicit frmFltrReprint(QWidget *parent = nullptr);

private:
    void release();

    QRadioButton *m_optDl = nullptr;
    QRadioButton *m_optRc = nullptr;
    QRadioButton *m_optPer = nullptr;
    QLabel *m_label1 = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
};

} // namespace qeb::postal
