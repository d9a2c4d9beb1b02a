// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"
#include "platform/db/Recordset.h"

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The fare meters recorded at a vehicle's fitness checks, and the certificate that its old
/// meter was replaced (rptMeterPtr).
class EnquiryFareMeterGateway
{
public:
    explicit EnquiryFareMeterGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// Meter number and check date of every check of @p regnNo, current or earlier, each
    /// pair once, newest check first.
    TextRows meters(const QString &regnNo);

    /// The meter of the latest current check of @p regnNo (fare_mtr_no, fit_chk_dt); empty
    /// when it has none.
    db::Recordset currentMeter(const QString &regnNo);
    /// The meters of the latest earlier check day of @p regnNo (fare_mtr_no, fit_chk_dt), one
    /// row per check of that day; empty when it has none.
    db::Recordset earlierMeters(const QString &regnNo);

    static QString noMeterText()
    {
        return QStringLiteral("No Meter exists against given Registration no...");
    }
    static QString notEnoughText() { return QStringLiteral("Not Enough Value"); }

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
