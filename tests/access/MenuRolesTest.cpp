// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessMenuRolesGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "tests/access/AccessFixture.h"

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

// Exercises the gateway that stores which menu functions a user may open, against real database
// tables. A test changes rights through saveRoles or deleteRoles, then checks them from two sides:
// loginGrants gives the serials a log-on yields, and rowCount looks at the rows as stored. The
// expectations rest on seeded rights, such as serials 4, 15 and 17 for CASHIER2.
class MenuRolesTest : public AccessFixture
{
protected:
    // The condition is pasted into the statement as it stands, so it must be fixed SQL text;
    // varying values belong in params, bound to question marks.
    int rowCount(const QString &where, const QVariantList &params = {})
    {
        return db::cnnMain()
            .scalar(QStringLiteral("SELECT count(*) FROM tpx_carduser_master WHERE ") + where,
                    params)
            .toInt();
    }

    // Built with the test object, after the base constructor but before SetUp, so cnnMain() has to
    // be callable by then.
    AccessMenuRolesGateway m_roles{db::cnnMain()};
};

} // namespace

TEST_F(MenuRolesTest, SaveReplacesTheRightsAndTheNextLogonGrantsExactlyThem)
{
    ASSERT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17}));

    m_roles.saveRoles(QStringLiteral("CASHIER2"), {kMonitor, kCashReceipt},
                      QStringLiteral("ADMIN"));

    // From 4, 15 and 17 the save drops 15 and 17, keeps 4 and adds 35: the list is the complete
    // new set, not an addition.
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 35}));
    db::Recordset rs = db::cnnMain().query(
        QStringLiteral("SELECT usr, module, usr_id FROM tpx_carduser_master"
                       " WHERE slno = 35 AND usr = 'CASHIER2'"));
    // The caller passed only a caption, so serial 35 in this row was looked up during the save.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("module")), kMonitor);
    EXPECT_EQ(rs.text(QStringLiteral("usr_id")), QStringLiteral("ADMIN"));
    // Nobody else's rights moved.
    EXPECT_EQ(loginGrants(QStringLiteral("OLDUSER")), QList<int>{15});
}

TEST_F(MenuRolesTest, EmptyListWithdrawsEveryRight)
{
    // An empty list is a valid save that removes all three rights; it does not mean that nothing
    // changed.
    m_roles.saveRoles(QStringLiteral("CASHIER2"), {}, QStringLiteral("ADMIN"));
    EXPECT_TRUE(loginGrants(QStringLiteral("CASHIER2")).isEmpty());
}

TEST_F(MenuRolesTest, UserTextWithBlanksIsStoredTrimmed)
{
    m_roles.saveRoles(QStringLiteral("  CLERK1 "), {kMonitor}, QStringLiteral("ADMIN"));
    // The exact comparison is what shows the trimming. The log-on ignores blanks around ids, so
    // the grant check alone would also pass for a padded row.
    EXPECT_EQ(rowCount(QStringLiteral("usr = 'CLERK1' AND slno = 35")), 1);
    EXPECT_EQ(loginGrants(QStringLiteral("CLERK1")), QList<int>{35});
}

TEST_F(MenuRolesTest, CaptionsAreListedOnceFromTheCatalogueAndRowsWithoutOneAreDropped)
{
    // A duplicate grant, a grant of a serial the catalogue lacks, a renamed function.
    exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno, usr_id) VALUES"
                        " ('CASHIER2', 'RC Card Cash Receipt', 4, 'ADMIN'),"
                        " ('CASHIER2', 'Gone', 999, 'ADMIN')"));
    exec(QStringLiteral("UPDATE tpx_menu_master SET module = 'RC Card Receipt - Daily'"
                        " WHERE slno = 15"));

    // Serial 4 is granted twice but listed once, 999 has no catalogue entry and is left out, and
    // 15 shows its new catalogue name instead of the one stored with the grant.
    EXPECT_EQ(m_roles.grantedCaptions(QStringLiteral("CASHIER2")),
              (QStringList{kCashReceipt, QStringLiteral("RC Card Cash Receipt ( Reprint )"),
                           QStringLiteral("RC Card Receipt - Daily")}));

    // Saving back what was listed, plus an unknown caption, passes four captions and stores three
    // rows. The unknown one is skipped without an error, the duplicate and 999 go with the old
    // rows, and serial 15 now carries its new name.
    m_roles.saveRoles(QStringLiteral("CASHIER2"),
                      m_roles.grantedCaptions(QStringLiteral("CASHIER2"))
                          << QStringLiteral("No Such Function"),
                      QStringLiteral("ADMIN"));
    EXPECT_EQ(rowCount(QStringLiteral("usr = 'CASHIER2'")), 3);
    EXPECT_EQ(rowCount(QStringLiteral("usr = 'CASHIER2' AND slno = 999")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("usr = 'CASHIER2' AND module = 'RC Card Receipt - Daily'")),
              1);
}

