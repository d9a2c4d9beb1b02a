// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

/// The card-fee receipts of a licence number or of the numbers beginning with it.
class frmCardReceiptStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmCardReceiptStatus(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::licence
