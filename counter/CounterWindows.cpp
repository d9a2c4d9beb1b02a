// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterWindows.h"

#include "counter/PictureStoreWindow.h"
#include "counter/frmAudioVideoClearance.h"
#include "counter/frmBlock15YrsVeh.h"
#include "counter/frmDuplicateTax.h"
#include "counter/frmFitnessInfo.h"
#include "counter/frmHSRPStatus.h"
#include "counter/frmRCview.h"
#include "counter/frmRecpStatus.h"
#include "counter/frmHSRPExempt.h"
#include "counter/frmMviCheckform.h"
#include "counter/frmNewVehRpt.h"
#include "counter/frmRCReprint.h"
#include "counter/frmSaleIntimationEntr.h"
#include "counter/frmUpdBody.h"
#include "counter/frmUploadCsvFilePl.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::counter {

// Fills the shared window registry with names and factories, so that a counter window can be made
// from its name. No form is created here: each lambda makes a new, parentless one when it is
// called. The two report windows go through app::registerReportWindow() instead, which gets a
// declaration and no factory.
void registerCounterWindows()
{
    // Must stay a reference: the entries have to land in the shared instance.
    auto &registry = ui::WindowRegistry::instance();
    // The key is text the compiler can't check against the class, so renaming a class leaves the
    // key as it was.
    registry.add(QStringLiteral("frmUpdBody"), [] { return new frmUpdBody; });
    registry.add(QStringLiteral("frmMviCheckform"), [] { return new frmMviCheckform; });
    registry.add(QStringLiteral("frmSaleIntimationEntr"), [] { return new frmSaleIntimationEntr; });
    registry.add(QStringLiteral("frmRCReprint"), [] { return new frmRCReprint; });
    registry.add(QStringLiteral("frmAudioVideoClearance"), [] { return new frmAudioVideoClearance; });
    registry.add(QStringLiteral("frmHSRPExempt"), [] { return new frmHSRPExempt; });
    registry.add(QStringLiteral("frmUploadCsvFilePl"), [] { return new frmUploadCsvFilePl; });
    registry.add(QStringLiteral("frmRecpStatus"), [] { return new frmRecpStatus; });
    // The declaration is built now, during registration, unlike the windows behind the lambdas.
    app::registerReportWindow(frmNewVehRptDeclaration());
    registry.add(QStringLiteral("frmRCview"), [] { return new frmRCview; });
    app::registerReportWindow(frmFitnessInfoDeclaration());
    registry.add(QStringLiteral("frmDuplicateTax"), [] { return new frmDuplicateTax; });
    // Opened by no menu item.
    registry.add(QStringLiteral("frmBlock15YrsVeh"), [] { return new frmBlock15YrsVeh; });
    // Key and class name differ here; the key matches the object name the window gives itself.
    registry.add(QStringLiteral("Form1"), [] { return new PictureStoreWindow; });
    registry.add(QStringLiteral("frmHSRPStatus"), [] { return new frmHSRPStatus; });
}

} // namespace qeb::counter
