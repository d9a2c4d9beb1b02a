// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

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

/// A cashier's own receipts of one day on the lifetime-difference desk (mode "L",
/// rptDiffLifetimeDay) or on the additional-arrear desk (mode "A",
/// rptAdditionalArrearOfTax): the rows, their count and total.
class MiscAccountDayReport
{
public:
    static QString lifetimeNoRecordMessage()
    {
        return QStringLiteral("There Is No Such Record On This Date Or User.");
    }
    static QString additionalNoRecordMessage() { return QStringLiteral("Please Check The Date !!!"); }

    /// @p mode "L" or "A".
    MiscAccountDayReport(db::Connection &connection, QString user, QDate day, QString mode);

    /// The day's receipts, numbered by receipt number; empty when there are none.
    db::Recordset rows();
    /// Receipts with an amount.
    static qint64 count(const db::Recordset &rows);
    /// Amounts, penalties and service fees of the rows together (an empty one counts 0).
    static double total(const db::Recordset &rows);

    /// The lifetime statement, the same for printing and for the preview.
    std::optional<report::Report> lifetime(const QString &officeHead, const QDateTime &now);
    /// The additional-arrear statement.
    std::optional<report::Report> additional();

private:
    db::Connection &m_cnn;
    QString m_user;
    QDate m_day;
    QString m_mode;
};

} // namespace qeb::tax
