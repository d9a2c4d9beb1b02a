// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>

namespace qeb::test {

/**
 * @brief A folder or file the build recorded when it was configured: "source" (the source
 * tree), "testdb" (the test server's folder) or "program" (the program's executable).
 *
 * Read at run time from qeb-build-paths.ini in the build folder, the first folder above
 * the running executable that holds one, so no absolute path is compiled into a test or a
 * benchmark (a clone in another folder then reuses the compiler cache). Empty when none is
 * found. Needs the application object.
 */
inline QString buildPath(const QString &key)
{
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        const QString file = dir.filePath(QStringLiteral("qeb-build-paths.ini"));
        if (QFileInfo::exists(file))
            return QSettings(file, QSettings::IniFormat).value(key).toString();
    } while (dir.cdUp());
    return {};
}

} // namespace qeb::test
