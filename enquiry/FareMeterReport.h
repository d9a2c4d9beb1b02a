// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <optional>

namespace qeb::enquiry {

class EnquiryFareMeterGateway;

/// The fare meter certificate (rptMeterPtr): the meter of a vehicle's current check
/// replaced the meter of its latest earlier check.
class FareMeterReport
{
public:
    /**
     * @brief The certificate for @p regnNo. Nothing when either check is missing. The detail
     * prints once per earlier check of that latest day.
     */
    static std::optional<report::Report> fill(EnquiryFareMeterGateway &meters,
                                              const QString &regnNo);

    /// The certificate's text.
    static QString certificateText(const QString &oldMeter, const QString &regnNo,
                                   const QString &newMeter, const QString &newCheckDate);
};

} // namespace qeb::enquiry
