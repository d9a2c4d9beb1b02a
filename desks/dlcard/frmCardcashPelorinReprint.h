// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlCardEntryControls.h"
#include "platform/ui/Form.h"

namespace qeb::dlcard {

/// A second copy of the DL card fee receipt of an application.
class frmCardcashPelorinReprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcashPelorinReprint(QWidget *parent = nullptr);

private:
    bool lookup();
    void reprint();

    CardEntryControls m_controls;
};

} // namespace qeb::dlcard
