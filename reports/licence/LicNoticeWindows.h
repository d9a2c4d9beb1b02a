// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <vector>

namespace qeb::licence {

/// One window that prints an order or letter for a typed licence number straight to the
/// default printer.
struct NoticeWindowSpec
{
    /// Which printout the window makes.
    enum class Kind {
        VerificationNotice, ///< the verification order, transport or non-transport wording
        VerificationLetter, ///< the letter summoning a holder for verification
        NonTransportOrder,  ///< the compact non-transport order, once per vehicle class
    };

    QString name;
    QString caption;
    Kind kind = Kind::VerificationNotice;
};

/// frmDLNoticeTNT, frmDLNoWiseVerLetter and frmLetter1.
const std::vector<NoticeWindowSpec> &noticeWindows();
app::ReportDeclaration noticeWindowDeclaration(const NoticeWindowSpec &spec);

} // namespace qeb::licence
