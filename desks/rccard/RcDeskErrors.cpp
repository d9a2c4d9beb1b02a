// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDeskErrors.h"

#include "platform/ui/Messages.h"

namespace qeb::rccard {

// Gets the description from app::errorText() and passes it to the critical message box.
void showCritical(const std::exception &error)
{
    ui::Messages::critical(errorText(error));
}

} // namespace qeb::rccard
