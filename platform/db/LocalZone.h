// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::db {

/// Has the C library read the workstation's time zone once, at start-up, instead of looking at
/// the zone file again for every local date and time made (the layer makes one for every
/// timestamp it reads, and the server's now): without TZ set, each of those is a file status
/// call and a lock every thread of the program shares. Nothing changes when TZ is already set.
/// A change of the workstation's zone is then seen at the next start. Call it first in main(),
/// before any thread starts.
void readLocalZoneOnce();

} // namespace qeb::db
