// SPDX-License-Identifier: LicenseRef-QEB
// scripts/as-caller.sh, by which ./run under sudo runs everything but the installing as the
// user who called sudo.
#include "tests/support/BuildPaths.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace qeb::test {
namespace {

// An earlier run as root left its build and server files in the checkout; the caller gets
// them back, the command runs as the caller with his home folder, and a display key that
// only root may read reaches him as his own copy.
TEST(AsCaller, RunsTheCommandAsTheCallerWithTheCheckoutsFilesHandedBack)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, as under sudo";
    const passwd *caller = ::getpwnam("nobody");
    if (!caller)
        GTEST_SKIP() << "no unprivileged account \"nobody\" here";

    QTemporaryDir checkout;
    ASSERT_TRUE(checkout.isValid());
    const QString root = checkout.path();
    for (const char *folder : {"build/app", "var/pg"})
        ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(folder)));
    QFile made(root + QStringLiteral("/build/app/made-by-root.o"));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    // xvfb-run's key, in the folder of its own that xvfb-run makes.
    QTemporaryDir xvfb(QStringLiteral("/tmp/xvfb-run.XXXXXX"));
    ASSERT_TRUE(xvfb.isValid());
    QFile key(xvfb.filePath(QStringLiteral("Xauthority")));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("display-key");
    key.close();
    QFile::setPermissions(key.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The checkout is the caller's, as a clone of his is.
    ASSERT_EQ(::chown(QFile::encodeName(root).constData(), caller->pw_uid, caller->pw_gid), 0);
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XAUTHORITY"), key.fileName());
    process.setProcessEnvironment(env);
    process.start(buildPath(QStringLiteral("source")) + QStringLiteral("/scripts/as-caller.sh"),
                  {QStringLiteral("nobody"), root, QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("id -un; echo \"$HOME\"; cat \"$XAUTHORITY\"; echo; "
                                  "rm \"$XAUTHORITY\"")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("nobody"), QString::fromLocal8Bit(caller->pw_dir),
                           QStringLiteral("display-key"), QString()}));
    for (const char *path : {"build", "build/app", "build/app/made-by-root.o", "var", "var/pg"}) {
        EXPECT_EQ(QFileInfo(root + QLatin1Char('/') + QLatin1String(path)).ownerId(),
                  caller->pw_uid)
            << path;
    }
    // Root's own key file is left to root.
    EXPECT_EQ(QFileInfo(key.fileName()).ownerId(), 0u);
}

// Root hands over only xvfb-run's key: a file of root's that the variable names elsewhere
// stays unread by the caller.
TEST(AsCaller, HandsOverNoOtherFileTheKeyVariableNames)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, as under sudo";
    const passwd *caller = ::getpwnam("nobody");
    if (!caller)
        GTEST_SKIP() << "no unprivileged account \"nobody\" here";
    QTemporaryDir checkout;
    ASSERT_TRUE(checkout.isValid());
    const QString root = checkout.path();
    QFile secret(root + QStringLiteral("/Xauthority"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("root's secret");
    secret.close();
    QFile::setPermissions(secret.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(::chown(QFile::encodeName(root).constData(), caller->pw_uid, caller->pw_gid), 0);
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XAUTHORITY"), secret.fileName());
    process.setProcessEnvironment(env);
    process.start(buildPath(QStringLiteral("source")) + QStringLiteral("/scripts/as-caller.sh"),
                  {QStringLiteral("nobody"), root, QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("echo \"$XAUTHORITY\"; cat \"$XAUTHORITY\" 2>/dev/null "
                                  "|| echo unread")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')),
              (QStringList{secret.fileName(), QStringLiteral("unread"), QString()}));
}

// A checkout the caller cannot write to is not his: the script says so and runs nothing.
TEST(AsCaller, RefusesACheckoutTheCallerCannotWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, as under sudo";
    if (!::getpwnam("nobody"))
        GTEST_SKIP() << "no unprivileged account \"nobody\" here";
    QTemporaryDir checkout;
    ASSERT_TRUE(checkout.isValid());
    QProcess process;
    process.start(buildPath(QStringLiteral("source")) + QStringLiteral("/scripts/as-caller.sh"),
                  {QStringLiteral("nobody"), checkout.path(), QStringLiteral("id")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                    .startsWith(checkout.path() + QStringLiteral(" is not writable by nobody")));
}

} // namespace
} // namespace qeb::test
