// SPDX-License-Identifier: LicenseRef-QEB
#include "UpkeepFixture.h"

#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ScratchTablesUpkeep.h"

using namespace qeb;
using namespace qeb::app;
using qeb::test::Upkeep;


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
    m_db.adminExec(QStringLiteral("DROP TABLE IF EXISTS tpx_receipt_cert_slno;"
                                  "CREATE TABLE tpx_receipt_cert_slno (prefix varchar(20),"
                                  " curr_no numeric(10)); "
                                  "ALTER TABLE tpx_receipt_cert_slno OWNER TO qeb"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_receipt_cert_slno")), 0);
}

// A numbered step that fails ends the numbered steps, as the officer table's edge case has it;
// where the program keeps its work in progress is made all the same.
TEST_F(Upkeep, AFailingStepLeavesTheLaterStepsButNotTheScratchTables)
{
    struct Case
    {
        const char *name;
        const char *breakIt;
        const char *waiting; ///< a table of a later step, not made
    };
    const Case cases[] = {
        {"a licence schema the log-in may not create in",
         "REVOKE CREATE ON SCHEMA pelorin FROM qeb", "tpx_receipt_cert_slno"},
        {"no officer table", "GRANT CREATE ON SCHEMA pelorin TO qeb; DROP TABLE tpx_enf_officer",
         "hsrp_ex"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cnn().close();
        m_db.adminExec(QStringLiteral("DROP TABLE IF EXISTS hsrp_ex, tpx_postal_sticker_pending,"
                                      " prnacct; ALTER TABLE tpx_daily_rep DROP COLUMN IF EXISTS"
                                      " prep_usr, DROP COLUMN IF EXISTS prep_ws"));
        takeBackTheDemosUpkeep();
        m_db.adminExec(QString::fromLatin1(c.breakIt));
        ASSERT_EQ(connect(), clsDBConnect::Connected);
        EXPECT_FALSE(tableExists(QString::fromLatin1(c.waiting)));
        EXPECT_TRUE(tableExists(QStringLiteral("tpx_postal_sticker_pending")));
        EXPECT_TRUE(tableExists(QStringLiteral("prnacct")));
        EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("prep_ws")),
                  QStringLiteral("character varying(100)"));
    }
    EXPECT_EQ(columnType(QStringLiteral("tpx_enforcement_trans"), QStringLiteral("enf_category")),
              QString());
}

// Each scratch table is made in a transaction of its own: one that fails leaves the others.
// A PRNACCT an older client left for its all-cashier statement keeps its rows and gets the
// build's two columns.
TEST_F(Upkeep, ScratchTablesAreMadeOneByOne)
{
    m_db.adminExec(QStringLiteral(
        "DROP TABLE tpx_daily_rep;"
        "CREATE TABLE prnacct (slno varchar(7), rcptno varchar(50), regnno varchar(25),"
        " chasino varchar(55), fee decimal(7, 0), fine decimal(7, 0),"
        " surcharge decimal(7, 0) default 0, oname varchar(55), pur_cd decimal(5, 0),"
        " transname varchar(70), vhclass varchar(60), dd_det varchar(150),"
        " fullRcptNo varchar(50), deal_cd varchar(35));"
        "ALTER TABLE prnacct OWNER TO qeb;"
        "INSERT INTO prnacct (slno, rcptno) VALUES ('1', 'OLD0001')"));
    m_db.connect(cnn());
    const QList<UpkeepResult> failed = createScratchTables(cnn());
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().step, QStringLiteral("the columns PREP_USR and PREP_WS of TPX_DAILY_REP"));
    EXPECT_FALSE(failed.first().error.isEmpty());
    EXPECT_FALSE(cnn().inTransaction());
    EXPECT_TRUE(tableExists(QStringLiteral("tpx_postal_sticker_pending")));
    EXPECT_EQ(columnType(QStringLiteral("prnacct"), QStringLiteral("stmt_usr")),
              QStringLiteral("character varying(35)"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prnacct WHERE rcptno = 'OLD0001'"
                                   " AND stmt_usr IS NULL")),
              1);
    // Up to date, nothing more is done.
    const int mark = lastDdl();
    m_db.adminExec(QStringLiteral("CREATE TABLE tpx_daily_rep (deal_cd varchar(50));"
                                  "ALTER TABLE tpx_daily_rep OWNER TO qeb"));
    EXPECT_TRUE(createScratchTables(cnn()).isEmpty());
    EXPECT_EQ(ddlSince(mark), (QStringList{QStringLiteral("CREATE TABLE"),
                                           QStringLiteral("ALTER TABLE"),
                                           QStringLiteral("ALTER TABLE")}));
    EXPECT_TRUE(createScratchTables(cnn()).isEmpty());
    EXPECT_EQ(ddlSince(mark).size(), 3);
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

// Every cash report preparation writes two-letter section codes: a section column an office's
// table holds narrower is widened once at connect; one that holds two already is left as it is.
TEST_F(Upkeep, TheCashReportsSectionColumnHoldsTwoLetters)
{
    const struct
    {
        const char *declared;
        const char *kept;
        bool widened;
    } cases[] = {
        {"varchar(1)", "character varying(2)", true},
        {"char(1)", "character varying(2)", true},
        {"varchar(10)", "character varying(10)", false},
        {"text", "text", false},
    };
    // The rest of the upkeep done first: what follows is the section column's alone.
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.declared);
        m_db.adminExec(QStringLiteral("ALTER TABLE tpx_daily_rep ALTER COLUMN sec TYPE %1")
                           .arg(QLatin1String(c.declared)));
        const int mark = lastDdl();
        ASSERT_EQ(connect(), clsDBConnect::Connected);
        EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("sec")),
                  QLatin1String(c.kept));
        EXPECT_EQ(ddlSince(mark).size(), c.widened ? 1 : 0);
        cnn().exec(QStringLiteral("INSERT INTO tpx_daily_rep (deal_cd, sec) VALUES ('X', 'VF')"));
        cnn().exec(QStringLiteral("DELETE FROM tpx_daily_rep WHERE deal_cd = 'X'"));
        // Once in shape, a connect changes nothing.
        const int again = lastDdl();
        ASSERT_EQ(connect(), clsDBConnect::Connected);
        EXPECT_EQ(ddlSince(again), QStringList());
    }
}
