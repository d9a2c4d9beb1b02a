// SPDX-License-Identifier: LicenseRef-QEB
// scripts/pg.sh and scripts/testdb.sh run by root. What lies in a server's folder is the
// server's account's (a database superuser rewrites it through the server), and whoever names
// the folder may have made it a link: root acts through neither on anything outside it.
#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include <unistd.h>

namespace qeb::test {
namespace {

constexpr QFileDevice::Permissions kOpenToRead =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;

struct Ran
{
    int exitCode = -1;
    QString said; ///< the error output
};

Ran runScript(const QString &script, const QStringList &args)
{
    QProcess process;
    process.start(qEnvironmentVariable("QEB_SOURCE_DIR") + QStringLiteral("/scripts/") + script,
                  args);
    Ran ran;
    if (process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit)
        ran.exitCode = process.exitCode();
    ran.said = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
}

/// A folder of root's outside every server's folder, open to all to read, with a file in it:
/// what no script may change.
class RootsFolder
{
public:
    RootsFolder()
    {
        QFile::setPermissions(m_dir.path(), kOpenToRead);
        writeFile(file(), "root's");
    }
    QString path() const { return m_dir.path(); }
    /// The same folder as a path through a folder named as this program's socket folders are.
    QString throughSocketLike() const
    {
        return m_socketLike.path() + QStringLiteral("/../") + QFileInfo(path()).fileName();
    }
    void expectUntouched() const
    {
        const QFileInfo info(path());
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.ownerId(), 0u);
        // Without the bits of the user looking, which repeat the owner's here.
        EXPECT_EQ(info.permissions() & ~QFileDevice::Permissions(0x0700), kOpenToRead);
        EXPECT_TRUE(QFileInfo::exists(file()));
    }

private:
    QString file() const { return m_dir.filePath(QStringLiteral("kept")); }
    QTemporaryDir m_dir{QStringLiteral("/tmp/qeb-roots.XXXXXX")};
    QTemporaryDir m_socketLike{QStringLiteral("/tmp/qeb-pg.XXXXXX")};
};

class ServerFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, as the scripts run under it";
        ASSERT_TRUE(m_scratch.isValid());
        // The server's account passes through to the servers' folders.
        QFile::setPermissions(m_scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner
                                                    | QFileDevice::ExeOther);
    }

    void TearDown() override
    {
        for (const auto &[dir, socket] : m_started) {
            runScript(QStringLiteral("pg.sh"), {QStringLiteral("stop"), dir});
            if (socket.startsWith(QLatin1String("/tmp/qeb-pg.")))
                QDir(socket).removeRecursively();
        }
    }

    QString scratch(const QString &name) const { return m_scratch.filePath(name); }

    /// Starts a server in the folder @p name of the scratch folder; @p socket gets its socket
    /// folder.
    void startServer(const QString &name, QString *socket)
    {
        const QString dir = scratch(name);
        const Ran ran = runScript(QStringLiteral("pg.sh"), {QStringLiteral("start"), dir});
        *socket = serverSocket(dir);
        m_started.append({dir, *socket});
        ASSERT_EQ(ran.exitCode, 0) << ran.said.toStdString();
    }

    static QString serverSocket(const QString &dir)
    {
        QFile named(dir + QStringLiteral("/socket-dir"));
        return named.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(named.readAll()).trimmed()
                                               : QString();
    }

    /// Whether the server whose socket folder is @p socket lets its superuser in.
    static bool answers(const QString &socket)
    {
        db::ConnectionParams params;
        params.host = socket;
        params.database = QStringLiteral("postgres");
        db::Connection cnn(QStringLiteral("server_folder_probe"));
        return cnn.open(params, QStringLiteral("postgres"), {}) == db::OpenStatus::Opened;
    }

private:
    QTemporaryDir m_scratch;
    QList<std::pair<QString, QString>> m_started;
};

