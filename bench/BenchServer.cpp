// SPDX-License-Identifier: LicenseRef-QEB
#include "bench/BenchServer.h"

#include "bench/RatioReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalZone.h"
#include "tests/support/BuildPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qeb::bench {

namespace {

// Keeps a PostgreSQL server in a folder for benchmark processes and drives a benchmark's whole run
// against it. runBenchmarks builds the application object, then a BenchServer, whose constructor
// takes the lock files, starts the server, makes the template if its name is not there yet and
// copies it to a database named after the process. The prepare callback may then change that copy
// before makeTwin duplicates it, and the benchmarks run last. Processes coordinate through two
// locks: one serialises start, the other is held shared until the destructor, which drops the
// copies and stops the server if nobody else holds it.
QString sourceFile(const QString &relative)
{
    return QDir(test::buildPath(QStringLiteral("source"))).absoluteFilePath(relative);
}

// Waits without a time limit, since loading the data can take long. A program that could not be
// started, one ended by a signal and one with a non-zero exit code all give false.
bool finished(QProcess &p)
{
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// The folder the server and its templates are kept in.
QString dataFolder()
{
    const QString set = qEnvironmentVariable("QEB_BENCH_DATA");
    // A variable set to nothing counts as unset. A relative path is resolved against the working
    // directory.
    if (!set.isEmpty())
        return QDir(set).absolutePath();
    // Beside the test server's folder, in the build folder.
    const QString testdb = test::buildPath(QStringLiteral("testdb"));
    // absolutePath() is the parent of testdb, so /b/testdb gives /b/benchdb.
    return QDir::cleanPath(QFileInfo(testdb).absolutePath() + QStringLiteral("/benchdb"));
}

/// A lock on a file of the folder: shared by every benchmark that uses the server, taken
/// alone by whoever makes templates or stops the server.
class FileLock
{
public:
    // O_CLOEXEC matters here: flock belongs to the open file, so a script or server that inherited
    // the descriptor would keep the lock after this process had closed its own.
    explicit FileLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
    }
    // After release() the member is -1, which close() ignores, so a descriptor handed over stays
    // open and locked.
    ~FileLock() { close(release()); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool valid() const { return m_fd >= 0; }
    // @p how is flock's: LOCK_SH or LOCK_EX, with LOCK_NB to fail rather than wait. Calling it
    // again on a held lock converts that lock.
    bool lock(int how) { return m_fd >= 0 && ::flock(m_fd, how) == 0; }
    /// Hands the descriptor, and the lock on it, over to the caller.
    int release() { return std::exchange(m_fd, -1); }
    static void close(int fd)
    {
        if (fd >= 0)
            ::close(fd);
    }

private:
    int m_fd = -1;
};

/// What a template of @p data is made of, as a short hash: the files that load it, the
/// number of vehicles and @p today.
QString inputsHash(Data data, const QString &today)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList folders{QStringLiteral("db/central/schema"), QStringLiteral("db/central/demo"),
                        QStringLiteral("db/central/speed")};
    if (data == Data::Scale)
        folders << QStringLiteral("db/central/scale");
    QStringList files{QStringLiteral("scripts/load-central.sh"),
                      QStringLiteral("db/central/grants.sql")};
    for (const QString &folder : folders) {
        const QDir dir(sourceFile(folder));
        // Sorted by name, so the same files give the same hash whatever order the file system
        // lists them in.
        for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << folder + QLatin1Char('/') + name;
    }
    for (const QString &file : files) {
        // The name is hashed beside the contents, so a renamed file also changes the result. A
        // file that cannot be read adds its name alone.
        QFile f(sourceFile(file));
        hash.addData(file.toUtf8());
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    if (data == Data::Scale)
        hash.addData(QByteArray::number(scaleVehicles()));
    hash.addData(today.toUtf8());
    // Twelve hex digits keep the names short: qeb_scale_1000000_ is 18 characters, 30 with the
    // hash and 37 with _making, well below the 63 bytes at which PostgreSQL cuts a name.
    return QString::fromLatin1(hash.result().toHex().left(12));
}

/// The server's build and settings file: a cluster made by another one is made again.
QByteArray clusterStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QFile script(sourceFile(QStringLiteral("scripts/pg.sh")));
    if (script.open(QIODevice::ReadOnly))
        hash.addData(script.readAll());
    // The installed version folders stand for the server's build: adding or removing one changes
    // the stamp, and with it the cluster is made again.
    hash.addData(QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .join(QLatin1Char(','))
                     .toUtf8());
    return hash.result().toHex();
}

/// The name of every template of @p data, before the hash of its inputs.
QString templatePrefix(Data data)
{
    // The vehicle count is part of the prefix, so templates of different sizes live side by side.
    // The closing underscore keeps qeb_scale_1000_ from matching a name that begins with
    // qeb_scale_1000000_.
    return data == Data::Scale ? QStringLiteral("qeb_scale_%1_").arg(scaleVehicles())
                               : QStringLiteral("qeb_demo_");
}

/// Empties the server's log in @p folder. Folder and log are the server account's (under root
/// another account's, whose superuser can put a link there through the server): the log is
/// emptied only when it is a file of the folder's owner, opened without following a link.
void beginLogAnew(const QString &folder)
{
    struct stat owner = {};
    if (::stat(QFile::encodeName(folder).constData(), &owner) != 0)
        return;
    // O_NONBLOCK makes the open fail at once on a pipe nobody reads, where it would otherwise
    // hang.
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/log")).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat log = {};
    // Asked of the descriptor rather than of the path, so the answer is about the very file that
    // is emptied below.
    const bool own = ::fstat(fd, &log) == 0 && S_ISREG(log.st_mode) && log.st_uid == owner.st_uid;
    if (own && ::ftruncate(fd, 0) != 0)
        std::fprintf(stderr, "could not empty the server's log in %s\n", qPrintable(folder));
    ::close(fd);
}

bool processAlive(qint64 pid)
{
    // Linux has a folder in /proc for each running process. The pid alone is compared, so one that
    // has since been given to another process counts as alive.
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

QString quoted(const QString &name)
{
    // Quoted, a name is not folded to lower case and matches what pg_database holds.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

// A failed start does not throw: it leaves ok() false, and the destructor still runs to give back
// what was taken. The pid keeps simultaneous runs apart and tells dropStaleDatabases whose copy it
// is: qeb_bench_x in process 4711 becomes qeb_bench_x_4711, its twin qeb_bench_x_4711_raw.
BenchServer::BenchServer(const QString &database, Data data)
    : m_folder(dataFolder())
{
    const qint64 pid = QCoreApplication::applicationPid();
    m_database = QStringLiteral("%1_%2").arg(database).arg(pid);
    m_twin = m_database + QStringLiteral("_raw");
    m_ok = start(data);
}

BenchServer::~BenchServer()
{
    // Without the users lock, start gave up before it touched the server, so there is nothing to
    // undo.
    if (m_usersLock < 0)
        return;
    // IF EXISTS covers a twin that was never made, and FORCE ends sessions still open on the
    // copies, which would otherwise block the drop.
    if (m_ok) {
        sql(QStringLiteral("postgres"),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(m_twin)));
        sql(QStringLiteral("postgres"),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(m_database)));
    }
    // The last one out stops the server; one coming meanwhile waits for the stop, then
    // starts it again.
    if (::flock(m_usersLock, LOCK_EX | LOCK_NB) == 0)
        run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("stop"), m_folder});
    // Closed after the stop has finished: this is what lets a waiting start() go on.
    FileLock::close(m_usersLock);
}

