// SPDX-License-Identifier: LicenseRef-QEB
#include "UpkeepFixture.h"

#include "app/FeeHeads.h"
#include "app/KeptReceipts.h"
#include "app/MenuMasterRows.h"
#include "tests/support/AnotherOwner.h"

using namespace qeb;
using namespace qeb::app;
using qeb::test::kCreatedTables;
using qeb::test::Upkeep;
using qeb::test::UpkeepOnEmptyTables;


// Connects again and again through the connection class to a database the tests have altered, and
// checks what each connect creates, corrects, removes or leaves alone. Tests plant their changes
// with adminExec(), call connect(), and read the outcome back through count(), scalar(),
// columnType() and menuText(). That a further connect does nothing is measured by the DDL log,
// rowVersions() and m_statements. The mark and the row versions have to be read after the connect
// that still has work to do and before the one that must have none.
TEST_F(Upkeep, FirstConnectCreatesEverythingAndTheSecondChangesNothing)
{
    // Without this the demo would already hold some of the tables and columns, and the exact
    // counts of 12 and 11 below could not be reached.
    takeBackTheDemosUpkeep();
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    for (const QString &table : kCreatedTables)
        EXPECT_TRUE(tableExists(table)) << table.toStdString();
    // Emptying the log does not reset its serial, so the ids need not start at 1, but they are
    // above 0 and the whole log is read.
    const QStringList ddl = ddlSince(0);
    // Twelve is also the length of kCreatedTables, so a table created beyond that list fails here
    // although the loop above cannot see it.
    EXPECT_EQ(ddl.count(QStringLiteral("CREATE TABLE")), 12);
    // 4 amount columns, 3 added enforcement columns, 3 columns that accept nulls again, the
    // cash report's preparation key
    EXPECT_EQ(ddl.count(QStringLiteral("ALTER TABLE")), 11);
    // The index of the receipt texts of every table the receipt-book masters weigh a book against.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM pg_class WHERE relkind = 'i'"
                                   " AND relname LIKE '%\\_kept\\_receipt\\_idx'")),
              cardBookReceipts().size() + registrationBookReceipts().size()
                  + licenceBookReceipts(QStringLiteral("pelorin")).size());
    // columnType() appends " not null" where it applies, so a type expected without that ending
    // also states that the column accepts nulls.
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("prep_usr")),
              QStringLiteral("character varying(50)"));
    EXPECT_EQ(columnType(QStringLiteral("prnacct"), QStringLiteral("stmt_ws")),
              QStringLiteral("character varying(100) not null"));

    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("cess")),
              QStringLiteral("numeric(14,2)"));
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("transaction_fee")),
              QStringLiteral("numeric(14,2)"));
    // Scale 0 keeps no paise: the server would store 25.50 as 26, unlike in the two columns above.
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("postal_fee")),
              QStringLiteral("numeric(14,0)"));
    // The column was dropped at the start, so finding it shows that the connect added it.
    EXPECT_EQ(
        columnType(QStringLiteral("tpx_arrear_tax_collection"), QStringLiteral("pfeeamount")),
        QStringLiteral("numeric(12,2)"));
    EXPECT_EQ(columnType(QStringLiteral("tpx_enf_officer"), QStringLiteral("present")),
              QStringLiteral("character(1) not null"));
    // The server prints the default with its cast, hence bpchar in the expected text. A default is
    // also what lets a not-null column be added to a table that already has rows.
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
    // takeBackTheDemosUpkeep() set this column to NOT NULL. The missing " not null" is the proof
    // that the connect lifted it.
    EXPECT_EQ(
        columnType(QStringLiteral("tpx_enforcement_receipt_cancel"), QStringLiteral("cancel_by")),
        QStringLiteral("character varying(50)"));
    EXPECT_EQ(columnType(QStringLiteral("pelorin.tpx_carduserreceipt_pelorin"),
                         QStringLiteral("user_id")),
              QStringLiteral("character varying(50)"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM information_schema.table_constraints"
                                   " WHERE constraint_name IN ('pk_hsrp_ex', 'pk_ref_acc')")),
              2);
    // The table was dropped at the start, so this row is the connect's own. rowVersions() covers
    // the table too, which guards the number against being reset by the second connect.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_receipt_cert_slno"
                                   " WHERE prefix = 'ENF/RCPT/CER/' AND curr_no = 1")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd")), 54);
    // These numbers must be absent after a connect. The test on empty tables plants 195 to show
    // that an existing row is deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master"
                                   " WHERE slno BETWEEN 193 AND 199")),
              0);
    // Pins the size first, because the loop below would pass without checking anything if the
    // catalogue were empty.
    EXPECT_EQ(menuCatalogue().size(), 177);
    for (const MenuRow &row : menuCatalogue()) {
        // A row may have a null desc, as 83 has. With a plain = such a row would match nothing and
        // count 0, so the comparison has to treat two nulls as equal.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master WHERE slno = ?"
                                       " AND module = ? AND \"desc\" IS NOT DISTINCT FROM ?"),
                        {row.slno, QString::fromLatin1(row.module),
                         QString::fromLatin1(row.desc)}),
                  1)
            << row.slno;
    }

    // Counts and texts cannot show an UPDATE that sets a row to the values it already has; the
    // xmin in these versions can.
    const QString before = rowVersions();
    const int mark = lastDdl();
    // connect() notes the statement count as soon as dbConnect() returns, so the look-ups made
    // below do not use up the limit of 7.
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    // The trigger fires at the start of a command, so even a CREATE TABLE IF NOT EXISTS that finds
    // its table would be listed. The connect has to look first and send no DDL.
    EXPECT_EQ(ddlSince(mark), QStringList());
    EXPECT_EQ(rowVersions(), before);
    // the check of the log-in, one look-up of the tables, fee heads, begin, card fee, menu
    // catalogue, commit
    EXPECT_LE(m_statements, 7);
}

