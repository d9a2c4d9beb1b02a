// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace qeb::shell {

namespace {

std::unique_ptr<QLockFile> &lock()
{
    static std::unique_ptr<QLockFile> held;
    return held;
}

} // namespace

bool acquireSingleInstance()
{
    if (lock())
        return true;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    auto file = std::make_unique<QLockFile>(folder + QStringLiteral("/qeb.lock"));
    // A lock whose process is gone is taken over; a running copy's lock never goes stale.
    file->setStaleLockTime(0);
    if (!file->tryLock(0))
        return false;
    lock() = std::move(file);
    return true;
}

void releaseSingleInstance()
{
    lock().reset();
}

} // namespace qeb::shell
