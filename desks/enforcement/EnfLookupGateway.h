// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/AmountColumn.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// What the case windows look up beside the cases: officers, other offices
/// and the vehicle register's owner rows.
class EnfLookupGateway
{
public:
    explicit EnfLookupGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The named officers in the order the table gives them; only those in
    /// service when @p presentOnly.
    QStringList officerNames(bool presentOnly);
    /**
     * @brief The category of the officer named @p name, compared as given.
     * "NG" when the officer's category is empty; nothing when no officer row
     * carries the name.
     */
    std::optional<QString> officerCategory(const QString &name);
    /// The other offices, by name.
    QStringList officeNames();

    /// The owner's name of vehicle @p regnKey; empty without an owner row.
    QString ownerName(const QString &regnKey);
    /// True when the vehicle register holds @p regnKey.
    bool isRegistered(const QString &regnKey);

    /// The narrowest amount column of a case (tax, penalty, fee, fine): what every typed
    /// amount must fit.
    app::AmountColumn caseAmount();
    /// The other-office tax row's amount column: what the grid's amounts must fit.
    app::AmountColumn otherOfficeAmount();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
