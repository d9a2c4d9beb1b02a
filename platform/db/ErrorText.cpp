// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/ErrorText.h"

#include <QRegularExpression>
#include <QStringList>

#include <libpq-fe.h>

namespace qeb::db {

namespace {

bool endsSentence(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?'))
           || text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char(':'));
}

/// Control characters become blanks, runs of blanks one blank.
QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text)
        line += (c.category() == QChar::Other_Control || c.isSpace()) ? QLatin1Char(' ') : c;
    return line.simplified();
}

QString withoutSeverity(const QString &text)
{
    // At the start, or after the "failed:" of a connection attempt.
    static const QRegularExpression severity(
        QStringLiteral("(^|:\\s)\\s*(?:ERROR|FATAL|PANIC):\\s*"));
    QString plain = text;
    return plain.replace(severity, QStringLiteral("\\1"));
}

/// The value of every password field of a connection string or address quoted in @p text,
/// masked: the client library quotes a password only there, so the same letters elsewhere
/// (a user name, a folder of the socket's path) are left as they stand.
QString withoutPasswords(const QString &text)
{
    // password=value, the value quoted (with \' and \\ escapes) or up to a blank, where a
    // double quote that closes the message's quotation is kept; postgresql://user:password@.
    static const QRegularExpression passwordField(
        QStringLiteral("(\\bpassword\\s*=\\s*)(?:'(?:[^'\\\\]|\\\\.)*'|\\S+?(?=\"?(?:\\s|$)))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression addressPassword(
        QStringLiteral("(\\bpostgres(?:ql)?://[^\\s/@:\"]*:)[^\\s@\"]*(?=@)"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(passwordField, QStringLiteral("\\1***"));
    masked.replace(addressPassword, QStringLiteral("\\1***"));
    return masked;
}

QString field(const pg_result *result, int code)
{
    const char *value = PQresultErrorField(result, code);
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

QString serverErrorText(const pg_result *result)
{
    if (!result)
        return {};
    QString text = oneLine(field(result, PG_DIAG_MESSAGE_PRIMARY));
    if (text.isEmpty())
        text = clientErrorText(QString::fromUtf8(PQresultErrorMessage(result)));
    if (text.isEmpty())
        return {};
    const QString detail = oneLine(field(result, PG_DIAG_MESSAGE_DETAIL));
    if (!detail.isEmpty())
        text += (endsSentence(text) ? QStringLiteral(" ") : QStringLiteral(". ")) + detail;
    const QString state = field(result, PG_DIAG_SQLSTATE);
    if (!state.isEmpty())
        text += QStringLiteral(" (") + state + QLatin1Char(')');
    return text;
}

QString clientErrorText(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QString joined;
    for (const QString &raw : withoutPasswords(text).split(lineBreaks)) {
        const QString line = oneLine(withoutSeverity(raw.trimmed()));
        if (line.isEmpty())
            continue;
        if (!joined.isEmpty()) {
            // An indented line in lower case goes on with the sentence before (a hint wrapped
            // over two lines); any other line starts a sentence of its own.
            const bool continues = raw.at(0).isSpace() && line.at(0).isLower();
            joined += (continues || endsSentence(joined)) ? QStringLiteral(" ")
                                                          : QStringLiteral(". ");
        }
        joined += line;
    }
    return joined;
}

} // namespace qeb::db
