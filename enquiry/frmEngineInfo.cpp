// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmEngineInfo.h"

namespace qeb::enquiry {

using Search = EnquiryOwnerSearchGateway::Search;

frmEngineInfo::frmEngineInfo(QWidget *parent)
    : OwnerPatternSearchForm(
          {Search::Engine, QStringLiteral("frmEngineInfo"),
           QStringLiteral("Engine -->Registration No."), QStringLiteral("Enter Engine No. :"),
           QStringLiteral("txtEngNo"), QStringLiteral("Registration No. :"),
           {QStringLiteral("Regn.No."), QStringLiteral("Engine No.")}, {1500, 3500},
           QStringLiteral("No Owner exists against given Engine no..."), QStringLiteral("Info")},
          parent)
{
}

} // namespace qeb::enquiry
