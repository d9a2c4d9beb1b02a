// SPDX-License-Identifier: LicenseRef-QEB
// The two report windows, and every window of the tax desks opened by its menu name.
#include "tests/desks/tax/TaxFixture.h"

#include "desks/tax/TaxWindows.h"
#include "desks/tax/frmAddArrTaxRpt.h"
#include "desks/tax/frmConTaxRpt.h"
#include "desks/tax/frmDiffLifetimeReport.h"
#include "desks/tax/frmReportTAXARREAR.h"
#include "desks/tax/frmTaxReport.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

namespace qeb::tax::test {
namespace {

// Checks the report windows from the date box to the preview or printer, and then the opening of
// the tax windows by name. A test sets a date, and where needed a cashier, and presses cmdGen; the
// result arrives in m_previews or m_printed, a refusal in m_messages. Exit is tested against a
// date box that is still half filled, which must keep the window open. The last tests call
// registerTaxWindows() before opening anything by name, since the names are looked up in the
// window registry.
class ReportWindows : public TaxFixture
{
};

TEST_F(ReportWindows, DayReportPreviewsOrPrintsTheCashiersDay)
{
    // Stands in for the main window, whose status text is read at the end to see what closing the
    // report wrote there.
    qeb::test::MainWindowStandIn mainWindow;
    auto *window = open(new frmTaxReport);
    auto *date = child<ui::MaskedDateBox>("mskedrptdt");
    EXPECT_EQ(date->date(), cnn().serverToday());

    // An untouched box is refused before any query.
    date->clear();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    // The refusal must come alone, with no preview opened behind it.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert A Valid Date. ! "));
    EXPECT_TRUE(m_previews.empty());

    date->setDate(cnn().serverToday());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    // The sum is printed without a trailing zero, 4430.5 and not 4430.50.
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblCashCollection"))->text,
              QStringLiteral("4430.5"));

    // Ticking chkDet sends the report to the printer, where the same button opened a preview
    // before.
    child<QCheckBox>("chkDet")->setChecked(true);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("lblRTOName"))->text,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));

    // Nothing was collected two days back, so the report is refused and the focus returns to the
    // date for another try.
    date->setDate(cnn().serverToday().addDays(-2));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There Is No Such Record On This Date Or User."));
    EXPECT_EQ(focused(), date);

    // Esc takes the focus to Exit; the window stays.
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
    EXPECT_TRUE(window->isVisible());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

// A cashier has to be chosen first. Entry 0 covers all of them together, and a single name gives
// that cashier's own report.
TEST_F(ReportWindows, ConsolidatedReportChoosesItsLayoutByTheCashier)
{
    open(new frmConTaxRpt);
    auto *cashier = child<QComboBox>("cboCashier");
    // No cashier is preselected, so pressing the button straight away must be refused.
    EXPECT_EQ(cashier->currentIndex(), -1);
    EXPECT_EQ(cashier->itemText(0), QStringLiteral("All Cashier"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please select user id."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(focused(), cashier);

    cashier->setCurrentIndex(0);
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(cnn().serverToday().addDays(-1));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    // The total over all cashiers is 5210.5; for the same dates CASHIER2 alone comes to 290 in the
    // next preview.
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("labelTOTAL"))->text,
              QStringLiteral("5210.5"));

    cashier->setCurrentText(QStringLiteral("CASHIER2"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("labelTOTAL"))->text,
              QStringLiteral("290"));

    // The from date is still yesterday, so a to date of two days ago turns the range round.
    child<ui::MaskedDateBox>("mskToDate")->setDate(cnn().serverToday().addDays(-2));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("To date is less than from date."));
    // The focus goes to the from date, although it was the to date that was changed.
    EXPECT_EQ(focused(), child<ui::MaskedDateBox>("mskedrptdt"));
    // The count is still 2, so the reversed range opened no preview.
    EXPECT_EQ(m_previews.size(), 2u);
}

/// A day report's date box, the refusal it answers a half-typed date with and its title.
struct DateBoxExit
{
    // Also serves as the test's name suffix, so it has to be unique and made of letters and
    // digits.
    const char *window;
    // A function and not a ready window, because the parameters are built when the tests are
    // registered, and a widget may only be created once the application object exists.
    std::function<ui::Form *()> make;
    const char *box;
    const char *message;
    const char *title;
};

