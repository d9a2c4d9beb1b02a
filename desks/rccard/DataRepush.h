// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// Clears a receipt's card staging rows so that the vehicle system pushes them again.
class DataRepush
{
public:
    struct Staged
    {
        bool smartCard = false;
        bool beToBo = false;
        bool iaToBe = false;
        QString regnNo;
        QString purpose;
    };

    explicit DataRepush(db::Connection &connection);

    Staged lookup(const QString &receipt);
    /// The same, filling @p found table by table: after an error it holds
    /// what was found before it.
    void lookup(const QString &receipt, Staged &found);
    /// Copies the staged rows that @p staged names into the backup tables and
    /// deletes them, in one transaction.
    void clear(const QString &receipt, const Staged &staged);
    /// Logs a clearing; @p day is the workstation's date.
    void log(const QString &regnNo, const QString &reason, const QString &receipt,
             const QString &operatorId, const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
