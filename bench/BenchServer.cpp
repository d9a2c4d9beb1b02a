// SPDX-License-Identifier: LicenseRef-QEB
#include "bench/BenchServer.h"

#include "platform/db/Connection.h"
#include "tests/support/BuildPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace qeb::bench {

namespace {
QString sourceFile(const QString &relative)
{
    return QDir(test::buildPath(QStringLiteral("source"))).absoluteFilePath(relative);
}

bool finished(QProcess &p)
{
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
} // namespace

BenchServer::BenchServer(const QString &database)
    : m_database(database)
{
    m_ok = m_dir.isValid()
           && run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("start"), m_dir.path()})
           && run(QStringLiteral("scripts/load-central.sh"), {m_dir.path(), m_database});
}

BenchServer::~BenchServer()
{
    run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("stop"), m_dir.path()});
}

bool BenchServer::loadScaleData(int vehicles)
{
    // generate.sql first (the vehicles), then each area's own file in name order.
    QStringList args{QStringLiteral("-v"), QStringLiteral("vehicles=%1").arg(vehicles),
                     QStringLiteral("-v"), QStringLiteral("keyprefix=S"), QStringLiteral("-f"),
                     sourceFile(QStringLiteral("db/central/scale/generate.sql"))};
    const QDir scale(sourceFile(QStringLiteral("db/central/scale")));
    for (const QString &file : scale.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        if (file != QLatin1String("generate.sql"))
            args << QStringLiteral("-f") << scale.absoluteFilePath(file);
    }
    return psql(args);
}

bool BenchServer::admin(const QString &sql)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
             QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), params().host,
             QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), m_database,
             QStringLiteral("-c"), sql});
    return finished(p);
}

qint64 BenchServer::logSize() const
{
    return QFileInfo(m_dir.filePath(QStringLiteral("log"))).size();
}

QString BenchServer::logSince(qint64 offset) const
{
    QFile log(m_dir.filePath(QStringLiteral("log")));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return {};
    return QString::fromUtf8(log.readAll());
}

db::ConnectionParams BenchServer::params() const
{
    db::ConnectionParams p;
    p.host = m_dir.path() + QStringLiteral("/sock");
    p.database = m_database;
    return p;
}

bool BenchServer::run(const QString &script, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(sourceFile(script), args);
    return finished(p);
}

bool BenchServer::psql(const QStringList &args)
{
    // As the superuser over the socket, but writing as the application role.
    const QStringList common{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                             QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                             params().host, QStringLiteral("-U"), QStringLiteral("postgres"),
                             QStringLiteral("-d"), m_database, QStringLiteral("-c"),
                             QStringLiteral("SET ROLE qeb")};
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("psql"), common + args);
    return finished(p);
}

void BenchServer::connect(db::Connection &connection) const
{
    if (connection.open(params(), QStringLiteral("qeb"), QStringLiteral("qeb"))
        != db::OpenStatus::Opened)
        throw std::runtime_error(connection.openError().toStdString());
}

void bareRoundTrips(benchmark::State &state, const BenchServer &server)
{
    db::Connection cnn(QStringLiteral("bench_raw"));
    server.connect(cnn);
    const int trips = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < trips; ++i)
            cnn.scalar(QStringLiteral("SELECT ?"), {i});
    }
    state.counters["statements"] = double(trips);
}

int runWithServer(int argc, char **argv, const QString &database,
                  const std::function<bool(BenchServer &)> &prepare, App app)
{
    if (app != App::Core && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QCoreApplication> core;
    std::optional<QGuiApplication> gui;
    std::optional<QApplication> widgets;
    switch (app) {
    case App::Core: core.emplace(argc, argv); break;
    case App::Gui: gui.emplace(argc, argv); break;
    case App::Widgets: widgets.emplace(argc, argv); break;
    }
    BenchServer server(database);
    if (!server.ok() || !prepare(server)) {
        std::fprintf(stderr, "could not start the benchmark's database server\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int scaleVehicles()
{
    static const int vehicles = qEnvironmentVariableIsSet("QEB_BENCH_VEHICLES")
                                    ? qEnvironmentVariableIntValue("QEB_BENCH_VEHICLES")
                                    : 1000000;
    return vehicles;
}

int runAtScale(int argc, char **argv, const QString &database, BenchServer *&server, App app,
               const std::function<bool(BenchServer &)> &more)
{
    return runWithServer(
        argc, argv, database,
        [&](BenchServer &started) {
            server = &started;
            return started.loadScaleData(scaleVehicles()) && (!more || more(started));
        },
        app);
}

} // namespace qeb::bench
