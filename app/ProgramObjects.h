// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/RightsCheck.h"

#include <QString>
#include <QStringList>

namespace qeb::app {

/// The central systems' tables the program reads and writes, as the office's database holds
/// them (db/central/schema): those of the current schema by their names, those of the fixed
/// schemas with the schema ("rto.reg_account"), and the licence system's with "pelorin." in
/// front, whatever the licence schema of the settings.
QStringList centralTables();

/// What the program names, for the check of a log-in's rights (db::LogIn::Ordinary): the central
/// systems' tables, the program's own (those the upkeep makes or keeps, in the current schema
/// and in the licence schema), the licence system's tables in the schema @p licenceSchema of
/// the settings (when it is a plain name) and in the fixed schema "pelorin", and the schemas it
/// names: those, "pelorinkms" and the other fixed ones. Their owners are the program's own.
db::ProgramObjects programObjects(const QString &licenceSchema);

} // namespace qeb::app
