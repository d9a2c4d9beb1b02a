// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"
#include "app/OfficeHeading.h"
#include "postal/log/PostalLog.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/**
 * @brief The forwarding letter of one RC, DL or permit number printed again for a returned
 * card: a new dispatch-log row with FLAG "R" and a first-print serial of the letter's type,
 * drawn, written, printed and committed in one transaction, so a failed print leaves no row.
 */
class PostalReprintGateway
{
public:
    enum class Refusal { None, Empty, WrongNumber, NotPrinted, UnknownType, NoHeading };

    struct Reprint
    {
        Refusal refusal = Refusal::None;
        /// The typed number, trimmed.
        QString number;
        /// The type of the number's latest letter, as the log stores it.
        QString type;
        /// The serial of the new row; the letter prints "/R" after it.
        QString serial;
        /// The server's today.
        QDate day;
        /// The log rows of the latest letter's day (one for RC and DL, every one for a
        /// permit), as the letter prints them: "NA" for a missing address line (and a
        /// permit's missing pin code), commas kept.
        QVector<LogRow> rows;
        app::PrintHead heading;
        print::PrintResult printed;
    };

    using Printer = std::function<print::PrintResult(const Reprint &)>;

    explicit PostalReprintGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// What the operator is told; @p type names the unknown type.
    static QString message(Refusal refusal, const QString &type = {});

    /**
     * @brief Reprints the letter of @p typed for @p user: the log row and the serial inside
     * one transaction, printed by @p print before the commit. A failed print throws
     * (app::PrintFailed) and leaves the log as it was; a refusal writes nothing.
     */
    Reprint reprint(const QString &typed, const QString &user, const Printer &print);

private:
    QVector<LogRow> letterRows(const Reprint &r, const QDate &printed);
    void logReprint(const Reprint &r, const QString &user);

    db::Connection &m_cnn;
};

} // namespace qeb::postal
