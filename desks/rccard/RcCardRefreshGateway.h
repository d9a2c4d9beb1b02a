// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// One box of the card-information window: what fills it and what it writes.
struct RcRefreshBox
{
    enum class WhenEmpty { Unchanged, Cleared };

    const char *name;
    const char *caption;
    const char *column; ///< the queue's column it writes; nullptr for none
    WhenEmpty whenEmpty;
    bool upperCase;
    bool isDate;
};

/// What a lookup found: the boxes' texts and the values kept out of sight.
struct RcRefreshValues
{
    QHash<QString, QString> boxes;
    QStringList financierLines{QString(), QString(), QString()};
    QString garage;
};

/// Brings a queued card's row up to date with the vehicle record.
class RcCardRefreshGateway
{
public:
    enum class Lookup { Blank, NoReceipt, NoVehicle, Found };

    explicit RcCardRefreshGateway(db::Connection &connection);

    /// The boxes of the window in screen order.
    static const QList<RcRefreshBox> &boxes();

    /// Reads the vehicle of government receipt @p receipt into @p values.
    Lookup lookup(const QString &receipt, RcRefreshValues *values);
    /// Rewrites the queued row of @p receipt from the vehicle record and the
    /// boxes as shown; false when no card of that receipt waits. Throws
    /// db::DbError (nothing written) when the vehicle record is gone.
    bool update(const QString &receipt, const RcRefreshValues &shown);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
