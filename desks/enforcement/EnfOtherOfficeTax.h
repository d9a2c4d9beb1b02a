// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The other office's receipt for tax the owner paid there.
struct OtherOfficeReceipt
{
    QString office;
    QString tokenNo;
    QDate tokenDate, taxFrom, taxTo;
};

/// The tax of one type on that receipt.
struct OtherOfficeTaxLine
{
    QString taxType; ///< RDT, ADT, SPT, DLT, SPF or SRF
    double amount = 0;
    double previousDifference = 0;
    double exemption = 0;
    double rebate = 0;
    double surcharge = 0;
    double penalty = 0;

    /// What the case entry's grid shows as the line's total; only a positive one is stored.
    double total() const
    {
        return previousDifference + amount + penalty + surcharge - (exemption + rebate);
    }
};

/// Writes one row of TPX_ENF_OTH_RTO_TAX for case @p enfNo, dated the server's day, the
/// office, token and case number without blanks at their ends. Throws DbError; the caller's
/// transaction, if any, decides.
void insertOtherOfficeTax(db::Connection &connection, const OtherOfficeReceipt &receipt,
                          const OtherOfficeTaxLine &line, const QString &enfNo);

} // namespace qeb::enforcement
