// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The temporary certificate of registration of one mark, picked from a receipt date's marks
/// or typed.
class frmTempRegCertificate : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmTempRegCertificate(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::vehicle