// Runs under the prepare lock from the check of the stamp to the copy of the template, so two
// processes never remove a cluster, start the server or make a template at the same time. The
// order matters: the stamp decides whether the cluster stays, the users lock must be held before
// the server is started, and the socket must be known before the first statement.
bool BenchServer::start(Data data)
{
    if (!QDir().mkpath(m_folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(m_folder));
        return false;
    }
    // The folder belongs to the server's account; the locks sit beside it.
    FileLock preparing(m_folder + QStringLiteral(".prepare.lock"));
    FileLock users(m_folder + QStringLiteral(".users.lock"));
    // Waits for another benchmark's start to end. The lock goes with the local object, on
    // whichever return is taken.
    if (!preparing.lock(LOCK_EX))
        return false;
    const QString stampFile = m_folder + QStringLiteral(".cluster");
    QFile stamp(stampFile);
    // A missing stamp counts as another cluster, so one whose first start never succeeded is made
    // again.
    const bool sameCluster = stamp.open(QIODevice::ReadOnly) && stamp.readAll() == clusterStamp();
    stamp.close();
    // Getting the exclusive lock without waiting proves that no benchmark holds the shared one,
    // and thus that the cluster may be removed or its log cut.
    if (users.lock(LOCK_EX | LOCK_NB)) {
        // Nobody else uses the server: a cluster of another make is removed, the log begun anew.
        if (!sameCluster) {
            run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("remove"), m_folder});
            // Succeeds on an existing folder too, so it holds whether or not the script took the
            // folder away.
            QDir().mkpath(m_folder);
        } else {
            beginLogAnew(m_folder);
        }
        // Back to shared, so that others can use the server beside this process. Another start
        // cannot slip in during the change, as it waits for the prepare lock.
        if (!users.lock(LOCK_SH))
            return false;
    } else {
        // Waits here while a leaving benchmark holds the lock exclusively to stop the server.
        if (!users.lock(LOCK_SH))
            return false;
        // A cluster in use cannot be replaced, so this run gives up. Without PG_VERSION there is
        // no cluster yet and the start below may make one.
        if (!sameCluster && QFileInfo::exists(m_folder + QStringLiteral("/data/PG_VERSION"))) {
            std::fprintf(stderr,
                         "the benchmark server in %s was made by another PostgreSQL or another"
                         " scripts/pg.sh and is in use; run again when it is not\n",
                         qPrintable(m_folder));
            return false;
        }
    }
    // From here the destructor owns the lock. It is handed over before the start, so that a
    // failure below still ends in the destructor's check for the last user.
    m_usersLock = users.release();
    // Called whether or not another benchmark already has the server up, so the script's start has
    // to succeed on a running one.
    if (!run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("start"), m_folder}))
        return false;
    QFile stampOut(stampFile);
    // Written once the start has succeeded: after a failed one the old stamp, or none, makes the
    // next run remove the cluster again.
    if (stampOut.open(QIODevice::WriteOnly))
        stampOut.write(clusterStamp());
    QFile socket(m_folder + QStringLiteral("/socket-dir"));
    if (!socket.open(QIODevice::ReadOnly))
        return false;
    // Every psql call and the parameters from params() use this as their host.
    m_socket = QString::fromUtf8(socket.readAll()).trimmed();

    dropStaleDatabases();
    const QString name = templateName(data);
    if (name.isEmpty() || !ensureTemplate(name, data))
        return false;
    // FILE_COPY copies the template's files instead of writing each block to the write-ahead log,
    // which pays off for a large template.
    return sql(QStringLiteral("postgres"),
               QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                   .arg(quoted(m_database), quoted(name)));
}

