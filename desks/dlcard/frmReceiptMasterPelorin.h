// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlReceiptMasterWindow.h"

namespace qeb::dlcard {

/// The receipt-book master of the licence-only mode's cashiers.
class frmReceiptMasterPelorin : public DlReceiptMasterWindow
{
    Q_OBJECT

public:
    explicit frmReceiptMasterPelorin(QWidget *parent = nullptr);
};

} // namespace qeb::dlcard
