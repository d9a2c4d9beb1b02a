// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Scramble.h"

#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace qeb::app {

namespace {

// Turns a setting into groups of digits and back. scrambleSetting() writes the character codes in
// reverse order between two random groups; unscrambleSetting() strips those groups, drops each
// code's trailing random digit and reverses again. The random digits carry no information, so one
// text can have many stored forms.
QString randomDigits(int count)
{
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + QRandomGenerator::global()->bounded(10));
    return digits;
}

// Zero, surrogates and numbers beyond the last Unicode code point are refused, so a damaged group
// cannot put an invalid character into the text.
bool isCharacterCode(qint64 code)
{
    return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

} // namespace

QString scrambleSetting(const QString &text)
{
    QString stored = randomDigits(3) + kScrambleSeparator;
    // Whole code points, so a character outside the basic plane makes one group, not two. "Hi" may
    // become "417|1053|728|902|": 105 and 72, each with a random digit behind it.
    QList<uint> codes = text.toUcs4();
    std::reverse(codes.begin(), codes.end());
    for (const uint code : codes)
        stored += QString::number(code) + randomDigits(1) + kScrambleSeparator;
    if (text.isEmpty())
        stored += kScrambleSeparator;
    return stored + randomDigits(3) + kScrambleSeparator;
}

QString unscrambleSetting(const QString &stored)
{
    QString body = stored;
    if (body.endsWith(kScrambleSeparator))
        body.chop(1);
    if (!body.isEmpty()) {
        const int first = body.indexOf(kScrambleSeparator);
        if (first >= 0) {
            // From "417|1053|728|902" this leaves "1053|728|902", and the cut below "1053|728|".
            body = body.mid(first + 1);
            const int last = body.lastIndexOf(kScrambleSeparator);
            if (last >= 0)
                body.truncate(last + 1);
        }
    }
    if (body.endsWith(kScrambleSeparator))
        body.chop(1);

    QList<uint> codes;
    for (const QString &group : body.split(kScrambleSeparator)) {
        // A code needs at least one digit beside the random one; the empty group of an empty text
        // is skipped here as well.
        if (group.size() < 2)
            continue;
        bool ok = false;
        const qint64 code = group.left(group.size() - 1).toLongLong(&ok);
        if (ok && isCharacterCode(code))
            codes.append(uint(code));
    }
    std::reverse(codes.begin(), codes.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

bool isScrambledForm(const QString &stored)
{
    // A random group, one group of a code and a digit per character (an empty text has one
    // empty group instead), a random group: "123|456|" would read as "-".
    static const QRegularExpression form(
        QStringLiteral("^[0-9]+%1(?:(?:[0-9]{2,}%1)+|%1)[0-9]+%1$")
            .arg(QRegularExpression::escape(QString(kScrambleSeparator))));
    return form.match(stored).hasMatch();
}

} // namespace qeb::app
