// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/FeesPickList.h"

namespace qeb::rccard {

class frmFeesMaster;

/// The pick list of fee rows; the chosen row goes back into the fee master.
class frmFeeslist : public app::FeesPickList
{
    Q_OBJECT

public:
    explicit frmFeeslist(frmFeesMaster *master);

private:
    bool take(const QString &code) override;

    frmFeesMaster *m_master;
};

} // namespace qeb::rccard
