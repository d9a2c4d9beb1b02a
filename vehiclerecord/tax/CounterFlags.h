// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::vehiclerecord {

/**
 * @brief Reads the fee (8888) and tax (7777) counter switches into blnFeeCounterOpen and
 * blnTaxCounterOpen through the one reader of app/CounterSwitches.h: open only for exactly
 * "Y"; a missing row keeps the flag as it was. Throws DbError when a switch cannot be read
 * (a flag read before keeps its new value).
 */
void refreshCounterFlags();

} // namespace qeb::vehiclerecord
