// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <QDate>

namespace qeb::cash {

/// Twenty counts of receipts, cards, certificates, cancellations and permits of a range of
/// days: Show counts, Print prints what the boxes hold (once per Show).
class frmFeeRcpCnt : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmFeeRcpCnt(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

private:
    /// The days of the Show whose counts the boxes hold.
    QDate m_shownFrom;
    QDate m_shownTo;
};

} // namespace qeb::cash
