// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::io {
class SettingsStore;
}

namespace qeb::app {

/// Where the vehicle-side and the licence-only connection settings are kept.
inline constexpr QLatin1String kRcSettingsKey{"TPXRCPrint"};
inline constexpr QLatin1String kDlSettingsKey{"TPXDLPrint"};

/// The store every settings function uses: the current user's, unless a test set another.
io::SettingsStore &settingsStore();
/// Uses @p store from now on (nullptr: the current user's again); the caller keeps it alive.
void useSettingsStore(io::SettingsStore *store);

/// Nothing to do before values are written: a group exists once it holds a value.
void createRegKey(const QString &subKey);
/// The text of a value; @p defaultText (or empty, when it is blank) when there is none.
QString getRegString(const QString &subKey, const QString &valueName,
                     const QString &defaultText = {});
void setRegString(const QString &subKey, const QString &valueName, const QString &text);
/// Deletes a key with all its values.
void deleteRegKey(const QString &subKey);

/// The five vehicle-side settings, unscrambled.
struct RcSettings
{
    QString connectionString; ///< "RCCard": host, port and database, libpq style
    QString databaseType;     ///< "RCCard0": "PostgreSQL"
    QString userName;         ///< "RCCard1"
    QString password;         ///< "RCCard2"; never shown or logged
    QString dlSchema;         ///< "RCCard3": the licence schema, may be empty
};

/// True when the settings window has stored the vehicle settings ("RCCard3" and "RCCard").
bool hasRcSettings();
/// Reads and unscrambles the five values (missing ones read as empty).
RcSettings readRcSettings();
/// Replaces the five values, scrambled, in their order; the group's other settings stay.
/// False when the settings store could not keep them.
bool writeRcSettings(const RcSettings &settings);
/// Forgets the five values, so the next start asks for them again; the group's other
/// settings stay.
void deleteRcSettings();

/// The four licence-only settings ("DLCard" to "DLCard2"); dlSchema is unused. Writing and
/// forgetting them leaves the group's other settings (the licence-only log-in) alone.
RcSettings readDlSettings();
bool writeDlSettings(const RcSettings &settings);
void deleteDlSettings();

} // namespace qeb::app
