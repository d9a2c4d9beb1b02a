// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/FeesPickList.h"

namespace qeb::dlcard {

class frmFeesMasterPelorin;

/// The pick list of the licence card fee rows; the chosen row goes back
/// into the fee master for update.
class frmFeeslistPelorin : public app::FeesPickList
{
    Q_OBJECT

public:
    explicit frmFeeslistPelorin(frmFeesMasterPelorin *master);

private:
    bool take(const QString &code) override;

    frmFeesMasterPelorin *m_master;
};

} // namespace qeb::dlcard
