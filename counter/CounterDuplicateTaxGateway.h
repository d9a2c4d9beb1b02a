// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The fee receipt of a duplicate tax token (purpose 72) and whether it may be printed here.
class CounterDuplicateTaxGateway
{
public:
    enum class Outcome {
        NotFound,    ///< no line of purpose 72: nothing to say
        UseDorum,    ///< road-tax receipts in the vehicle system, latest conversion not approved
        NotApproved, ///< the receipt's approval is missing or not 'Y'
        Passed,
    };

    struct Token
    {
        Outcome outcome = Outcome::NotFound;
        QVariant regnNo;
        QVariant recpNo;
        QVariant recpDate;
        QVariant fees;
        /// "Life Time", the clearance's end (a date), or null without a clearance.
        QVariant clearTo;
    };

    explicit CounterDuplicateTaxGateway(db::Connection &cnn) : m_cnn(cnn) {}

    Token lookUp(const QString &receipt);

    /// The refusal's text; empty for NotFound and Passed.
    static QString message(Outcome outcome);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
