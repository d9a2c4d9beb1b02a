// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <stdexcept>

namespace qeb::db {

/// A database failure: what was being done, the statement and the driver's text.
/// message() is what a window shows; statement() is for logs and tests.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &message, const QString &statement = {});

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }

private:
    QString m_message;
    QString m_statement;
};

} // namespace qeb::db
