// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::access {

/**
 * @brief The licence-system menu access report: for one user of the licence system, the
 * login id and designation, and the menu access that goes with it.
 * The user list is read afresh each time it drops down.
 */
class frmPelorinMenu : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmPelorinMenu(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::access
