// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StoredSettings.h"

#include "app/Scramble.h"
#include "platform/io/SettingsStore.h"

#include <QStringList>

namespace qeb::app {

namespace {

io::SettingsStore *g_override = nullptr;

QString valueName(const QString &prefix, int index)
{
    return index < 0 ? prefix : prefix + QString::number(index);
}

RcSettings readSettings(const QString &key, const QString &prefix)
{
    auto read = [&](int index) {
        return unscrambleSetting(getRegString(key, valueName(prefix, index)));
    };
    return {read(-1), read(0), read(1), read(2), read(3)};
}

bool writeSettings(const QString &key, const QString &prefix, const QStringList &values)
{
    io::SettingsStore &store = settingsStore();
    bool stored = store.removeGroup(key);
    for (int i = 0; i < values.size() && stored; ++i)
        stored = store.write(key, valueName(prefix, i - 1), scrambleSetting(values.at(i)));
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
    g_override = store;
}

void createRegKey(const QString &)
{
}

QString getRegString(const QString &subKey, const QString &valueName,
                     const QString &defaultText)
{
    const QString fallback = defaultText.trimmed().isEmpty() ? QString() : defaultText;
    return settingsStore().read(subKey, valueName, fallback);
}

void setRegString(const QString &subKey, const QString &valueName, const QString &text)
{
    settingsStore().write(subKey, valueName, text);
}

void deleteRegKey(const QString &subKey)
{
    settingsStore().removeGroup(subKey);
}

bool hasRcSettings()
{
    return !getRegString(kRcSettingsKey, QStringLiteral("RCCard3")).isEmpty()
           && !getRegString(kRcSettingsKey, QStringLiteral("RCCard")).isEmpty();
}

RcSettings readRcSettings()
{
    return readSettings(kRcSettingsKey, QStringLiteral("RCCard"));
}

bool writeRcSettings(const RcSettings &s)
{
    return writeSettings(kRcSettingsKey, QStringLiteral("RCCard"),
                  {s.connectionString, s.databaseType, s.userName, s.password, s.dlSchema});
}

void deleteRcSettings()
{
    deleteRegKey(kRcSettingsKey);
}

RcSettings readDlSettings()
{
    RcSettings s = readSettings(kDlSettingsKey, QStringLiteral("DLCard"));
    s.dlSchema.clear();
    return s;
}

bool writeDlSettings(const RcSettings &s)
{
    return writeSettings(kDlSettingsKey, QStringLiteral("DLCard"),
                  {s.connectionString, s.databaseType, s.userName, s.password});
}

void deleteDlSettings()
{
    deleteRegKey(kDlSettingsKey);
}

} // namespace qeb::app
