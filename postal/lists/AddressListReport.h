// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Recordset;
}

namespace qeb::postal {

/// The shared printout of the date-wise address lists (layout RptRcActivationDate).
class AddressListReport
{
public:
    /// How one list's printout differs from the layout as stored.
    struct Captions
    {
        /// Empty: the layout's own heading shows.
        QString heading;
        /// "DL Number." and "Inward No." over the columns instead of the stored captions.
        bool licenceColumns = false;
    };

    /// The layout bound to @p rows, with the range from @p from to @p to in its header.
    static report::Report fill(const db::Recordset &rows, const Captions &captions,
                               const QDate &from, const QDate &to);
};

} // namespace qeb::postal
