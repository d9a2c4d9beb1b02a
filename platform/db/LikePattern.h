// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {

/// A LIKE pattern matching @p text anywhere, its wildcards and the escape character escaped:
/// bind it to `col LIKE ? ESCAPE '\'`.
QString likeContains(const QString &text);

/// A LIKE pattern matching texts that begin with @p text, escaped as likeContains() does.
QString likeStartsWith(const QString &text);

/// A LIKE pattern matching texts that end with @p text, escaped as likeContains() does.
QString likeEndsWith(const QString &text);

/// A LIKE pattern matching @p text anywhere, where a "%" or "_" typed in it stays a wildcard (a
/// search whose description gives typed wildcards): bind it to `col LIKE ? ESCAPE ''`, so a
/// backslash is only itself.
QString likeContainsAsTyped(const QString &text);

} // namespace qeb::db
