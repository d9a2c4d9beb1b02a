// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// The money of a new registration: fees paid here or at another office, a draft, road tax
/// and the fee lines.
struct NewVehicleMoney
{
    QString vehNo;
    QDate rcptDt;
    QString userName;
    QString payMode;
    /// The tax mode of the owner row and the road-tax rows; omitted, a statement that writes
    /// it fails the registration.
    std::optional<QString> taxMode;
    QDate rdTaxFrom;
    QDate rdTaxUpto;
    QString chasiNo;
    QString oName;
    QString fitCatg;
    int vhClass = 0;
    int pmtType = 0;
    int pmtCatg = 0;
    bool veryOldVeh = false;
    QStringList otherOffDtls;  ///< office, amount paid there, its receipt date, its receipt number
    QStringList draftDtls;     ///< amount, number, bank, date, branch, mode; amount empty: none
    QList<double> roadTaxVals; ///< current, surcharge, rebate, fine, total, cash, excess, arrear,
                               ///< permit type, domain, an amount neither tax row counts
    QList<double> fees;
    QList<int> feeCodes;
    QList<double> fines;
    QList<QDate> feeFromDt;
    QList<QDate> feeUptoDt;
};

/// The tax mode of @p money as a statement writes it; throws when it was omitted.
QString taxModeOf(const NewVehicleMoney &money);

/// What the charges of a new registration settled.
struct NewVehicleReceipt
{
    QString rcptNo; ///< the registration's receipt; empty when none is due
    /// NoReceiptNumber when a receipt was due and no book could give one, PeriodPaid when the
    /// road tax's period was paid meanwhile: nothing may be written then.
    Refusal refusal = Refusal::None;
    QString detail; ///< the refusal's text
    bool fitnessDue = false;
};

/**
 * @brief Fee receipt numbers from the registration counter's books (`RCPTNO_MAST`), the fee
 * postings and the use of a fee line, and the money of a new registration.
 *
 * A posting runs in one transaction of its own and hands back the receipt number it took;
 * with no open book it writes nothing and answers NoReceiptNumber ("Error: NoBook"); a failure
 * answers Failed with "Error: " and the reason. getNewMloRcpt() and the new-registration steps
 * run inside the caller's transaction.
 */
class RegistrationFeeGateway : private SqlGateway
{
public:
    explicit RegistrationFeeGateway(db::Connection &connection);

    /// Draws the next number of the user's or a common receipt book and advances that book,
    /// inside the caller's transaction (so a rollback gives it back); nothing without a book.
    std::optional<QString> getNewMloRcpt(const QString &user = {});
    bool ChkRcptBook(const QString &user);
    /// The book the next number would come from: PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID.
    db::Recordset getRcptBook(const QString &user);
    /// Posts a fee receipt: fee lines of positions 0 to 5 (code 0: the fitness fee), the
    /// applicant's particulars when @p vhClass is above 0, a remark and one draft.
    Outcome updateAccount(const QString &vehNo, const QString &rcptDt, const QString &regnDt,
                          const QString &userName, const QList<double> &fees,
                          const QList<int> &feeCodes, const QList<double> &fines,
                          const QStringList &draftDtls, double cashAmt, const QString &fitCatg,
                          const QString &fitValidity, const QString &oName, int vhClass,
                          const QString &hypoCode, const QString &othStateVch,
                          const QString &crrNo);
    /// The fee receipt of a temporary registration; an empty @p vehNo receives the next
    /// temporary number.
    Outcome UpdateTempRegFee(QString &vehNo, const QString &rcptDt, const QString &userName,
                             const QList<double> &fees, const QList<int> &feeCodes,
                             const QList<double> &fines, const QStringList &draftDtls,
                             double cashAmt, const QString &chassisNo, const QString &oName);
    /// Fees paid at another office, positions 0 to 4; no receipt number is drawn.
    Outcome updateManualAccount(const QString &vehNo, const QString &regnDt,
                                const QString &othOffRcptNo, const QString &othOffRcptDt,
                                const QString &othOffname, const QString &userName,
                                const QString &opDate, const QList<double> &fees,
                                const QList<int> &feeCodes, const QList<double> &fines,
                                const QString &fitCatg = {}, const QString &fitValidity = {},
                                const QString &oName = {}, int vhClass = 0,
                                const QString &hypoCode = {}, const QString &othStateVch = {});
    /// Marks the receipt's fee lines of the purpose (of the vehicle when given) as used.
    Outcome useAFee(const QString &recpNo, int purCd, const QString &vehNo = {});

    /**
     * @brief The receipt, draft, road tax and other-office payment of a new registration,
     * inside the caller's transaction. A refusal (no receipt number) must end the caller's
     * transaction with a rollback; other faults throw.
     */
    NewVehicleReceipt postNewVehicleCharges(const NewVehicleMoney &money);
    /// The fee lines of a new registration under @p rcptNo (fitness, permit or account lines
    /// with their periods), inside the caller's transaction.
    void postNewVehicleFeeLines(const NewVehicleMoney &money, const QString &rcptNo);
};

} // namespace qeb::vehiclerecord
