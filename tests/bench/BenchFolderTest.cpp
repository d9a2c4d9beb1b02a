// SPDX-License-Identifier: LicenseRef-QEB
// Under root the benchmarks' server runs as the postgres account, whose folder its superuser
// can rewrite through the server: what root does there reaches no file of root's elsewhere.
#include "bench/BenchServer.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace qeb;

TEST(BenchFolder, BeginningTheServersLogAnewEmptiesNoFileALinkThereNames)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, under which the server runs as another account";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The server's account passes through to its folder.
    QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ExeOther);
    const QString folder = scratch.filePath(QStringLiteral("bench"));
    qputenv("QEB_BENCH_DATA", folder.toLocal8Bit());
    const auto unset = qScopeGuard([] { qunsetenv("QEB_BENCH_DATA"); });
    {
        bench::BenchServer made(QStringLiteral("qeb_bench_folder"), bench::Data::Demo);
        ASSERT_TRUE(made.ok());
    }
    const QString roots = scratch.filePath(QStringLiteral("roots"));
    {
        QFile file(roots);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root's");
    }
    // As the server's account may have put it.
    const QString log = folder + QStringLiteral("/log");
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QFile::link(roots, log));
    {
        // The server cannot write its log there and does not start; the file stays as it was.
        bench::BenchServer linked(QStringLiteral("qeb_bench_folder"), bench::Data::Demo);
        QFile file(roots);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("root's"));
    }

    // A log of the server's own is begun anew.
    ASSERT_TRUE(QFile::remove(log));
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier run's lines\n");
    }
    const QFileInfo server(folder);
    ASSERT_EQ(::chown(QFile::encodeName(log).constData(), server.ownerId(), server.groupId()), 0);
    bench::BenchServer own(QStringLiteral("qeb_bench_folder"), bench::Data::Demo);
    ASSERT_TRUE(own.ok());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("an earlier run's lines"));
}
