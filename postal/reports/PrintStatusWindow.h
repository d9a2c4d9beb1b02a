// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "postal/reports/PrintStatusReport.h"

#include <vector>

namespace qeb::postal {

/// The three print-status windows, in menu order.
const std::vector<const PrintStatusSpec *> &printStatuses();

/**
 * @brief The forwarding-letter print-status windows (frmRcPrintStatus,
 * frmDLFLetterPrintStatus, frmPermitFLetterStatus): the letters of a range of print days, or of
 * one number, as a report preview.
 */
class PrintStatusWindow : public app::ReportForm
{
    Q_OBJECT

public:
    explicit PrintStatusWindow(const PrintStatusSpec &spec, QWidget *parent = nullptr);

    static app::ReportDeclaration declaration(const PrintStatusSpec &spec);

private:
    /// The registration key as last composed when the number box was left (the RC window).
    QString m_key;
};

} // namespace qeb::postal
