// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StoredSettings.h"
#include "platform/io/SettingsStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace qeb::app;

namespace {

// Each test gets a fresh folder with a store of its own, so nothing written by one test is seen by
// the next, and the settings of the machine stay untouched.
class StoredSettings : public ::testing::Test
{
protected:
    void SetUp() override { useSettingsStore(&m_store); }
    // Runs before the members are destroyed, so the settings functions are not left with a pointer
    // to a dead store.
    void TearDown() override { useSettingsStore(nullptr); }

    // Must stay above m_store, whose initialiser asks for its path. Members are destroyed in
    // reverse, so the store goes before the folder is removed.
    QTemporaryDir m_dir;
    qeb::io::SettingsStore m_store{m_dir.path()};
};

RcSettings sample()
{
    // Filled by position: connection string, database type, user, password, licence schema. The
    // values mix upper and lower case and hold blanks, "=" and "|", so a store that folds case or
    // splits carelessly would not return them as typed.
    return {QStringLiteral("host=/tmp/Sock port=5433 dbname=Qeb"), QStringLiteral("PostgreSQL"),
            QStringLiteral("MixedUser"), QStringLiteral("pa|ss Word"), QStringLiteral("pelorin")};
}

} // namespace

TEST_F(StoredSettings, WrittenSettingsReadBackAsTyped)
{
    EXPECT_FALSE(hasRcSettings());
    writeRcSettings(sample());
    EXPECT_TRUE(hasRcSettings());
    const RcSettings read = readRcSettings();
    EXPECT_EQ(read.connectionString, sample().connectionString);
    EXPECT_EQ(read.databaseType, sample().databaseType);
    EXPECT_EQ(read.userName, sample().userName);
    EXPECT_EQ(read.password, sample().password);
    EXPECT_EQ(read.dlSchema, sample().dlSchema);
    // Stored scrambled: the password is nowhere in the file.
    QFile file(m_store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // "Word" is the end of the sample password and occurs in no other sample value.
    EXPECT_FALSE(content.contains("Word"));
    // Shows that the settings did reach this file; without it, an empty file would pass the check
    // above.
    EXPECT_TRUE(content.contains("RCCard2"));
    // Neither the group nor other users may read the file.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(StoredSettings, EmptyLicenceSchemaStillCountsAsStored)
{
    RcSettings s = sample();
    s.dlSchema.clear();
    writeRcSettings(s);
    // An empty schema is a value like any other here: what counts is that the settings were
    // stored.
    EXPECT_TRUE(hasRcSettings());
    EXPECT_TRUE(readRcSettings().dlSchema.isEmpty());
}

// A key needs no creating: creating one keeps what it holds and adds nothing to an empty one.
TEST_F(StoredSettings, CreatingAKeyKeepsItsValuesAndStoresNothingNew)
{
    writeRcSettings(sample());
    createRegKey(kRcSettingsKey);
    EXPECT_EQ(readRcSettings().userName, sample().userName);
    // Nothing was written to this group, so the default coming back shows that creating the key
    // left no empty value behind.
    createRegKey(kDlSettingsKey);
    EXPECT_EQ(getRegString(kDlSettingsKey, QStringLiteral("RCCard"), QStringLiteral("none")),
              QStringLiteral("none"));
}

TEST_F(StoredSettings, OneOfTheTwoValuesAloneIsNotEnough)
{
    setRegString(kRcSettingsKey, QStringLiteral("RCCard"), QStringLiteral("123|456|"));
    EXPECT_FALSE(hasRcSettings());
    // Empties the group, so that RCCard3 stands alone and not beside the RCCard written above.
    deleteRegKey(kRcSettingsKey);
    setRegString(kRcSettingsKey, QStringLiteral("RCCard3"), QStringLiteral("123|456|"));
    EXPECT_FALSE(hasRcSettings());
}

TEST_F(StoredSettings, DeletingForgetsTheConnectionOfItsOwnGroupOnly)
{
    writeRcSettings(sample());
    writeDlSettings(sample());
    deleteRcSettings();
    EXPECT_FALSE(hasRcSettings());
    EXPECT_TRUE(readRcSettings().password.isEmpty());
    EXPECT_EQ(readDlSettings().userName, sample().userName);
    // The sample has a schema, but it does not come back from the licence group, unlike the user
    // name.
    EXPECT_TRUE(readDlSettings().dlSchema.isEmpty());
}

TEST_F(StoredSettings, GetRegStringDefaults)
{
    EXPECT_EQ(getRegString(kRcSettingsKey, QStringLiteral("Missing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    // A blank default comes back as an empty string, not as the three blanks.
    EXPECT_EQ(getRegString(kRcSettingsKey, QStringLiteral("Missing"), QStringLiteral("   ")),
              QString());
}

// A group holds other settings beside the connection values: whatever the office keeps
// beside "RCCard", the licence-only log-in beside "DLCard". Storing the connection, and
// forgetting it as a failed logon does, keeps them.
TEST_F(StoredSettings, TheGroupsOtherSettingsOutliveTheConnectionValues)
{
    // One row for each group, with the functions that write, forget and read it, so both go
    // through the same steps. "RCCardComment" begins like the connection value "RCCard": deleting
    // by the start of a name would take it too.
    const struct
    {
        const char *what;
        QString group;
        QStringList others;
        std::function<bool()> write;
        std::function<void()> forget;
        std::function<RcSettings()> read;
    } cases[] = {
        {"vehicle side", QString(kRcSettingsKey),
         {QStringLiteral("OfficeNote"), QStringLiteral("RCCardComment")},
         [] { return writeRcSettings(sample()); }, deleteRcSettings, readRcSettings},
        {"licence only", QString(kDlSettingsKey),
         {QStringLiteral("DLLogonUser"), QStringLiteral("DLLogonPassword")},
         [] { return writeDlSettings(sample()); }, deleteDlSettings, readDlSettings},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each value is its own name in lower case, so a value that ended up under another name
        // would show.
        for (const QString &name : c.others)
            setRegString(c.group, name, name.toLower());
        const auto expectOthers = [&] {
            for (const QString &name : c.others)
                EXPECT_EQ(getRegString(c.group, name), name.toLower()) << name.toStdString();
        };

        ASSERT_TRUE(c.write());
        expectOthers();
        EXPECT_EQ(c.read().userName, sample().userName);
        // Written again, as every Apply does.
        ASSERT_TRUE(c.write());
        expectOthers();

        c.forget();
        expectOthers();
        EXPECT_TRUE(c.read().connectionString.isEmpty());
        EXPECT_TRUE(c.read().password.isEmpty());
    }
    // OfficeNote and RCCardComment are still in the vehicle group at this point, yet they do not
    // make it count as stored.
    EXPECT_FALSE(hasRcSettings());
}
