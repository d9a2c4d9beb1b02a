// SPDX-License-Identifier: LicenseRef-QEB
// The password verifier sent to the server in place of a role's password.
#include "platform/db/RolePassword.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace qeb::db {
namespace {

QByteArray countingSalt()
{
    QByteArray salt;
    for (char i = 0; i < 16; ++i)
        salt.append(i);
    return salt;
}

struct VerifierCase
{
    const char *name;
    const char16_t *password;
    const char *verifier;
};

void PrintTo(const VerifierCase &c, std::ostream *os)
{
    *os << c.name;
}

class Verifier : public ::testing::TestWithParam<VerifierCase>
{
};

// Expected values computed independently (PBKDF2-HMAC-SHA-256 over the
// NFKC-normalised UTF-8 password, as RFC 5802 and 7677 define the keys).
TEST_P(Verifier, IsTheServersStoredFormOfThePassword)
{
    const VerifierCase &c = GetParam();
    EXPECT_EQ(scramSha256Verifier(QString::fromUtf16(c.password), countingSalt(), 4096),
              QString::fromLatin1(c.verifier));
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, Verifier,
    ::testing::Values(
        VerifierCase{"ascii", u"pencil",
                     "SCRAM-SHA-256$4096:AAECAwQFBgcICQoLDA0ODw==$zHCdol2044/ZyWzPLi7oxApCkamKw9Z+"
                     "E4U/QApd/5Y=:dd5peBOitVnLNFu7VmwP+HiDaaw4OUCv396eVCWhYiE="},
        // The ligature is normalised to "fi" before hashing.
        VerifierCase{"normalised", u"p\u00e4ss\ufb01",
                     "SCRAM-SHA-256$4096:AAECAwQFBgcICQoLDA0ODw==$XqxGjACSDxUo9IIWHmX05mQhENhi2Lk"
                     "Pv8kyePYaXZ0=:5C2PiOKSvGgTEiS+ZpfE2a4B0YTgXJ/rHyk4nzcmKss="}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RolePassword, EachVerifierHasAFreshSaltAndNeverHoldsThePassword)
{
    const QString a = scramSha256Verifier(QStringLiteral("secret-pw"));
    const QString b = scramSha256Verifier(QStringLiteral("secret-pw"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(QStringLiteral("SCRAM-SHA-256$4096:")));
    EXPECT_FALSE(a.contains(QStringLiteral("secret")));
    // 16 bytes of salt, 32-byte keys, all in base64.
    const QStringList parts = a.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(QByteArray::fromBase64(parts[1].section(QLatin1Char(':'), 1).toLatin1()).size(),
              16);
    for (const QString &key : parts[2].split(QLatin1Char(':')))
        EXPECT_EQ(QByteArray::fromBase64(key.toLatin1()).size(), 32);
}

TEST(RolePassword, PreparationMapsSpacesDropsInvisiblesAndKeepsWhatItMayNot)
{
    EXPECT_EQ(scramPreparedPassword(QStringLiteral("a b\tc")), QByteArray("a b\tc"));
    EXPECT_EQ(scramPreparedPassword(QString::fromUtf16(u"a\u00a0b\u00adc")), QByteArray("a bc"));
    // A control character among non-ASCII ones: the text is hashed as typed.
    const QString control = QString::fromUtf16(u"\u00e4\u0007");
    EXPECT_EQ(scramPreparedPassword(control), control.toUtf8());
    // So is one with a character newer than the preparation's tables.
    const QString newer = QString::fromUtf16(u"\ufb01\U0001F600");
    EXPECT_EQ(scramPreparedPassword(newer), newer.toUtf8());
}

} // namespace
} // namespace qeb::db
