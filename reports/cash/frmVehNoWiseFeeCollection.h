// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::cash {

/// The program's own collections of one vehicle, listed on leaving the number box and
/// printed in landscape.
class frmVehNoWiseFeeCollection : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmVehNoWiseFeeCollection(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::cash
