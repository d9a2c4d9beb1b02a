// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::tax {

/**
 * @brief Registers every window of the tax desks with the window registry under its own
 * name: frmArrearTax, frmTaxRePrint, frmTaxCancel, frmTaxModify, frmTaxHistory,
 * frmTaxReport and frmConTaxRpt.
 */
void registerTaxWindows();

} // namespace qeb::tax
