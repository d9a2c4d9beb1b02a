// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardValues.h"

#include "app/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace qeb::rccard {

// Formats the column's value in the referenced recordset, which must outlive this object.
QString RcCardValues::text(const QString &column) const
{
    return app::valueText(m_rs.value(column));
}

} // namespace qeb::rccard
