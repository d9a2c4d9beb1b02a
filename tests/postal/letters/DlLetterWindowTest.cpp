// SPDX-License-Identifier: LicenseRef-QEB
// The DL forwarding letter windows from the keyboard.
#include "postal/PostalWindows.h"
#include "postal/letters/frmDLForwardingLtr.h"
#include "postal/letters/frmDLForwardingLtrRe.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

class DlLetterWindow : public qeb::test::WindowFixture
{
protected:
    void print(QWidget &window, const QString &typed)
    {
        auto *box = child<QLineEdit>(&window, "txtRcptNo");
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, typed);
        qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdGen"));
    }
};

TEST_F(DlLetterWindow, FirstLetterByInwardNumber)
{
    frmDLForwardingLtr window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    print(window, QStringLiteral("5102"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Flow pending"));
    print(window, QStringLiteral("00x"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Wrong Inward Number or Postal Fee is not paid"));
    EXPECT_EQ(child<QLineEdit>(&window, "txtRcptNo")->text(), QStringLiteral("0"));
    print(window, QStringLiteral("005101"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("Text1"))->text, QStringLiteral("5101"));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = '5101'"
                    " AND type = 'DL' AND flag = 'N'"),
              1);
    print(window, QStringLiteral("5101"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Already Printed"));
    EXPECT_EQ(m_printed.size(), 1u);
}

TEST_F(DlLetterWindow, ReprintWindowPrintsAManualLicenceUntilTheInwardOptionIsChosen)
{
    frmDLForwardingLtrRe window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    print(window, QStringLiteral("px000001"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("Text5"))->text, QStringLiteral("RITA KALITA"));
    qeb::test::clickThroughWindow(child<QRadioButton>(&window, "optInwardno"));
    print(window, QStringLiteral("5101"));
    ASSERT_EQ(m_printed.size(), 2u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("Text1"))->text, QStringLiteral("5101"));
    registerPostalWindows();
    for (const char *name : {"frmDLForwardingLtr", "frmDLForwardingLtrRe", "frmFltrReprint",
                             "frmPostalOfferLetter", "frmPostalOfferLetterReprint"})
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(QString::fromLatin1(name)))
            << name;
}

// Allow RePrint writes the typed inward number as the letters log it and writes nothing; a
// reprint whose print failed keeps its number in the box for printing it again.
TEST_F(DlLetterWindow, ReprintWindowAllowRePrintAndAFailedPrint)
{
    frmDLForwardingLtrRe window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    auto *option = child<QRadioButton>(&window, "optInwardno");
    qeb::test::clickThroughWindow(option);
    // Enter on the option moves nowhere; in the box it moves on.
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), option);
    auto *box = child<QLineEdit>(&window, "txtRcptNo");
    box->setText(QStringLiteral("00045"));
    const qint64 logged = count("SELECT count(*) FROM tpx_postal_letter");
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdReprint"));
    EXPECT_EQ(box->text(), QStringLiteral("45"));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), logged);
    EXPECT_EQ(m_messages.count(), 0);

    failEveryPrint();
    print(window, QStringLiteral("5101"));
    ASSERT_GT(m_messages.count(), 0);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(box->text(), QStringLiteral("5101"));
}

} // namespace
} // namespace qeb::postal::test
