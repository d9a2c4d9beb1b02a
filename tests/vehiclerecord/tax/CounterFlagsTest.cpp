// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/app/AppDbFixture.h"

#include "vehiclerecord/tax/CounterFlags.h"
#include "platform/db/DbError.h"

using namespace qeb;
using namespace qeb::app;
using qeb::vehiclerecord::refreshCounterFlags;

namespace {

using CounterFlags = test::AppDbFixture;

} // namespace

TEST_F(CounterFlags, AreReadThroughTheTaxParameters)
{
    refreshCounterFlags();
    EXPECT_TRUE(globals().blnFeeCounterOpen);
    EXPECT_TRUE(globals().blnTaxCounterOpen);

    // Row 8888 feeds the fee flag, where a lower-case "y" reads as closed; row 7777 feeds the tax
    // flag.
    cnn().exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'y' WHERE param_cd = 8888"));
    cnn().exec(QStringLiteral("DELETE FROM tax_parameter WHERE param_cd = 7777"));
    refreshCounterFlags();
    EXPECT_FALSE(globals().blnFeeCounterOpen);
    EXPECT_TRUE(globals().blnTaxCounterOpen); // a missing row keeps the last value

    cnn().exec(QStringLiteral("UPDATE tax_parameter SET amt_type = NULL WHERE param_cd = 8888"));
    // The fee flag starts true so that its false can only come from the NULL. The tax flag starts
    // false to show that its missing row does not reopen it.
    globals().blnFeeCounterOpen = true;
    globals().blnTaxCounterOpen = false;
    refreshCounterFlags();
    EXPECT_FALSE(globals().blnFeeCounterOpen);
    EXPECT_FALSE(globals().blnTaxCounterOpen);

    // Without the table the query itself fails, which raises an error where a missing row does
    // not.
    cnn().exec(QStringLiteral("ALTER TABLE tax_parameter RENAME TO tax_parameter_old"));
    EXPECT_THROW(refreshCounterFlags(), db::DbError);
}
