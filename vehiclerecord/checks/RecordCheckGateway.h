// SPDX-License-Identifier: LicenseRef-QEB
#pragma once


#include "platform/db/Recordset.h"

#include <QString>

#include <optional>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The record checks' SQL: single questions about a vehicle or a fee receipt, and the
 * look-ups that describe a receipt line. Checks that answer true or false, or a text, throw
 * DbError when their query fails; a recordset read gives a closed recordset instead.
 */
class RecordCheckGateway
{
public:
    explicit RecordCheckGateway(db::Connection &connection);

    /// A no-objection certificate is on record.
    bool ChkNoc(const QString &vehNo);
    /// A challan without a transfer and a compounding fee of the vehicle without a receipt.
    bool chkChallan(const QString &vehNo);
    /// Some road-tax clearance of any purpose reaches @p date or beyond.
    bool chkTaxClear(const QString &vehNo, const QString &date);
    /// Some additional-tax clearance ends strictly after @p date.
    bool chkAddTaxClear(const QString &vehNo, const QString &date);
    /// The fitness ended before @p date.
    bool chkFitnessValidity(const QString &vehNo, const QString &date);
    /// Every fee line of a receipt across the fee, fitness, permit and tax tables: RECP_NO,
    /// REGN_NO, RECP_DT, PUR_CD, FEES, FINE, AC_TYPE ('P' for permits, else 'R'), FLAG.
    db::Recordset checkAllFee(const QString &rcptNo);
    /// The description of the purpose of a used fee line of the receipt; nothing when no line
    /// is used or its purpose has no description.
    std::optional<QString> reCheckAccount(const QString &recptNo);
    /// Permit fee lines of a vehicle for code "P" (actions "DUP", "REN", "NEW") or "G" (goods,
    /// "DUP", "REN"); any other pair gives an empty recordset.
    db::Recordset checkPermitFee(const QString &vehNo, const QString &action, const QString &code);
    bool chkRCSurrendered(const QString &vehNo);
    /// The latest cover of the vehicle ended before now (false without any cover).
    bool chkVehicleInsurance(const QString &vehNo);
    /// The open complaints, each a blank and its text, joined by CR LF and a tab.
    QString chkBlackList(const QString &vehNo);
    bool chkRCCancelled(const QString &vehNo);
    /// Verifications of a receipt and purpose not approved or not yet decided.
    db::Recordset chkRcptDet(const QString &rcptNo, int purCd);
    /// An approved verification of the purpose, by receipt when one is given, else by
    /// registration; false when neither is given.
    bool chkApRegNo(const QString &regnNo = {}, const QString &rcptNo = {}, int purCd = 0);
    /// The number came from a re-assignment (of that receipt when one is given).
    bool chkReAssignNo(const QString &regnNo, const QString &rcptNo = {});
    /// Prepares a cashier's licence-fee rows of a period for the day total: they are the
    /// licence system's, already as the total counts them, so it leaves every one of them.
    void PrepareDL(const QString &dlUser, const QString &dlDateFr, const QString &dlDateTo);
    /// Name ("" option), chassis ("C") or class ("V") of a registration number from the owner,
    /// fee-applicant or temporary register; with a receipt number the licence applicant's name
    /// (no option) or the temporary chassis ("T").
    QString getOName(const QString &regnNo = {}, const QString &opt = {},
                     const QString &rcptNo = {});
    QString getTaxOName(const QString &regnNo, const QString &opt = {});
    QString getDlFeeDesc(int trCd);
    QString getDlVhClDesc(int clCd);
    double getTaxSurcharge(const QString &recpNo);
    db::Recordset getTaxOpDate(const QString &vehNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
