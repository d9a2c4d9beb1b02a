// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::enquiry {

/// Registers every status enquiry window with the window registry under its name.
void registerStatusEnquiryWindows();

} // namespace qeb::enquiry
