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

namespace {

template <typename Window>
QWidget *make()
{
    return new Window;
}

} // namespace

void registerEnforcementWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    // Opened by the Enforcement menu.
    registry.add(QStringLiteral("frmEnforcementAct"), make<frmEnforcementAct>);
    registry.add(QStringLiteral("frmEnfFeeCollection"), make<frmEnfFeeCollection>);
    registry.add(QStringLiteral("frmEnfRcptCancel"), make<frmEnfRcptCancel>);
    registry.add(QStringLiteral("frmEnfEdit"), make<frmEnfEdit>);
    registry.add(QStringLiteral("frmEnfEditAfterDisp"), make<frmEnfEditAfterDisp>);
    registry.add(QStringLiteral("frmReportEnforcement"), make<frmReportEnforcement>);
    registry.add(QStringLiteral("frmEnfDTLS"), make<frmEnfDTLS>);
    registry.add(QStringLiteral("frmEnfDispose"), make<frmEnfDispose>);
    // The administration of the cases.
    registry.add(QStringLiteral("frmEnfOfficerInit"), make<frmEnfOfficerInit>);
    registry.add(QStringLiteral("frmEnfCancel"), make<frmEnfCancel>);
    registry.add(QStringLiteral("frmEnfApproval"), make<frmEnfApproval>);
    registry.add(QStringLiteral("frmEnfPrintRcptCert"), make<frmEnfPrintRcptCert>);
    // Opened by name only: no menu item leads to them.
    registry.add(QStringLiteral("frmMVIMaster"), make<frmMVIMaster>);
    registry.add(QStringLiteral("frmMVIList"), [] {
        auto *master = qobject_cast<frmMVIMaster *>(
            ui::WindowRegistry::instance().openWindow(QStringLiteral("frmMVIMaster")));
        return static_cast<QWidget *>(new frmMVIList(master));
    });
    registry.add(QStringLiteral("frmEnfTyStructure"), make<frmEnfTyStructure>);
    // The other-office tax of a case: the opener sets the case (its caseNo) before it shows.
    registry.add(QStringLiteral("frmDiffRTO"), make<frmDiffRTO>);
    // The owner pop-up of the vehicle the open case entry looked up last.
    registry.add(QStringLiteral("frmEnfOwnDtls"), []() -> QWidget * {
        auto *entry = qobject_cast<frmEnforcementAct *>(
            ui::WindowRegistry::instance().openWindow(QStringLiteral("frmEnforcementAct")));
        return frmEnfOwnDtls::create(entry ? entry->regnKey() : QString());
    });
}

} // namespace qeb::enforcement
