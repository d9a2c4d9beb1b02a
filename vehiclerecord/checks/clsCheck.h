// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/checks/RecordCheckGateway.h"
#include "vehiclerecord/checks/RecordCheckAccountStatementGateway.h"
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
 * The SQL lives in RecordCheckGateway and RecordCheckAccountStatementGateway, where the methods this class hands on are
 * documented.
 */
class clsCheck
    : private RecordCheckGateway,
      private RecordCheckAccountStatementGateway
{
public:
    /// On the program's connection, as the workstation this program runs on.
    clsCheck();
    /// @p workstation names the building workstation of the account statement (its host name
    /// by default).
    explicit clsCheck(db::Connection &connection, const QString &workstation = {});

    // ---- Checks ------------------------------------------------------------------------
    using RecordCheckGateway::ChkNoc;
    using RecordCheckGateway::chkChallan;
    using RecordCheckGateway::chkTaxClear;
    using RecordCheckGateway::chkAddTaxClear;
    using RecordCheckGateway::chkFitnessValidity;
    using RecordCheckGateway::checkAllFee;
    /// The description of the purpose of a used fee line of the receipt; nothing when no line
    /// is used or its purpose has no description.
    using RecordCheckGateway::reCheckAccount;
    /// Permit fee lines of a vehicle for code "P" (actions "DUP", "REN", "NEW") or "G" (goods,
    /// "DUP", "REN"); any other pair gives an empty recordset.
    using RecordCheckGateway::checkPermitFee;
    using RecordCheckGateway::chkRCSurrendered;
    using RecordCheckGateway::chkVehicleInsurance;
    using RecordCheckGateway::chkBlackList;
    using RecordCheckGateway::chkRCCancelled;
    using RecordCheckGateway::chkRcptDet;
    /// An approved verification of the purpose, by receipt when one is given, else by
    /// registration; false when neither is given.
    using RecordCheckGateway::chkApRegNo;
    using RecordCheckGateway::chkReAssignNo;

    // ---- Look-ups ----------------------------------------------------------------------
    /// Deletes a cashier's licence-fee rows of a period, both days included; no transaction
    /// of its own.
    using RecordCheckGateway::PrepareDL;
    /// The sortable form of a receipt number: its prefix before the first digit, then the rest
    /// with zeros in front up to 20 digits. @p tmpRcptNo is trimmed in place.
    QString getFullRcptNo(QString &tmpRcptNo);
    /// As getFullRcptNo() for a constant text.
    static QString fullRcptNo(const QString &rcptNo);
    /// Name ("" option), chassis ("C") or class ("V") of a registration number from the owner,
    /// fee-applicant or temporary register; with a receipt number the licence applicant's name
    /// (no option) or the temporary chassis ("T").
    using RecordCheckGateway::getOName;
    using RecordCheckGateway::getTaxOName;
    using RecordCheckGateway::getDlFeeDesc;
    using RecordCheckGateway::getDlVhClDesc;
    using RecordCheckGateway::getTaxSurcharge;
    using RecordCheckGateway::getTaxOpDate;
    /// The registration number when its new registration is approved ("Y"), else its chassis.
    QString getRegnOrChassisNo(const QString &regnNo);

    // ---- Account statement -------------------------------------------------------------
    using RecordCheckAccountStatementGateway::setAcctStmt;
    /// "Cash", "Draft", "Bank Challan", "Cheque", "Other Office" for C, D, B, Q, O; else "".
    static QString getInstrumentType(const QString &instrumentCode);
    using RecordCheckAccountStatementGateway::getAcctStmt;
    using RecordCheckAccountStatementGateway::getCashiers;
    /// A cashier's total of one account head, or of the fine heads R_FINE, L_FINE, T_FINE and
    /// the cess T_CESS, in the statement of @p tableSuffix; 0 when nothing matches.
    using RecordCheckAccountStatementGateway::getHeadTotalAmt;
    using RecordCheckAccountStatementGateway::getHeadAcctStmtDesc;

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
