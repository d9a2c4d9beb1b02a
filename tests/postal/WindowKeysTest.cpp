// SPDX-License-Identifier: LicenseRef-QEB
// The keys of the postal windows: no box turns a colour on taking the focus and Esc closes
// none of them; the letter, release and batch windows select a box's text as it takes the focus,
// and Enter moves on only from the boxes a window names.
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/NamedKeys.h"
#include "tests/support/QStringPrinter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

using PostalWindowKeys = PostalFixture;

TEST_F(PostalWindowKeys, NoColourNoEscapeAndTheLetterWindowsSelectText)
{
    struct KeysCase
    {
        const char *window;
        bool selectsText;
    };
    const KeysCase cases[] = {
        {"frmRcForwardingLtr", true},       {"frmRcForwardingLtrReprint", true},
        {"frmDLForwardingLtr", true},       {"frmDLForwardingLtrRe", true},
        {"frmPostalOfferLetter", true},     {"frmPostalOfferLetterReprint", true},
        {"frmFltrReprint", true},           {"frmRcApprovalBatchprt", true},
        {"frmDLPrintDtWiseBatchprt", true}, {"frmCardReturn", false},
        {"frmRptCardReturn", false},        {"frmRcApprovalRpt", false},
        {"frmPermitPrint", false},          {"frmRCApprovalAddrToken", false},
    };
    for (const KeysCase &c : cases) {
        SCOPED_TRACE(c.window);
        auto *form = qobject_cast<ui::Form *>(openWindow(c.window));
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->focusHighlight());
        EXPECT_EQ(form->focusSelectsText(), c.selectsText);
        QWidget *focus = form->focusWidget() ? form->focusWidget() : form;
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(PostalWindowKeys, EnterMovesOnOnlyFromTheNamedBox)
{
    // The release window: Enter in the number box moves on to Exit; on an option it does nothing.
    ASSERT_NE(openWindow("frmFltrReprint"), nullptr);
    auto *box = child<QLineEdit>("txtRcptNo");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
    auto *option = child<QRadioButton>("optRc");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(focused(), option);

    // The permit address list: Enter moves on from a date box.
    ASSERT_NE(openWindow("frmPermitPrint"), nullptr);
    auto *from = child<ui::MaskedDateBox>("mskFromDate");
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(focused(), child<QWidget>("mskToDate"));
}

// The returned-card reprint and the activation-date licence stickers name no keys of their
// own: Enter moves on from every control, Esc closes, and a focused date box is light green.
TEST_F(PostalWindowKeys, TheReprintStickerWindowsTakeTheOfficesKeys)
{
    for (const char *name : {"frmDLActivationAddrTokenRep", "frmDLActivationAddrToken"}) {
        SCOPED_TRACE(name);
        auto *form = qobject_cast<ui::Form *>(openWindow(name));
        ASSERT_NE(form, nullptr);
        qeb::test::expectEnterMovesOnFrom(form, {QStringLiteral("*")}, true,
                                          ui::Form::defaultFocusColour());
    }
}

} // namespace
} // namespace qeb::postal::test
