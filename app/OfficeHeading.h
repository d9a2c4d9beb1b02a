// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// A heading row of PRINT_HEAD picked by its serial: the two heading lines and the print
/// description (a null column reads as an empty text).
struct PrintHead
{
    QString head1;
    QString head2;
    QString printDesc;
};

/// The first PRINT_HEAD row with serial @p sno (1 heads the reports, 6 the letters and
/// notices); nothing when there is none. Throws db::DbError when the table cannot be read.
std::optional<PrintHead> readPrintHead(db::Connection &connection, int sno);

/// The office's row of PRINT_HEAD (print case 'RCP').
struct OfficeRow
{
    /// "head1, head2, print_desc", each trimmed, a null part left out with its ", ".
    QString heading;
    QString stateCode; ///< empty when null
    int rtoCode = 0;   ///< 0 when null
};

/// The office's row read afresh; nothing when there is none. Throws db::DbError when the
/// table cannot be read.
std::optional<OfficeRow> readOfficeRow(db::Connection &connection);

/// The office heading read afresh from the 'RCP' row; empty when there is none.
QString readOfficeHeading(db::Connection &connection);

} // namespace qeb::app
