// SPDX-License-Identifier: LicenseRef-QEB
// scripts/as-caller.sh, by which ./run under sudo runs everything but the installing as the
// user who called sudo.
#include "tests/support/BuildPaths.h"
#include "tests/support/QStringPrinter.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qeb::test {
namespace {

// Run by root, as under sudo, for an unprivileged account.
class AsCaller : public testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, as under sudo";
        caller = ::getpwnam("nobody");
        if (!caller)
            GTEST_SKIP() << "no unprivileged account \"nobody\" here";
        // Not in getpwnam's own storage, which holds the caller's entry.
        if (::getpwnam_r("postgres", &m_serverEntry, m_serverText, sizeof m_serverText, &server)
            != 0)
            server = nullptr;
    }

    /// Makes @p folder the caller's, as a clone of his is.
    void giveToCaller(const QString &folder) const
    {
        EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), caller->pw_uid, caller->pw_gid),
                  0)
            << folder.toStdString();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
    }

    /// Lets others pass through @p folder, root's, without reading or changing it.
    static void openToPass(const QString &folder)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::ExeOther);
    }

    /// Puts in @p shim a stand-in for the command @p name that runs the shell @p lines and
    /// then the command itself; gives the environment that finds the stand-in first.
    static QProcessEnvironment standIn(const QTemporaryDir &shim, const QString &name,
                                       const QString &lines)
    {
        const QString real = QStandardPaths::findExecutable(name);
        EXPECT_FALSE(real.isEmpty()) << name.toStdString();
        QFile script(shim.filePath(name));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\n%1\nexec '%2' \"$@\"\n").arg(lines, real).toLocal8Bit());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   shim.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        return env;
    }

    /// Starts the script, as root, to run @p command as the caller in @p checkout.
    static void startAsCaller(QProcess &process, const QString &checkout,
                              const QStringList &command,
                              const QProcessEnvironment &env =
                                  QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(env);
        process.start(buildPath(QStringLiteral("source")) + QStringLiteral("/scripts/as-caller.sh"),
                      QStringList{QStringLiteral("nobody"), checkout} + command);
    }

    /// Writes @p text to @p path, a file that only root may read.
    static void writeRootsOnly(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    /// Starts the script in @p checkout, with XAUTHORITY naming @p key, to run the shell
    /// @p lines as the caller.
    static void startWithKey(QProcess &process, const QString &checkout, const QString &key,
                             const QString &lines)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XAUTHORITY"), key);
        startAsCaller(process, checkout, {QStringLiteral("sh"), QStringLiteral("-c"), lines},
                      env);
    }

    const passwd *caller = nullptr;
    /// The server's account, when there is one.
    passwd *server = nullptr;

private:
    passwd m_serverEntry{};
    char m_serverText[4096];
};

// An earlier run as root left its build and server files in the checkout; the caller gets
// them back, the command runs as the caller with his home folder, and a display key that
// only root may read reaches him as his own copy.
TEST_F(AsCaller, RunsTheCommandAsTheCallerWithTheCheckoutsFilesHandedBack)
{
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
    const QString key = xvfb.filePath(QStringLiteral("Xauthority"));
    ASSERT_NO_FATAL_FAILURE(writeRootsOnly(key, "display-key"));
    // The checkout is the caller's, as a clone of his is.
    giveToCaller(root);

    QProcess process;
    startWithKey(process, root, key,
                 QStringLiteral("id -un; echo \"$HOME\"; cat \"$XAUTHORITY\"; echo; "
                                "rm \"$XAUTHORITY\""));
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
    EXPECT_EQ(QFileInfo(key).ownerId(), 0u);
}

