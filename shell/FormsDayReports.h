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
 * The build steps give the filled report, or nothing after their "no data" message; the
 * show steps preview it as the menu does. Database failures are thrown.
 */
class FormsDayReports
{
public:
    explicit FormsDayReports(db::Connection &connection);

    /// @p user's active sales of @p day, with the office heading and the grand total.
    std::optional<report::Report> dailySales(const QString &user, const QDate &day);
    /// Every user's active sales of @p day, dated with the server's date.
    std::optional<report::Report> allUserSales(const QDate &day);
    /// Every stock row of every user, by user and form number.
    std::optional<report::Report> userWiseStock();

    /// The menu's handlers: the workstation's date, the logged-on user, the preview.
    void showDailySales(QWidget *parent);
    void showAllUserSales(QWidget *parent);
    void showUserWiseStock(QWidget *parent);

private:
    db::Connection &m_connection;
};

} // namespace qeb::shell
