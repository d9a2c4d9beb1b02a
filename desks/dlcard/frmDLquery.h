// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceSearchControls.h"
#include "platform/ui/Form.h"

#include <QVariant>

namespace qeb::dlcard {

/// Read-only view of old licences: search by licence number and/or name,
/// and the classes of a clicked licence.
class frmDLquery : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDLquery(QWidget *parent = nullptr);

    /// ctype 1: an empty text for null, else the value; ctype 2: null unless
    /// the value sorts after the empty text; any other: an empty value.
    static QVariant null_hand(const QVariant &xx, int ctype);

private:
    void search();
    void showClasses();

    LicenceSearchControls m_c;
};

} // namespace qeb::dlcard
