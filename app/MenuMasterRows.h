// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// One function of the menu catalogue (a row of tpx_menu_master).
struct MenuRow
{
    int slno;
    const char *module;
    const char *desc; ///< the window's name; empty for a few rows (stored as NULL)
    /// Texts a missing row is first inserted with, when they differ from module/desc.
    const char *insertModule = nullptr;
    const char *insertDesc = nullptr;
};

/// The 177 rows the program keeps in the catalogue.
const QList<MenuRow> &menuCatalogue();

/// Serials removed from the catalogue at every connect.
inline constexpr int kRetiredMenuFirst = 193;
inline constexpr int kRetiredMenuLast = 199;

/**
 * @brief Writes @p rows into tpx_menu_master in one statement: a missing serial is inserted
 * (with its insert texts), a serial whose texts differ is updated, others are not touched.
 * With @p dropRetired the serials 193 to 199 are deleted by the same statement.
 * Throws DbError.
 */
void writeMenuRows(db::Connection &cnn, const QList<MenuRow> &rows, bool dropRetired);

} // namespace qeb::app