// The socket folder a server's folder names is changed only when it is the server's own:
// one elsewhere keeps its owner and mode. A new cluster makes its own, whatever is named.
TEST_F(ServerFolder, StartChangesNoSocketFolderButItsOwn)
{
    RootsFolder roots;
    QString socket;
    ASSERT_NO_FATAL_FAILURE(startServer(QStringLiteral("made"), &socket));
    const QString made = scratch(QStringLiteral("made"));
    ASSERT_EQ(runScript(QStringLiteral("pg.sh"), {QStringLiteral("stop"), made}).exitCode, 0);
    // The name is the server's account's: what reaches root's terminal is quoted, so that no
    // control character in it acts there.
    const struct
    {
        QString named;
        QString said;
    } refused[] = {
        {roots.path(), roots.path()},
        {roots.throughSocketLike(), roots.throughSocketLike()},
        {QStringLiteral("\x1b]2;taken\x07") + roots.path() + QStringLiteral("\r\x1b[2K"),
         QStringLiteral("$'\\E]2;taken\\a") + roots.path() + QStringLiteral("\\r\\E[2K'")},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.named.toStdString());
        ASSERT_NO_FATAL_FAILURE(
            writeFile(made + QStringLiteral("/socket-dir"), c.named.toLocal8Bit()));
        const Ran ran = runScript(QStringLiteral("pg.sh"), {QStringLiteral("start"), made});
        EXPECT_EQ(ran.exitCode, 1);
        EXPECT_TRUE(ran.said.contains(
            QStringLiteral("/socket-dir names %1, which is not a socket folder of this script's "
                           "for the postgres account: it is left as it is.")
                .arg(c.said)))
            << ran.said.toStdString();
        for (const QChar control : {QChar(0x1b), QChar(0x07), QChar(u'\r')})
            EXPECT_FALSE(ran.said.contains(control)) << ran.said.toStdString();
        roots.expectUntouched();
    }

    // No cluster yet, and a file that names a folder of root's.
    const QString fresh = scratch(QStringLiteral("new"));
    ASSERT_TRUE(QDir().mkpath(fresh));
    ASSERT_NO_FATAL_FAILURE(
        writeFile(fresh + QStringLiteral("/socket-dir"), roots.throughSocketLike().toLocal8Bit()));
    ASSERT_NO_FATAL_FAILURE(startServer(QStringLiteral("new"), &socket));
    EXPECT_EQ(socket, fresh + QStringLiteral("/sock"));
    EXPECT_TRUE(answers(socket));
    roots.expectUntouched();
}

// ./run and the load script run what pg.sh prints as shell code: a name of the server's own
// socket folder that the server's account spells with a command in it runs nothing.
// The server's log is the server's account's too: when a start fails, what of it reaches the
// terminal shows its control characters, and none of them acts there.
TEST_F(ServerFolder, AFailedStartShowsTheServersLogQuoted)
{
    QString socket;
    ASSERT_NO_FATAL_FAILURE(startServer(QStringLiteral("logged"), &socket));
    const QString dir = scratch(QStringLiteral("logged"));
    ASSERT_EQ(runScript(QStringLiteral("pg.sh"), {QStringLiteral("stop"), dir}).exitCode, 0);
    QFile settings(dir + QStringLiteral("/data/postgresql.conf"));
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("work_mem = '\x1b]2;taken\x07'\n");
    settings.close();

    const Ran ran = runScript(QStringLiteral("pg.sh"), {QStringLiteral("start"), dir});
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_TRUE(ran.said.contains(QStringLiteral("\"^[]2;taken^G\""))) << ran.said.toStdString();
    for (const QChar control : {QChar(0x1b), QChar(0x07)})
        EXPECT_FALSE(ran.said.contains(control)) << ran.said.toStdString();
}

