// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/RolePassword.h"

#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>

namespace qeb::db {

namespace {

// Turns a password into the SCRAM-SHA-256 verifier text that PostgreSQL can store for a role in
// place of the password. The password is first prepared as Unicode text, then stretched with
// PBKDF2 over a salt, and two keys derived from the result go into the text beside the salt and
// the iteration count. Preparation never reports an error: where a rule is broken, it falls back
// to the UTF-8 bytes as typed. The one-argument overload draws a random salt and passes it on, so
// its result differs from call to call.
constexpr int kIterations = 4096;
constexpr int kSaltBytes = 16;

// Spaces other than the ASCII one, mapped to it.
bool isNonAsciiSpace(char32_t c)
{
    return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F
           || c == 0x205F || c == 0x3000;
}

// Characters commonly mapped to nothing.
bool isMappedToNothing(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x1806 || (c >= 0x180B && c <= 0x180D)
           || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F)
           || c == 0xFEFF;
}

// Control, private-use, non-character, surrogate and other characters a
// prepared password may not hold.
bool isProhibited(char32_t c)
{
    if (isNonAsciiSpace(c) || c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
        return true;
    if (c == 0x06DD || c == 0x070F || c == 0x180E || c == 0x200C || c == 0x200D || c == 0x2028
        || c == 0x2029 || (c >= 0x2060 && c <= 0x2063) || (c >= 0x206A && c <= 0x206F)
        || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFD) || (c >= 0x1D173 && c <= 0x1D17A))
        return true;
    if ((c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0xFFFFD)
        || (c >= 0x100000 && c <= 0x10FFFD))
        return true;
    // The mask ignores the lowest bit and the plane, so it catches the last two code points of
    // each plane: 0x1FFFF & 0xFFFE gives 0xFFFE.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || (c >= 0xD800 && c <= 0xDFFF))
        return true;
    if ((c >= 0x2FF0 && c <= 0x2FFB) || c == 0x0340 || c == 0x0341 || c == 0x200E
        || c == 0x200F || (c >= 0x202A && c <= 0x202E) || c == 0xE0001
        || (c >= 0xE0020 && c <= 0xE007F))
        return true;
    // Code points unassigned in the Unicode version the preparation is defined on.
    const QChar::UnicodeVersion version = QChar::unicodeVersion(c);
    return version == QChar::Unicode_Unassigned || version > QChar::Unicode_3_2;
}

bool isRandAL(char32_t c)
{
    const QChar::Direction d = QChar::direction(c);
    return d == QChar::DirR || d == QChar::DirAL;
}

QByteArray hmac(const QByteArray &key, const QByteArray &message)
{
    // Qt takes the message before the key, the reverse of this helper's order; swapping them would
    // still compile but yield a different digest.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

} // namespace

QByteArray scramPreparedPassword(const QString &password)
{
    const QByteArray typed = password.toUtf8();
    // Pure ASCII, the empty password included, goes through unchanged, so control characters are
    // not refused here.
    if (std::all_of(typed.begin(), typed.end(), [](char c) { return uchar(c) < 0x80; }))
        return typed;

    QString mapped;
    for (char32_t c : password.toUcs4()) {
        if (isMappedToNothing(c))
            continue;
        if (isNonAsciiSpace(c))
            c = U' ';
        mapped += QString::fromUcs4(&c, 1);
    }
    // Normalization can change, merge or split characters, so the checks below run on its result
    // and not on the typed text.
    const QList<uint> prepared = mapped.normalized(QString::NormalizationForm_KC).toUcs4();
    // A password made up only of dropped characters, such as a lone soft hyphen, would otherwise
    // become empty.
    if (prepared.isEmpty())
        return typed;
    bool anyRandAL = false;
    bool anyL = false;
    for (const uint c : prepared) {
        if (isProhibited(c))
            return typed;
        anyRandAL = anyRandAL || isRandAL(c);
        anyL = anyL || QChar::direction(c) == QChar::DirL;
    }
    // Right-to-left text must stay right-to-left from end to end.
    if (anyRandAL && (anyL || !isRandAL(prepared.first()) || !isRandAL(prepared.last())))
        return typed;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(prepared.constData()),
                             prepared.size())
        .toUtf8();
}

QString scramSha256Verifier(const QString &password, const QByteArray &salt, int iterations)
{
    // The 32 bytes asked for equal one SHA-256 digest.
    const QByteArray salted =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                           scramPreparedPassword(password), salt, iterations, 32);
    const QByteArray clientKey = hmac(salted, QByteArrayLiteral("Client Key"));
    // Only the hash of the client key goes into the text; the client key itself cannot be read
    // back from it.
    const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
    const QByteArray serverKey = hmac(salted, QByteArrayLiteral("Server Key"));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
             QString::fromLatin1(serverKey.toBase64()));
}

QString scramSha256Verifier(const QString &password)
{
    // The bytes start out undefined, so the loop must fill each one; bounded(256) yields 0 to 255.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->bounded(256));
    return scramSha256Verifier(password, salt, kIterations);
}

} // namespace qeb::db
