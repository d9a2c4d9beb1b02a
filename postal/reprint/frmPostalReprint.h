// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCloseEvent;
class QLineEdit;

namespace qeb::postal {

/// The forwarding letter of one RC, DL or permit number printed again for a returned card.
class frmPostalReprint : public ui::Form
{
public:
    explicit frmPostalReprint(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void printLetter();

    QLineEdit *m_txtRcptNo = nullptr;
};

} // namespace qeb::postal
