// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/print/VehicleRecord.h"
#include "platform/report/Report.h"

namespace qeb::vehiclerecord {

/// Fills the registration certificate `rptRCPrint` and the register of motor vehicles
/// `rptForm24` from a gathered record.
class RcCertificateReport
{
public:
    /// The certificate for the print type "RC" or "Duplicate RC", headed @p officeHead.
    static report::Report certificate(const VehicleRecord &v, const QString &printType,
                                      const QString &purpose, const QString &officeHead);
    /// The register's page.
    static report::Report register24(const VehicleRecord &v);
};

} // namespace qeb::vehiclerecord
