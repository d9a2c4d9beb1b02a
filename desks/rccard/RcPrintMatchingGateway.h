// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// Collection of a batch of cards that the vendor printed.
class RcPrintMatchingGateway
{
public:
    struct Check
    {
        qint64 batchRows = 0;    ///< the vendor's rows of the batch and date
        qint64 matchedPairs = 0; ///< waiting cards paired with any vendor row of the date
        bool matches() const { return batchRows > 0 && batchRows == matchedPairs; }
    };

    explicit RcPrintMatchingGateway(db::Connection &connection);

    Check check(const QDate &printDate, const QString &batchNo);
    /// Marks the printed cards, moves the batch's cards from the queue to the
    /// printed cards and removes the batch, in one transaction. Gives the
    /// cards moved; with none (collected meanwhile) nothing is changed.
    int collect(const QDate &printDate, const QString &batchNo);

    static QString nothingCollectedMessage();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
