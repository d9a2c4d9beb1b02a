// SPDX-License-Identifier: LicenseRef-QEB
#include "app/clsDBConnect.h"

#include "app/DayText.h"
#include "app/RecordsetHelpers.h"

#include "app/Globals.h"
#include "app/KeptReceipts.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ProgramObjects.h"
#include "app/SchemaCatalogue.h"
#include "app/ScratchTablesUpkeep.h"
#include "platform/db/Connections.h"

#include <QLocale>

#include <cstdio>
#include <optional>

namespace qeb::app {

namespace {

/// The connection string is program-wide, like the connections it opens.
QString &strConnection()
{
    static QString text;
    return text;
}

} // namespace

int databaseTypeFromSetting(const QString &storedType)
{
    return storedType.trimmed().compare(kDatabaseTypeName, Qt::CaseInsensitive) == 0 ? 2 : 1;
}

QString privilegedLogInMessage()
{
    return QStringLiteral("This program works only with a database log-in that may do no more "
                          "than the program's own. The log-in in the settings may do more, so "
                          "the connection was closed before anything ran.\nThe details say which "
                          "role and which object or right decided it, and what to change; once "
                          "that is changed, start the program again and enter the connection.");
}

QString refusalDetails(const QList<db::RightsRefusal> &refusals)
{
    QStringList lines;
    for (const db::RightsRefusal &refusal : refusals)
        lines << QStringLiteral("%1\nTo change: %2").arg(refusal.decided, refusal.change);
    return lines.join(QStringLiteral("\n\n"));
}

db::Recordset &rsCommon()
{
    static db::Recordset recordset;
    return recordset;
}

QString clsDBConnect::ConnectionString() const
{
    return strConnection();
}

void clsDBConnect::setConnectionString(const QString &cnnStr)
{
    strConnection() = cnnStr;
}

void clsDBConnect::DatabaseType(int dbTypeL)
{
    dbType = dbTypeL;
    globals().intDbType = dbTypeL;
}

int clsDBConnect::dbConnect()
{
    if (strConnection().isEmpty()) {
        if (dbType == 1)
            strConnection() = strProvider + strCatalog + strDataSource;
        else if (dbType == 2)
            strConnection() = strProvider + strDataSource;
        else
            return NoConnectionString;
        return Failed;
    }
    try {
        CONNECT();
        return Connected;
    } catch (const ConnectError &e) {
        switch (e.status()) {
        case db::OpenStatus::Unreachable: return Unreachable;
        case db::OpenStatus::Privileged: return Privileged;
        default: return Failed;
        }
    } catch (...) {
        return Failed;
    }
}

void clsDBConnect::CONNECT()
{
    db::Connection &cnn = db::cnnMain();
    const QString schema = globals().strDlSchema.trimmed();
    // The upkeep runs whatever the log-in's search path finds: on a stronger log-in than the
    // program's own, what another log-in planted there would run with those rights.
    const db::OpenStatus status = cnn.open(db::ConnectionParams::fromString(strConnection()),
                                           strUserID, strPassword, db::SearchPath::Server,
                                           db::LogIn::Ordinary, programObjects(schema));
    if (status != db::OpenStatus::Opened)
        throw ConnectError(cnn.openError(), status);
    // Each step catches its own failures: the upkeep never stops a logon, but what failed
    // is kept for the operator and the server's words go to standard error.
    m_upkeepFailures.clear();
    m_notice = {};
    QList<UpkeepResult> results;
    std::optional<SchemaCatalogue> catalogue;
    try {
        // One look at the catalogue serves every part on a database that is up to date.
        catalogue = SchemaCatalogue::read(
            cnn, masterDataTables() + ownTables() + scratchTables() + keptReceiptTables(), schema);
    } catch (const std::exception &) {
        // Then each part looks its own tables up: a part whose look-up fails stops no other,
        // and the own tables are made whatever befell the master data.
    }
    if (catalogue) {
        results << updateMasterData(cnn, *catalogue) << checkDbObjects(cnn, schema, *catalogue);
        // Apart from the numbered steps, which end at their first failure.
        results << createScratchTables(cnn, *catalogue);
        results << createKeptReceiptIndexes(cnn, *catalogue, schema, m_progress);
        m_notice = tellKeptIndexesToMake(cnn, *catalogue, schema);
    } else {
        results << updateMasterData(cnn) << checkDbObjects(cnn, schema);
        results << createScratchTables(cnn);
        results << createKeptReceiptIndexes(cnn, schema, m_progress);
        m_notice = tellKeptIndexesToMake(cnn, schema);
    }
    for (const UpkeepResult &result : results) {
        if (result.ok)
            continue;
        if (!m_upkeepFailures.contains(result.step))
            m_upkeepFailures << result.step;
        std::fprintf(stderr, "QEB: the database upkeep at logon failed at %s: %s\n",
                     qUtf8Printable(result.step), qUtf8Printable(result.error));
    }
    std::fflush(stderr);
}

QString clsDBConnect::upkeepMessage() const
{
    if (m_upkeepFailures.isEmpty())
        return {};
    return QStringLiteral("The database could not be brought up to date at logon: %1 failed.\n"
                          "You can go on working; please tell your administrator.")
        .arg(m_upkeepFailures.join(QStringLiteral(" and ")));
}

bool clsDBConnect::testConnection(const QString &strCnnStr, const QString &strUserName,
                                  const QString &strPasswd, const QString &licenceSchema)
{
    db::Connection &cnn = db::cnnTest();
    if (cnn.isOpen())
        cnn.close();
    // The same check as the logon's, so that a log-in the logon would refuse is refused here,
    // with the same reason, before the settings are stored.
    m_testStatus = cnn.open(db::ConnectionParams::fromString(strCnnStr), strUserName, strPasswd,
                            db::SearchPath::Server, db::LogIn::Ordinary,
                            programObjects(licenceSchema.trimmed()));
    return m_testStatus == db::OpenStatus::Opened;
}

bool clsDBConnect::killCnn()
{
    rsCommon().close();
    db::cnnMain().close();
    return true;
}

QString clsDBConnect::getServerDate()
{
    rsCommon().close();
    rsCommon()
        = db::cnnMain().openRecordset(QStringLiteral("SELECT date_trunc('second', localtimestamp) AS sysdate"));
    return toDayText(rsCommon().date(QStringLiteral("sysdate")));
}

} // namespace qeb::app
