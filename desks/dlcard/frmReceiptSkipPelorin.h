// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::dlcard {

/// The licence-only mode's receipt skip. Its handlers do nothing: the
/// boxes stay empty and nothing is read or written.
class frmReceiptSkipPelorin : public ui::Form
{
    Q_OBJECT

public:
    explicit frmReceiptSkipPelorin(QWidget *parent = nullptr);
};

} // namespace qeb::dlcard
