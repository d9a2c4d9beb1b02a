// SPDX-License-Identifier: LicenseRef-QEB
#include "app/clsDBConnect.h"

#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"

#include <QLocale>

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
        return e.status() == db::OpenStatus::Unreachable ? Unreachable : Failed;
    } catch (...) {
        return Failed;
    }
}

void clsDBConnect::CONNECT()
{
    db::Connection &cnn = db::cnnMain();
    const db::OpenStatus status
        = cnn.open(db::ConnectionParams::fromString(strConnection()), strUserID, strPassword);
    if (status != db::OpenStatus::Opened)
        throw ConnectError(cnn.openError(), status);
    // Each step catches its own failures: the upkeep never stops a logon.
    try {
        updateMasterData(cnn);
        checkDbObjects(cnn, globals().strDlSchema);
    } catch (...) {
        try {
            cnn.rollback();
        } catch (...) {
            // Nothing more to undo on a connection that failed.
        }
    }
}

bool clsDBConnect::testConnection(const QString &strCnnStr, const QString &strUserName,
                                  const QString &strPasswd)
{
    db::Connection &cnn = db::cnnTest();
    if (cnn.isOpen())
        cnn.close();
    return cnn.open(db::ConnectionParams::fromString(strCnnStr), strUserName, strPasswd)
        == db::OpenStatus::Opened;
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
        = db::cnnMain().openRecordset(QStringLiteral("SELECT localtimestamp(0) AS sysdate"));
    return QLocale::c().toString(rsCommon().date(QStringLiteral("sysdate")),
                                 QStringLiteral("dd-MMM-yyyy"));
}

} // namespace qeb::app