// The day is the server's, by its own clock and time zone. An empty name means the query failed;
// start() gives up on it.
QString BenchServer::templateName(Data data)
{
    QString today;
    if (!sql(QStringLiteral("postgres"), QStringLiteral("SELECT current_date"), &today))
        return {};
    return templatePrefix(data) + inputsHash(data, today.trimmed());
}

bool BenchServer::ensureTemplate(const QString &name, Data data)
{
    QString found;
    if (!sql(QStringLiteral("postgres"),
             QStringLiteral("SELECT datname FROM pg_database WHERE datname = '%1'").arg(name),
             &found))
        return false;
    // The final name is given by the rename below, after loading and vacuuming, so finding it
    // means the template is complete.
    if (found.trimmed() == name)
        return true;

    // Templates of the same kind made of other inputs are not used again.
    QString old;
    // The prefix also catches a _making database left by a run that broke off, which clears the
    // name for the load below. Failures here are ignored.
    sql(QStringLiteral("postgres"),
        QStringLiteral("SELECT datname FROM pg_database WHERE starts_with(datname, '%1')")
            .arg(templatePrefix(data)),
        &old);
    for (const QString &stale : old.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // PostgreSQL refuses to drop a database that is marked as a template.
        sql(QStringLiteral("postgres"),
            QStringLiteral("ALTER DATABASE %1 IS_TEMPLATE false").arg(quoted(stale)));
        sql(QStringLiteral("postgres"),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(stale)));
    }

    std::fprintf(stderr, "making the benchmark database %s in %s (once for its inputs)\n",
                 qPrintable(name), qPrintable(m_folder));
    // Built under a name of its own, so a load that fails halfway is not taken for a template by
    // the next run.
    const QString making = name + QStringLiteral("_making");
    // With the indexes an office adds for speed, as the figures are meant to be read.
    if (!run(QStringLiteral("scripts/load-central.sh"), {m_folder, making, QStringLiteral("--speed")}))
        return false;
    if (data == Data::Scale) {
        db::ConnectionParams target;
        target.host = m_socket;
        target.database = making;
        if (!writeScaleData(target, user(), password(), scaleVehicles()))
            return false;
    }
    // As a working database is: vacuumed and analysed, so no copy's first reader pays for
    // setting hint bits.
    return sql(making, QStringLiteral("VACUUM (ANALYZE)"))
           && sql(QStringLiteral("postgres"),
                  QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(making), quoted(name)))
           && sql(QStringLiteral("postgres"),
                  QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS false IS_TEMPLATE true")
                      .arg(quoted(name)));
}

