// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/ConnectionParams.h"

#include <QStringList>

namespace qeb::db {

namespace {

// Quotes a value that is empty or holds a blank, a quote or a backslash. Backslashes are doubled
// before the quotes are escaped, otherwise the backslash put before a quote would be doubled too:
// a'b\c becomes 'a\'b\\c'.
QString quoted(const QString &value)
{
    const bool plain = !value.isEmpty() && !value.contains(QLatin1Char(' '))
                       && !value.contains(QLatin1Char('\'')) && !value.contains(QLatin1Char('\\'));
    if (plain)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

// Walks the text once with one index, a key, its "=" and its value per pass; blanks around the "="
// are skipped and keys match in either case.
ConnectionParams ConnectionParams::fromString(const QString &text)
{
    ConnectionParams params;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && text.at(i).isSpace())
            ++i;
        const int keyStart = i;
        while (i < n && text.at(i) != QLatin1Char('=') && !text.at(i).isSpace())
            ++i;
        const QString key = text.mid(keyStart, i - keyStart).toLower();
        while (i < n && text.at(i).isSpace())
            ++i;
        // A word with no "=" after it ends the parsing; the pairs read before it are kept.
        if (i >= n || text.at(i) != QLatin1Char('='))
            break;
        ++i;
        while (i < n && text.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && text.at(i) == QLatin1Char('\'')) {
            ++i;
            while (i < n && text.at(i) != QLatin1Char('\'')) {
                // Steps over the backslash so that the next character is taken as it is: \' does
                // not close the value.
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                value += text.at(i++);
            }
            // Steps over the closing quote. Where there is none, i ends at n + 1, which the i < n
            // tests also take as the end.
            ++i;
        } else {
            while (i < n && !text.at(i).isSpace())
                value += text.at(i++);
        }
        // A key given twice keeps its last value; a port that is no positive number becomes 5432.
        if (key == QLatin1String("host"))
            params.host = value;
        else if (key == QLatin1String("port"))
            params.port = value.toInt() > 0 ? value.toInt() : 5432;
        else if (key == QLatin1String("dbname"))
            params.database = value;
    }
    return params;
}

QString ConnectionParams::toString() const
{
    QStringList parts;
    if (!host.isEmpty())
        parts << QLatin1String("host=") + quoted(host);
    // Written even when isEmpty() is true, so the text is never empty.
    parts << QLatin1String("port=") + QString::number(port);
    if (!database.isEmpty())
        parts << QLatin1String("dbname=") + quoted(database);
    return parts.join(QLatin1Char(' '));
}

} // namespace qeb::db