// GoogleTest finds this by argument-dependent look-up and uses it to name the failing case;
// without it the parameter would be shown as raw bytes.
void PrintTo(const DateBoxExit &c, std::ostream *os)
{
    *os << c.window << ' ' << c.box;
}

class DayReportExit : public TaxFixture, public ::testing::WithParamInterface<DateBoxExit>
{
};

// Pressing Exit takes the focus out of the date box, and the half-typed date must be refused
// before the window can close.
TEST_P(DayReportExit, ExitOverAHalfTypedDateKeepsTheWindow)
{
    const DateBoxExit &c = GetParam();
    qeb::test::MainWindowStandIn mainWindow;
    ui::Form *window = open(c.make());
    // Three digits fill the day and half of the month, giving 12/1_/____, which is neither empty
    // nor a date.
    typeDate(c.box, QStringLiteral("121"));
    ASSERT_EQ(child<ui::MaskedDateBox>(c.box)->maskedText(), QStringLiteral("12/1_/____"));
    // From here on only the messages caused by Exit are counted.
    m_messages.clear();
    click("cmdExit");
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
    EXPECT_EQ(m_messages.last().title, QString::fromLatin1(c.title));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_EQ(focused(), child<QWidget>(c.box));

    // Once the box holds a date, Exit closes the window.
    typeDate(c.box, QStringLiteral("12012024"));
    click("cmdExit");
    EXPECT_FALSE(window->isVisible());
    // Still the one earlier refusal: closing over a complete date says nothing.
    EXPECT_EQ(m_messages.count(), 1);
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

// The consolidated window appears twice, once for each of its date boxes, and their messages
// differ at the end. The misc day has its own wording and title.
INSTANTIATE_TEST_SUITE_P(
    Windows, DayReportExit,
    ::testing::Values(
        DateBoxExit{"ArrearDay", [] { return new frmTaxReport; }, "mskedrptdt",
                    "Please Insert A Valid Date. ! ", "Regional Dorum Pelorin"},
        DateBoxExit{"MiscDay", [] { return new frmReportTAXARREAR; }, "mskedrptdt",
                    "Please enter valid Date.", "QEB"},
        DateBoxExit{"LifetimeDay", [] { return new frmDiffLifetimeReport; }, "mskedrptdt",
                    "Please Insert A Valid Date. ! ", "Regional Dorum Pelorin"},
        DateBoxExit{"AdditionalDay", [] { return new frmAddArrTaxRpt; }, "mskedrptdt",
                    "Please Insert A Valid Date. ! ", "Regional Dorum Pelorin"},
        DateBoxExit{"ConsolidatedFrom", [] { return new frmConTaxRpt; }, "mskedrptdt",
                    "Please Insert A Valid Date. ! ", "Regional Dorum Pelorin"},
        DateBoxExit{"ConsolidatedTo", [] { return new frmConTaxRpt; }, "mskToDate",
                    "Please Insert A Valid Date.", "Regional Dorum Pelorin"}),
    [](const auto &info) { return std::string(info.param.window); });

// The misc day's list shows every column's header whole, without scrolling.
TEST_F(ReportWindows, MiscDayListShowsEveryHeader)
{
    registerTaxWindows();
    // The test owns the window that showByName returns, and the smart pointer deletes it even when
    // a check stops the test early.
    std::unique_ptr<ui::Form> form(showByName(QStringLiteral("frmReportTAXARREAR"),
                                              QStringLiteral("Report On MISC. Collection")));
    ASSERT_NE(form, nullptr);
    // Lets the pending layout and resize events run first; before that the column and viewport
    // widths are not yet the ones seen on screen.
    QCoreApplication::processEvents();
    auto *list = child<ui::ReportListView>(form.get(), "ListView1");
    ASSERT_NE(list, nullptr);
    QHeaderView *header = list->header();
    for (int column = 0; column < list->columnCount(); ++column) {
        SCOPED_TRACE(column);
        // A section narrower than its size hint would cut off its caption.
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
    }
    // All columns together must fit the visible width, or the list would need a horizontal scroll
    // bar.
    EXPECT_LE(header->length(), list->viewport()->width());
}

class TaxWindowNames : public TaxFixture, public ::testing::WithParamInterface<const char *>
{
};

// A window can be reached only if its name is both registered and listed in the menu catalogue, so
// both are checked before it is opened.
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
    // The caller owns the window, and nothing else here deletes it.
    delete form;
}

// Each name is both the registry key and the suffix of its test's name. A window added to the tax
// menu needs its name here to be covered.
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
