// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// Clears a receipt's card staging rows so that the vehicle system pushes them again.
class RcDataRepushGateway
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

    explicit RcDataRepushGateway(db::Connection &connection);

    Staged lookup(const QString &receipt);
    /// The same, filling @p found table by table: after an error it holds
    /// what was found before it.
    void lookup(const QString &receipt, Staged &found);
    /// The log row of a clearing; @p day is the workstation's date.
    struct LogEntry
    {
        QString regnNo;
        QString reason;
        QString operatorId;
        QDate day;
    };

    /// Copies the staged rows that @p staged names into the backup tables,
    /// deletes them and logs the clearing, in one transaction. Gives the
    /// staging rows cleared; with none, nothing is written.
    int clear(const QString &receipt, const Staged &staged, const LogEntry &log);

    static QString nothingClearedMessage();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
