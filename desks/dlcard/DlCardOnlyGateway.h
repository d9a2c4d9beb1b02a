// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::dlcard {

/// The licence-only single-card desk: the application check and the fee
/// with its print-queue row, numbered from the cashier's licence book.
class DlCardOnlyGateway : private DlLicenceGateway
{
public:
    enum class Check { Waiting, Printed, NoRecord, Found };

    struct CheckResult
    {
        Check check = Check::NoRecord;
        QString dlNo;
        QString name;
        QString dob; ///< dd/mm/yyyy
    };

    struct FeeLine
    {
        QString text;   ///< FEES_DESC  :  FEES_AMT  (  AMT_WORD)
        QString amount; ///< FEES_AMT
    };

    /// A stored fee, as the receipt prints it; or, when the application was
    /// queued or printed meanwhile or has no licence, its refusal with nothing
    /// written.
    struct Fee
    {
        Check check = Check::Found; ///< Waiting, Printed or NoRecord: refused
        bool stored() const { return check == Check::Found; }
        QString receiptNo;
        QString appNo;
        QString dlNo;
        QString amount;
        QString user;
        QDate day;
    };

    using DlLicenceGateway::DlLicenceGateway;

    std::optional<FeeLine> feeLine();
    CheckResult check(const QString &appNo);

    /// Takes the fee in one transaction: checks the application again, advances
    /// @p user's running book and writes the fee row and the print-queue row
    /// with the application's licence number. Nothing when the cashier has no
    /// usable book (nothing is written then).
    std::optional<Fee> takeFee(const QString &appNo, const QString &amount, const QString &user);

    /// The number the desk stores for a typed application: its leading
    /// digits as a number.
    static QString applicationNumber(const QString &typed);

private:
    /// The queue that holds the application already (by its text or its value).
    std::optional<Check> queued(const QString &typed);
    /// Found with the licence of the application, or NoRecord.
    CheckResult licenceOf(const QString &typed);
};

} // namespace qeb::dlcard
