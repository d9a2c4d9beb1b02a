// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/OwnerEnquiryWindows.h"

#include "enquiry/frmAddressInfo.h"
#include "enquiry/frmEngineInfo.h"
#include "enquiry/frmNOCinf.h"
#include "enquiry/frmNameInfo.h"
#include "enquiry/frmOwnDtls.h"
#include "enquiry/frmOwner.h"
#include "enquiry/frmOwnerOld.h"
#include "enquiry/frmQueryOwner.h"
#include "enquiry/frmReAssingDtls.h"
#include "enquiry/frmRegNoTracker.h"
#include "enquiry/frmReplaceDtls.h"
#include "enquiry/frmSr_Ch_Eng.h"
#include "enquiry/frmTaxDtls.h"
#include "enquiry/frmVehTrackDtls.h"
#include "enquiry/frmindate.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::enquiry {

// Enters the enquiry windows in the application's shared registry, each as a text key with a small
// function that creates the window. Registering builds no window; a new one is made whenever its
// function is called. This has to run before any of these windows is asked for by name.
void registerOwnerEnquiryWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    // The key is plain text, so the compiler does not notice a misspelling; it must equal the name
    // used to open the window.
    registry.add(QStringLiteral("frmindate"), [] { return new frmindate; });
    registry.add(QStringLiteral("frmEngineInfo"), [] { return new frmEngineInfo; });
    registry.add(QStringLiteral("frmNameInfo"), [] { return new frmNameInfo; });
    registry.add(QStringLiteral("frmAddressInfo"), [] { return new frmAddressInfo; });
    registry.add(QStringLiteral("frmSr_Ch_Eng"), [] { return new frmSr_Ch_Eng; });
    registry.add(QStringLiteral("frmOwnerOld"), [] { return new frmOwnerOld; });
    registry.add(QStringLiteral("frmOwner"), [] { return new frmOwner; });
    registry.add(QStringLiteral("frmVehTrackDtls"), [] { return new frmVehTrackDtls; });
    registry.add(QStringLiteral("frmRegNoTracker"), [] { return new frmRegNoTracker; });
    // This key and the next one are spelled exactly like the object names that NumberChangeForm
    // sets for its two kinds, so a renaming has to cover both places.
    registry.add(QStringLiteral("frmReAssingDtls"), [] { return new frmReAssingDtls; });
    registry.add(QStringLiteral("frmReplaceDtls"), [] { return new frmReplaceDtls; });
    registry.add(QStringLiteral("frmOwnDtls"), [] { return new frmOwnDtls; });
    registry.add(QStringLiteral("frmNOCinf"), [] { return new frmNOCinf; });
    registry.add(QStringLiteral("frmTaxDtls"), [] { return new frmTaxDtls; });
    // Opened by the user-activity monitor, not from the menu.
    registry.add(QStringLiteral("frmQueryOwner"), [] { return new frmQueryOwner; });
}

} // namespace qeb::enquiry
