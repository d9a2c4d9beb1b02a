// SPDX-License-Identifier: LicenseRef-QEB
// The record checks and the account statement: a face over their gateways, with the receipt
// number and instrument texts they compose.
#include "vehiclerecord/checks/clsCheck.h"

#include "vehiclerecord/checks/AccountStatementGateway.h"
#include "vehiclerecord/checks/RecordCheckGateway.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace qeb::vehiclerecord {

clsCheck::clsCheck()
    : clsCheck(db::cnnMain())
{
}

clsCheck::clsCheck(db::Connection &connection, QString workstation)
    : m_cnn(connection)
    , m_workstation(workstation.isEmpty() ? QSysInfo::machineHostName() : std::move(workstation))
{
}

bool clsCheck::ChkNoc(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).ChkNoc(vehNo);
}

bool clsCheck::chkChallan(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).chkChallan(vehNo);
}

bool clsCheck::chkTaxClear(const QString &vehNo, const QString &date)
{
    return RecordCheckGateway(m_cnn).chkTaxClear(vehNo, date);
}

bool clsCheck::chkAddTaxClear(const QString &vehNo, const QString &date)
{
    return RecordCheckGateway(m_cnn).chkAddTaxClear(vehNo, date);
}

bool clsCheck::chkFitnessValidity(const QString &vehNo, const QString &date)
{
    return RecordCheckGateway(m_cnn).chkFitnessValidity(vehNo, date);
}

db::Recordset clsCheck::checkAllFee(const QString &rcptNo)
{
    return RecordCheckGateway(m_cnn).checkAllFee(rcptNo);
}

std::optional<QString> clsCheck::reCheckAccount(const QString &recptNo)
{
    return RecordCheckGateway(m_cnn).reCheckAccount(recptNo);
}

db::Recordset clsCheck::checkPermitFee(const QString &vehNo, const QString &action, const QString &code)
{
    return RecordCheckGateway(m_cnn).checkPermitFee(vehNo, action, code);
}

bool clsCheck::chkRCSurrendered(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).chkRCSurrendered(vehNo);
}

bool clsCheck::chkVehicleInsurance(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).chkVehicleInsurance(vehNo);
}

QString clsCheck::chkBlackList(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).chkBlackList(vehNo);
}

bool clsCheck::chkRCCancelled(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).chkRCCancelled(vehNo);
}

db::Recordset clsCheck::chkRcptDet(const QString &rcptNo, int purCd)
{
    return RecordCheckGateway(m_cnn).chkRcptDet(rcptNo, purCd);
}

bool clsCheck::chkApRegNo(const QString &regnNo, const QString &rcptNo, int purCd)
{
    return RecordCheckGateway(m_cnn).chkApRegNo(regnNo, rcptNo, purCd);
}

bool clsCheck::chkReAssignNo(const QString &regnNo, const QString &rcptNo)
{
    return RecordCheckGateway(m_cnn).chkReAssignNo(regnNo, rcptNo);
}

void clsCheck::PrepareDL(const QString &dlUser, const QString &dlDateFr, const QString &dlDateTo)
{
    return RecordCheckGateway(m_cnn).PrepareDL(dlUser, dlDateFr, dlDateTo);
}

QString clsCheck::getOName(const QString &regnNo, const QString &opt, const QString &rcptNo)
{
    return RecordCheckGateway(m_cnn).getOName(regnNo, opt, rcptNo);
}

QString clsCheck::getTaxOName(const QString &regnNo, const QString &opt)
{
    return RecordCheckGateway(m_cnn).getTaxOName(regnNo, opt);
}

QString clsCheck::getDlFeeDesc(int trCd)
{
    return RecordCheckGateway(m_cnn).getDlFeeDesc(trCd);
}

QString clsCheck::getDlVhClDesc(int clCd)
{
    return RecordCheckGateway(m_cnn).getDlVhClDesc(clCd);
}

double clsCheck::getTaxSurcharge(const QString &recpNo)
{
    return RecordCheckGateway(m_cnn).getTaxSurcharge(recpNo);
}

db::Recordset clsCheck::getTaxOpDate(const QString &vehNo)
{
    return RecordCheckGateway(m_cnn).getTaxOpDate(vehNo);
}

QString clsCheck::fullRcptNo(const QString &rcptNo)
{
    const QString trimmed = rcptNo.trimmed();
    const qsizetype digit = trimmed.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
    if (digit < 0)
        return trimmed;
    const QString prefix = trimmed.left(digit);
    const QString rest = trimmed.mid(digit);
    // A rest that is not all digits is kept as it stands.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(rest).hasMatch())
        return trimmed;
    return prefix + rest.rightJustified(20, QLatin1Char('0'));
}

QString clsCheck::getFullRcptNo(QString &tmpRcptNo)
{
    tmpRcptNo = tmpRcptNo.trimmed();
    return fullRcptNo(tmpRcptNo);
}

QString clsCheck::getRegnOrChassisNo(const QString &regnNo)
{
    const db::Recordset rs = RegistrationRecordGateway(m_cnn).getNewOwnerVeriFyDtls({}, regnNo);
    if (!rs.bof() && !rs.eof() && rs.text(QStringLiteral("verified_flag")) == QLatin1String("Y"))
        return regnNo;
    return getOName(regnNo, QStringLiteral("C"));
}

Outcome clsCheck::setAcctStmt(const QString &user, const QString &fromDate, const QString &toDate, bool reg, bool tax, bool permit, bool fitness, bool licence)
{
    return AccountStatementGateway(m_cnn, m_workstation).setAcctStmt(user, fromDate, toDate, reg, tax, permit, fitness, licence);
}

db::Recordset clsCheck::getAcctStmt(const QString &user, const QString &date)
{
    return AccountStatementGateway(m_cnn, m_workstation).getAcctStmt(user, date);
}

db::Recordset clsCheck::getCashiers(const QString &user)
{
    return AccountStatementGateway(m_cnn, m_workstation).getCashiers(user);
}

double clsCheck::getHeadTotalAmt(const QString &tableSuffix, const QString &user, const QString &acHead)
{
    return AccountStatementGateway(m_cnn, m_workstation).getHeadTotalAmt(tableSuffix, user, acHead);
}

db::Recordset clsCheck::getHeadAcctStmtDesc()
{
    return AccountStatementGateway(m_cnn, m_workstation).getHeadAcctStmtDesc();
}

QString clsCheck::getInstrumentType(const QString &instrumentCode)
{
    if (instrumentCode == QLatin1String("C"))
        return QStringLiteral("Cash");
    if (instrumentCode == QLatin1String("D"))
        return QStringLiteral("Draft");
    if (instrumentCode == QLatin1String("B"))
        return QStringLiteral("Bank Challan");
    if (instrumentCode == QLatin1String("Q"))
        return QStringLiteral("Cheque");
    if (instrumentCode == QLatin1String("O"))
        return QStringLiteral("Other Office");
    return {};
}

} // namespace qeb::vehiclerecord
