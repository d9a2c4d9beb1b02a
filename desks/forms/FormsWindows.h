// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::forms {

/// Registers every window of the forms stock and sale by its name, and the day reports the
/// menu prints without a window ("DailySalesReport", "AllUserSalesReport",
/// "UserWiseStockReport").
void registerFormsWindows();

} // namespace qeb::forms
