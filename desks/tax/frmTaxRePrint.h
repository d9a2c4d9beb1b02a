// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxReceiptWindow.h"

namespace qeb::tax {

/// Prints the receipt recorded on a vehicle's arrear case again; writes nothing.
class frmTaxRePrint : public TaxReceiptWindow
{
    Q_OBJECT
public:
    explicit frmTaxRePrint(QWidget *parent = nullptr);

private:
    std::optional<TaxArrearCase> findCase(const QString &typed) override;
    void act() override;
};

} // namespace qeb::tax
