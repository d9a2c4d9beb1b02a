// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Statement.h"

namespace qeb::db {

/// The one statement that weighs a log-in's rights as an ordinary connection opens: it answers
/// true for a log-in that may do more than the program's own (LogIn::Ordinary). docs/LOGINS.md
/// says in words what it compares. Sent with the plan compiling off around it, in one text.
const Statement &rightsCheck();

} // namespace qeb::db
