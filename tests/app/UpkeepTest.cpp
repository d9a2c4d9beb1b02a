// SPDX-License-Identifier: LicenseRef-QEB
#include "AppDbFixture.h"

#include "app/FeeHeads.h"
#include "app/MasterDataUpkeep.h"
#include "app/MenuCatalogue.h"
#include "app/OwnTablesUpkeep.h"
#include "app/clsDBConnect.h"

using namespace qeb;
using namespace qeb::app;

namespace {

const QStringList kCreatedTables = {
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
            "GRANT ALL ON ddl_log, ddl_log_id_seq TO PUBLIC;"
            "CREATE FUNCTION log_ddl() RETURNS event_trigger LANGUAGE plpgsql AS"
            " $$BEGIN INSERT INTO public.ddl_log (tag) VALUES (tg_tag); END$$;"
            "CREATE EVENT TRIGGER log_ddl ON ddl_command_start EXECUTE FUNCTION log_ddl();"));
        cnn().close();
    }

    int connect(const QString &dlSchema = test::TestDatabase::dlSchema())
    {
        globals().strDlSchema = dlSchema;
        clsDBConnect connection;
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

} // namespace

TEST_F(Upkeep, FirstConnectCreatesEverythingAndTheSecondChangesNothing)
{
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    for (const QString &table : kCreatedTables)
        EXPECT_TRUE(tableExists(table)) << table.toStdString();
    const QStringList ddl = ddlSince(0);
    EXPECT_EQ(ddl.count(QStringLiteral("CREATE TABLE")), 10);
    // 4 amount columns, 3 added enforcement columns, 3 columns that accept nulls again
    EXPECT_EQ(ddl.count(QStringLiteral("ALTER TABLE")), 10);

    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("cess")),
              QStringLiteral("numeric(14,2)"));
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("transaction_fee")),
              QStringLiteral("numeric(14,2)"));
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("postal_fee")),
              QStringLiteral("numeric(14,0)"));
    EXPECT_EQ(
        columnType(QStringLiteral("tpx_arrear_tax_collection"), QStringLiteral("pfeeamount")),
        QStringLiteral("numeric(12,2)"));
    EXPECT_EQ(columnType(QStringLiteral("tpx_enf_officer"), QStringLiteral("present")),
              QStringLiteral("character(1) not null"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT column_default FROM information_schema.columns"
                                    " WHERE table_name = 'tpx_enf_officer'"
                                    " AND column_name = 'present'"))
                  .toString(),
              QStringLiteral("'Y'::bpchar"));
    for (const QString &table : {QStringLiteral("tpx_enforcement_trans"),
                                 QStringLiteral("tpx_enforcement_receipt_cancel")}) {
        EXPECT_EQ(columnType(table, QStringLiteral("enf_category")),
                  QStringLiteral("character varying(10)"));
        EXPECT_EQ(columnType(table, QStringLiteral("approved")),
                  QStringLiteral("character varying(1)"));
    }
    EXPECT_EQ(
        columnType(QStringLiteral("tpx_enforcement_receipt_cancel"), QStringLiteral("cancel_by")),
        QStringLiteral("character varying(50)"));
    EXPECT_EQ(columnType(QStringLiteral("pelorin.tpx_carduserreceipt_pelorin"),
                         QStringLiteral("user_id")),
              QStringLiteral("character varying(50)"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM information_schema.table_constraints"
                                   " WHERE constraint_name IN ('pk_hsrp_ex', 'pk_ref_acc')")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_receipt_cert_slno"
                                   " WHERE prefix = 'ENF/RCPT/CER/' AND curr_no = 1")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd")), 54);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master"
                                   " WHERE slno BETWEEN 193 AND 199")),
              0);
    EXPECT_EQ(menuCatalogue().size(), 177);
    for (const MenuRow &row : menuCatalogue()) {
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master WHERE slno = ?"
                                       " AND module = ? AND \"desc\" IS NOT DISTINCT FROM ?"),
                        {row.slno, QString::fromLatin1(row.module),
                         QString::fromLatin1(row.desc)}),
                  1)
            << row.slno;
    }

    const QString before = rowVersions();
    const int mark = lastDdl();
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(ddlSince(mark), QStringList());
    EXPECT_EQ(rowVersions(), before);
    // fee heads, the column look-up, begin, card fee, catalogue, commit, the table look-up
    EXPECT_LE(m_statements, 7);
}

