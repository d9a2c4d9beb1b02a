// SPDX-License-Identifier: LicenseRef-QEB
// The record checks and the account statement: a face over their gateways, with the receipt
// number and instrument texts they compose.
#include "vehiclerecord/checks/clsCheck.h"

#include "vehiclerecord/checks/RecordCheckAccountStatementGateway.h"
#include "vehiclerecord/checks/RecordCheckGateway.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"
#include "app/DayText.h"
#include "app/RecordsetHelpers.h"
#include "app/ReceiptText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

#include <QSysInfo>

namespace qeb::vehiclerecord {

// Turns receipt numbers and instrument codes into display texts, and answers with a registration
// number or chassis after reading the vehicle's verification. The remaining questions go straight
// to the two gateway bases, which share one connection with the read made here.
clsCheck::clsCheck()
    : clsCheck(db::cnnMain())
{
}

// The connection is held by reference and must outlive this object. An empty workstation is
// replaced by the host name before the statement gateway receives it.
clsCheck::clsCheck(db::Connection &connection, const QString &workstation)
    : RecordCheckGateway(connection)
    , RecordCheckAccountStatementGateway(
          connection, workstation.isEmpty() ? QSysInfo::machineHostName() : workstation)
    , m_cnn(connection)
{
}























QString clsCheck::fullRcptNo(const QString &rcptNo)
{
    return app::ReceiptText::ofRegistrationStored(rcptNo).text(app::ReceiptText::Form::Sortable);
}

QString clsCheck::getFullRcptNo(QString &tmpRcptNo)
{
    // The trimmed text is written back, so the caller's own variable changes too; fullRcptNo()
    // itself does no trimming here.
    tmpRcptNo = tmpRcptNo.trimmed();
    return fullRcptNo(tmpRcptNo);
}

QString clsCheck::getRegnOrChassisNo(const QString &regnNo)
{
    const db::Recordset rs = RegistrationRecordGateway(m_cnn).getNewOwnerVeriFyDtls({}, regnNo);
    // Rows are tested before the flag is read, and only the row the recordset stands on counts.
    if (!rs.bof() && !rs.eof() && rs.text(QStringLiteral("verified_flag")) == QLatin1String("Y"))
        return regnNo;
    return getOName(regnNo, QStringLiteral("C"));
}






// Codes match exactly and case-sensitively: "Q" gives "Cheque", while "q" falls through to the
// empty text.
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
