// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/SettingsStore.h"

#include "platform/io/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace qeb::io {

namespace {

// Keeps text values through QSettings, in the registry when m_filePath is empty and otherwise in
// one INI file. The path is fixed on construction, and both open() and finish() choose their way
// by it. Each read or change opens a QSettings of its own for the group; a change must then pass
// through finish(), which writes it out, sets the permissions of the INI file and its folder, and
// reports whether all of that worked.
QString iniPathUnder(const QString &configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("QEB/settings.ini"));
}

QString defaultConfigFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ask for an absolute path, so a relative one is ignored as if the variable were
    // not set.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::home().filePath(QStringLiteral(".config"));
}

} // namespace

SettingsStore::SettingsStore()
{
#ifndef Q_OS_WIN
    // On Windows the path stays empty, which is what selects the registry.
    m_filePath = iniPathUnder(defaultConfigFolder());
#endif
}

SettingsStore::SettingsStore(const QString &configFolder)
    : m_filePath(iniPathUnder(configFolder))
{
}

SettingsStore::~SettingsStore() = default;

// In both forms the result is already inside the group, so callers use bare value names.
std::unique_ptr<QSettings> SettingsStore::open(const QString &group) const
{
    if (m_filePath.isEmpty()) {
        return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + group,
                                           QSettings::NativeFormat);
    }
    auto settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    settings->beginGroup(group);
    return settings;
}

bool SettingsStore::finish(QSettings &settings)
{
    if (!m_filePath.isEmpty()) {
        // The folder first, so the file is never reachable by others, even while it is new.
        const QString folder = QFileInfo(m_filePath).absolutePath();
        // mkpath() also succeeds when the folder is already there, so its permissions are set
        // again at every change.
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kOwnerOnlyFolder))
            return false;
    }
    // The change is only pending until sync(); the status tells whether it was stored only after
    // that.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    // A file that does not exist has no permissions to set and does not count as a failure.
    if (!m_filePath.isEmpty() && QFile::exists(m_filePath))
        return QFile::setPermissions(m_filePath, kOwnerOnlyFile);
    return true;
}

std::optional<QString> SettingsStore::read(const QString &group, const QString &name) const
{
    const auto settings = open(group);
    // A missing name gives an invalid value, which fails the type test below as well.
    const QVariant value = settings->value(name);
    // A value of another type (a number in the registry) counts as missing.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QString SettingsStore::read(const QString &group, const QString &name,
                            const QString &fallback) const
{
    return read(group, name).value_or(fallback);
}

bool SettingsStore::write(const QString &group, const QString &name, const QString &text)
{
    const auto settings = open(group);
    settings->setValue(name, text);
    return finish(*settings);
}

bool SettingsStore::remove(const QString &group, const QString &name)
{
    const auto settings = open(group);
    settings->remove(name);
    return finish(*settings);
}

bool SettingsStore::removeGroup(const QString &group)
{
    const auto settings = open(group);
    // Inside the group, "" names everything in it.
    settings->remove(QString());
    return finish(*settings);
}

} // namespace qeb::io
