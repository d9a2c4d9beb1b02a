// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/checks/RecordCheckHypothecationGateway.h"
#include "vehiclerecord/common/Outcome.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The financier liens of vehicles (hypothecation "HT", hire purchase "HP", lease
 * "LA"): entered against a fee receipt of purpose 50, terminated against one of purpose 51,
 * each first written as pending and then decided by a verifying call.
 *
 * Every value is bound. The four writers run in a transaction of their own and answer with an
 * Outcome: done, or failed with the reason, after which nothing of the call remains. Look-ups give a closed recordset when their query fails.
 *
 * The SQL lives in RecordCheckHypothecationGateway, where the methods this class hands on are
 * documented.
 */
class clsHypth : private RecordCheckHypothecationGateway
{
public:
    clsHypth();
    explicit clsHypth(db::Connection &connection);

    using RecordCheckHypothecationGateway::getOwner;
    /// True when the vehicle carries a lien; throws DbError when that cannot be read.
    using RecordCheckHypothecationGateway::chkHypth;
    using RecordCheckHypothecationGateway::getFinancer;
    using RecordCheckHypothecationGateway::getHypthContDtls;
    /**
     * @brief Enters the liens of an entry receipt, replacing what an earlier entry of that
     * receipt wrote. @p liens: "type><financier><address 1><address 2><address 3><start date"
     * (further parts ignored). The first time also marks the receipt's fee lines used, marks
     * the vehicle as carrying a lien and opens its verification.
     * @return done; Failed with the reason; Invalid with no detail for no liens (nothing is
     * written then).
     */
    using RecordCheckHypothecationGateway::AddMultipleHypth;
    /// Records the decision on an entry; the liens stay as entered.
    using RecordCheckHypothecationGateway::AddMultipleHypthVerify;
    using RecordCheckHypothecationGateway::chkHypthVerify;
    /**
     * @brief Enters the terminations of a termination receipt, replacing an earlier entry of
     * that receipt; the liens stay until the termination is approved. @p liens: eleven parts
     * (type, financier, three address lines, start date, -, end date, termination date, user
     * and date of the lien's entry). @p existing is not read.
     */
    using RecordCheckHypothecationGateway::RemoveMultipleHypth;
    /// Records the decision on a termination; approved ("Y") it removes the terminated liens
    /// and, when none is left, marks the vehicle free of liens.
    using RecordCheckHypothecationGateway::RemoveMultipleHypthVerify;
    using RecordCheckHypothecationGateway::getHypthDelDtls;
    using RecordCheckHypothecationGateway::getAccount;

private:
    Outcome verify(int purCd, const QString &rcptNo, const QString &regNo, const QString &usrName,
                   const QString &opDt, const QString &verifyFlag, const QString &verifyReason);

    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
