// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/KeptReceipts.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QString>
#include <QStringList>

namespace qeb::app {

/// The database type of the stored settings ("RCCard0").
inline constexpr QLatin1String kDatabaseTypeName{"PostgreSQL"};

/// 2 (this program's dialect) when @p storedType names PostgreSQL in any letter case, else 1.
int databaseTypeFromSetting(const QString &storedType);

/// What the logon and the settings window's test say of a log-in that may do more than the
/// program's own (db::OpenStatus::Privileged); the box's details say what decided it.
QString privilegedLogInMessage();
/// Those details: each thing that decided (the first few), with what to change.
QString refusalDetails(const QList<db::RightsRefusal> &refusals);

/// Opening cnnMain failed; status tells whether the server could be reached at all.
class ConnectError : public db::DbError
{
public:
    ConnectError(const QString &message, db::OpenStatus status)
        : db::DbError(message), m_status(status)
    {
    }
    db::OpenStatus status() const { return m_status; }

private:
    db::OpenStatus m_status;
};

/**
 * @brief Opens and closes the program's connection cnnMain and keeps the schema up to date.
 *
 * The connection string, the database type and the shared recordset are program-wide, so
 * every instance sees what another one set. The class shows no message: callers report the
 * result codes.
 */
class clsDBConnect
{
public:
    /// Results of dbConnect().
    enum Result {
        Connected = 1,
        NoConnectionString = -1, ///< no connection string and no known database type
        Failed = -2,             ///< refused log-in, no such database, ...
        Unreachable = -3,        ///< the server could not be reached
        /// The log-in may do more than the program's own (db::LogIn::Ordinary): the
        /// connection was closed before the upkeep ran anything.
        Privileged = -4,
    };

    int dbType = 0;
    QString strUserID;
    QString strPassword;
    QString strDataSource;
    QString strProvider;
    QString strCatalog;

    QString ConnectionString() const;
    void setConnectionString(const QString &cnnStr);
    void DatabaseOnSQLServer(const QString &strCata) { strCatalog = strCata; }
    void DatabaseSource(const QString &dataSrc) { strDataSource = dataSrc; }
    /// Sets dbType and the program-wide intDbType.
    void DatabaseType(int dbTypeL);
    void UserName(const QString &usrName) { strUserID = usrName; }
    void UserPassword(const QString &usrPass) { strPassword = usrPass; }
    void Provider(const QString &strPro) { strProvider = strPro; }

    /**
     * @brief Connects cnnMain and runs the schema upkeep.
     * @return a Result code. Without a connection string, a known type only assembles one
     * from the parts and returns Failed; the next call connects with it.
     */
    int dbConnect();
    /// Opens cnnMain on an ordinary log-in only (db::LogIn::Ordinary) and runs the upkeep;
    /// throws ConnectError when opening fails or the log-in is refused. A failed
    /// upkeep step does not stop it: its server error goes to standard error and
    /// upkeepMessage() tells the operator.
    void CONNECT();
    /// Hears what the upkeep of the next connects is doing while it takes a while (an index
    /// it builds once after an upgrade), for the logon to show.
    void setUpkeepProgress(UpkeepProgress progress) { m_progress = std::move(progress); }
    /// After a connect: the one message for the operator naming the upkeep steps that failed,
    /// empty when the upkeep brought everything up to date.
    QString upkeepMessage() const;
    /// After a connect: what the owners of the receipts' tables should make, where it was told
    /// at this connect (once for a database: tellKeptIndexesToMake()); empty otherwise.
    const KeptIndexNotice &upkeepNotice() const { return m_notice; }
    /// True when a connection with these values opens and its log-in may do no more than the
    /// program's own (the logon's check, for the licence schema @p licenceSchema); the test
    /// connection stays open.
    bool testConnection(const QString &strCnnStr, const QString &strUserName,
                        const QString &strPasswd, const QString &licenceSchema = {});
    /// How the last testConnection() ended; db::OpenStatus::Privileged for a log-in refused
    /// for its rights, whose reasons db::cnnTest() keeps (openError(), refusals()).
    db::OpenStatus lastTestStatus() const { return m_testStatus; }
    /// Closes the shared recordset and cnnMain.
    bool killCnn();
    /// The server's date as "dd-MMM-yyyy"; throws db::DbError when it cannot be read.
    QString getServerDate();

private:
    QStringList m_upkeepFailures;
    UpkeepProgress m_progress;
    db::OpenStatus m_testStatus = db::OpenStatus::Refused;
    KeptIndexNotice m_notice;
};

/// The recordset the classes share (getServerDate leaves its result there).
db::Recordset &rsCommon();

} // namespace qeb::app
