// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "shell/MenuEntry.h"

#include <QString>
#include <QVector>

namespace qeb::shell {

/**
 * The main window's whole menu, in design order, as data: every heading, item and separator
 * with the serial that grants it and what a click does. The main window builds its menu bar
 * from it, the logon reads the serial-to-item pairing from it, the dispatch reads the rest.
 */
class MenuCatalogue
{
public:
    static const MenuCatalogue &instance();

    const QVector<MenuEntry> &entries() const & { return m_entries; }
    QVector<MenuEntry> entries() const && { return m_entries; }

    /// The entry a grant of @p serial shows, nullptr when no entry carries that serial.
    const MenuEntry *entryForSerial(int serial) const;
    /// Whether a grant replaces the item's caption by the catalogue text (all but "New User").
    static bool grantSetsCaption(int serial) { return serial != 1; }
    /// Every window name the catalogue can open, each once, in menu order.
    QStringList windowNames() const;

private:
    MenuCatalogue();
    QVector<MenuEntry> m_entries;
};

} // namespace qeb::shell
