// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/**
 * @brief The permit forwarding letter of one permit postal-fee receipt. The letter is
 * printed inside the transaction that logs it, so a failed print logs nothing.
 */
class PostalPermitLetterGateway
{
public:
    enum class Refusal { None, WrongReceipt, AlreadyGenerated, CriteriaMismatch };

    struct Row
    {
        QString pmtNo;
        QString head1;
        QString head2;
        QString printDesc;
        QString regnNo;
        QString rcptNo;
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
        print::PrintResult printed;
    };

    using Printer = std::function<print::PrintResult(const Letter &)>;

    explicit PostalPermitLetterGateway(db::Connection &cnn) : m_cnn(cnn) {}

    static QString message(Refusal refusal);
    /// Checks @p typed, numbers and logs the letter for @p user and prints it with
    /// @p print before the commit; a failed print throws and leaves the log as it was.
    Letter print(const QString &typed, const QString &user, const Printer &print);

    /// The batch letter of @p receipt, as its list gives it: numbered (keeping the serial
    /// the receipt has) and logged for @p user, committed before the caller prints it. An
    /// empty letter query (no heading row either) is a mismatch and logs nothing.
    Letter logBatch(const QString &receipt, const QString &user);

private:
    /// Keeps the serial of the memo number's permit row or draws the next, and logs the
    /// letter; inside the transaction, under the type's lock. A single letter comes here only
    /// when no row of the memo number was printed on another day.
    void numberAndLog(Letter &letter, const QString &memo, const QString &user);
    bool printedBefore(const QString &memo, const QDate &today);
    QVector<Row> letterRows(const QString &memo);

    db::Connection &m_cnn;
};

} // namespace qeb::postal
