// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnforcementWindows.h"

#include "desks/enforcement/frmDiffRTO.h"
#include "desks/enforcement/frmEnfApproval.h"
#include "desks/enforcement/frmEnfCancel.h"
#include "desks/enforcement/frmEnfDTLS.h"
#include "desks/enforcement/frmEnfDispose.h"
#include "desks/enforcement/frmEnfEdit.h"
#include "desks/enforcement/frmEnfEditAfterDisp.h"
#include "desks/enforcement/frmEnfFeeCollection.h"
#include "desks/enforcement/frmEnfOfficerInit.h"
#include "desks/enforcement/frmEnfOwnDtls.h"
#include "desks/enforcement/frmEnfPrintRcptCert.h"
#include "desks/enforcement/frmEnfRcptCancel.h"
#include "desks/enforcement/frmEnfTyStructure.h"
#include "desks/enforcement/frmEnforcementAct.h"
#include "desks/enforcement/frmMVIList.h"
#include "desks/enforcement/frmMVIMaster.h"
#include "desks/enforcement/frmReportEnforcement.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::enforcement {

// Fills the window registry with a factory for each enforcement window, keyed by the window's
// class name. Registering builds nothing: a factory makes its window when the registry calls it.
// Two of the factories depend on another window, which they ask the registry for by its name at
// that moment. Those names must therefore stay the same in the registration and in the lookup.
void registerEnforcementWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    // Opened by the Enforcement menu.
    registry.add(QStringLiteral("frmEnforcementAct"), [] { return new frmEnforcementAct; });
    registry.add(QStringLiteral("frmEnfFeeCollection"), [] { return new frmEnfFeeCollection; });
    registry.add(QStringLiteral("frmEnfRcptCancel"), [] { return new frmEnfRcptCancel; });
    registry.add(QStringLiteral("frmEnfEdit"), [] { return new frmEnfEdit; });
    registry.add(QStringLiteral("frmEnfEditAfterDisp"), [] { return new frmEnfEditAfterDisp; });
    registry.add(QStringLiteral("frmReportEnforcement"),
                 [] { return new frmReportEnforcement; });
    registry.add(QStringLiteral("frmEnfDTLS"), [] { return new frmEnfDTLS; });
    registry.add(QStringLiteral("frmEnfDispose"), [] { return new frmEnfDispose; });
    // The administration of the cases.
    registry.add(QStringLiteral("frmEnfOfficerInit"), [] { return new frmEnfOfficerInit; });
    registry.add(QStringLiteral("frmEnfCancel"), [] { return new frmEnfCancel; });
    registry.add(QStringLiteral("frmEnfApproval"), [] { return new frmEnfApproval; });
    registry.add(QStringLiteral("frmEnfPrintRcptCert"), [] { return new frmEnfPrintRcptCert; });
    // Opened by name only: no menu item leads to them.
    registry.add(QStringLiteral("frmMVIMaster"), [] { return new frmMVIMaster; });
    registry.add(QStringLiteral("frmMVIList"), [] {
        // The lambda captures nothing and goes back to instance(), since it runs after this
        // function has returned. The cast gives null when the registry hands back no window or one
        // of another class, and the list is then built with a null master.
        auto *master = qobject_cast<frmMVIMaster *>(
            ui::WindowRegistry::instance().openWindow(QStringLiteral("frmMVIMaster")));
        // The cast makes the lambda return a plain QWidget pointer.
        return static_cast<QWidget *>(new frmMVIList(master));
    });
    registry.add(QStringLiteral("frmEnfTyStructure"), [] { return new frmEnfTyStructure; });
    // The other-office tax of a case: the opener sets the case (its caseNo) before it shows.
    registry.add(QStringLiteral("frmDiffRTO"), [] { return new frmDiffRTO; });
    // The owner pop-up of the vehicle the open case entry looked up last.
    registry.add(QStringLiteral("frmEnfOwnDtls"), []() -> QWidget * {
        // The vehicle key is read from the case entry at the time the pop-up is made, so a vehicle
        // looked up there later does not change a pop-up already made.
        auto *entry = qobject_cast<frmEnforcementAct *>(
            ui::WindowRegistry::instance().openWindow(QStringLiteral("frmEnforcementAct")));
        // Without a case entry the pop-up is created with an empty key.
        return frmEnfOwnDtls::create(entry ? entry->regnKey() : QString());
    });
}

} // namespace qeb::enforcement
