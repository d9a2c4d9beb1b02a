// SPDX-License-Identifier: LicenseRef-QEB
// Which postal windows put the main menu's status text back when they close.
#include "tests/postal/PostalFixture.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/QStringPrinter.h"

#include <QString>

#include <vector>

namespace qeb::postal::test {
namespace {

using PostalStatusOnClose = PostalFixture;

TEST_F(PostalStatusOnClose, OnlyTheWindowsThatWriteItPutItBack)
{
    struct StatusOnCloseCase
    {
        const char *window;
        bool writesIt;
    };
    const std::vector<StatusOnCloseCase> cases = {
        {"frmRcForwardingLtr", true},
        {"frmRcForwardingLtrReprint", true},
        {"frmDLForwardingLtr", true},
        {"frmDLForwardingLtrRe", true},
        {"frmPostalOfferLetter", false},
        {"frmPostalOfferLetterReprint", false},
        {"frmFltrReprint", false},
        {"frmRcApprovalBatchprt", true},
        {"frmRcPrintDtWiseBatchprt", true},
        {"frmRcActivationBatchprt", true},
        {"frmDLApprovalBatchprt", true},
        {"frmDLActivationBatchprt", true},
        {"frmDLPrintDtWiseBatchprt", true},
        {"frmPermitApprovalBatchprt", true},
        {"frmRcPrintStatus", false},
        {"frmDLFLetterPrintStatus", false},
        {"frmPermitFLetterStatus", false},
        {"frmDlApprovalRpt", true},
        {"frmDlActivationRpt", true},
        {"frmRcApprovalRpt", true},
        {"frmRcActivationRpt", true},
        {"frmPermitPrint", false},
        {"frmPostalReprint", true},
        {"frmDLActivationAddrTokenRep", false},
        {"frmDLActivationAddrToken", false},
    };
    // Declared outside the loop, so it is there while each window opens and closes.
    qeb::test::MainWindowStandIn mainWindow;
    for (const StatusOnCloseCase &c : cases) {
        SCOPED_TRACE(c.window);
        // Without this reset the text written by the first four windows would still stand when the
        // fifth, which writes none, is checked.
        mainWindow.setStatusText(QStringLiteral("Main Menu"));
        QWidget *window = openWindow(c.window);
        ASSERT_NE(window, nullptr);
        // The window's close box, a route every one of them has.
        window->close();
        // The two texts differ, so a window that writes nothing is told apart from one that
        // writes.
        EXPECT_EQ(mainWindow.statusText(), c.writesIt
                                               ? QStringLiteral("Main Menu Of Regional Dorum")
                                               : QStringLiteral("Main Menu"));
    }
}

} // namespace
} // namespace qeb::postal::test
