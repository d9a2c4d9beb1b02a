// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/// The digits a master's code takes at most (the code box of app::CodeMasterForm).
constexpr int kMasterCodeDigits = 3;

/// Whether @p code, trimmed, is a master's code as its box lets it through: one to three
/// digits and nothing else. The masters' gateways refuse any other before they write.
bool isMasterCode(const QString &code);

/// What a fee master's gateway answers a code that isMasterCode() refuses.
QString feeCodeRefusal();

} // namespace qeb::app
