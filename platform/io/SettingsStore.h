// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace qeb::io {

/**
 * @brief Named text values in named groups, kept for the current user.
 *
 * On Windows each group is the registry key HKEY_CURRENT_USER\<group>; elsewhere the groups
 * live in the INI file QEB/settings.ini in the user's configuration folder ($XDG_CONFIG_HOME,
 * default ~/.config), which is written readable by its owner only (folder 0700, file 0600).
 * The store keeps texts as they are given; it neither scrambles nor trims.
 */
class SettingsStore
{
public:
    /// The store of the current user, in the platform's place.
    SettingsStore();
    /// An INI store under @p configFolder (its QEB/settings.ini), on every platform.
    explicit SettingsStore(const QString &configFolder);
    ~SettingsStore();

    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    /// The text of @p name in @p group; nothing when it is missing or not a text.
    std::optional<QString> read(const QString &group, const QString &name) const;
    /// The text of @p name in @p group, or @p fallback when read() has nothing.
    QString read(const QString &group, const QString &name, const QString &fallback) const;
    /// Writes (or replaces) a text value; returns false when it could not be stored.
    bool write(const QString &group, const QString &name, const QString &text);
    /// Deletes one value; returns false when the change could not be stored.
    bool remove(const QString &group, const QString &name);
    /// Deletes a whole group with its values; returns false when it could not be stored.
    bool removeGroup(const QString &group);

    /// The INI file in use; empty for the Windows registry.
    QString filePath() const { return m_filePath; }

private:
    std::unique_ptr<QSettings> open(const QString &group) const;
    bool finish(QSettings &settings);

    QString m_filePath;
};

} // namespace qeb::io
