// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/ReportData.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::report {
class Report;
}

namespace qeb::enforcement {

class EnfCashierDayGateway;

/// A cashier's enforcement receipts of one day: the screen's list and the
/// printed statement rptEnfCollectionIndividual, from the same figures.
class EnfStatementReport
{
public:
    /// One day's figures of one cashier.
    struct Statement
    {
        qint64 receiptCount = 0;
        double cash = 0;          ///< the five amounts of every receipt added
        QStringList cancelled;    ///< receipt numbers cancelled, of the day they were issued
        /// SLNO, receipt_no, regn_no, enf_no, fees_head, tot (as plain number text).
        report::ReportData rows;

        /// "CANCELLED :   " and " <number>," for each cancelled receipt.
        QString cancelledLine() const;
        /// The cash total as plain decimals (1250, 1250.5).
        QString cashText() const;
    };

    /// The statement of @p cashier for @p day, from @p receipts.
    static Statement statement(EnfCashierDayGateway &receipts, const QString &cashier,
                               const QDate &day);

    /// The printable statement filled from @p statement.
    static report::Report fill(const Statement &statement, const QString &cashier,
                               const QDate &day, const QString &officeHead);
};

} // namespace qeb::enforcement
