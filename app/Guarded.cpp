// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Guarded.h"

#include "platform/db/DbError.h"

#include <QDebug>
#include <QRegularExpression>

namespace qeb::app {

QString errorText(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    // Our own errors carry UTF-8 (DbError and the text of a failed print job do too);
    // the local code page would garble anything beyond ASCII.
    return QString::fromUtf8(error.what());
}

QString errorText(const QString &prefix, const std::exception &error)
{
    const QString text = errorText(error);
    // A label is a word and a colon, blanks anywhere around the colon.
    static const QRegularExpression label(QStringLiteral("^\\s*([A-Za-z]+)\\s*:\\s*"));
    const QRegularExpressionMatch own = label.match(prefix);
    const QRegularExpressionMatch its = label.match(text);
    if (own.hasMatch() && own.capturedLength() == prefix.size() && its.hasMatch()
        && own.captured(1).compare(its.captured(1), Qt::CaseInsensitive) == 0)
        return prefix + text.mid(its.capturedLength());
    return prefix + text;
}

void logFailure(const char *what, const std::exception &error)
{
    qWarning().noquote() << QString::fromUtf8(what) + QStringLiteral(" failed:")
                         << errorText(error);
}

} // namespace qeb::app
