// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/print/VehicleRecord.h"
#include "platform/report/Report.h"

namespace qeb::vehiclerecord {

/// Fills the vehicle-particulars sheet `rptVehParticular` from a gathered record.
class VehicleParticularReport
{
public:
    /// @p printDay is the server's day as "dd-Mmm-yyyy". Throws when the heading's first line
    /// is empty (NULL), which cannot head the sheet.
    static report::Report fill(const VehicleRecord &v, const QString &printDay);
};

/// Texts both the particulars and the certificate build from a record.
namespace vehicletext {

/// The value and " kgs" when the value is not empty.
QString withKgs(const QString &value);
/// Month "00" (two blanks when none), "/", year "0000" (nothing when none), from the leading
/// numbers of the two texts.
QString monthYear(const QString &month, const QString &year);

/// The three insurance lines: cover note, validity, insurer.
QString insuranceText(const VehicleRecord &v);

} // namespace vehicletext

} // namespace qeb::vehiclerecord
