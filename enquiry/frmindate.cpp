// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmindate.h"

namespace qeb::enquiry {

using Search = EnquiryOwnerSearchGateway::Search;

// Sets up the shared pattern search for chassis numbers: it hands the base form the kind of
// search, the captions, the two result columns with their widths and the message for no match, and
// adds no behaviour.
frmindate::frmindate(QWidget *parent)
    : OwnerPatternSearchForm(
          {Search::Chassis, QStringLiteral("frmindate"),
           QStringLiteral("Chassis -> Registration No. :"), QStringLiteral("Enter Chassis No. :"),
           QStringLiteral("txtchassis_no"), QStringLiteral("Registration No. :"),
           {QStringLiteral("Regn.No."), QStringLiteral("Chassis No")}, {1500, 3500},
           QStringLiteral("No Owner exists against given Chassis no..."), QStringLiteral("Info"),
           false, false, true},
          parent)
{
}

} // namespace qeb::enquiry
