// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QFileDevice>
#include <QString>

class QFile;

namespace qeb::io {

/// Read and write for the file's owner alone.
inline constexpr QFileDevice::Permissions kOwnerOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
/// Read, write and enter for the folder's owner alone.
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

/// Makes @p path and every folder above it that is missing, each open to its owner alone; a
/// folder that is there already stays as it is. False when a folder cannot be made.
bool makeOwnerOnlyFolder(const QString &path);

/// Opens @p file for writing as a new file (false when one is there already) that its owner
/// alone may read and write, whatever the process's file-mode mask.
bool createOwnerOnlyFile(QFile &file);

} // namespace qeb::io
