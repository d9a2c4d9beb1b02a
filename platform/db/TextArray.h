// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

namespace qeb::db {

/// A PostgreSQL text array literal of @p values, to bind as one value (`= ANY(?::text[])`).
QString textArray(const QStringList &values);

} // namespace qeb::db