// Root hands over only xvfb-run's key: a file of root's that the variable names elsewhere
// stays unread by the caller, and so does one he moved (from a folder of his, where sudo left
// it) into a folder of his that he named as xvfb-run names its own.
TEST_F(AsCaller, HandsOverNoOtherFileTheKeyVariableNames)
{
    for (const bool inKeyFolder : {false, true}) {
        SCOPED_TRACE(inKeyFolder ? "in a key folder of the caller's" : "in the checkout");
        QTemporaryDir checkout;
        ASSERT_TRUE(checkout.isValid());
        QTemporaryDir keyFolder(QStringLiteral("/tmp/xvfb-run.XXXXXX"));
        ASSERT_TRUE(keyFolder.isValid());
        const QString root = checkout.path();
        const QString secret =
            (inKeyFolder ? keyFolder.path() : root) + QStringLiteral("/Xauthority");
        ASSERT_NO_FATAL_FAILURE(writeRootsOnly(secret, "root's secret"));
        giveToCaller(root);
        giveToCaller(keyFolder.path());

        QProcess process;
        startWithKey(process, root, secret,
                     QStringLiteral("echo \"$XAUTHORITY\"; cat \"$XAUTHORITY\" 2>/dev/null "
                                    "|| echo unread"));
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')),
                  (QStringList{secret, QStringLiteral("unread"), QString()}));
    }
}

