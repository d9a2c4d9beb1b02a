// SPDX-License-Identifier: LicenseRef-QEB
#include "app/OfficeHeading.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace qeb::app {

QString officeHeadingOf(const db::Recordset &printHead)
{
    QString heading = printHead.isNull(QStringLiteral("head1"))
                          ? QString()
                          : printHead.text(QStringLiteral("head1")).trimmed();
    for (const char *column : {"head2", "print_desc"}) {
        const QString name = QString::fromLatin1(column);
        if (!printHead.isNull(name))
            heading += QStringLiteral(", ") + printHead.text(name).trimmed();
    }
    return heading;
}

QString readOfficeHeading(db::Connection &connection)
{
    const db::Recordset rs = connection.query(
        QStringLiteral("select * from print_head where pnt_case = 'RCP'"));
    return rs.eof() ? QString() : officeHeadingOf(rs);
}

} // namespace qeb::app
