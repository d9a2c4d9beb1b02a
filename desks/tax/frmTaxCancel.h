// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxReceiptWindow.h"

namespace qeb::tax {

/// Cancels the arrear receipt recorded on a vehicle's case.
class frmTaxCancel : public TaxReceiptWindow
{
    Q_OBJECT
public:
    explicit frmTaxCancel(QWidget *parent = nullptr);

private:
    std::optional<TaxArrearCase> findCase(const QString &typed) override;
    void act() override;
};

} // namespace qeb::tax
