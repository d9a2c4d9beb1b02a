// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/OfficeHeading.h"
#include "postal/log/PostalLog.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/**
 * @brief The RC forwarding letter of one postal-fee receipt: the checks, the owner rows
 * and the log row, written in one transaction with its serial. Printing follows the commit.
 */
class PostalRcLetterGateway
{
public:
    enum class Refusal { None, Empty, WrongReceipt, AlreadyPrinted, NoLetterData, NoHeading };
    /// The first print refuses a receipt logged on any day; the reprint only one logged
    /// on another day, and keeps a same-day serial. A batch letter checks nothing (its list
    /// did) and keeps the serial the receipt has.
    enum class Mode { First, Reprint, Batch };

    struct Row
    {
        QString recpNo;
        QString regnNo;
        QString oName;
        QString add1;
        QString add2;
        QString city;
        QString pincode;
    };

    struct Letter
    {
        Refusal refusal = Refusal::None;
        QString serial;
        QDate day;
        QVector<Row> rows;
        app::PrintHead heading;
    };

    explicit PostalRcLetterGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// Refusal texts; NoLetterData is silent (empty).
    static QString message(Refusal refusal);
    /// Checks @p typed, draws or reuses the serial and logs the letter for @p user.
    Letter log(const QString &typed, Mode mode, const QString &user);

private:
    Refusal check(const QString &memo, Mode mode, const QDate &today);
    QVector<Row> letterRows(const QString &memo);

    db::Connection &m_cnn;
};

} // namespace qeb::postal
