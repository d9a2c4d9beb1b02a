// SPDX-License-Identifier: LicenseRef-QEB
#include "app/PageOrient.h"

#include "platform/print/PageOrientation.h"

namespace qeb::app {

void setPageOrientation(QWidget *, int orientation)
{
    // The window is not read here; only the orientation number goes on to the print layer.
    print::PageOrientation::set(orientation);
}

int intPageOrientation()
{
    return print::PageOrientation::current();
}

} // namespace qeb::app
