// SPDX-License-Identifier: LicenseRef-QEB
// Starts the real program on the offscreen platform against a test database and lets it
// log on through its start-up hook.
#include "app/StoredSettings.h"
#include "platform/io/SettingsStore.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qeb::test {
namespace {

// Runs the built program as a child process and judges it by how it ends and what it prints.
// Connection settings go into a temporary directory first, then the child's environment is pointed
// at that directory and at the logon to use, so the settings must be complete before the start.
TEST(ProgramSmoke, StartsLogsOnAndReachesTheMainWindow)
{
    TestDatabase db;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("config"));
    {
        io::SettingsStore store(config);
        app::useSettingsStore(&store);
        app::writeRcSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                              TestDatabase::appUser(), TestDatabase::appPassword(),
                              TestDatabase::dlSchema()});
        // The store is local to this block, so the pointer is cleared before the store is
        // destroyed.
        app::useSettingsStore(nullptr);
    }

    const QString runtime = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The XDG runtime directory must be open to its owner alone, and mkpath leaves the mode to the
    // umask.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);

    QProcess program;
    // The child gets exactly this set, so it starts from the inherited variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QEB_SMOKE_LOGON"), QStringLiteral("CASHIER1:cash123"));
    program.setProcessEnvironment(env);
    program.start(buildPath(QStringLiteral("program")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The child has to exit by itself within 60 seconds; on a timeout the test returns and
    // QProcess's destructor kills it.
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(
        "MAIN WINDOW: Regional  DORUM & PELORIN With Version Controll - REGIONAL TRANSPORT "
        "OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT")))
        << out.toStdString() << err.toStdString();
}

} // namespace
} // namespace qeb::test
