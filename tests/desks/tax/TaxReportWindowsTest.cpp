// SPDX-License-Identifier: LicenseRef-QEB
// The two report windows, and every window of the tax desks opened by its menu name.
#include "tests/desks/tax/TaxFixture.h"

#include "desks/tax/TaxWindows.h"
#include "desks/tax/frmConTaxRpt.h"
#include "desks/tax/frmTaxReport.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/MainWindowStandIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace qeb::tax::test {
namespace {

class ReportWindows : public TaxFixture
{
};

TEST_F(ReportWindows, DayReportPreviewsOrPrintsTheCashiersDay)
{
    qeb::test::MainWindowStandIn mainWindow;
    auto *window = open(new frmTaxReport);
    auto *date = child<ui::MaskedDateBox>("mskedrptdt");
    EXPECT_EQ(date->date(), cnn().serverToday());

    // An untouched box is refused before any query.
    date->clear();
    child<QPushButton>("cmdGen")->click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert A Valid Date. ! "));
    EXPECT_TRUE(m_previews.empty());

    date->setDate(cnn().serverToday());
    child<QPushButton>("cmdGen")->click();
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblCashCollection"))->text,
              QStringLiteral("4430.5"));

    child<QCheckBox>("chkDet")->setChecked(true);
    child<QPushButton>("cmdGen")->click();
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("lblRTOName"))->text,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));

    date->setDate(cnn().serverToday().addDays(-2));
    child<QPushButton>("cmdGen")->click();
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There Is No Such Record On This Date Or User."));
    EXPECT_EQ(focused(), date);

    // Esc takes the focus to Exit; the window stays.
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
    EXPECT_TRUE(window->isVisible());
    child<QPushButton>("cmdExit")->click();
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

TEST_F(ReportWindows, ConsolidatedReportChoosesItsLayoutByTheCashier)
{
    open(new frmConTaxRpt);
    auto *cashier = child<QComboBox>("cboCashier");
    EXPECT_EQ(cashier->currentIndex(), -1);
    EXPECT_EQ(cashier->itemText(0), QStringLiteral("All Cashier"));
    child<QPushButton>("cmdGen")->click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please select user id."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(focused(), cashier);

    cashier->setCurrentIndex(0);
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(cnn().serverToday().addDays(-1));
    child<QPushButton>("cmdGen")->click();
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("labelTOTAL"))->text,
              QStringLiteral("5210.5"));

    cashier->setCurrentText(QStringLiteral("CASHIER2"));
    child<QPushButton>("cmdGen")->click();
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("labelTOTAL"))->text,
              QStringLiteral("290"));

    child<ui::MaskedDateBox>("mskToDate")->setDate(cnn().serverToday().addDays(-2));
    child<QPushButton>("cmdGen")->click();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("To date is less than from date."));
    EXPECT_EQ(focused(), child<ui::MaskedDateBox>("mskedrptdt"));
    EXPECT_EQ(m_previews.size(), 2u);
}

class TaxWindowNames : public TaxFixture, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(TaxWindowNames, TheMenuOpensTheWindowByItsNameWithTheItemsCaption)
{
    const QString name = QString::fromLatin1(GetParam());
    registerTaxWindows();
    ASSERT_TRUE(ui::WindowRegistry::instance().isRegistered(name));
    EXPECT_TRUE(shell::MenuCatalogue::instance().windowNames().contains(name));
    ui::Form *form = showByName(name, menuCaption());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->focusHighlight());
    EXPECT_EQ(m_messages.count(), 0);
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Windows, TaxWindowNames,
                         ::testing::Values("frmArrearTax", "frmTaxRePrint", "frmTaxCancel",
                                           "frmTaxModify", "frmTaxHistory", "frmTaxReport",
                                           "frmConTaxRpt", "frmLifetimeTax2Wheelers",
                                           "frmCancelDiffOneTime2Lifetime",
                                           "frmDiffLifetimeReport", "frmArrearAddTax",
                                           "frmAddArrTaxRpt", "frmArrearTaxCollection",
                                           "frmTAXARREARCancel", "frmReportTAXARREAR",
                                           "frmMISCRcptChk"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace qeb::tax::test
