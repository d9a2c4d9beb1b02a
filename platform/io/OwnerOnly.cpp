// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace qeb::io {

bool makeOwnerOnlyFolder(const QString &path)
{
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo(folder).exists()) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return false;
        folder = parent;
    }
    if (!QFileInfo(folder).isDir())
        return false;
    for (const QString &level : std::as_const(missing)) {
        // Made with the permissions at once: never open to others, not even for a moment.
        if (!QDir().mkdir(level, kOwnerOnlyFolder) && !QFileInfo(level).isDir())
            return false;
    }
    return true;
}

bool createOwnerOnlyFile(QFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile);
}

} // namespace qeb::io
