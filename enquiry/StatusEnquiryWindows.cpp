// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/StatusEnquiryWindows.h"

#include "enquiry/frmActivationStatus.h"
#include "enquiry/frmBacklogDtls.h"
#include "enquiry/frmDorumService.h"
#include "enquiry/frmFareMeterInfo.h"
#include "enquiry/frmFitChkByWhom.h"
#include "enquiry/frmFitnessInformation.h"
#include "enquiry/frmPendingApp.h"
#include "enquiry/frmRcCancelInfo.h"
#include "enquiry/frmRecpCount.h"
#include "enquiry/frmRegnDtls.h"
#include "enquiry/frmRegnStatus.h"
#include "enquiry/frmServiceStatus.h"
#include "enquiry/frmSmCrdPusActRpt.h"
#include "enquiry/frmSmartCardReport.h"
#include "enquiry/frmVrfySCStat.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::enquiry {

// Fills the shared window registry with one factory per status enquiry window, keyed by a string
// equal to the class name. The lambdas capture nothing and build a new window without a parent on
// each call, so whoever calls one takes charge of the window's lifetime. Nothing is constructed in
// this function itself; it only hands the factories over.
void registerStatusEnquiryWindows()
{
    // Bound by reference, so the entries land in the registry's one instance.
    auto &registry = ui::WindowRegistry::instance();
    // The key is plain text that the compiler does not compare with the class, so renaming a
    // window means changing both. Each factory needs the full class definition, hence a header
    // included above for every entry.
    registry.add(QStringLiteral("frmServiceStatus"), [] { return new frmServiceStatus; });
    registry.add(QStringLiteral("frmDorumService"), [] { return new frmDorumService; });
    registry.add(QStringLiteral("frmPendingApp"), [] { return new frmPendingApp; });
    registry.add(QStringLiteral("frmRcCancelInfo"), [] { return new frmRcCancelInfo; });
    registry.add(QStringLiteral("frmRegnStatus"), [] { return new frmRegnStatus; });
    registry.add(QStringLiteral("frmRegnDtls"), [] { return new frmRegnDtls; });
    registry.add(QStringLiteral("frmVrfySCStat"), [] { return new frmVrfySCStat; });
    registry.add(QStringLiteral("frmSmCrdPusActRpt"), [] { return new frmSmCrdPusActRpt; });
    registry.add(QStringLiteral("frmFitnessInformation"), [] { return new frmFitnessInformation; });
    registry.add(QStringLiteral("frmSmartCardReport"), [] { return new frmSmartCardReport; });
    registry.add(QStringLiteral("frmActivationStatus"), [] { return new frmActivationStatus; });
    registry.add(QStringLiteral("frmFareMeterInfo"), [] { return new frmFareMeterInfo; });
    registry.add(QStringLiteral("frmFitChkByWhom"), [] { return new frmFitChkByWhom; });
    registry.add(QStringLiteral("frmBacklogDtls"), [] { return new frmBacklogDtls; });
    registry.add(QStringLiteral("frmRecpCount"), [] { return new frmRecpCount; });
}

} // namespace qeb::enquiry
