// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/**
 * @brief The dispatch trail of one receipt or inward number: who approved, pushed, activated
 * and printed the letter of the card or permit paid under it, and when. Reads only.
 */
class PostalTrailGateway
{
public:
    /// What the number is: a registration or permit receipt, or a licence inward number.
    enum class Mode { Rc, Permit, Dl };

    /// One step found, in trail order.
    struct Step
    {
        QString document;
        QVariant actor;
        /// The day and time as recorded (a day alone where the step keeps no time).
        QVariant date;
        QString status;
    };

    /// @p dlSchema names the licence tables; only the licence trail reads it.
    PostalTrailGateway(db::Connection &cnn, QString dlSchema)
        : m_cnn(cnn), m_dlSchema(std::move(dlSchema))
    {
    }

    /// The steps of @p number, ordered by step; rows alike in every column shown once. A
    /// licence trail takes the inward number's digits (inwardNumberText()).
    QVector<Step> trail(Mode mode, const QString &number);

    /// What the operator is told when a number has no step.
    static QString notFoundMessage(Mode mode);

private:
    QString licenceQuery() const;

    db::Connection &m_cnn;
    QString m_dlSchema;
};

} // namespace qeb::postal
