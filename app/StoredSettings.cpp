// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StoredSettings.h"

#include "app/Scramble.h"
#include "platform/io/SettingsStore.h"

#include <QStringList>

namespace qeb::app {

namespace {

// Keeps two sets of connection values in the settings store, each value scrambled under its own
// name. The public read, write and delete functions pass a key and a name list to shared helpers,
// which pair names and values by position. All access goes through settingsStore(), which yields
// the store set here, if any, and otherwise one created on first use.
io::SettingsStore *g_override = nullptr;

/// The connection values of a group, in the order they are written. A group holds other
/// settings beside them (the pollution list's user, the licence-only log-in, ...), which
/// writing or forgetting the connection leaves alone.
const QStringList &rcValueNames()
{
    // The order is part of the stored format: RCCard takes the connection string and RCCard3,
    // written last, the dlSchema. Moving a name would assign values already stored to other
    // fields.
    static const QStringList names = {QStringLiteral("RCCard"), QStringLiteral("RCCard0"),
                                      QStringLiteral("RCCard1"), QStringLiteral("RCCard2"),
                                      QStringLiteral("RCCard3")};
    return names;
}

const QStringList &dlValueNames()
{
    static const QStringList names = {QStringLiteral("DLCard"), QStringLiteral("DLCard0"),
                                      QStringLiteral("DLCard1"), QStringLiteral("DLCard2")};
    return names;
}

RcSettings readSettings(const QString &key, const QStringList &names)
{
    QStringList values;
    for (const QString &name : names)
        values << unscrambleSetting(getRegString(key, name));
    // The DL list has only four names, so its fifth field, the dlSchema, is read as empty.
    while (values.size() < 5)
        values << QString();
    return {values.at(0), values.at(1), values.at(2), values.at(3), values.at(4)};
}

bool removeSettings(const QString &key, const QStringList &names)
{
    bool removed = true;
    // remove() stands before the && so that the remaining names are still removed after one has
    // failed.
    for (const QString &name : names)
        removed = settingsStore().remove(key, name) && removed;
    return removed;
}

bool writeSettings(const QString &key, const QStringList &names, const QStringList &values)
{
    // Forgotten first, so a write that stops half-way leaves no mix of old and new values.
    bool stored = removeSettings(key, names);
    // Stops at the first failure, and writes nothing when the removal failed. There must be at
    // least as many names as values.
    for (int i = 0; i < values.size() && stored; ++i)
        stored = settingsStore().write(key, names.at(i), scrambleSetting(values.at(i)));
    return stored;
}

} // namespace

io::SettingsStore &settingsStore()
{
    if (g_override)
        return *g_override;
    static io::SettingsStore store;
    return store;
}

void useSettingsStore(io::SettingsStore *store)
{
    // The pointer is only borrowed: the store must outlive its use here, and nullptr brings back
    // the built-in one.
    g_override = store;
}

void createRegKey(const QString &)
{
}

QString getRegString(const QString &subKey, const QString &valueName,
                     const QString &defaultText)
{
    // A default made only of blanks counts as none.
    const QString fallback = defaultText.trimmed().isEmpty() ? QString() : defaultText;
    return settingsStore().read(subKey, valueName, fallback);
}

void setRegString(const QString &subKey, const QString &valueName, const QString &text)
{
    settingsStore().write(subKey, valueName, text);
}

void deleteRegKey(const QString &subKey)
{
    // Removes the whole group, including settings that deleteRcSettings() and deleteDlSettings()
    // would leave.
    settingsStore().removeGroup(subKey);
}

bool hasRcSettings()
{
    // Tests the raw stored texts. RCCard is written first and RCCard3 last, so a write that broke
    // off does not count as stored, while an empty dlSchema does count, its scrambled form not
    // being empty.
    return !getRegString(kRcSettingsKey, QStringLiteral("RCCard3")).isEmpty()
           && !getRegString(kRcSettingsKey, QStringLiteral("RCCard")).isEmpty();
}

RcSettings readRcSettings()
{
    return readSettings(kRcSettingsKey, rcValueNames());
}

bool writeRcSettings(const RcSettings &s)
{
    return writeSettings(kRcSettingsKey, rcValueNames(),
                  {s.connectionString, s.databaseType, s.userName, s.password, s.dlSchema});
}

void deleteRcSettings()
{
    removeSettings(kRcSettingsKey, rcValueNames());
}

RcSettings readDlSettings()
{
    return readSettings(kDlSettingsKey, dlValueNames());
}

bool writeDlSettings(const RcSettings &s)
{
    return writeSettings(kDlSettingsKey, dlValueNames(),
                  {s.connectionString, s.databaseType, s.userName, s.password});
}

void deleteDlSettings()
{
    removeSettings(kDlSettingsKey, dlValueNames());
}

} // namespace qeb::app
