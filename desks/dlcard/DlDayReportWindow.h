// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "desks/dlcard/DlFeeReportGateway.h"

namespace qeb::dlcard {

/// The window of the cashier's day-wise licence card fee report (DlDayReport) for a typed
/// day. Its two windows differ by what they report (the batch desk's receipts or the
/// licence-only desk's fees).
class DlDayReportWindow : public app::ReportForm
{
    Q_OBJECT

public:
    using Source = DlFeeReportGateway::Source;

    DlDayReportWindow(Source source, const QString &name, const QString &caption,
                      QWidget *parent);

    static app::ReportDeclaration declaration(Source source, const QString &name,
                                              const QString &caption);

private:
    /// The report of the ticked kind (DlDayReport), or the refusal of a day without rows.
    static std::optional<report::Report> generate(Source source, const QDate &day,
                                                  bool consolidated, bool details);
};

} // namespace qeb::dlcard
