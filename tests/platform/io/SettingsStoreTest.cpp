// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qeb::io {
namespace {

// Checks a store of named text values, kept in groups, against a real INI file in a temporary
// folder. The fixture gives a test its own folder and a store on it, and the test writes, reads or
// removes through that store. Some tests also look from outside: through a second store, a raw
// QSettings, the file permissions or a child process. That child is this same test binary, started
// with a filter that picks the last test and told the folder through an environment variable.
const QString kRc = QStringLiteral("TPXRCPrint");
const QString kDl = QStringLiteral("TPXDLPrint");
constexpr char kChildFolderVariable[] = "QEB_SETTINGS_CHILD_FOLDER";

class SettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QFile::Permissions permissionsOf(const QString &path) const
    {
        // Only the permission bits of the owner, group and others.
        return QFileInfo(path).permissions()
               & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                  | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                  | QFile::ExeOther);
    }

    // Declared before the store because members are initialised in this order: the store's
    // initialiser calls folder.path(), which needs a finished object.
    QTemporaryDir folder;
    SettingsStore store{folder.path()};
};

class SettingsRoundTripTest : public SettingsStoreTest,
                              public ::testing::WithParamInterface<const char *>
{
};

TEST_P(SettingsRoundTripTest, ReadsBackWhatWasWritten)
{
    const QString text = QString::fromUtf8(GetParam());
    ASSERT_TRUE(store.write(kRc, QStringLiteral("RCCard"), text));
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard")), text);
    // A second store on the same folder must give the same text, so the value cannot live in the
    // first object alone.
    EXPECT_EQ(SettingsStore(folder.path()).read(kRc, QStringLiteral("RCCard")), text);
}

// Several texts hold characters with a meaning of their own in INI files: an unquoted comma splits
// a value into a list, a semicolon starts a comment and a leading @ marks a typed QSettings value.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsRoundTripTest,
                         ::testing::Values("", "SCOTT",
                                           "PROVIDER=MSDAORA.1;DATA SOURCE=ORCL;",
                                           "123|45|6|789|", "a,b, c", "@at", " padded ",
                                           "say \"so\"", "back\\slash", "Ä°ñ", "two\nlines",
                                           "#hash ;semi"));

TEST_F(SettingsStoreTest, MissingValueGivesTheFallback)
{
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard3")), std::nullopt);
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard3"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_FALSE(QFileInfo::exists(store.filePath())); // reading writes nothing
}

TEST_F(SettingsStoreTest, GroupsAreSeparate)
{
    store.write(kRc, QStringLiteral("Name"), QStringLiteral("vehicle"));
    store.write(kDl, QStringLiteral("Name"), QStringLiteral("licence"));
    EXPECT_EQ(store.read(kRc, QStringLiteral("Name")), QStringLiteral("vehicle"));
    EXPECT_EQ(store.read(kDl, QStringLiteral("Name")), QStringLiteral("licence"));
}

TEST_F(SettingsStoreTest, RemovesAValueAndAWholeGroup)
{
    store.write(kRc, QStringLiteral("RCCard"), QStringLiteral("a"));
    store.write(kRc, QStringLiteral("RCCard3"), QStringLiteral("b"));
    store.write(kDl, QStringLiteral("DLCard"), QStringLiteral("c"));

    // RCCard is a prefix of RCCard3, so reading the shorter name afterwards also shows that
    // removal goes by the whole name.
    ASSERT_TRUE(store.remove(kRc, QStringLiteral("RCCard3")));
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard3")), std::nullopt);
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard")), QStringLiteral("a"));

    ASSERT_TRUE(store.removeGroup(kRc));
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard")), std::nullopt);
    EXPECT_EQ(store.read(kDl, QStringLiteral("DLCard")), QStringLiteral("c"));
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeCountsAsMissing)
{
    {
        // The inner block matters: QSettings writes pending changes at the latest when it is
        // destroyed, so the list is in the file before the store reads it.
        QSettings raw(store.filePath(), QSettings::IniFormat);
        raw.setValue(kRc + QStringLiteral("/RCCard"), QStringList{"A", "B"});
    }
    EXPECT_EQ(store.read(kRc, QStringLiteral("RCCard")), std::nullopt);
}

TEST_F(SettingsStoreTest, FileAndFolderAreTheOwnersOnlyAfterEveryWrite)
{
    const QString path = store.filePath();
    EXPECT_EQ(path, folder.filePath(QStringLiteral("QEB/settings.ini")));
    ASSERT_TRUE(store.write(kRc, QStringLiteral("RCCard2"), QStringLiteral("SECRET")));
    EXPECT_EQ(permissionsOf(path), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(permissionsOf(QFileInfo(path).absolutePath()),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Opened to others by hand, so the next write has to tighten a file that exists already, not
    // only one it creates.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(store.write(kRc, QStringLiteral("RCCard2"), QStringLiteral("OTHER")));
    EXPECT_EQ(permissionsOf(path), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(SettingsStoreTest, DefaultPlaceFollowsTheConfigurationFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the registry holds the settings on Windows";
#endif
    // An unset variable gives a null array and one set to nothing an empty array; the isNull()
    // test below needs that difference to bring back the exact state.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    SettingsStore user;
    EXPECT_EQ(user.filePath(), folder.filePath(QStringLiteral("QEB/settings.ini")));
    user.write(kDl, QStringLiteral("DLCard1"), QStringLiteral("USER"));
    // Read through the fixture's store, which was given the folder outright, so both stores must
    // meet in one file.
    EXPECT_EQ(store.read(kDl, QStringLiteral("DLCard1")), QStringLiteral("USER"));
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(SettingsStoreTest, ValuesSurviveANewProcess)
{
    store.write(kRc, QStringLiteral("RCCard"), QStringLiteral("PROVIDER=X;DATA SOURCE=Y;"));
    store.write(kRc, QStringLiteral("RCCard3"), QString());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildFolderVariable), folder.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsStoreChild.PrintsStoredValues")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // A child that skipped its test would also exit with 0, so it is the printed lines that prove
    // the values were read.
    EXPECT_TRUE(output.contains(QStringLiteral("<RCCard=PROVIDER=X;DATA SOURCE=Y;>")))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("<RCCard3=>"))) << output.toStdString();
}

// Runs only as the child process of ValuesSurviveANewProcess.
TEST(SettingsStoreChild, PrintsStoredValues)
{
    const QString folder = qEnvironmentVariable(kChildFolderVariable);
    // In an ordinary run of the whole binary the variable is unset and there is no prepared folder
    // to read.
    if (folder.isEmpty())
        GTEST_SKIP() << "run by ValuesSurviveANewProcess";
    SettingsStore store(folder);
    for (const QString &name : {QStringLiteral("RCCard"), QStringLiteral("RCCard3")}) {
        const std::optional<QString> value = store.read(kRc, name);
        ASSERT_TRUE(value.has_value()) << name.toStdString();
        // The angle brackets mark both ends, so the parent can match a value exactly, even the
        // empty one in <RCCard3=>.
        printf("<%s=%s>\n", qPrintable(name), qPrintable(*value));
    }
}

} // namespace
} // namespace qeb::io
