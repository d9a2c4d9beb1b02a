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
 * @brief The DL forwarding letter of one licence: by the inward number of its application,
 * or by the receipt of a manually issued licence. The first letter is printed inside the
 * transaction that logs it; a reprint is logged, then printed.
 */
class PostalDlLetterGateway
{
public:
    /// A batch letter (by inward number) passes over a wrong number or a pending workflow,
    /// keeps the serial the inward number has and is committed before it prints.
    enum class Mode { First, Reprint, Batch };
    enum class Source { Inward, ManualReceipt };
    enum class Refusal { None, Empty, WrongNumber, AlreadyPrinted, FlowPending, NoHeading };

    struct Row
    {
        QString inwardNo;
        QString dlNo;
        QString dlName;
        QString add1;
        QString add2;
        QString add3;
        QString pincd;
        QString pin;
    };

    struct Letter
    {
        Refusal refusal = Refusal::None;
        /// The memo number logged: the inward number without leading zeros, or the receipt.
        QString memoNo;
        QString serial;
        QDate day;
        QVector<Row> rows;
        app::PrintHead heading;
        print::PrintResult printed;
    };

    using Printer = std::function<print::PrintResult(const Letter &)>;

    /// @p manualSchema holds the licences issued by hand (the fixed manualLicenceSchema()).
    PostalDlLetterGateway(db::Connection &cnn, QString dlSchema, QString manualSchema)
        : m_cnn(cnn), m_schema(std::move(dlSchema)), m_manualSchema(std::move(manualSchema))
    {
    }

    static QString message(Refusal refusal);
    /**
     * @brief Checks @p typed and logs the letter for @p user. The first letter is printed by
     * @p print before the commit (a failed print throws and logs nothing); a reprint is
     * committed and left to the caller to print.
     */
    Letter log(const QString &typed, Mode mode, Source source, const QString &user,
               const Printer &print = {});

private:
    QVector<Row> licenceRows(const QString &inward, bool withDefaults);
    QVector<Row> receiptRows(const QString &receipt);
    bool flowPending(const QString &inward);
    Refusal check(const Letter &letter, Mode mode, Source source);

    db::Connection &m_cnn;
    QString m_schema;
    QString m_manualSchema;
};

} // namespace qeb::postal
