// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlReceiptMasterWindow.h"

namespace qeb::dlcard {

/// The receipt-book master of the DL card desk's cashiers.
class frmDLReceiptMaster : public DlReceiptMasterWindow
{
    Q_OBJECT

public:
    explicit frmDLReceiptMaster(QWidget *parent = nullptr);
};

} // namespace qeb::dlcard
