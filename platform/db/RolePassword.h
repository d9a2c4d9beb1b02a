// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QByteArray>
#include <QString>

namespace qeb::db {

/// The SCRAM-SHA-256 verifier of @p password in the server's own stored form
/// ("SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>", base64), with
/// a fresh random 16-byte salt and 4096 iterations. A role created or changed
/// with it as its password never has the typed password leave the
/// workstation, so the server cannot write it into its log.
QString scramSha256Verifier(const QString &password);

/// The same with a given salt and iteration count (for tests).
QString scramSha256Verifier(const QString &password, const QByteArray &salt, int iterations);

/// The bytes the server's client library hashes for @p password: the
/// password prepared as user names and passwords are for SCRAM (mapped and
/// NFKC-normalised), or the UTF-8 text as typed when it is plain ASCII or
/// the preparation refuses it.
QByteArray scramPreparedPassword(const QString &password);

} // namespace qeb::db
