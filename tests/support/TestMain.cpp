// SPDX-License-Identifier: LicenseRef-QEB
// The main() of every test executable: a QApplication on the offscreen
// platform, so widget tests run without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QEB_TESTDB_DIR"))
        qputenv("QEB_TESTDB_DIR", QEB_TESTDB_DIR_DEFAULT);
    if (qEnvironmentVariableIsEmpty("QEB_SOURCE_DIR"))
        qputenv("QEB_SOURCE_DIR", QEB_SOURCE_DIR_DEFAULT);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QEB"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
