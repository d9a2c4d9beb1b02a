// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::enquiry {

/// Registers every window of the vehicle and owner enquiries with the window registry.
void registerOwnerEnquiryWindows();

} // namespace qeb::enquiry
