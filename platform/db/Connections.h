// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::db {

class Connection;

/// The program's one connection for all application data.
Connection &cnnMain();
/// The second connection, used only to test settings and to administer
/// database users; it never carries application data.
Connection &cnnTest();

} // namespace qeb::db
