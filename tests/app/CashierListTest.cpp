// SPDX-License-Identifier: LicenseRef-QEB
#include "app/CashierList.h"

#include <gtest/gtest.h>

TEST(CashierList, TheBoxTextNamesOneCashierOrAll)
{
    // Blanks around the text are dropped before it is compared, so a padded CLERK1 still names
    // that cashier. The comparison keeps letter case, so "all cashier" is taken for the name of a
    // single cashier.
    const struct
    {
        const char *text;
        const char *cashier; ///< empty: every cashier
        bool all;
    } cashierTexts[] = {
        {"All Cashier", "", true},
        {"  All Cashier ", "", true},
        {"all cashier", "all cashier", false}, // letter case counts
        {"CLERK1", "CLERK1", false},
        {" CLERK1  ", "CLERK1", false},
        {"", "", false},
    };
    for (const auto &c : cashierTexts) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(qeb::app::CashierList::cashier(text), QString::fromLatin1(c.cashier)) << c.text;
        EXPECT_EQ(qeb::app::CashierList::isAll(text), c.all) << c.text;
    }
}
