// SPDX-License-Identifier: LicenseRef-QEB
// The one reader of the counter switches: its two rules, and the hold it keeps on a switch
// inside a paying transaction.
#include "app/CounterSwitches.h"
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

} // namespace
} // namespace qeb::test
