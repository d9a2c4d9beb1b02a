// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Scramble.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

using namespace qeb::app;

namespace {

class ScrambleRoundTrip : public ::testing::TestWithParam<const char16_t *>
{
};

} // namespace

TEST_P(ScrambleRoundTrip, ComesBackUnchanged)
{
    const QString text = QString::fromUtf16(GetParam());
    const QString stored = scrambleSetting(text);
    EXPECT_EQ(unscrambleSetting(stored), text);
    // The text never shows in its stored form.
    if (text.size() > 2) {
        EXPECT_FALSE(stored.contains(text));
    }
    EXPECT_TRUE(isScrambledForm(stored));
}

INSTANTIATE_TEST_SUITE_P(Texts, ScrambleRoundTrip,
                         ::testing::Values(u"", u"A", u"qeb", u"MixedCase Pass",
                                           u"host=/run/pg port=5432 dbname=qeb", u"a|b||c|", u"|",
                                           u"0123456789", u"  blanks  ", u"pässwörd €",
                                           u"x\u00e9"));

TEST(Scramble, EmptyTextIsTwoRandomGroupsAroundAnEmptyOne)
{
    const QString stored = scrambleSetting(QString());
    ASSERT_EQ(stored.size(), 9);
    EXPECT_EQ(stored.at(3), kScrambleSeparator);
    EXPECT_EQ(stored.mid(4, 1), QString(kScrambleSeparator));
    EXPECT_EQ(stored.at(8), kScrambleSeparator);
    EXPECT_FALSE(stored.isEmpty()); // counts as stored
}

TEST(Scramble, EachCharacterIsItsCodeAndOneDigitFromLastToFirst)
{
    const QStringList groups = scrambleSetting(QStringLiteral("Ab")).split(kScrambleSeparator);
    // random, 'b' (98 + digit), 'A' (65 + digit), random, and the empty tail
    ASSERT_EQ(groups.size(), 5);
    EXPECT_EQ(groups.at(0).size(), 3);
    EXPECT_EQ(groups.at(1).left(2), QStringLiteral("98"));
    EXPECT_EQ(groups.at(1).size(), 3);
    EXPECT_EQ(groups.at(2).left(2), QStringLiteral("65"));
    EXPECT_EQ(groups.at(3).size(), 3);
    EXPECT_TRUE(groups.at(4).isEmpty());
}

TEST(Scramble, WritesDifferButReadBackEqual)
{
    const QString text = QStringLiteral("Secret-Password-42");
    QSet<QString> forms;
    for (int i = 0; i < 20; ++i) {
        const QString stored = scrambleSetting(text);
        forms.insert(stored);
        EXPECT_EQ(unscrambleSetting(stored), text);
    }
    EXPECT_GT(forms.size(), 1);
}

TEST(Unscramble, DamagedGroupsAreSkipped)
{
    // "x1" is no number, "9" has no digits before its random one: both add nothing.
    EXPECT_EQ(unscrambleSetting(QStringLiteral("123|x1|9|662|655|456|")), QStringLiteral("AB"));
    EXPECT_EQ(unscrambleSetting(QString()), QString());
    EXPECT_EQ(unscrambleSetting(QStringLiteral("garbage")), QString());
}

// The stored form is told from a value typed in plain, also one of digits that would
// unscramble to some other text.
TEST(Unscramble, TheStoredFormIsToldFromPlainText)
{
    const struct
    {
        const char *stored;
        bool scrambled;
    } cases[] = {
        {"000|490|1070|1150|1010|1000|000|", true}, // desk1, as docs/LOGINS.md shows it
        {"123||456|", true},                         // an empty text
        {"1234", false},
        {"desk1", false},
        {"000|490|000", false}, // the last group not closed
        {"000|4|000|", false},  // a character group without its random digit
        {"123|456|", false},    // neither a character nor the empty text's group
        {"000|490||000|", false},
        {"000|49x|000|", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(isScrambledForm(QString::fromLatin1(c.stored)), c.scrambled);
    }
}