// The checkout is the caller's: while root hands its files over he may put a link where a
// folder stood, to a folder whose root-owned files have the same names. Nothing outside the
// checkout changes hands: a link that stands there before the run is left alone and said, one
// put there while the files change hands is never followed, and one put there as the folder
// is entered is said too. A stand-in for a command the script runs makes the swap: perl as
// the hand-over begins, stat as the build folder is entered.
TEST_F(AsCaller, HandsOverNothingThroughALinkTheCallerPuts)
{
    struct Case
    {
        const char *name;
        const char *before; ///< shell lines run before the script, in the scratch folder
        const char *swap;   ///< shell lines the stand-in runs first, in the scratch folder
        const char *said;   ///< what the script says on its error output
        const char *at = "perl"; ///< the command that makes the swap
        const char *args = "";   ///< its arguments when it does, where any does not
        /// A file of root's in the checkout that the caller gets.
        const char *handed = "checkout/build/app/made.o";
    };
    const Case cases[] = {
        {"var a link before the run",
         "mv checkout/var checkout/var.old && ln -s ../other checkout/var", "",
         "checkout/var is a link: left as it is, nothing in it is handed to nobody."},
        {"var swapped for a link while handed over", "",
         "mv checkout/var checkout/var.old && ln -s ../other checkout/var", ""},
        {"checkout swapped for a link while handed over", "",
         "mv checkout checkout.old && ln -s other checkout", "", "perl", "",
         "checkout.old/build/app/made.o"},
        {"build swapped for a link as it is entered", "",
         "mv checkout/build checkout/build.old && ln -s ../other/build checkout/build",
         "checkout/build is a link: left as it is, nothing in it is handed to nobody.", "stat",
         "-c %d:%i -- build", "checkout/var/pg/data/base"},
        // A hard link the caller put in the build folder to a file of root's elsewhere.
        {"a file of root's linked into the build folder",
         "ln other/build/app/made.o checkout/build/app/linked.o", "",
         "checkout/build/app/linked.o has more than one link: left as it is, not handed to "
         "nobody."},
        // The server's folder a link to one of root's where a server stands: none is stopped.
        {"the server's folder a link before the run",
         "mv checkout/var/pg checkout/var/pg.old && ln -s ../../other/var/pg checkout/var/pg"
         " && touch other/var/pg/data/PG_VERSION",
         "", "checkout/var/pg is a link: left as it is, no server there is stopped."},
        // The server's data folder a link to a folder of root's, its socket file naming another
        // server's socket folder.
        {"server folder a link before the run",
         "rm -r checkout/var/pg/data && ln -s ../../../other/pg/data checkout/var/pg/data"
         " && touch other/pg/data/PG_VERSION && echo \"$SOCK\" > checkout/var/pg/socket-dir",
         "", "checkout/var/pg holds a link: the server there is left as it is."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // scratch/checkout: the caller's, with root's build and server files; scratch/other:
        // root's files under the same names, also under var/ and build/.
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        openToPass(scratch.path());
        const QDir top(scratch.path());
        for (const char *file : {"checkout/build/app/made.o", "checkout/var/pg/data/base",
                                 "other/pg/data/base", "other/build/app/made.o",
                                 "other/var/pg/data/base"}) {
            const QString path = top.filePath(QLatin1String(file));
            ASSERT_TRUE(top.mkpath(QFileInfo(path).path()));
            QFile made(path);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        const QString checkout = top.filePath(QStringLiteral("checkout"));
        giveToCaller(checkout);

        QTemporaryDir shim;
        ASSERT_TRUE(shim.isValid());
        const QString when =
            *c.args == '\0' ? QString()
                            : QStringLiteral("[ \"$*\" = '%1' ] && ").arg(QLatin1String(c.args));
        QProcessEnvironment env =
            standIn(shim, QLatin1String(c.at),
                    QStringLiteral("if %1mkdir '%2/swapped' 2>/dev/null; then\n"
                                   "  (cd '%3' && :; %4)\n"
                                   "fi")
                        .arg(when, shim.path(), scratch.path(), QLatin1String(c.swap)));
        // Another server's socket folder, named as this program's servers name theirs.
        QTemporaryDir socket(QStringLiteral("/tmp/qeb-pg.XXXXXX"));
        ASSERT_TRUE(socket.isValid());
        QFile lock(socket.filePath(QStringLiteral(".s.PGSQL.5432.lock")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.close();
        if (*c.before != '\0') {
            QProcess before;
            QProcessEnvironment withSocket = QProcessEnvironment::systemEnvironment();
            withSocket.insert(QStringLiteral("SOCK"), socket.path());
            before.setProcessEnvironment(withSocket);
            before.setWorkingDirectory(scratch.path());
            before.start(QStringLiteral("sh"), {QStringLiteral("-c"), QLatin1String(c.before)});
            ASSERT_TRUE(before.waitForFinished(10000));
            ASSERT_EQ(before.exitCode(), 0);
        }

        QProcess process;
        startAsCaller(process, checkout, {QStringLiteral("id"), QStringLiteral("-un")}, env);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString said = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << said.toStdString();
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray("nobody\n"));
        if (*c.said != '\0') {
            EXPECT_TRUE(said.contains(top.filePath(QLatin1String(c.said)))) << said.toStdString();
        }
        if (*c.swap != '\0') {
            EXPECT_TRUE(QFileInfo::exists(shim.filePath(QStringLiteral("swapped"))));
        }

        QStringList handed;
        QDirIterator other(top.filePath(QStringLiteral("other")),
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (other.hasNext()) {
            other.next();
            if (other.fileInfo().ownerId() != 0)
                handed << top.relativeFilePath(other.filePath());
        }
        for (const QString &path : {socket.path(), lock.fileName()}) {
            if (QFileInfo(path).ownerId() != 0)
                handed << path;
        }
        EXPECT_EQ(handed, QStringList()) << "changed hands outside the checkout";
        // What the checkout's own folders held is handed over.
        EXPECT_EQ(QFileInfo(top.filePath(QLatin1String(c.handed))).ownerId(), caller->pw_uid);
    }
}

// The caller owns his checkout's folders and may rename in them at any moment: between the
// look at a file of root's and its change of hands he puts under its name a hard link to a
// file of root's elsewhere that he may write (the kernel lets him link such a file). While he
// swaps names back and forth as fast as he can, that file never changes hands.
TEST_F(AsCaller, HandsOverNoFileTheCallerSwapsInMeanwhile)
{
    const QString perl = QStandardPaths::findExecutable(QStringLiteral("perl"));
    if (perl.isEmpty())
        GTEST_SKIP() << "the caller's swapping is written in perl";
    constexpr int kRounds = 4;
    constexpr int kFiles = 200;
    // Renames each file of root's away and a link in under its name, then back, and again,
    // until told to stop (or two minutes pass); a rename the folder refuses is tried again.
    const QString swapper = QStringLiteral(
        "my ($stop, $n) = @ARGV; my $end = time + 120;"
        "until (-e $stop || time > $end) {"
        " for my $i (0 .. $n - 1) { rename \"f$i\", \"p$i\" and rename \"l$i\", \"f$i\" }"
        " for my $i (0 .. $n - 1) { rename \"f$i\", \"l$i\" and rename \"p$i\", \"f$i\" } }");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        openToPass(scratch.path());
        const QDir top(scratch.path());
        // Root's, outside the checkout, open to all to write.
        ASSERT_TRUE(top.mkpath(QStringLiteral("outside")));
        const QString target = top.filePath(QStringLiteral("outside/target"));
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
        // The caller's build folder, with root's files from a run as root and the caller's
        // links to that file.
        const QString checkout = top.filePath(QStringLiteral("checkout"));
        const QString app = top.filePath(QStringLiteral("checkout/build/app"));
        ASSERT_TRUE(top.mkpath(app));
        for (int i = 0; i < kFiles; ++i) {
            QFile made(app + QStringLiteral("/f%1").arg(i));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(app + QStringLiteral("/l%1").arg(i)).constData()),
                      0);
        }
        for (const QString &folder : {checkout, checkout + QStringLiteral("/build"), app})
            giveToCaller(folder);
        const QFile::Permissions appMode = QFileInfo(app).permissions();

        const QString stop = top.filePath(QStringLiteral("stop"));
        QProcess swapping;
        swapping.setWorkingDirectory(app);
        swapping.start(QStringLiteral("runuser"),
                       {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                        perl, QStringLiteral("-e"), swapper, stop, QString::number(kFiles)});
        ASSERT_TRUE(swapping.waitForStarted());
        QProcess process;
        startAsCaller(process, checkout, {QStringLiteral("true")});
        const bool finished = process.waitForFinished(60000);
        {
            QFile told(stop);
            EXPECT_TRUE(told.open(QIODevice::WriteOnly));
        }
        EXPECT_TRUE(swapping.waitForFinished(60000));
        ASSERT_TRUE(finished);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

        EXPECT_EQ(QFileInfo(target).ownerId(), 0u) << "root's file elsewhere changed hands";
        // The caller's folder is his again, as it was.
        EXPECT_EQ(QFileInfo(app).ownerId(), caller->pw_uid);
        EXPECT_EQ(QFileInfo(app).permissions(), appMode);
    }
}

// A demo server a run as root started runs as the server's account, which writes the file
// that names the server's socket folder, and may put anything in its place once the script
// has looked at it: a link to a file only root may read (naming another socket folder of that
// account, so that a read shows as that folder changing hands), or a pipe nobody writes to.
// Root reads neither: the run goes on, and only a folder the file itself names changes hands.
// The stand-in runuser makes the swap as the server is stopped.
TEST_F(AsCaller, ReadsTheServersSocketFolderFileOnlyAsTheServersAccount)
{
    if (!server)
        GTEST_SKIP() << "no server account \"postgres\" here";
    const auto giveToServer = [&](const QString &path) {
        EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), server->pw_uid, server->pw_gid),
                  0)
            << path.toStdString();
    };
    const struct
    {
        const char *name;
        const char *swap; ///< shell lines run as the server stops, on the file "$F"
        bool named;       ///< the socket folder the file named is handed over
    } cases[] = {
        {"the file as the server wrote it", "", true},
        {"a link to a file only root may read",
         "rm -f \"$F\" && ln -s \"$SECRET\" \"$F\" && chown -h postgres \"$F\"", false},
        {"a pipe", "rm -f \"$F\" && mkfifo \"$F\" && chown postgres \"$F\"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        openToPass(scratch.path());
        const QDir top(scratch.path());
        // The socket folder the file names, and another one only root's file names.
        QTemporaryDir named(QStringLiteral("/tmp/qeb-pg.XXXXXX"));
        QTemporaryDir other(QStringLiteral("/tmp/qeb-pg.XXXXXX"));
        for (const QTemporaryDir *socket : {&named, &other}) {
            ASSERT_TRUE(socket->isValid());
            QFile lock(socket->filePath(QStringLiteral(".s.PGSQL.5432.lock")));
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            giveToServer(lock.fileName());
            giveToServer(socket->path());
        }
        const QString secret = top.filePath(QStringLiteral("secret"));
        QFile secretFile(secret);
        ASSERT_TRUE(secretFile.open(QIODevice::WriteOnly));
        secretFile.write(other.path().toLocal8Bit() + '\n');
        secretFile.close();
        QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The checkout, with a stopped server of the server's account in var/pg.
        const QString checkout = top.filePath(QStringLiteral("checkout"));
        const QString pg = top.filePath(QStringLiteral("checkout/var/pg"));
        ASSERT_TRUE(top.mkpath(pg + QStringLiteral("/data")));
        const QString socketFile = pg + QStringLiteral("/socket-dir");
        for (const auto &[path, text] :
             {std::pair{pg + QStringLiteral("/data/PG_VERSION"), QByteArray("15\n")},
              std::pair{socketFile, named.path().toLocal8Bit() + '\n'}}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
            file.close();
            giveToServer(path);
        }
        for (const QString &folder : {pg, pg + QStringLiteral("/data")}) {
            giveToServer(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
        }
        giveToCaller(checkout);
        giveToCaller(checkout + QStringLiteral("/var"));

        QTemporaryDir shim;
        ASSERT_TRUE(shim.isValid());
        const QProcessEnvironment env = standIn(
            shim, QStringLiteral("runuser"),
            QStringLiteral("case \"$*\" in *pg_ctl*) F='%1' SECRET='%2'; %3 ;; esac")
                .arg(socketFile, secret, QLatin1String(c.swap)));

        QProcess process;
        startAsCaller(process, checkout, {QStringLiteral("id"), QStringLiteral("-un")}, env);
        const bool finished = process.waitForFinished(30000);
        if (!finished) {
            // Lets a reader that waits on the pipe go, so that nothing is left behind.
            const int pipe = ::open(QFile::encodeName(socketFile).constData(),
                                    O_WRONLY | O_NONBLOCK);
            if (pipe >= 0)
                ::close(pipe);
            process.kill();
            process.waitForFinished();
        }
        ASSERT_TRUE(finished) << "the run waits on the pipe";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray("nobody\n"));
        EXPECT_EQ(QFileInfo(other.path()).ownerId(), server->pw_uid)
            << "a folder only root's file names changed hands";
        EXPECT_EQ(QFileInfo(named.path()).ownerId(), c.named ? caller->pw_uid : server->pw_uid);
    }
}

