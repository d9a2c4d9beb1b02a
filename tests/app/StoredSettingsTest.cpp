// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StoredSettings.h"
#include "platform/io/SettingsStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qeb::app;

namespace {

class StoredSettings : public ::testing::Test
{
protected:
    void SetUp() override { useSettingsStore(&m_store); }
    void TearDown() override { useSettingsStore(nullptr); }

    QTemporaryDir m_dir;
    qeb::io::SettingsStore m_store{m_dir.path()};
};

RcSettings sample()
{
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
    EXPECT_FALSE(content.contains("Word"));
    EXPECT_TRUE(content.contains("RCCard2"));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(StoredSettings, EmptyLicenceSchemaStillCountsAsStored)
{
    RcSettings s = sample();
    s.dlSchema.clear();
    writeRcSettings(s);
    EXPECT_TRUE(hasRcSettings());
    EXPECT_TRUE(readRcSettings().dlSchema.isEmpty());
}

TEST_F(StoredSettings, OneOfTheTwoValuesAloneIsNotEnough)
{
    setRegString(kRcSettingsKey, QStringLiteral("RCCard"), QStringLiteral("123|456|"));
    EXPECT_FALSE(hasRcSettings());
    deleteRegKey(kRcSettingsKey);
    setRegString(kRcSettingsKey, QStringLiteral("RCCard3"), QStringLiteral("123|456|"));
    EXPECT_FALSE(hasRcSettings());
}

TEST_F(StoredSettings, DeletingForgetsEverythingOfTheKeyOnly)
{
    writeRcSettings(sample());
    writeDlSettings(sample());
    deleteRcSettings();
    EXPECT_FALSE(hasRcSettings());
    EXPECT_TRUE(readRcSettings().password.isEmpty());
    EXPECT_EQ(readDlSettings().userName, sample().userName);
    EXPECT_TRUE(readDlSettings().dlSchema.isEmpty());
}

TEST_F(StoredSettings, GetRegStringDefaults)
{
    EXPECT_EQ(getRegString(kRcSettingsKey, QStringLiteral("Missing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(getRegString(kRcSettingsKey, QStringLiteral("Missing"), QStringLiteral("   ")),
              QString());
}
