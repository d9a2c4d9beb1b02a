// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/CardcashControls.h"
#include "platform/ui/Form.h"

namespace qeb::rccard {

/// Prints the fee receipt of a card still waiting in the print queue once more.
class frmCardcashReprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcashReprint(QWidget *parent = nullptr);

private:
    bool checkReceipt();
    void reprint();
    void paintColours();
    void clearShown();

    CardcashControls m_c;
    bool m_enterInBox = false;
};

} // namespace qeb::rccard
