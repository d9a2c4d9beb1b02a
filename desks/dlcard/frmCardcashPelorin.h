// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlCardEntryControls.h"
#include "platform/ui/Form.h"

namespace qeb::dlcard {

/// The licence-only mode's single-card fee desk: checks an application,
/// takes its fee from the cashier's licence book, queues the card for
/// printing and shows the receipt.
class frmCardcashPelorin : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcashPelorin(QWidget *parent = nullptr);

private:
    void showFeeLine();
    bool checkApplication();
    void takeFee();

    CardEntryControls m_controls;
    QString m_feeAmount;
};

} // namespace qeb::dlcard
