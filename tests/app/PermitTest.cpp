// SPDX-License-Identifier: LicenseRef-QEB
#include "AppDbFixture.h"

#include "app/clsPermit.h"
#include "platform/ui/Messages.h"
#include "tests/support/QStringPrinter.h"

#include <QDate>

#include <gtest/gtest.h>

namespace qeb::test {

/// Reaches the permit class's private procedures.
struct PermitProbe
{
    // One permit object lives as long as its probe, so queries run through the same probe share
    // one recordset and each leaves its result for the next to replace.
    app::clsPermit permit;

    bool recordExists(const QString &sql, const db::Params &params)
    {
        return permit.recordExists(sql, db::cnnMain(), params);
    }
    bool hasRecords(const QString &sql, const db::Params &params)
    {
        return permit.hasRecords(sql, db::cnnMain(), params);
    }
    bool isNotNumeric(const QVariant &value) { return permit.isNotNumeric(value); }
    QString groupToWords(int group) { return permit.groupToWords(group); }
    // A reference, not a copy: the tests see the state the latest query left behind.
    const db::Recordset &recordset() const { return permit.m_recordset; }
};

// The texts are compared exactly, blanks included: each word brings its own leading blank, so
// 12019 reads as " TWELVE", " THOUSAND" and " NINETEEN" joined, and -5 as "negative" followed by "
// FIVE". Zero alone is a bare word without a blank.
TEST(PermitWords, Convert)
{
    ui::MessageRecorder messages;
    const struct
    {
        // The type bounds the table at -32768 and 32767. The lower end has no positive counterpart
        // in 16 bits, so its row holds only if the sign is taken off in a wider type.
        qint16 number;
        const char *words;
    } cases[] = {
        {0, "zero"},
        {1, " ONE"},
        {10, " TEN"},
        {13, " THIRTEEN"},
        {19, " NINETEEN"},
        {20, " TWENTY"},
        {40, " FOURTY"},
        {47, " FOURTY SEVEN"},
        {90, " NINETY"},
        {100, " ONE HUNDRED"},
        {110, " ONE HUNDRED TEN"},
        {150, " ONE HUNDRED FIFTY"},
        {999, " NINE HUNDRED NINETY NINE"},
        {1000, " ONE THOUSAND"},
        {1001, " ONE THOUSAND ONE"},
        {1005, " ONE THOUSAND FIVE"},
        {12019, " TWELVE THOUSAND NINETEEN"},
        {20000, " TWENTY THOUSAND"},
        {32767, " THIRTY TWO THOUSAND SEVEN HUNDRED SIXTY SEVEN"},
        {-5, "negative FIVE"},
        {-1000, "negative ONE THOUSAND"},
        {-32767, "negative THIRTY TWO THOUSAND SEVEN HUNDRED SIXTY SEVEN"},
        {-32768, "negative THIRTY TWO THOUSAND SEVEN HUNDRED SIXTY EIGHT"},
    };
    app::clsPermit permit;
    for (const auto &c : cases)
        EXPECT_EQ(permit.convert(c.number), QString::fromLatin1(c.words)) << c.number;
    EXPECT_EQ(messages.count(), 0);
}

TEST(PermitGroups, ReadsThreeDigitsAndShowsAGroupOutOfRange)
{
    ui::MessageRecorder messages;
    PermitProbe probe;
    EXPECT_EQ(probe.groupToWords(125), QStringLiteral(" ONE HUNDRED TWENTY FIVE"));
    EXPECT_EQ(probe.groupToWords(960), QStringLiteral(" NINE HUNDRED SIXTY"));
    EXPECT_EQ(probe.groupToWords(7), QStringLiteral(" SEVEN"));
    // An empty text, unlike convert, which gives "zero" for the whole number 0.
    EXPECT_EQ(probe.groupToWords(0), QString());
    EXPECT_EQ(messages.count(), 0);

    // The nearest values on either side of the accepted groups 0 to 999.
    for (int group : {1000, -1}) {
        EXPECT_EQ(probe.groupToWords(group), QString()) << group;
        // Asserted, because the checks below read the last message and need one to be there.
        ASSERT_EQ(messages.count(), 1) << group;
        EXPECT_EQ(messages.last().kind, ui::MessageKind::Plain);
        EXPECT_EQ(messages.last().title, ui::kApplicationTitle);
        EXPECT_FALSE(messages.last().text.isEmpty());
        // Emptied so that the count of exactly one holds for the second value as well.
        messages.clear();
    }
}

TEST(PermitNumeric, TellsWhatCannotBeReadAsANumber)
{
    PermitProbe probe;
    const struct
    {
        // A QVariant can be null and still carry a type: the null int must count as not numeric,
        // though its toInt() would give 0.
        QVariant value;
        bool notNumeric;
    } cases[] = {
        {QStringLiteral("12"), false},     {QStringLiteral(" 12.5 "), false},
        {QStringLiteral("-3"), false},     {42, false},
        {2.5, false},                      {QStringLiteral("12a"), true},
        {QStringLiteral(""), true},        {QStringLiteral("  "), true},
        {QStringLiteral("nan"), true},     {QVariant(), true},
        {QVariant(QMetaType::fromType<int>()), true},
        {QDate(2024, 3, 5), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(probe.isNotNumeric(c.value), c.notNumeric) << c.value.toString().toStdString();
}

namespace {

class PermitRecords : public AppDbFixture
{
};

} // namespace

// Both procedures answer alike, and a query without rows still leaves the recordset open with a
// count of 0, which sets it apart from a failed statement.
TEST_F(PermitRecords, TellWhetherTheQueryReturnsARowAndKeepTheRecordsetOpen)
{
    const QString byUser = QStringLiteral("SELECT user_id FROM users WHERE user_id = ?");
    const struct
    {
        const char *what;
        // A pointer to the probe's member, so one table of cases drives both procedures.
        bool (PermitProbe::*query)(const QString &, const db::Params &);
        db::Params params;
        bool exists;
        int rows;
    } cases[] = {
        {"recordExists with a row", &PermitProbe::recordExists, {QStringLiteral("ADMIN")}, true, 1},
        {"hasRecords with a row", &PermitProbe::hasRecords, {QStringLiteral("CASHIER1")}, true, 1},
        {"recordExists without rows", &PermitProbe::recordExists, {QStringLiteral("NOBODY")}, false, 0},
        {"hasRecords without rows", &PermitProbe::hasRecords, {QStringLiteral("NOBODY")}, false, 0},
        // The value is bound, never read as SQL.
        {"a quote in the value", &PermitProbe::recordExists, {QStringLiteral("x' OR '1'='1")}, false, 0},
    };
    // Shared by all cases on purpose: after a case with one row, a case without rows must show 0,
    // not the count left from before.
    PermitProbe probe;
    for (const auto &c : cases) {
        EXPECT_EQ((probe.*c.query)(byUser, c.params), c.exists) << c.what;
        ASSERT_TRUE(probe.recordset().isOpen()) << c.what;
        EXPECT_EQ(probe.recordset().recordCount(), c.rows) << c.what;
    }
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(PermitRecords, ShowAFailingStatementAndGiveFalse)
{
    PermitProbe probe;
    // Opens the recordset first; otherwise the check that it is closed after a failure would pass
    // on one that was never opened.
    ASSERT_TRUE(probe.recordExists(QStringLiteral("SELECT 1"), {}));
    // Only the first pass starts from an open recordset; the second starts from the one the first
    // failure left closed.
    for (auto query : {&PermitProbe::recordExists, &PermitProbe::hasRecords}) {
        EXPECT_FALSE((probe.*query)(QStringLiteral("SELEC user_id FROM users"), {}));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
        EXPECT_EQ(m_messages.last().title, ui::kApplicationTitle);
        EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("syntax")))
            << m_messages.last().text.toStdString();
        // The last query's result, not the one before it, is what the object holds.
        EXPECT_FALSE(probe.recordset().isOpen());
        m_messages.clear();
    }
    // A later query opens the recordset again.
    EXPECT_TRUE(probe.hasRecords(QStringLiteral("SELECT 1"), {}));
    EXPECT_TRUE(probe.recordset().isOpen());
}

} // namespace qeb::test
