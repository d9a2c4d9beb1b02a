// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"
#include "platform/report/Report.h"

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The fare meters recorded at a vehicle's fitness checks, and the certificate that its old
/// meter was replaced (rptMeterPtr).
class FareMeterGateway
{
public:
    explicit FareMeterGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// Meter number and check date of every check of @p regnNo, current or earlier, each
    /// pair once, newest check first.
    TextRows meters(const QString &regnNo);

    /**
     * @brief The certificate for @p regnNo: the meter of its current check replaced the
     * meter of its latest earlier check. Nothing when either check is missing. The detail
     * prints once per earlier check of that latest day.
     */
    std::optional<report::Report> certificate(const QString &regnNo);

    static QString noMeterText()
    {
        return QStringLiteral("No Meter exists against given Registration no...");
    }
    static QString notEnoughText() { return QStringLiteral("Not Enough Value"); }

    /// The certificate's text.
    static QString certificateText(const QString &oldMeter, const QString &regnNo,
                                   const QString &newMeter, const QString &newCheckDate);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
