// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

namespace qeb::enquiry {

/// The names of the status enquiry windows, in menu order.
QStringList statusEnquiryWindowNames();

/// Registers every status enquiry window with the window registry under its name.
void registerStatusEnquiryWindows();

} // namespace qeb::enquiry
