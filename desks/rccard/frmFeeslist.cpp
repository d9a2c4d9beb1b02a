// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmFeeslist.h"

#include "app/Guarded.h"
#include "desks/rccard/RcFeeMasterGateway.h"
#include "desks/rccard/frmFeesMaster.h"
#include "platform/db/Connections.h"

namespace qeb::rccard {

frmFeeslist::frmFeeslist(frmFeesMaster *master)
    : app::FeesPickList(master, QStringLiteral("frmFeeslist"))
    , m_master(master)
{
    app::guarded([this] { fill(RcFeeMasterGateway(db::cnnMain()).fees()); });
}

bool frmFeeslist::take(const QString &code)
{
    const auto fee = RcFeeMasterGateway(db::cnnMain()).fee(code);
    if (!fee)
        return false;
    // A field without a value, or a status the master does not list, stops the load there.
    m_master->loadForUpdate(*fee);
    return true;
}

} // namespace qeb::rccard
