// SPDX-License-Identifier: LicenseRef-QEB
// The forms windows from the keyboard: where Enter goes, what Esc does, the boxes that take
// only digits or show capitals.
#include "tests/desks/forms/FormsFixture.h"

#include "desks/forms/frmFormCd.h"
#include "desks/forms/frmFormIssue.h"
#include "desks/forms/frmReportDate.h"
#include "desks/forms/frmSaleOfForms.h"
#include "tests/support/WidgetHelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

namespace qeb::forms::test {
namespace {

struct EnterCase
{
    const char *name;
    std::function<ui::Form *()> make;
    std::vector<const char *> order; ///< the controls Enter walks through, from the first
};

void PrintTo(const EnterCase &c, std::ostream *os)
{
    *os << c.name;
}

class EntryKeys : public FormsFixture, public ::testing::WithParamInterface<EnterCase>
{
};

// The master, the issue and the date-wise sales report move on with Enter as Tab does,
// skipping the disabled issuer box (the issue and the report also from their buttons, which
// Enter never presses); Esc does nothing.
TEST_P(EntryKeys, EnterWalksTheTabOrderAndEscDoesNothing)
{
    open(GetParam().make());
    const std::vector<const char *> &order = GetParam().order;
    ASSERT_NE(focused(), nullptr);
    ASSERT_EQ(focused()->objectName(), QLatin1String(order.front()));
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_TRUE(m_window->isVisible());
        QTest::keyClick(focused(), Qt::Key_Return);
        ASSERT_NE(focused(), nullptr) << "after " << order[i - 1];
        EXPECT_EQ(focused()->objectName(), QLatin1String(order[i])) << "after " << order[i - 1];
    }
    EXPECT_EQ(m_messages.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EntryKeys,
    ::testing::Values(
        EnterCase{"master", [] { return new frmFormCd; },
                  {"txtFORM_NO", "txtFORM_DESC", "txtRATE", "cmdSave"}},
        EnterCase{"issue", [] { return new frmFormIssue; },
                  {"cmbFORM_NO", "txtISSUED_ON", "cmbISSUED_TO", "txtISSUE_NO", "cmdSave", "cmdCancel",
                   "cmdExit"}},
        EnterCase{"date_report", [] { return new app::ReportForm(frmReportDateDeclaration()); },
                  {"txtFromDate", "txtToDate", "cmdGenerate", "cmdCancel", "txtFromDate"}}),
    [](const auto &info) { return std::string(info.param.name); });

using FormsKeys = FormsFixture;

TEST_F(FormsKeys, MasterBoxesShowCapitalsAndTheRateTakesOnlyDigits)
{
    open(new frmFormCd);
    const struct
    {
        const char *box;
        const char *typed;
        const char *shown;
    } boxes[] = {{"txtFORM_NO", "f40a", "F40A"},
                 {"txtFORM_DESC", "sale deed", "SALE DEED"},
                 {"txtRATE", "1a2.5-", "125"}};
    for (const auto &b : boxes) {
        auto *box = child<QLineEdit>(b.box);
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(b.typed));
        EXPECT_EQ(box->text(), QLatin1String(b.shown)) << b.box;
    }
}

// The focus colour marks the issue's box that has the focus, not the list that drops down from
// it.
TEST_F(FormsKeys, IssueListsDropDownInTheirOwnColour)
{
    for (const char *name : {"cmbFORM_NO", "cmbISSUED_TO"}) {
        SCOPED_TRACE(name);
        auto *window = open(new frmFormIssue);
        auto *combo = child<QComboBox>(name);
        qeb::test::clickThroughWindow(combo->lineEdit());
        ASSERT_EQ(focused(), combo);
        EXPECT_EQ(combo->lineEdit()->palette().color(QPalette::Base), window->focusColour());
        QTest::keyClick(focused(), Qt::Key_Down, Qt::AltModifier);
        QWidget *list = combo->view();
        ASSERT_TRUE(list->isVisible());
        EXPECT_NE(list->palette().color(QPalette::Base), window->focusColour());
        EXPECT_EQ(qeb::test::pointsDrawnIn(list->window(), window->focusColour()), 0);
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(FormsKeys, IssueCountTakesOnlyDigits)
{
    open(new frmFormIssue);
    auto *count = child<QLineEdit>("txtISSUE_NO");
    count->setFocus();
    QTest::keyClicks(count, QStringLiteral("1x0 .5"));
    EXPECT_EQ(count->text(), QStringLiteral("105"));
}

// The sale desk gives Enter and Esc no action of their own; its quantity takes only digits.
TEST_F(FormsKeys, SaleIgnoresEnterAndEscAndTakesADigitQuantity)
{
    open(new frmSaleOfForms);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("cboFormNo"));
    auto *quantity = child<QLineEdit>("txtQuantity");
    quantity->setFocus();
    QTest::keyClicks(quantity, QStringLiteral("1a2.-3"));
    EXPECT_EQ(quantity->text(), QStringLiteral("123"));
    QTest::keyClick(quantity, Qt::Key_Return);
    QTest::keyClick(quantity, Qt::Key_Escape);
    EXPECT_EQ(focused(), quantity);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_messages.count(), 0);

    // Enter on the focused Add button presses it.
    button("cmdAddToList")->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last(), (ui::MessageRecorder::Message{ui::MessageKind::Information,
                                                               QStringLiteral("QEB"),
                                                               QStringLiteral("Select a form no.")}));
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("cboFormNo"));
}

} // namespace
} // namespace qeb::forms::test