TEST_F(ServerFolder, ASocketFolderNameRunsNothingWhereItsSettingsAreEvaluated)
{
    QString socket;
    ASSERT_NO_FATAL_FAILURE(startServer(QStringLiteral("spelt"), &socket));
    const QString spelt = scratch(QStringLiteral("spelt"));
    const QString code = QStringLiteral("x;touch ran;");
    ASSERT_TRUE(QDir(socket).mkdir(code));
    const QString named = socket + QLatin1Char('/') + code + QStringLiteral("/..");
    ASSERT_NO_FATAL_FAILURE(writeFile(spelt + QStringLiteral("/socket-dir"), named.toLocal8Bit()));
    for (const char *command : {"env", "start"}) {
        SCOPED_TRACE(command);
        QProcess shell;
        shell.setWorkingDirectory(scratch({}));
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"),
                     QStringLiteral("set -e; settings=$(\"$1\" \"$2\" \"$3\"); eval \"$settings\";"
                                    " printf %s \"$PGHOST\""),
                     QStringLiteral("bash"),
                     qEnvironmentVariable("QEB_SOURCE_DIR") + QStringLiteral("/scripts/pg.sh"),
                     QLatin1String(command), spelt});
        ASSERT_TRUE(shell.waitForFinished(180000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("ran"))));
        EXPECT_EQ(QString::fromLocal8Bit(shell.readAllStandardOutput()), named);
    }
    EXPECT_TRUE(answers(named));
}

// Removing a server removes its own socket folder and no other folder the file names.
TEST_F(ServerFolder, RemovingAServerRemovesNoFolderOutsideIt)
{
    RootsFolder roots;
    const QString gone = scratch(QStringLiteral("gone"));
    for (const QString &named : {roots.path(), roots.throughSocketLike()}) {
        SCOPED_TRACE(named.toStdString());
        ASSERT_TRUE(QDir().mkpath(gone));
        ASSERT_NO_FATAL_FAILURE(
            writeFile(gone + QStringLiteral("/socket-dir"), named.toLocal8Bit()));
        const Ran ran = runScript(QStringLiteral("testdb.sh"), {QStringLiteral("stop"), gone});
        EXPECT_EQ(ran.exitCode, 0) << ran.said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(gone));
        roots.expectUntouched();
    }

    // A server whose folder is deep keeps its socket in a folder of its own, which goes too.
    QString socket;
    const QString deep = QStringLiteral("deep-") + QString(90, QLatin1Char('d'));
    ASSERT_NO_FATAL_FAILURE(startServer(deep, &socket));
    ASSERT_TRUE(socket.startsWith(QLatin1String("/tmp/qeb-pg."))) << socket.toStdString();
    const Ran ran = runScript(QStringLiteral("testdb.sh"), {QStringLiteral("stop"), scratch(deep)});
    EXPECT_EQ(ran.exitCode, 0) << ran.said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(socket));
    EXPECT_FALSE(QFileInfo::exists(scratch(deep)));
}

// A server's folder named through a link is another server's: it is neither stopped nor
// removed, nor given to the server's account.
TEST_F(ServerFolder, AFolderThatIsALinkIsRefused)
{
    QString socket;
    const QString deep = QStringLiteral("other-") + QString(90, QLatin1Char('o'));
    ASSERT_NO_FATAL_FAILURE(startServer(deep, &socket));
    const QString link = scratch(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(scratch(deep), link));
    const struct
    {
        const char *script;
        const char *command;
    } runs[] = {{"pg.sh", "stop"}, {"pg.sh", "remove"}, {"pg.sh", "start"},
                {"testdb.sh", "stop"}, {"testdb.sh", "start"}};
    for (const auto &run : runs) {
        SCOPED_TRACE(std::string(run.script) + " " + run.command);
        for (const QString &named : {link, link + QLatin1Char('/')}) {
            const Ran ran =
                runScript(QLatin1String(run.script), {QLatin1String(run.command), named});
            EXPECT_EQ(ran.exitCode, 1);
            EXPECT_TRUE(ran.said.contains(
                link + QStringLiteral(" is a link or no folder: the server there is left as it "
                                      "is.")))
                << ran.said.toStdString();
        }
        EXPECT_TRUE(answers(socket));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(QFileInfo::exists(scratch(deep + QStringLiteral("/data/PG_VERSION"))));
    }
}

} // namespace
} // namespace qeb::test
