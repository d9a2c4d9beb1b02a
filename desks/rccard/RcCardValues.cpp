// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardValues.h"

#include "app/ValueText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace qeb::rccard {

QString RcCardValues::text(const QString &column) const
{
    return app::valueText(m_rs.value(column));
}

QVariant RcCardValues::stored(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString &text = *static_cast<const QString *>(value.constData());
    // Most stored texts have nothing to trim: they are kept as they are, not copied.
    if (!text.isEmpty() && !text.front().isSpace() && !text.back().isSpace())
        return value;
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace qeb::rccard
