// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmFeeslistPelorin.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "desks/dlcard/DlFeeMasterGateway.h"
#include "desks/dlcard/frmFeesMasterPelorin.h"
#include "platform/db/Connections.h"

namespace qeb::dlcard {

// Fills the pick list with the stored fee rows once, on construction. When a row is taken, it is
// read again by its code, so the master gets the row as it stands then and not as it was listed.
frmFeeslistPelorin::frmFeeslistPelorin(frmFeesMasterPelorin *master)
    : app::FeesPickList(master, QStringLiteral("frmFeeslistPelorin"))
    , m_master(master)
{
    app::guarded(
        [this] { fill(DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).list()); });
}

bool frmFeeslistPelorin::take(const QString &code)
{
    const std::optional<DlFeeMasterGateway::Fee> fee =
        DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).find(code);
    // The row can have gone since the list was filled; the master is then left untouched.
    if (!fee)
        return false;
    // A status the master does not list stops the load there.
    m_master->loadForUpdate(*fee);
    return true;
}

} // namespace qeb::dlcard
