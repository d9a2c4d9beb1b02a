// SPDX-License-Identifier: LicenseRef-QEB
// The financier liens: a face over the hypothecation gateway.
#include "vehiclerecord/checks/clsHypth.h"

#include "vehiclerecord/checks/HypothecationGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

clsHypth::clsHypth()
    : clsHypth(db::cnnMain())
{
}

clsHypth::clsHypth(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset clsHypth::getOwner(const QString &regNo)
{
    return HypothecationGateway(m_cnn).getOwner(regNo);
}

bool clsHypth::chkHypth(const QString &regNo)
{
    return HypothecationGateway(m_cnn).chkHypth(regNo);
}

db::Recordset clsHypth::getFinancer(const QString &regNo, const QString &rcptNo)
{
    return HypothecationGateway(m_cnn).getFinancer(regNo, rcptNo);
}

db::Recordset clsHypth::getHypthContDtls(const QString &regNo, const QString &rcptNo)
{
    return HypothecationGateway(m_cnn).getHypthContDtls(regNo, rcptNo);
}

Outcome clsHypth::AddMultipleHypth(const QString &rcptNo, const QString &regNo, const QStringList &liens, const QString &usrName, const QString &opDt, bool firstTime)
{
    return HypothecationGateway(m_cnn).AddMultipleHypth(rcptNo, regNo, liens, usrName, opDt, firstTime);
}

Outcome clsHypth::RemoveMultipleHypth(const QString &rcptNo, const QString &regNo, const QStringList &liens, const QStringList &existing, const QString &usrName, const QString &opDt, bool firstTime)
{
    return HypothecationGateway(m_cnn).RemoveMultipleHypth(rcptNo, regNo, liens, existing, usrName, opDt, firstTime);
}

Outcome clsHypth::AddMultipleHypthVerify(const QString &rcptNo, const QString &regNo, const QString &usrName, const QString &opDt, const QString &verifyFlag, const QString &verifyReason)
{
    return HypothecationGateway(m_cnn).AddMultipleHypthVerify(rcptNo, regNo, usrName, opDt, verifyFlag, verifyReason);
}

Outcome clsHypth::RemoveMultipleHypthVerify(const QString &rcptNo, const QString &regNo, const QString &usrName, const QString &opDt, const QString &verifyFlag, const QString &verifyReason)
{
    return HypothecationGateway(m_cnn).RemoveMultipleHypthVerify(rcptNo, regNo, usrName, opDt, verifyFlag, verifyReason);
}

db::Recordset clsHypth::chkHypthVerify(const QString &recpNo, const QString &regnNo, int purCd)
{
    return HypothecationGateway(m_cnn).chkHypthVerify(recpNo, regnNo, purCd);
}

db::Recordset clsHypth::getHypthDelDtls(const QString &regNo, const QString &rcptNo)
{
    return HypothecationGateway(m_cnn).getHypthDelDtls(regNo, rcptNo);
}

db::Recordset clsHypth::getAccount(const QString &recpNo, int purCd, bool pntRcpt, bool otherOff)
{
    return HypothecationGateway(m_cnn).getAccount(recpNo, purCd, pntRcpt, otherOff);
}

} // namespace qeb::vehiclerecord