TEST_F(MenuRolesTest, AFailureHalfWayKeepsTheRightsAsTheyWere)
{
    exec(QStringLiteral(
        "CREATE FUNCTION refuse_35() RETURNS trigger LANGUAGE plpgsql AS"
        " $$BEGIN IF NEW.slno = 35 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END$$"));
    exec(QStringLiteral("CREATE TRIGGER refuse_35 BEFORE INSERT ON tpx_carduser_master"
                        " FOR EACH ROW EXECUTE FUNCTION refuse_35()"));

    // Serial 4 comes before the refused 35 in the list, so a save working in that order has
    // already changed rows when it fails. All of that must be undone.
    EXPECT_THROW(m_roles.saveRoles(QStringLiteral("CASHIER2"), {kCashReceipt, kMonitor},
                                   QStringLiteral("ADMIN")),
                 db::DbError);
    // A transaction left open after the error would make PostgreSQL refuse the statements that
    // follow, starting with the check below.
    EXPECT_FALSE(db::cnnMain().inTransaction());
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), (QList<int>{4, 15, 17}));
}

TEST_F(MenuRolesTest, UsersAndTheirFullNames)
{
    const QStringList ids = m_roles.userIds();
    EXPECT_EQ(ids.first(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(ids.contains(QStringLiteral("NOPERM")));
    EXPECT_EQ(m_roles.fullName(QStringLiteral("CLERK1")), QStringLiteral("MOHAN SAIKIA"));
    // A known user without a name gives a text to show, while an unknown id gives no value at all;
    // callers can tell the two apart.
    EXPECT_EQ(m_roles.fullName(QStringLiteral("NOPERM")), QStringLiteral("Not Available"));
    EXPECT_EQ(m_roles.fullName(QStringLiteral("NOBODY")), std::nullopt);
}

// Stored ids may carry blanks that the log-on trims away; a revoke must still reach them.
class PaddedRightsTest : public MenuRolesTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(PaddedRightsTest, RevokeRemovesAPaddedGrant)
{
    // The row is inserted directly because saveRoles trims the id and could not produce a padded
    // one.
    exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)"
                        " VALUES (?, ?, 35, 'ADMIN')"),
         {QString::fromLatin1(GetParam()), kMonitor});
    ASSERT_TRUE(loginGrants(QStringLiteral("CASHIER2")).contains(35));
    EXPECT_TRUE(m_roles.grantedCaptions(QStringLiteral("CASHIER2")).contains(kMonitor));

    m_roles.saveRoles(QStringLiteral("CASHIER2"), {kCashReceipt}, QStringLiteral("ADMIN"));
    EXPECT_EQ(loginGrants(QStringLiteral("CASHIER2")), QList<int>{4});

    // Here the padding is in the argument while the remaining row is stored trimmed, so blanks
    // must not matter on either side.
    m_roles.deleteRoles(QStringLiteral("CASHIER2 "));
    EXPECT_TRUE(loginGrants(QStringLiteral("CASHIER2")).isEmpty());
    EXPECT_EQ(rowCount(QStringLiteral("btrim(usr) = 'CASHIER2'")), 0);
}

INSTANTIATE_TEST_SUITE_P(Paddings, PaddedRightsTest,
                         ::testing::Values(" CASHIER2", "CASHIER2   ", "  CASHIER2  "));

} // namespace qeb::access::test
