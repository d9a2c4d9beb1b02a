// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// The rows of the licence card fee master.
class DlFeeMasterGateway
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

    DlFeeMasterGateway(db::Connection &connection, const QString &schema);

    bool isEmpty();
    bool codeExists(const QString &code);
    /// Every row in the table's order.
    QVector<Fee> list();
    std::optional<Fee> find(const QString &code);
    void insert(const Fee &fee, const QString &user);
    /// Rewrites the row of fee.code; false when it is gone.
    bool update(const Fee &fee, const QString &user);

private:
    QString table() const;

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::dlcard
