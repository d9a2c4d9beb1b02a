// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmNameInfo.h"

namespace qeb::enquiry {

using Search = EnquiryOwnerSearchGateway::Search;

// Sets up the shared owner search for a lookup by name: the braces give OwnerPatternSearchForm the
// kind of search, the captions, the list columns and the message texts, and this constructor adds
// no behaviour of its own.
frmNameInfo::frmNameInfo(QWidget *parent)
    : OwnerPatternSearchForm({Search::Name, QStringLiteral("frmNameInfo"),
                              QStringLiteral("Name Information"), QStringLiteral("Enter Name:"),
                              QStringLiteral("txtName"), QStringLiteral("Registration Details:"),
                              detailHeaders(), detailTwips(),
                              QStringLiteral("No Records exist against this given Name..."),
                              QStringLiteral("Info"), true, true},
                             parent)
{
}

} // namespace qeb::enquiry
