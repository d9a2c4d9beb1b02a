// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/cash/frmAccountHead.h"
#include "reports/cash/frmCashReport.h"
#include "reports/cash/frmCollMVIFee.h"
#include "reports/cash/frmFeeRcpCnt.h"
#include "reports/cash/frmQEBReceiptStatus.h"
#include "reports/cash/frmUsrTransWise.h"
#include "reports/cash/frmVehNoWiseFeeCollection.h"

namespace qeb::cash {

// Fills the shared window registry with one factory per report window, keyed by the window's class
// name as text. No window is built here: a lambda creates one when it is called, and each call
// makes a new object for those built with new.
void registerCashReportWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmCashReport"), [] { return new frmCashReport; });
    // This window is obtained from its static load(), where the others are constructed directly.
    registry.add(QStringLiteral("frmAccountHead"), [] { return frmAccountHead::load(); });
    registry.add(QStringLiteral("frmFeeRcpCnt"), [] { return new frmFeeRcpCnt; });
    registry.add(QStringLiteral("frmCollMVIFee"), [] { return new frmCollMVIFee; });
    registry.add(QStringLiteral("frmQEBReceiptStatus"), [] { return new frmQEBReceiptStatus; });
    registry.add(QStringLiteral("frmUsrTransWise"), [] { return new frmUsrTransWise; });
    registry.add(QStringLiteral("frmVehNoWiseFeeCollection"),
                 [] { return new frmVehNoWiseFeeCollection; });
}

} // namespace qeb::cash