void BenchServer::dropStaleDatabases()
{
    // Copies of benchmarks that ended without dropping them (killed, crashed).
    QString names;
    // The underscore is escaped because LIKE takes a bare one for any character. A benchmark's
    // database name must begin with qeb_bench to be cleaned up here.
    if (!sql(QStringLiteral("postgres"),
             QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE 'qeb\\_bench%'"),
             &names))
        return;
    // From qeb_bench_x_4711_raw this captures 4711; the optional suffix lets a copy and its twin
    // be judged by the same pid.
    static const QRegularExpression owned(QStringLiteral("_(\\d+)(_raw)?$"));
    for (const QString &name : names.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto match = owned.match(name);
        if (match.hasMatch() && !processAlive(match.captured(1).toLongLong()))
            sql(QStringLiteral("postgres"),
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(name)));
    }
}

bool BenchServer::makeTwin()
{
    return m_ok
           && sql(QStringLiteral("postgres"),
                  QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                      .arg(quoted(m_twin), quoted(m_database)));
}

bool BenchServer::admin(const QString &statement)
{
    return sql(m_database, statement);
}

qint64 BenchServer::logSize() const
{
    // In bytes, 0 when there is no log. Taken before a step, it is the offset for logSince
    // afterwards.
    return QFileInfo(m_folder + QStringLiteral("/log")).size();
}

QString BenchServer::logSince(qint64 offset) const
{
    QFile log(m_folder + QStringLiteral("/log"));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return {};
    return QString::fromUtf8(log.readAll());
}

db::ConnectionParams BenchServer::params() const
{
    db::ConnectionParams p;
    p.host = m_socket;
    p.database = m_database;
    return p;
}

db::ConnectionParams BenchServer::twinParams() const
{
    db::ConnectionParams p = params();
    p.database = m_twin;
    return p;
}

// Blocks until the script ends. Its normal output is dropped, its errors reach the benchmark's own
// stderr.
bool BenchServer::run(const QString &script, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(sourceFile(script), args);
    return finished(p);
}

bool BenchServer::psql(const QString &database, const QStringList &args, QString *out)
{
    // The superuser looks names up in the server's catalogue alone: a function or operator the
    // everyday role put in a database it reaches never stands in for one of the catalogue's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Appended after the caller's options, since the later setting of search_path wins. pg_temp is
    // named last because PostgreSQL searches it first for tables when it is left out.
    env.insert(QStringLiteral("PGOPTIONS"),
               (env.value(QStringLiteral("PGOPTIONS")) + QStringLiteral(
                    " -c search_path=pg_catalog,pg_temp")).trimmed());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!out)
        p.setStandardOutputFile(QProcess::nullDevice());
    // -X skips the user's psqlrc, and -q, -A and -t leave bare values, one row a line, which
    // callers split or trim. ON_ERROR_STOP makes a failed script show in the exit code.
    p.start(QStringLiteral("psql"),
            QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                        QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                        QStringLiteral("-h"), m_socket, QStringLiteral("-U"),
                        QStringLiteral("postgres"), QStringLiteral("-d"), database}
                + args);
    const bool ok = finished(p);
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return ok;
}

