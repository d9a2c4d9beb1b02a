// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QRadioButton;

namespace qeb::taxreports {

/// The road-tax receipt lines of a range of days (and user) or of one number.
class frmRDTax : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmRDTax(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    void chooseMode(bool byNumber);

    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byDate = nullptr;
    QWidget *m_frameRegn = nullptr;
    QWidget *m_frameDate = nullptr;
};

} // namespace qeb::taxreports