TEST_F(Upkeep, FeeHeadsAreExactlyTheFiftyFour)
{
    cnn().close();
    m_db.adminExec(QStringLiteral(
        "INSERT INTO tpx_misc_cd VALUES (99, 'Added By Hand', 'FEES'), (80, 'Changed', 'TAX')"));
    ASSERT_EQ(connect(QString()), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd")), 54);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT count(*) FROM tpx_misc_cd WHERE misc_cd IN (16, 44, 87, 99)")),
              0);
    struct Head
    {
        int code;
        const char *text;
        const char *dept;
    };
    for (const Head &h :
         {Head {80, "Lamination Fees", "FEES"}, Head {1, "Arrear of Tax", "TAX"},
          Head {10, "Temp Regn Fees, Taxes, HPE etc", "FEES"}, Head {15, "IDP", "LIC"},
          Head {26, "Duplicate Sub Dealer License fees", "FEES"},
          Head {48, "Auto Penalty", "FEES"}}) {
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE misc_cd = ?"
                                       " AND misc_desc = ? AND dept_cd = ?"),
                        {h.code, QString::fromLatin1(h.text), QString::fromLatin1(h.dept)}),
                  1)
            << h.code;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE dept_cd = 'FEES'")),
              45);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE dept_cd = 'TAX'")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE dept_cd = 'LIC'")), 5);
}

TEST_F(UpkeepOnEmptyTables, CatalogueIsInsertedThenUpdatedToItsFinalTexts)
{
    cnn().close();
    m_db.adminExec(QStringLiteral("INSERT INTO tpx_menu_master VALUES (195, 'Retired', 'frmOld'), "
                                  "(300, 'Kept', 'frmKept')"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master")), 178);
    EXPECT_EQ(menuText(300), QStringLiteral("Kept"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master WHERE slno = 195")), 0);
    // The four rows that are first written with other texts.
    EXPECT_EQ(menuText(131), QStringLiteral("Enforcement - Approval Entry"));
    EXPECT_EQ(menuText(143), QStringLiteral("User wise Pelorin Menu Access"));
    EXPECT_EQ(menuText(154, QStringLiteral("desc")), QStringLiteral("frmDL40feesReport"));
    EXPECT_EQ(menuText(190),
              QStringLiteral("Postal-Receipt no. wise Forwarding Letter print of Permit"));

    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(menuText(131), QStringLiteral("Enforcement - Approval of Entry"));
    EXPECT_EQ(menuText(143), QStringLiteral("User wise Menu Access(Pelorin)"));
    EXPECT_EQ(menuText(154, QStringLiteral("desc")), QStringLiteral(" frmDL40feesReport"));
    EXPECT_EQ(menuText(190),
              QStringLiteral("Postal-Receipt no. wise Forwarding Letter Print of Permit"));
    EXPECT_EQ(menuText(3), QStringLiteral("Receipt  Master"));
    EXPECT_EQ(menuText(145), QStringLiteral("Menu Wise User  List (QEB)"));
    EXPECT_EQ(menuText(400, QStringLiteral("desc")), QStringLiteral("frmUploadCsvFilePl"));
    EXPECT_EQ(menuText(228), QStringLiteral("Head Wise Account Report"));
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT \"desc\" FROM tpx_menu_master WHERE slno = 83")).isNull());

    const QString before = rowVersions();
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(rowVersions(), before);
}

TEST_F(Upkeep, HandChangesAreWrittenBackAndTheCardFeeIsFifty)
{
    cnn().close();
    m_db.adminExec(QStringLiteral(
        "UPDATE tpx_menu_master SET module = 'Renamed', \"desc\" = NULL WHERE slno = 4;"
        "UPDATE tpx_cardfeesmaster SET fees_amt = 60, amt_word = 'Sixty' WHERE slno IN (1, 2);"
        "UPDATE tpx_cardfeesmaster SET fees_amt = 70 WHERE slno = 3"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(menuText(4), QStringLiteral("RC Card Cash Receipt"));
    EXPECT_EQ(menuText(4, QStringLiteral("desc")), QStringLiteral("frmCardcash"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_cardfeesmaster WHERE slno IN (1, 2)"
                                   " AND fees_amt = 50 AND amt_word = 'Rs. Fifty Only /-'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT fees_amt FROM tpx_cardfeesmaster WHERE slno = 3")), 70);
}

TEST_F(Upkeep, AFailureAfterTheFeeHeadsLeavesTheRestForTheNextConnect)
{
    // A user id that does not fit the column's width makes its re-typing fail.
    cnn().close();
    m_db.adminExec(
        QStringLiteral("ALTER TABLE tpx_misc_account ALTER COLUMN usr_cd TYPE varchar(20);"
                       "INSERT INTO tpx_misc_account VALUES ('R1', 'A-VERY-LONG-USER');"
                       "UPDATE tpx_menu_master SET module = 'Renamed' WHERE slno = 4"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd")), 54);
    EXPECT_EQ(menuText(4), QStringLiteral("Renamed"));
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("cess")), QString());
    // The tables of the other step are created all the same.
    EXPECT_TRUE(tableExists(QStringLiteral("hsrp_ex")));
    EXPECT_FALSE(cnn().inTransaction());
    EXPECT_EQ(count(QStringLiteral("SELECT 1")), 1); // the connection is usable
}

TEST_F(Upkeep, WithoutTheColourColumnTheLastCatalogueRowsWait)
{
    cnn().close();
    m_db.adminExec(QStringLiteral("ALTER TABLE tpx_cardprint DROP COLUMN color;"
                                  "DELETE FROM tpx_menu_master WHERE slno IN (123, 126, 228)"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master"
                                   " WHERE slno IN (123, 126, 228)")),
              0);
    EXPECT_TRUE(tableExists(QStringLiteral("tpx_rc_reprint")));
}

TEST_F(Upkeep, LicenceTablesOnlyWithALicenceSchema)
{
    ASSERT_EQ(connect(QString()), clsDBConnect::Connected);
    EXPECT_TRUE(tableExists(QStringLiteral("tpx_refusal_account")));
    EXPECT_FALSE(tableExists(QStringLiteral("pelorin.tpx_40")));

    // A name that is no plain identifier never reaches a statement; the upkeep stops there.
    cnn().close();
    m_db.adminExec(QStringLiteral("DROP TABLE hsrp_ex"));
    ASSERT_EQ(connect(QStringLiteral("pelorin.tpx_40 (x int); --")), clsDBConnect::Connected);
    EXPECT_FALSE(tableExists(QStringLiteral("pelorin.tpx_40")));
    EXPECT_FALSE(tableExists(QStringLiteral("hsrp_ex")));

    ASSERT_EQ(connect(QStringLiteral(" PELORIN ")), clsDBConnect::Connected);
    EXPECT_TRUE(tableExists(QStringLiteral("pelorin.tpx_40")));
    EXPECT_TRUE(tableExists(QStringLiteral("hsrp_ex")));
}

TEST_F(Upkeep, AnOldLicenceReceiptBookGetsItsUserColumnRenamed)
{
    cnn().close();
    m_db.adminExec(QStringLiteral(
        "CREATE TABLE pelorin.tpx_carduserreceipt_pelorin (slno numeric(10), usr varchar(50),"
        " usr_id varchar(50)) ; ALTER TABLE pelorin.tpx_carduserreceipt_pelorin OWNER TO qeb;"
        "INSERT INTO pelorin.tpx_carduserreceipt_pelorin VALUES (1, 'A', 'ADMIN')"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM pelorin.tpx_carduserreceipt_pelorin"
                                   " WHERE user_id = 'ADMIN'")),
              1);
}

