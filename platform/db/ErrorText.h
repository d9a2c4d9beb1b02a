// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

struct pg_result;

namespace qeb::db {

/**
 * @brief What the operator reads of a failed statement: the server's message and its detail
 * on one line, then the SQLSTATE in brackets ("relation "x" does not exist (42P01)").
 *
 * The severity word ("ERROR:") and the statement excerpt the client library adds are left
 * out: a window that puts its own "ERROR : " before the text shows it once. Empty when the
 * result carries no message of the server.
 */
QString serverErrorText(const pg_result *result);

/**
 * @brief The client library's own text (a refused or lost connection) as one clean line.
 *
 * Its lines are joined into sentences, the tabs that indent its hints and every other
 * control character go, runs of blanks become one, and the server's severity words
 * ("FATAL:") are dropped: "could not connect ... failed: No such file or directory\n\tIs the
 * server running ...?" reads "could not connect ... failed: No such file or directory. Is the
 * server running ...?". The value of a password field it quotes (password=... of a connection
 * string, the password of a postgresql:// address) reads "***"; the password's letters
 * elsewhere (a user name, a folder of the socket's path) stay as they are.
 */
QString clientErrorText(const QString &text);

} // namespace qeb::db
