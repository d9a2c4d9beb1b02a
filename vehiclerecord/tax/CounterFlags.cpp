// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/CounterFlags.h"

#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "app/Globals.h"

namespace qeb::vehiclerecord {

namespace {

void readSwitch(ClsTaxSlab &engine, int code, bool &flag)
{
    const db::Recordset rs = engine.GetTaxParameter(code);
    if (!rs.eof() && !rs.bof())
        flag = rs.text(QStringLiteral("amt_type")) == QLatin1String("Y");
}

} // namespace

void refreshCounterFlags()
{
    app::Globals &g = app::globals();
    ClsTaxSlab engine;
    readSwitch(engine, 8888, g.blnFeeCounterOpen);
    readSwitch(engine, 7777, g.blnTaxCounterOpen);
}

} // namespace qeb::vehiclerecord
