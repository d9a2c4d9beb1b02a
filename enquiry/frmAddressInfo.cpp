// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmAddressInfo.h"

#include "platform/ui/Messages.h"

namespace qeb::enquiry {

using Search = EnquiryOwnerSearchGateway::Search;

// Sets up the shared pattern search for addresses, purely by data. The values follow the field
// order of Design; the three flags left out keep their defaults, so Enter searches and there is no
// count box or focus button.
frmAddressInfo::frmAddressInfo(QWidget *parent)
    : OwnerPatternSearchForm({Search::Address, QStringLiteral("frmAddressInfo"),
                              QStringLiteral("Address Information"), QStringLiteral("Enter Address:"),
                              QStringLiteral("txtAdd"), QStringLiteral("Registration Details:"),
                              detailHeaders(), detailTwips(),
                              QStringLiteral("No Records exist against this given Address..."),
                              ui::kApplicationTitle},
                             parent)
{
}

} // namespace qeb::enquiry
