// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/LicenceGateway.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qeb::dlcard {

/// The rows of the licence card fee master.
class DlFeeMasterGateway : private LicenceGateway
{
public:
    struct Fee
    {
        QString code;
        QString type;
        QString amount;
        QString words;
        QString status;
    };

    using LicenceGateway::LicenceGateway;

    bool isEmpty();
    bool codeExists(const QString &code);
    /// Every row in the table's order.
    QVector<Fee> list();
    std::optional<Fee> find(const QString &code);
    void insert(const Fee &fee, const QString &user);
    /// Rewrites the row of fee.code; false when it is gone.
    bool update(const Fee &fee, const QString &user);
    /// Said when an update found no row of its code.
    static QString nothingUpdatedMessage();

private:
    QString table() const;
};

} // namespace qeb::dlcard
