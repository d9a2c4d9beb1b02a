// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief Single questions about a vehicle or a fee receipt, the look-ups that describe a
 * receipt line, and the account statement of a cashier with its head totals.
 *
 * Every value is bound; no argument becomes part of a statement's text. Date arguments are
 * texts ("05-Jan-2016", "05/01/2016" ...); one that is no date matches nothing.
 *
 * Checks that answer true or false, or a text, throw DbError when their query fails; the
 * methods that return a recordset give a closed one instead (its first use reports why).
 *
 * The account statement is kept in one table, `prnacct`, whose rows belong to the user the
 * statement is for (upper-cased, empty for all cashiers) and the workstation that built it,
 * so two builds, by two users or by one user at two workstations, never meet.
 *
 * The SQL lives in RecordCheckGateway and AccountStatementGateway, where the methods this class hands on are
 * documented.
 */
class clsCheck
{
public:
    /// On the program's connection, as the workstation this program runs on.
    clsCheck();
    /// @p workstation names the building workstation of the account statement (its host name
    /// by default).
    explicit clsCheck(db::Connection &connection, QString workstation = {});

    // ---- Checks ------------------------------------------------------------------------
    bool ChkNoc(const QString &vehNo);
    bool chkChallan(const QString &vehNo);
    bool chkTaxClear(const QString &vehNo, const QString &date);
    bool chkAddTaxClear(const QString &vehNo, const QString &date);
    bool chkFitnessValidity(const QString &vehNo, const QString &date);
    db::Recordset checkAllFee(const QString &rcptNo);
    /// The description of the purpose of a used fee line of the receipt; nothing when no line
    /// is used or its purpose has no description.
    std::optional<QString> reCheckAccount(const QString &recptNo);
    /// Permit fee lines of a vehicle for code "P" (actions "DUP", "REN", "NEW") or "G" (goods,
    /// "DUP", "REN"); any other pair gives an empty recordset.
    db::Recordset checkPermitFee(const QString &vehNo, const QString &action, const QString &code);
    bool chkRCSurrendered(const QString &vehNo);
    bool chkVehicleInsurance(const QString &vehNo);
    QString chkBlackList(const QString &vehNo);
    bool chkRCCancelled(const QString &vehNo);
    db::Recordset chkRcptDet(const QString &rcptNo, int purCd);
    /// An approved verification of the purpose, by receipt when one is given, else by
    /// registration; false when neither is given.
    bool chkApRegNo(const QString &regnNo = {}, const QString &rcptNo = {}, int purCd = 0);
    bool chkReAssignNo(const QString &regnNo, const QString &rcptNo = {});

    // ---- Look-ups ----------------------------------------------------------------------
    /// Deletes a cashier's licence-fee rows of a period, both days included; no transaction
    /// of its own.
    void PrepareDL(const QString &dlUser, const QString &dlDateFr, const QString &dlDateTo);
    /// The sortable form of a receipt number: its prefix before the first digit, then the rest
    /// with zeros in front up to 20 digits. @p tmpRcptNo is trimmed in place.
    QString getFullRcptNo(QString &tmpRcptNo);
    /// As getFullRcptNo() for a constant text.
    static QString fullRcptNo(const QString &rcptNo);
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
    /// The registration number when its new registration is approved ("Y"), else its chassis.
    QString getRegnOrChassisNo(const QString &regnNo);

    // ---- Account statement -------------------------------------------------------------
    Outcome setAcctStmt(const QString &user, const QString &fromDate, const QString &toDate,
                        bool reg, bool tax, bool permit, bool fitness, bool licence);
    /// "Cash", "Draft", "Bank Challan", "Cheque", "Other Office" for C, D, B, Q, O; else "".
    static QString getInstrumentType(const QString &instrumentCode);
    db::Recordset getAcctStmt(const QString &user, const QString &date = {});
    db::Recordset getCashiers(const QString &user);
    /// A cashier's total of one account head, or of the fine heads R_FINE, L_FINE, T_FINE and
    /// the cess T_CESS, in the statement of @p tableSuffix; 0 when nothing matches.
    double getHeadTotalAmt(const QString &tableSuffix, const QString &user, const QString &acHead);
    db::Recordset getHeadAcctStmtDesc();

private:
    db::Connection &m_cnn;
    QString m_workstation;
};

} // namespace qeb::vehiclerecord
