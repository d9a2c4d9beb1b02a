// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enquiry {

/// The registration cards activated between two typed dates by batch and pair, with the
/// total in figures and words, previewed for printing.
class frmActivationStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmActivationStatus(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::enquiry
