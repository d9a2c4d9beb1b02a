// SPDX-License-Identifier: LicenseRef-QEB
// The main() of every test executable: a QApplication on the offscreen
// platform, so widget tests run without a display.
#include "tests/support/BuildPaths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char **argv)
{
    // A test writes nothing into the real home of whoever runs it (settings, the file
    // dialogs' history, the documents folder): the run gets a home of its own, removed after.
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The test server's folder and the source tree, as the build recorded them.
    if (qEnvironmentVariableIsEmpty("QEB_TESTDB_DIR"))
        qputenv("QEB_TESTDB_DIR", qeb::test::buildPath(QStringLiteral("testdb")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QEB_SOURCE_DIR"))
        qputenv("QEB_SOURCE_DIR", qeb::test::buildPath(QStringLiteral("source")).toLocal8Bit());
    // The test server's time zone, so the workstation's clock and the server's name one day.
    QFile zone(qEnvironmentVariable("QEB_TESTDB_DIR") + QStringLiteral("/timezone"));
    if (zone.open(QIODevice::ReadOnly)) {
        qputenv("TZ", zone.readAll().trimmed());
        tzset();
    }
    QApplication::setApplicationName(QStringLiteral("QEB"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