// Where another role owns a table that keeps receipts, the connect makes the program's table of
// what it told that owner, once, beside the desks' work; a later connect adds nothing to it,
// runs no DDL and writes nothing, a statement or two more than on a database of its own.
TEST_F(Upkeep, TheNoticeOfAnothersTablesIsMadeOnceAndKeptAsItIs)
{
    // Brings the database up to date, so that the next connect finds just the index of account
    // lacking.
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    test::AnotherOwner owner(m_db);
    m_db.adminExec(QStringLiteral("DROP INDEX account_kept_receipt_idx"));
    // PostgreSQL lets only a table's owner, or a role with the owner's rights, create an index on
    // it, so after this the connect cannot put the dropped index back itself.
    owner.take(QStringLiteral("account"));
    // Read after the DROP INDEX, since the trigger logs the admin's commands as well.
    int mark = lastDdl();
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(ddlSince(mark), QStringList{QStringLiteral("CREATE TABLE")});
    // Joins the table name to the row's place and version, so the text changes if the notice is
    // written again, even with the same content.
    const auto told = [this] {
        return scalar(QStringLiteral("SELECT string_agg(table_name || ctid::text || xmin::text, ',')"
                                     " FROM public.tpx_kept_index_notice"))
            .toString();
    };
    const QString first = told();
    // A ctid prints like (0,1), so the text begins public.account(0,1). The bracket makes sure
    // that the name ends there and is not that of a longer-named table.
    EXPECT_TRUE(first.startsWith(QLatin1String("public.account("))) << first.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT pg_get_userbyid(relowner) FROM pg_class"
                                    " WHERE oid = 'public.tpx_kept_index_notice'::regclass"))
                  .toString(),
              test::TestDatabase::appUser());

    const QString before = rowVersions();
    mark = lastDdl();
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(ddlSince(mark), QStringList());
    EXPECT_EQ(rowVersions(), before);
    // rowVersions() does not read the notice table, so a rewritten notice would go unseen without
    // this comparison.
    EXPECT_EQ(told(), first);
    // as on the program's own database, then whether it may keep what it tells, and the
    // notice kept already
    EXPECT_LE(m_statements, 9);
}

TEST_F(Upkeep, FeeHeadsAreExactlyTheFiftyFour)
{
    cnn().close();
    // One code that is no fee head and one head with a wrong text and department: the connect has
    // to delete the first and correct the second.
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
    // Code 80 is the head planted above as 'Changed' under TAX. Its count of exactly 1 means that
    // it was corrected and not entered a second time.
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
    // The three departments add up to the whole, 45 + 4 + 5 = 54, so no head is left under any
    // other dept_cd.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE dept_cd = 'FEES'")),
              45);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE dept_cd = 'TAX'")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd WHERE dept_cd = 'LIC'")), 5);
}

