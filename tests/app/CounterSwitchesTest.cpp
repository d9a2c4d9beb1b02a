// SPDX-License-Identifier: LicenseRef-QEB
// The one reader of the counter switches: its two rules, and the hold it keeps on a switch
// inside a paying transaction; the texts that refuse for a counter, and the desks' check.
#include "app/CounterSwitches.h"
#include "app/Globals.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/app/AppDbFixture.h"

namespace qeb::test {
namespace {

using app::CounterSwitch;
using app::CounterSwitches;
using app::OpenWhen;

struct SwitchCase
{
    const char *name;
    const char *mark; ///< nullptr: no row; "<null>": a null AMT_TYPE
    bool openExactlyY;
    bool openNotMarkedN;
};

void PrintTo(const SwitchCase &c, std::ostream *os)
{
    *os << c.name;
}

class SwitchRules : public AppDbFixture, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(SwitchRules, ReadOpenOrClosedByTheCallersRule)
{
    const SwitchCase &c = GetParam();
    cnn().exec(QStringLiteral("DELETE FROM tax_parameter WHERE param_cd = 7777"));
    if (c.mark) {
        const QVariant mark = QByteArray(c.mark) == "<null>" ? QVariant(QMetaType::fromType<QString>())
                                                             : QVariant(QString::fromLatin1(c.mark));
        cnn().exec(QStringLiteral("INSERT INTO tax_parameter (param_cd, amt_type) VALUES (7777, ?)"),
                   {mark});
    }
    CounterSwitches switches(cnn());
    EXPECT_EQ(switches.isOpen(CounterSwitch::Tax, OpenWhen::ExactlyY), c.openExactlyY);
    EXPECT_EQ(switches.isOpen(CounterSwitch::Tax, OpenWhen::NotMarkedN), c.openNotMarkedN);
    EXPECT_EQ(switches.mark(CounterSwitch::Tax).has_value(), c.mark != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, SwitchRules,
    ::testing::Values(SwitchCase{"Y", "Y", true, true},
                      SwitchCase{"lower_y", "y", false, true},
                      SwitchCase{"Y_with_blanks", " Y ", false, true},
                      SwitchCase{"N", "N", false, false},
                      SwitchCase{"N_with_blanks", " N ", false, false},
                      SwitchCase{"lower_n", "n", false, true},
                      SwitchCase{"null", "<null>", false, true},
                      SwitchCase{"no_row", nullptr, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

using CounterSwitchHold = AppDbFixture;

// A paying transaction that found the counter open holds it open: the closing written on
// another connection waits until the receipt is committed.
TEST_F(CounterSwitchHold, AClosingWaitsForThePayingTransaction)
{
    db::Connection closer(QStringLiteral("closer"));
    m_db.connect(closer);
    {
        db::Transaction paying(cnn());
        ASSERT_TRUE(CounterSwitches(cnn()).isOpen(CounterSwitch::Tax, OpenWhen::ExactlyY));
        closer.exec(QStringLiteral("SET lock_timeout = '300ms'"));
        EXPECT_THROW(closer.exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N'"
                                                " WHERE param_cd = 7777")),
                     db::DbError);
        paying.commit();
    }
    // Outside a transaction nothing is held.
    ASSERT_TRUE(CounterSwitches(cnn()).isOpen(CounterSwitch::Tax, OpenWhen::ExactlyY));
    closer.exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    EXPECT_FALSE(CounterSwitches(cnn()).isOpen(CounterSwitch::Tax, OpenWhen::ExactlyY));
}

TEST_F(CounterSwitchHold, ASchemaThatIsNoNameIsRefused)
{
    EXPECT_THROW(CounterSwitches(cnn(), QStringLiteral("x; DROP TABLE tax_parameter"))
                     .mark(CounterSwitch::Fee),
                 db::DbError);
}

using CounterFlags = AppDbFixture;

// Only an exact "Y" opens; a missing row keeps the flag as it was.
TEST_F(CounterFlags, AreReadThroughTheTaxParameters)
{
    app::refreshCounterFlags();
    EXPECT_TRUE(app::globals().blnFeeCounterOpen);
    EXPECT_TRUE(app::globals().blnTaxCounterOpen);

    cnn().exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'y' WHERE param_cd = 8888"));
    cnn().exec(QStringLiteral("DELETE FROM tax_parameter WHERE param_cd = 7777"));
    app::refreshCounterFlags();
    EXPECT_FALSE(app::globals().blnFeeCounterOpen);
    EXPECT_TRUE(app::globals().blnTaxCounterOpen);

    cnn().exec(QStringLiteral("UPDATE tax_parameter SET amt_type = NULL WHERE param_cd = 8888"));
    app::globals().blnFeeCounterOpen = true;
    app::globals().blnTaxCounterOpen = false;
    app::refreshCounterFlags();
    EXPECT_FALSE(app::globals().blnFeeCounterOpen);
    EXPECT_FALSE(app::globals().blnTaxCounterOpen);

    cnn().exec(QStringLiteral("ALTER TABLE tax_parameter RENAME TO tax_parameter_old"));
    EXPECT_THROW(app::refreshCounterFlags(), db::DbError);
}

// Each wording of a counter's state, as the windows that show it have always read.
TEST(CounterTexts, EachWordingReadsAsItsWindowsShowIt)
{
    using app::CounterText;
    const std::pair<CounterText, const char *> table[] = {
        {CounterText::TaxNotOpened, "Tax Counter is Not Opened."},
        {CounterText::FeeNotOpened, "Fee Counter is Not Opened."},
        {CounterText::TaxClosedAtLookUp, "Tax counter is closed ...."},
        {CounterText::TaxClosedAskAuthority, "Tax Counter Is Closed,Contact Taxing Authority !!!"},
        {CounterText::FeeClosedAskAuthority, "Fee Counter Is Closed,Contact Taxing Authority !!!"},
        {CounterText::FeeNotOpenedAtMenu, "Fee Counter is not opened..."},
        {CounterText::TaxStillOpen, "Tax counter is open..."},
        {CounterText::FeeStillOpen, "Fee Counter is open..."},
    };
    for (const auto &[which, text] : table)
        EXPECT_EQ(CounterSwitches::text(which), QString::fromLatin1(text));
}

struct DeskCheckCase
{
    const char *name;
    const char *tax; ///< the mark of 7777
    const char *fee; ///< the mark of 8888
    std::vector<CounterSwitch> counters;
    const char *refusal; ///< nullptr: the desk may take money
};

void PrintTo(const DeskCheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeskCounterCheck : public AppDbFixture, public ::testing::WithParamInterface<DeskCheckCase>
{
};

// The check before a payment reads the switches afresh and names the first counter it needs
// that is not open, as an information box under the application title.
TEST_P(DeskCounterCheck, NamesTheFirstCounterNotOpen)
{
    const DeskCheckCase &c = GetParam();
    // What the program last read says open; the switches now say otherwise.
    app::globals().blnTaxCounterOpen = true;
    app::globals().blnFeeCounterOpen = true;
    for (const auto &[code, mark] : {std::pair{7777, c.tax}, std::pair{8888, c.fee}})
        cnn().exec(QStringLiteral("UPDATE tax_parameter SET amt_type = ? WHERE param_cd = ?"),
                   {QString::fromLatin1(mark), code});
    const std::optional<app::ReportRefusal> refusal = app::checkCountersOpen(c.counters);
    if (!c.refusal) {
        EXPECT_FALSE(refusal.has_value());
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, QString::fromLatin1(c.refusal));
    EXPECT_EQ(refusal->kind, ui::MessageKind::Information);
    EXPECT_EQ(refusal->title, QString(ui::kApplicationTitle));
    EXPECT_TRUE(refusal->focus.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Desks, DeskCounterCheck,
    ::testing::Values(
        DeskCheckCase{"TaxOpen", "Y", "N", {CounterSwitch::Tax}, nullptr},
        DeskCheckCase{"TaxClosed", "N", "Y", {CounterSwitch::Tax}, "Tax Counter is Not Opened."},
        DeskCheckCase{"FeeClosed", "Y", "N", {CounterSwitch::Fee}, "Fee Counter is Not Opened."},
        DeskCheckCase{"BothClosedFeeFirst", "N", "N", {CounterSwitch::Fee, CounterSwitch::Tax},
                      "Fee Counter is Not Opened."},
        DeskCheckCase{"FeeOpenTaxClosed", "N", "Y", {CounterSwitch::Fee, CounterSwitch::Tax},
                      "Tax Counter is Not Opened."},
        DeskCheckCase{"BothOpen", "Y", "Y", {CounterSwitch::Fee, CounterSwitch::Tax}, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::test
