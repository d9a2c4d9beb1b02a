// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// A cashier's own arrear tax receipts of one day (rptDetailsTAX): the rows
/// still standing, their count and total, and the receipts of that day that
/// were cancelled since (of the arrear and the lifetime desks alike).
class TaxDayReport
{
public:
    static QString noRecordMessage()
    {
        return QStringLiteral("There Is No Such Record On This Date Or User.");
    }

    TaxDayReport(db::Connection &connection, QString user, QDate day);

    /// The filled report, or nothing when the cashier has no receipt that day.
    /// Printed directly it carries the office heading and the total in words;
    /// previewed it leaves both empty.
    std::optional<report::Report> build(const QString &officeHead, bool directPrint);

    /// "receipt-registration" pairs of the cancelled receipts, comma separated.
    QString cancelledText();

private:
    db::Connection &m_cnn;
    QString m_user;
    QDate m_day;
};

} // namespace qeb::tax
