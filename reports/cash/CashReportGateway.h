// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/**
 * @brief The periodical cash report's scratch rows in tpx_daily_rep: one preparation per
 * preparing user and workstation, so two workstations never wipe or read each other's rows.
 */
class CashReportGateway
{
public:
    enum class ReportType { UserWise, SectionWise, Individual };

    /// The footer figures as plain number texts (no separators, no fixed decimals).
    struct Totals
    {
        QString feeTax, fine, serviceFee, transactionFee, cess, postalFee, total;
    };

    /**
     * @param user, workstation the preparation's key
     * @param dlSchema the licence schema; empty leaves the licence sources out
     */
    CashReportGateway(db::Connection &connection, QString user, QString workstation,
                      QString dlSchema);

    /// Empties this preparation and fills it for the days @p from to @p to (both whole), in
    /// one transaction: a failure leaves the previous preparation as it was. Throws DbError.
    void prepare(const QDate &from, const QDate &to);
    /// Empties this preparation. Throws DbError.
    void discard();
    /// The temporary-registration schema is there (looked up in the catalogue).
    bool hasTempRegSchema();

    /// The footer totals: every row of the preparation, or the rows of @p currentUser.
    Totals totals(ReportType type, const QString &currentUser);
    /// The printed lines: one per user (rows of @p from), or per section (rows from @p from).
    db::Recordset lines(ReportType type, const QDate &from, const QString &currentUser);

private:
    db::Connection &m_cnn;
    QString m_user;
    QString m_workstation;
    QString m_dlSchema;
};

} // namespace qeb::cash
