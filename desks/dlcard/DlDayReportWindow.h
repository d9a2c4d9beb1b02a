// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "desks/dlcard/DlFeeReportGateway.h"

namespace qeb::dlcard {

/// The cashier's day-wise licence card fee report: a detail list or a one-page
/// consolidated statement of the valid fees of a typed day. Its two windows differ by what
/// they report (the batch desk's receipts or the licence-only desk's fees).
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
    static std::optional<report::Report> generate(Source source, const QDate &day,
                                                  bool consolidated, bool details);
    static report::Report consolidated(Source source, DlFeeReportGateway &gateway,
                                       const QDate &day, const QString &cancelled);
    static std::optional<report::Report> details(Source source, DlFeeReportGateway &gateway,
                                                 const QDate &day, const QString &cancelled);
};

} // namespace qeb::dlcard
