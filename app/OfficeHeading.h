// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::app {

/// "head1, head2, print_desc" of the current row of PRINT_HEAD, null parts left out.
QString officeHeadingOf(const db::Recordset &printHead);

/// The office heading read afresh from the 'RCP' row; empty when there is none.
QString readOfficeHeading(db::Connection &connection);

} // namespace qeb::app