TEST_F(UpkeepOnEmptyTables, CatalogueIsInsertedThenUpdatedToItsFinalTexts)
{
    cnn().close();
    // 195 lies in the range 193 to 199 that a connect clears, while 300 is in neither that range
    // nor the catalogue and must survive.
    m_db.adminExec(QStringLiteral("INSERT INTO tpx_menu_master VALUES (195, 'Retired', 'frmOld'), "
                                  "(300, 'Kept', 'frmKept')"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    // The 177 rows of the catalogue and the planted 300 make 178; the planted 195 is gone.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master")), 178);
    EXPECT_EQ(menuText(300), QStringLiteral("Kept"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master WHERE slno = 195")), 0);
    // The four rows that are first written with other texts.
    EXPECT_EQ(menuText(131), QStringLiteral("Enforcement - Approval Entry"));
    EXPECT_EQ(menuText(143), QStringLiteral("User wise Pelorin Menu Access"));
    EXPECT_EQ(menuText(154, QStringLiteral("desc")), QStringLiteral("frmDL40feesReport"));
    EXPECT_EQ(menuText(190),
              QStringLiteral("Postal-Receipt no. wise Forwarding Letter print of Permit"));

    // This connect finds the rows in place and brings the four to their final texts, so an empty
    // table needs two connects to settle.
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(menuText(131), QStringLiteral("Enforcement - Approval of Entry"));
    EXPECT_EQ(menuText(143), QStringLiteral("User wise Menu Access(Pelorin)"));
    // The leading blank belongs to the expected text, as do the double blanks in rows 3 and 145
    // below; trimming them would fail the test.
    EXPECT_EQ(menuText(154, QStringLiteral("desc")), QStringLiteral(" frmDL40feesReport"));
    EXPECT_EQ(menuText(190),
              QStringLiteral("Postal-Receipt no. wise Forwarding Letter Print of Permit"));
    EXPECT_EQ(menuText(3), QStringLiteral("Receipt  Master"));
    EXPECT_EQ(menuText(145), QStringLiteral("Menu Wise User  List (QEB)"));
    EXPECT_EQ(menuText(400, QStringLiteral("desc")), QStringLiteral("frmUploadCsvFilePl"));
    EXPECT_EQ(menuText(228), QStringLiteral("Head Wise Account Report"));
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT \"desc\" FROM tpx_menu_master WHERE slno = 83")).isNull());

    // Taken after the second connect, because the third is the first with nothing left to write.
    const QString before = rowVersions();
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(rowVersions(), before);
}

TEST_F(Upkeep, HandChangesAreWrittenBackAndTheCardFeeIsFifty)
{
    cnn().close();
    // The null desc matters: a comparison with <> yields null for it, and a row changed only there
    // would be passed over.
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
    // Row 3 keeps its 70, so the correction to fifty is limited to rows 1 and 2. count() serves
    // here to read a number, not to count rows.
    EXPECT_EQ(count(QStringLiteral("SELECT fees_amt FROM tpx_cardfeesmaster WHERE slno = 3")), 70);
}

TEST_F(Upkeep, AFailureAfterTheFeeHeadsLeavesTheRestForTheNextConnect)
{
    // A user id that does not fit the column's width makes its re-typing fail.
    cnn().close();
    // The id has 16 characters, so it has to be stored while the column is varchar(20). The
    // renamed menu row shows later whether the catalogue step was reached.
    m_db.adminExec(
        QStringLiteral("ALTER TABLE tpx_misc_account ALTER COLUMN usr_cd TYPE varchar(20);"
                       "INSERT INTO tpx_misc_account VALUES ('R1', 'A-VERY-LONG-USER');"
                       "UPDATE tpx_menu_master SET module = 'Renamed' WHERE slno = 4"));
    // A failed upkeep does not fail the log-in: the connect still reports Connected.
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_cd")), 54);
    // The catalogue comes after the failing step, so the planted name is still there, whereas the
    // fee heads above were already written and stay.
    EXPECT_EQ(menuText(4), QStringLiteral("Renamed"));
    // columnType() gives an empty text for a column that does not exist, so this says that cess
    // was not added.
    EXPECT_EQ(columnType(QStringLiteral("tpx_daily_rep"), QStringLiteral("cess")), QString());
    // The tables of the other step are created all the same.
    EXPECT_TRUE(tableExists(QStringLiteral("hsrp_ex")));
    // After an error PostgreSQL refuses further statements until the transaction is rolled back,
    // so none may be left open.
    EXPECT_FALSE(cnn().inTransaction());
    EXPECT_EQ(count(QStringLiteral("SELECT 1")), 1); // the connection is usable
}

TEST_F(Upkeep, WithoutTheColourColumnTheLastCatalogueRowsWait)
{
    cnn().close();
    // The three deleted rows show whether the last part of the catalogue was reached; row 4 and
    // the card fee show that the earlier part was.
    m_db.adminExec(QStringLiteral("ALTER TABLE tpx_cardprint DROP COLUMN color;"
                                  "DELETE FROM tpx_menu_master WHERE slno IN (123, 126, 228);"
                                  "UPDATE tpx_menu_master SET module = 'Renamed' WHERE slno = 4;"
                                  "UPDATE tpx_cardfeesmaster SET fees_amt = 60 WHERE slno = 1"));
    ASSERT_EQ(connect(), clsDBConnect::Connected);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_menu_master"
                                   " WHERE slno IN (123, 126, 228)")),
              0);
    // What was written before the failed change of layout stays.
    EXPECT_EQ(menuText(4), QStringLiteral("RC Card Cash Receipt"));
    EXPECT_EQ(count(QStringLiteral("SELECT fees_amt FROM tpx_cardfeesmaster WHERE slno = 1")), 50);
    EXPECT_TRUE(tableExists(QStringLiteral("tpx_rc_reprint")));
}
