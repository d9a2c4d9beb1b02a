// SPDX-License-Identifier: LicenseRef-QEB
#include "app/OfficeHeading.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace qeb::app {

// Reads the office's heading texts from print_head, by serial or by the receipt case. Nothing is
// kept between calls, so a changed row shows at the next read. A row that is not there gives an
// empty optional, whereas a failing query is left to throw; readOfficeHeading() takes its text
// from readOfficeRow() and so follows the same rule.
std::optional<PrintHead> readPrintHead(db::Connection &connection, int sno)
{
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT head1, head2, print_desc FROM print_head WHERE sno = ? LIMIT 1"),
        {sno});
    if (rs.isEmpty())
        return std::nullopt;
    return PrintHead{rs.text(QStringLiteral("head1")), rs.text(QStringLiteral("head2")),
                     rs.text(QStringLiteral("print_desc"))};
}

std::optional<OfficeRow> readOfficeRow(db::Connection &connection)
{
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT head1, head2, print_desc, state_cd, rto_cd FROM print_head"
                       " WHERE pnt_case = 'RCP' LIMIT 1"));
    if (rs.isEmpty())
        return std::nullopt;
    OfficeRow office;
    office.heading = rs.isNull(QStringLiteral("head1"))
                         ? QString()
                         : rs.text(QStringLiteral("head1")).trimmed();
    for (const char *column : {"head2", "print_desc"}) {
        const QString name = QString::fromLatin1(column);
        // With head1 "Office", a null head2 and print_desc "Receipt", the heading becomes "Office,
        // Receipt".
        if (!rs.isNull(name))
            office.heading += QStringLiteral(", ") + rs.text(name).trimmed();
    }
    office.stateCode = rs.text(QStringLiteral("state_cd"));
    office.rtoCode = int(rs.integer(QStringLiteral("rto_cd")));
    return office;
}

QString readOfficeHeading(db::Connection &connection)
{
    const std::optional<OfficeRow> office = readOfficeRow(connection);
    // A missing row and a row with an empty heading look the same to the caller here.
    return office ? office->heading : QString();
}

} // namespace qeb::app
