// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::forms {

/// What the forms reports of the menu read: the day's active sales and the users' stock.
class FormsDayReportGateway
{
public:
    explicit FormsDayReportGateway(db::Connection &connection) : m_connection(connection) {}

    /// The office heading of the 'RCP' row; empty when there is none.
    QString officeHeading();
    QDate serverToday();
    /// @p user's active sales of the whole of @p day, with the form's rate and the user's name.
    db::Recordset dailySales(const QString &user, const QDate &day);
    /// Every user's active sales of the whole of @p day.
    db::Recordset allUserSales(const QDate &day);
    /// Every stock row of every user, by user and form number.
    db::Recordset userWiseStock();

private:
    db::Connection &m_connection;
};

} // namespace qeb::forms
