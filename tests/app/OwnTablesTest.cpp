// SPDX-License-Identifier: LicenseRef-QEB
#include "UpkeepFixture.h"

#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"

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

TEST_F(Upkeep, WithoutTheOfficerTableTheLaterStepsWait)
{
    cnn().close();
    takeBackTheDemosUpkeep();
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
