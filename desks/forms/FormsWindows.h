// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::forms {

/// Registers every window of the forms stock and sale by its name.
void registerFormsWindows();

} // namespace qeb::forms
