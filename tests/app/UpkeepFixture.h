// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "AppDbFixture.h"

#include "app/clsDBConnect.h"

namespace qeb::test {

/// The tables the upkeep creates.
inline const QStringList kCreatedTables = {
    QStringLiteral("public.tpx_rc_reprint"),
    QStringLiteral("pelorin.tpx_carduserreceipt_pelorin"),
    QStringLiteral("pelorin.tpx_pelorin_acc"),
    QStringLiteral("pelorin.tpx_40"),
    QStringLiteral("pelorin.tpx_dl_handover"),
    QStringLiteral("pelorin.tpx_cardfeesmaster_pelorin"),
    QStringLiteral("public.tpx_receipt_cert_slno"),
    QStringLiteral("public.tpx_enf_oth_rto_tax"),
    QStringLiteral("public.hsrp_ex"),
    QStringLiteral("public.tpx_refusal_account"),
    QStringLiteral("public.tpx_postal_sticker_pending"),
    QStringLiteral("public.prnacct"),
};

/// Connects through the connection class as the logon does, with every DDL statement the
/// server runs logged by an event trigger.
class Upkeep : public test::AppDbFixture
{
protected:
    explicit Upkeep(bool withDemo = true)
        : AppDbFixture(withDemo)
    {
    }

    void SetUp() override
    {
        AppDbFixture::SetUp();
        m_db.adminExec(QStringLiteral(
            "CREATE TABLE ddl_log (id serial, tag text);"
            // Only what logging and reading take: a right to put triggers on it would make
            // every log-in of the server one that could plant for the connecting one.
            "GRANT SELECT, INSERT ON ddl_log TO PUBLIC;"
            "GRANT USAGE ON SEQUENCE ddl_log_id_seq TO PUBLIC;"
            "CREATE FUNCTION log_ddl() RETURNS event_trigger LANGUAGE plpgsql AS"
            " $$BEGIN INSERT INTO public.ddl_log (tag) VALUES (tg_tag); END$$;"
            "CREATE EVENT TRIGGER log_ddl ON ddl_command_start EXECUTE FUNCTION log_ddl();"));
        cnn().close();
    }

    /// The demo data stands for an office the program has run on: this takes back the
    /// steps of the upkeep that the demo did (the enforcement tables and columns, the postal
    /// fee of the collections), so that a connect meets the structure of a database the
    /// program has never seen.
    void takeBackTheDemosUpkeep()
    {
        m_db.adminExec(QStringLiteral(
            "ALTER TABLE tpx_arrear_tax_collection DROP COLUMN IF EXISTS pfeeamount;"
            "DROP TABLE IF EXISTS tpx_enf_oth_rto_tax, tpx_receipt_cert_slno;"
            "ALTER TABLE tpx_enf_officer DROP COLUMN IF EXISTS present;"
            "ALTER TABLE tpx_enforcement_trans DROP COLUMN IF EXISTS enf_category,"
            " DROP COLUMN IF EXISTS approved;"
            "UPDATE tpx_enforcement_receipt_cancel SET cancel_dt = coalesce(cancel_dt, now()),"
            " cancel_by = coalesce(cancel_by, 'ADMIN'), reason = coalesce(reason, '-');"
            "ALTER TABLE tpx_enforcement_receipt_cancel DROP COLUMN IF EXISTS enf_category,"
            " DROP COLUMN IF EXISTS approved, ALTER COLUMN cancel_dt SET NOT NULL,"
            " ALTER COLUMN cancel_by SET NOT NULL, ALTER COLUMN reason SET NOT NULL;"
            // The statements of the connect are the only ones logged.
            "TRUNCATE ddl_log;"));
    }

    int connect(const QString &dlSchema = test::TestDatabase::dlSchema())
    {
        app::globals().strDlSchema = dlSchema;
        app::clsDBConnect connection;
        connection.killCnn();
        connection.setConnectionString(m_db.params().toString());
        connection.DatabaseType(2);
        connection.UserName(test::TestDatabase::appUser());
        connection.UserPassword(test::TestDatabase::appPassword());
        const int result = connection.dbConnect();
        m_statements = cnn().statementCount();
        return result;
    }

    QStringList ddlSince(int id)
    {
        QStringList tags;
        const db::Recordset rs = cnn().query(
            QStringLiteral("SELECT tag FROM ddl_log WHERE id > ? ORDER BY id"), {id});
        for (const auto &row : rs.rows())
            tags << row.at(0).toString();
        return tags;
    }
    int lastDdl()
    {
        return int(count(QStringLiteral("SELECT coalesce(max(id), 0) FROM ddl_log")));
    }

    /// Where every row of the tables the upkeep writes physically is: any write moves it.
    QString rowVersions()
    {
        return scalar(QStringLiteral(
                          "SELECT string_agg(x, ',' ORDER BY x) FROM ("
                          " SELECT 'm' || ctid::text || xmin::text AS x FROM tpx_misc_cd"
                          " UNION ALL SELECT 'n' || ctid::text || xmin::text FROM tpx_menu_master"
                          " UNION ALL SELECT 'f' || ctid::text || xmin::text"
                          "  FROM tpx_cardfeesmaster"
                          " UNION ALL SELECT 'c' || ctid::text || xmin::text"
                          "  FROM tpx_receipt_cert_slno) v"))
            .toString();
    }

    bool tableExists(const QString &qualified)
    {
        return !scalar(QStringLiteral("SELECT to_regclass(?)"), {qualified}).isNull();
    }
    QString columnType(const QString &table, const QString &column)
    {
        return scalar(QStringLiteral(
                          "SELECT format_type(atttypid, atttypmod) || CASE WHEN attnotnull"
                          " THEN ' not null' ELSE '' END FROM pg_attribute"
                          " WHERE attrelid = to_regclass(?) AND attname = ? AND NOT attisdropped"),
                      {table, column})
            .toString();
    }
    QString menuText(int slno, const QString &column = QStringLiteral("module"))
    {
        return scalar(
                   QStringLiteral("SELECT \"%1\" FROM tpx_menu_master WHERE slno = ?").arg(column),
                   {slno})
            .toString();
    }

    qint64 m_statements = 0;
};

class UpkeepOnEmptyTables : public Upkeep
{
protected:
    UpkeepOnEmptyTables()
        : Upkeep(false)
    {
    }
};

} // namespace qeb::test
