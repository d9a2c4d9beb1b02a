// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/LikePattern.h"

namespace qeb::db {

namespace {

// Escapes in a single pass, so the backslashes it adds are not escaped again: 5%_a becomes 5\%\_a.
QString escaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

} // namespace

// An empty text gives "%%", which matches every text but NULL.
QString likeContains(const QString &text)
{
    return QLatin1Char('%') + escaped(text) + QLatin1Char('%');
}

QString likeStartsWith(const QString &text)
{
    return escaped(text) + QLatin1Char('%');
}

QString likeEndsWith(const QString &text)
{
    return QLatin1Char('%') + escaped(text);
}

// Typing a%b gives %a%b%, which also finds "xa1by".
QString likeContainsAsTyped(const QString &text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace qeb::db
