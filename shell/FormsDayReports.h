// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/**
 * @brief The three reports of the Forms menu that the main window builds itself: the
 * user's sales of the day, every user's sales of the day and every user's stock of forms.
 *
 * Each gives the filled report, or nothing when there is no row to show; it shows no
 * message. Database failures are thrown.
 */
class FormsDayReports
{
public:
    explicit FormsDayReports(db::Connection &connection);

    /// @p user's active sales of @p day, with the office heading and the total of the lines.
    std::optional<report::Report> dailySales(const QString &user, const QDate &day);
    /// Every user's active sales of @p day, dated with the server's date.
    std::optional<report::Report> allUserSales(const QDate &day);
    /// Every stock row of every user, by user and form number.
    std::optional<report::Report> userWiseStock();

private:
    db::Connection &m_connection;
};

/// The menu's handlers: the workstation's date, the logged-on user, the "no data" messages
/// and the preview.
void showDailySalesReport(QWidget *parent);
void showAllUserSalesReport(QWidget *parent);
void showUserWiseStockReport(QWidget *parent);

} // namespace qeb::shell