// The caller may move into his build folder any file of a folder of his, root's among them
// (one that sudo left in his home), or one of another account's from a folder they share:
// only what a run as root leaves changes hands there, the server account's files and root's
// that he may read already. Every other one is left as it is, and said.
TEST_F(AsCaller, HandsOverOnlyWhatARunAsRootLeaves)
{
    if (!server)
        GTEST_SKIP() << "no server account \"postgres\" here";
    constexpr uid_t kOther = 4242; // an account of nobody's
    const uid_t callerId = caller->pw_uid;
    const gid_t callerGroup = caller->pw_gid;
    const struct
    {
        const char *path; ///< under build/, a folder when it ends in '/'
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool handed;
        const char *said; ///< after the path, when it is left
    } cases[] = {
        {"app/made.o", 0, 0, 0644, true, nullptr},
        {"app/group-read.o", 0, callerGroup, 0640, true, nullptr},
        {"app/server-data", server->pw_uid, server->pw_gid, 0600, true, nullptr},
        {"app/viminfo", 0, 0, 0600, false, " is root's and closed to nobody"},
        // His group may not read it, whatever others may.
        {"app/others-read", 0, callerGroup, 0604, false, " is root's and closed to nobody"},
        {"app/shared", kOther, kOther, 0644, false,
         " is neither root's nor the postgres account's"},
        {"private/", 0, 0, 0700, false, " is root's and closed to nobody"},
        {"private/in-it.o", 0, 0, 0644, false, nullptr},
        {"theirs/", kOther, kOther, 0777, false, " is neither root's nor the postgres account's"},
        {"theirs/in-it.o", 0, 0, 0644, false, nullptr},
        {"open/", 0, 0, 0755, true, nullptr},
        {"open/secret", 0, 0, 0600, false, " is root's and closed to nobody"},
    };
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    openToPass(scratch.path());
    const QString checkout = scratch.filePath(QStringLiteral("checkout"));
    const QString build = checkout + QStringLiteral("/build");
    ASSERT_TRUE(QDir().mkpath(build + QStringLiteral("/app")));
    giveToCaller(checkout);
    giveToCaller(build);
    giveToCaller(build + QStringLiteral("/app"));
    for (const auto &c : cases) {
        const QString path = build + QLatin1Char('/') + QLatin1String(c.path);
        if (path.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // Owners and modes from the innermost out, so that nothing needs a right taken already.
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
        const QByteArray path = QFile::encodeName(build + QLatin1Char('/') + QLatin1String(c->path));
        ASSERT_EQ(::chown(path.constData(), c->owner, c->group), 0) << c->path;
        ASSERT_EQ(::chmod(path.constData(), c->mode), 0) << c->path;
    }

    QProcess process;
    startAsCaller(process, checkout, {QStringLiteral("true")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString said = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << said.toStdString();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        QString path = build + QLatin1Char('/') + QLatin1String(c.path);
        const QFileInfo info(path);
        EXPECT_EQ(info.ownerId(), c.handed ? callerId : c.owner);
        if (!c.said)
            continue;
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        EXPECT_TRUE(said.contains(path + QLatin1String(c.said)
                                  + QStringLiteral(": left as it is, not handed to nobody.")))
            << said.toStdString();
    }
}

// However many folders an earlier run as root left, the hand-over starts no command for each:
// every folder costs a few, started anew, where a process starts slowly.
TEST_F(AsCaller, HandsOverAnyNumberOfFoldersWithTheSameCommands)
{
    QTemporaryDir shim;
    ASSERT_TRUE(shim.isValid());
    const QString calls = shim.filePath(QStringLiteral("calls"));
    QProcessEnvironment env;
    for (const char *command : {"chown", "chmod", "stat", "find", "xargs", "perl"})
        env = standIn(shim, QLatin1String(command),
                      QStringLiteral("echo %1 >> '%2'").arg(QLatin1String(command), calls));
    QStringList counted;
    for (const int folders : {2, 12}) {
        SCOPED_TRACE(folders);
        QTemporaryDir checkout;
        ASSERT_TRUE(checkout.isValid());
        const QDir top(checkout.path());
        for (int i = 0; i < folders; ++i) {
            const QString folder = QStringLiteral("build/f%1/g").arg(i);
            ASSERT_TRUE(top.mkpath(folder));
            QFile made(top.filePath(folder + QStringLiteral("/made.o")));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        giveToCaller(checkout.path());
        QFile::remove(calls);

        QProcess process;
        startAsCaller(process, checkout.path(), {QStringLiteral("true")}, env);
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(QFileInfo(top.filePath(QStringLiteral("build/f%1/g/made.o").arg(folders - 1)))
                      .ownerId(),
                  caller->pw_uid);
        QFile log(calls);
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        counted << QString::fromLatin1(log.readAll());
    }
    EXPECT_EQ(counted.at(0), counted.at(1));
}

// A checkout the caller cannot write to is not his: the script says so and runs nothing.
TEST_F(AsCaller, RefusesACheckoutTheCallerCannotWrite)
{
    QTemporaryDir checkout;
    ASSERT_TRUE(checkout.isValid());
    QProcess process;
    startAsCaller(process, checkout.path(), {QStringLiteral("id")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                    .startsWith(checkout.path() + QStringLiteral(" is not writable by nobody")));
}

} // namespace
} // namespace qeb::test
