// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::report {
class Report;
}

namespace qeb::access {

/// The layout area of the access reports.
inline constexpr char kLayoutArea[] = "access";

/// Puts the server's date ("05-Jan-2024") in lblDate and its time ("03:05 PM") in lblTime.
void stampServerDateAndTime(report::Report &report);

} // namespace qeb::access
