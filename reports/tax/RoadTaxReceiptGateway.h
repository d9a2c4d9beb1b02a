// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// The tax desks' receipts of one vehicle or one receipt number, for the status window,
/// the receipt checks and the lifetime-tax query. Where several rows match, a paid row comes
/// before an unpaid one and the latest receipt first, so the answer is always the same.
class RoadTaxReceiptGateway
{
public:
    /// Which desk's receipts.
    enum class Desk {
        ArrearTax,      ///< tpx_tax_arrear
        Lifetime,       ///< tpx_misc_account, mode L
        AdditionalTax,  ///< tpx_misc_account, mode A
        AnyMiscAccount, ///< tpx_misc_account, any mode (the mode is tested on the row)
    };
    enum class By { ReceiptNo, RegnNo };

    explicit RoadTaxReceiptGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The latest clearance end of @p regnNo as "dd-MMM-yyyy"; one blank when it has none.
    QString clearedTill(const QString &regnNo);

    /**
     * @brief The first receipt row of @p desk matching @p value, empty when none. Arrear rows
     * carry receipt_no, receipt_dt, amount, penelty, service_fee, usr_cd, reg_no, tax_fr,
     * tax_to; a search of arrear rows by number gives an empty receipt column as one blank
     * and an empty amount as 0. Misc-account rows carry every column of the table.
     */
    db::Recordset receipt(Desk desk, By by, const QString &value);
    /// The arrear row of @p regnNo with its columns as stored, an empty one empty, the paid
    /// and latest first: receipt_no, receipt_dt, amount, service_fee, usr_cd. Empty when none.
    db::Recordset arrearAsStored(const QString &regnNo);

    /// The lifetime receipt of @p value with its owner (stored numbers of fewer than ten
    /// characters get a blank after the fifth): reg_no, regn_dt, usr_cd, o_name, receipt_no,
    /// receipt_dt, amnt, pnlty (0 when empty), service_fee, totamt.
    db::Recordset lifetimeWithOwner(By by, const QString &value);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::taxreports