// Takes one statement a call: psql sends a -c string whole, and several statements in it would
// share a transaction, in which VACUUM and CREATE DATABASE are refused.
bool BenchServer::sql(const QString &database, const QString &statement, QString *out)
{
    return psql(database, {QStringLiteral("-c"), statement}, out);
}

void BenchServer::connect(db::Connection &connection) const
{
    if (connection.open(params(), user(), password()) != db::OpenStatus::Opened)
        throw std::runtime_error(connection.openError().toStdString());
}

namespace {

int runBenchmarks(int argc, char **argv, const QString &database, Data data,
                  const std::function<bool(BenchServer &)> &prepare, App app)
{
    // As the program starts.
    db::readLocalZoneOnce();
    // Has to be set before the application object is built, as Qt picks its platform there.
    if (app != App::Core && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the server, so whichever is built outlives it and the processes its
    // destructor runs.
    std::optional<QCoreApplication> core;
    std::optional<QGuiApplication> gui;
    std::optional<QApplication> widgets;
    switch (app) {
    case App::Core: core.emplace(argc, argv); break;
    case App::Gui: gui.emplace(argc, argv); break;
    case App::Widgets: widgets.emplace(argc, argv); break;
    }
    // The console table unless another format was asked for.
    bool console = true;
    // Looked for before Initialize, which takes the flags it knows out of argv. A reporter passed
    // to RunSpecifiedBenchmarks replaces the one the flag selects, so RatioReporter is left out
    // when another format is wanted.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--benchmark_format=") && arg != "--benchmark_format=console")
            console = false;
    }
    benchmark::Initialize(&argc, argv);
    // Checked before the server is started, so a mistyped flag costs no template.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchServer server(database, data);
    // In this order the twin includes what prepare added. On failure the server's destructor still
    // cleans up on return.
    if (!server.ok() || !prepare(server) || !server.makeTwin()) {
        std::fprintf(stderr, "could not start the benchmark's database server\n");
        return 1;
    }
    RatioReporter ratios;
    if (console)
        benchmark::RunSpecifiedBenchmarks(&ratios);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int runWithServer(int argc, char **argv, const QString &database,
                  const std::function<bool(BenchServer &)> &prepare, App app)
{
    return runBenchmarks(argc, argv, database, Data::Demo, prepare, app);
}

bool writeScaleData(const db::ConnectionParams &params, const QString &user,
                    const QString &password, int vehicles)
{
    // generate.sql first (the vehicles), then each area's own file in name order.
    QStringList args{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                     QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), params.host,
                     QStringLiteral("-p"), QString::number(params.port), QStringLiteral("-U"),
                     user, QStringLiteral("-d"), params.database, QStringLiteral("-v"),
                     QStringLiteral("vehicles=%1").arg(vehicles), QStringLiteral("-v"),
                     QStringLiteral("keyprefix=S"), QStringLiteral("-f"),
                     sourceFile(QStringLiteral("db/central/scale/generate.sql"))};
    const QDir scale(sourceFile(QStringLiteral("db/central/scale")));
    for (const QString &file :
         scale.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        // Already first in the list; psql runs its -f files in the order given, in one session, so
        // the areas find the vehicles there.
        if (file != QLatin1String("generate.sql"))
            args << QStringLiteral("-f") << scale.absoluteFilePath(file);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Through the environment psql neither asks for the password nor shows it among its arguments.
    env.insert(QStringLiteral("PGPASSWORD"), password);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("psql"), args);
    return finished(p);
}

int scaleVehicles()
{
    // Read once, so the template's name, its hash and the generated data agree on the number. A
    // value that is no number reads as 0.
    static const int vehicles = qEnvironmentVariableIsSet("QEB_BENCH_VEHICLES")
                                    ? qEnvironmentVariableIntValue("QEB_BENCH_VEHICLES")
                                    : 1000000;
    return vehicles;
}

int runAtScale(int argc, char **argv, const QString &database, BenchServer *&server, App app,
               const std::function<bool(BenchServer &)> &more)
{
    return runBenchmarks(
        argc, argv, database, Data::Scale,
        [&](BenchServer &started) {
            // Points at a local of runBenchmarks, so it holds while the benchmarks run and no
            // longer once runAtScale has returned.
            server = &started;
            return !more || more(started);
        },
        app);
}

} // namespace qeb::bench