TEST_F(Upkeep, NumberingRowComesOnlyWithItsTable)
{
    cnn().close();
    m_db.adminExec(QStringLiteral("CREATE TABLE tpx_receipt_cert_slno (prefix varchar(20),"
                                  " curr_no numeric(10)); "
                                  "ALTER TABLE tpx_receipt_cert_slno OWNER TO qeb"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_receipt_cert_slno")), 0);
}

TEST_F(Upkeep, WithoutTheOfficerTableTheLaterStepsWait)
{
    cnn().close();
    m_db.adminExec(QStringLiteral("DROP TABLE tpx_enf_officer"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_TRUE(tableExists(QStringLiteral("tpx_enf_oth_rto_tax")));
    EXPECT_FALSE(tableExists(QStringLiteral("hsrp_ex")));
    EXPECT_EQ(columnType(QStringLiteral("tpx_enforcement_trans"), QStringLiteral("enf_category")),
              QString());
}

TEST_F(Upkeep, StepsReportTheirFailureWithoutThrowing)
{
    cnn().close();
    m_db.adminExec(QStringLiteral("DROP TABLE tpx_misc_cd"));
    m_db.connect(cnn());
    const UpkeepResult master = updateMasterData(cnn());
    EXPECT_FALSE(master.ok);
    EXPECT_FALSE(master.error.isEmpty());
    EXPECT_FALSE(cnn().inTransaction());
    EXPECT_TRUE(checkDbObjects(cnn(), QString()).ok);
}
