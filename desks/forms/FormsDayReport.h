// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/forms/FormsDayReportGateway.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace qeb::forms {

/**
 * @brief The three reports of the Forms menu that have no window: the user's sales of the
 * day, every user's sales of the day and every user's stock of forms.
 *
 * Each gives the filled report, or nothing when there is no row to show; it shows no
 * message. Database failures are thrown.
 */
class FormsDayReport
{
public:
    /// @p user's active sales of @p day, with the office heading and the total of the lines.
    static std::optional<report::Report> dailySales(FormsDayReportGateway &sales,
                                                    const QString &user, const QDate &day);
    /// Every user's active sales of @p day, dated with the server's date.
    static std::optional<report::Report> allUserSales(FormsDayReportGateway &sales,
                                                      const QDate &day);
    /// Every stock row of every user, by user and form number.
    static std::optional<report::Report> userWiseStock(FormsDayReportGateway &sales);
};

/// The menu's handlers: the workstation's date, the logged-on user, the "no data" messages
/// and the preview.
void showDailySalesReport(QWidget *parent);
void showAllUserSalesReport(QWidget *parent);
void showUserWiseStockReport(QWidget *parent);

} // namespace qeb::forms
