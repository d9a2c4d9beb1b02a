// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Recordset;
}

namespace qeb::enforcement {

/// One enforcement case: a row of TPX_ENFORCEMENT_TRANS. Empty amounts and
/// dates are those the row leaves NULL.
struct EnfCase
{
    enum class State {
        Booked,   ///< unpaid, not approved
        Approved, ///< unpaid, approved for collection
        Paid,     ///< paid, not disposed of
        Disposed, ///< paid and disposed of
    };

    QString enfNo;
    QString regnNo;
    std::optional<double> taxAmnt;
    std::optional<double> penalty;
    QDate taxFr;
    QDate taxTo;
    std::optional<double> feeAmnt;
    QString feesHead;
    QDate feesFrom;
    QDate feesTo;
    std::optional<double> fine;
    std::optional<double> serviceFee;
    QDate slDate;
    QString paymentStat;
    QString receiptNo;
    QString enfOfficer;
    QString userCd;
    QDate receiptDt;
    QString cashierCd;
    QString used;
    QString enfCategory;
    QString approved;
    std::optional<double> transactionFee;
    /// Changes with every write of the row; empty unless the look-up read it.
    QString rowVersion;

    /// The current row of @p rs (selected with every column).
    static EnfCase fromRow(const db::Recordset &rs);

    /// A case number beginning with "E" is a suo-moto case.
    static bool isSuoMoto(const QString &enfNo);
    bool isSuoMoto() const { return isSuoMoto(enfNo); }
    /// Tax, penalty, fee, fine and service fee, an empty one counting 0.
    double amount() const;
    State state() const;
};

} // namespace qeb::enforcement
