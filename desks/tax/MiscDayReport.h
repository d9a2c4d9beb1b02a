// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxMiscDayGateway.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// A cashier's own live miscellaneous receipts of one day: the list with count, total
/// and the cancelled receipts; the detail statement rptDetailsTAXARREAR; the head-wise
/// statement rptArrearTaxCollectionDeptWise with the postal fees as a line of their own.
class MiscDayReport
{
public:
    static QString noDataMessage()
    {
        return QStringLiteral("No data found with for this User and/or Date.");
    }

    struct Day
    {
        db::Recordset rows; ///< slno, arrear_rcpt_no, arrear_regn_no, arrear_amount, head
        qint64 count = 0;
        double total = 0;
        QString cancelled; ///< "CANCELLED :  " and " number," per cancelled receipt
    };

    MiscDayReport(db::Connection &connection, QString user, QDate day);

    /// The day, or nothing when the cashier has no live receipt that day.
    std::optional<Day> read();
    /// The detail statement under @p caption (the window's).
    std::optional<report::Report> detail(const QString &caption);
    /// One line per head, less the postal fees, and the line "Postal Fee" always.
    db::Recordset heads();
    /// The head-wise statement; @p typedDate is the date as typed.
    report::Report headWise(const QString &caption, const QString &typedDate,
                            const QString &officeHead, const QDateTime &now);

private:
    TaxMiscDayGateway m_gateway;
    QString m_user;
    QDate m_day;
};

} // namespace qeb::tax
