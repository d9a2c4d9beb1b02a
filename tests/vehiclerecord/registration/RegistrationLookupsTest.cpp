// SPDX-License-Identifier: LicenseRef-QEB
// Code words, master lists, descriptions, fees, penalties and the small maintenance writes.
#include "RegistrationFixture.h"

#include "platform/db/DbError.h"

#include <functional>

using namespace qeb;

namespace {

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object for each
// TEST_F, so m_reg never carries state from one test into the next.
class RegistrationLookups : public test::RegistrationFixture
{
};

TEST_F(RegistrationLookups, CodeWordsReadTheirTableByTheirKey)
{
    // One call of getSingleDetails and what it must read. The number and both texts are passed for
    // every word, as 0 or "" where the row gives no value. The row count is exact, so a new demo
    // row under one of these keys breaks its case.
    struct Case
    {
        const char *word;
        qint64 number;
        const char *text1;
        const char *text2;
        int rows;
        const char *field; ///< a field of the first row, when checked
        const char *first;
    };
    // Where a word reads two rows, the checked field also pins their order: PADD must give OLD
    // ROAD first and GTTAXDTL receipt RG180060. ALLVEH and GTSERIDTL leave the field empty, so for
    // them just the count is checked.
    const Case cases[] = {
        {"DLR", 18, "", "", 1, "dealer", "DR18 MOTORS"},
        {"OSDLR", 0, "DR18A 0001", "", 1, "tmp_regn_no", "DR18T 0001"},
        {"IMDLR", 0, "DR18A 0005", "", 1, "bill_no", "B1"},
        {"PADD", 0, "DR18A 0005", "", 2, "add1", "OLD ROAD"}, // by from_dt
        {"ALLVEH", 0, "REGCASH1", "09-Oct-1997", 2, "", ""},
        {"OLDSTNO", 0, "DR18A 0005", "", 1, "old_regn_no", "KL01 4411"},
        {"REPDTL", 0, "DR18A 0005", "", 1, "old_regn_no", "DR17  0005"},
        {"CHKTMPRGN", 0, "DR18CH01", "", 1, "tmp_regn_no", "DR18T 0001"},
        {"GTTAXDTL", 0, "DR18A 0005", "", 2, "recp_no", "RG180060"}, // by recp_dt
        {"GTNOCDTL", 0, "DR18A 0005", "", 1, "noc_no", "N18"},
        {"GTTRLAXL", 0, "DR18A 0006", "", 1, "bd_type", "DRB"},
        {"GTVEHAXL", 0, "DR18A 0006", "", 1, "atyre_faxle", "2 X 9.00-20"},
        {"GTCANRCPT", 0, "18-Nov-1997", "", 1, "recp_no", "RG180100"},
        {"GTRCSURR", 0, "DR18A 0005", "", 1, "reason", "DAMAGED"},
        {"GTRCCANC", 0, "DR18A 0006", "", 1, "reason", "SCRAPPED"},
        {"GTTRDCERT", 0, "TC18", "", 1, "dealer_name", "DR18 MOTORS"},
        {"GTSERIDTL", 0, "DR18", "", 3, "", ""},
        {"GTREREG", 0, "DR18A 0005", "", 1, "rcpt_no", "RG180053"},
        {"GTVIADTLS", 0, "V1", "", 1, "vdesc", "BELTOLA"},
        {"GTPUCC", 0, "DR18A 0005", "", 1, "pucc_no", "PUC18"},
        {"GTVEHOTH", 0, "DR18A 0005", "", 1, "remark", "COMMERCIAL"},
        {"EXARMY", 0, "DR18A 0005", "", 1, "army_no", "ARMY18"},
        {"BODYTYPE", 0, "DRB", "", 1, "bdesc", "DR18 BOX BODY"},
        {"STATE", 0, "DV", "", 1, "descr", "DROVANIA"},
        {"SIDETRLR", 0, "DR18A 0006", "", 1, "regn_no", "DR18A 0007"},
        {"GTTAXDTL", 0, "DR18A 9999", "", 0, "", ""},
        // Words are compared exactly; an unknown word reads nothing (and re-runs nothing).
        {"dlr", 18, "", "", 0, "", ""},
        {"NOSUCH", 0, "DR18A 0005", "", 0, "", ""},
    };
    for (const Case &c : cases) {
        // Every word fails on the same lines below, so the trace is what names the word in a
        // failure message.
        SCOPED_TRACE(c.word);
        db::Recordset rs = reg().getSingleDetails(QString::fromLatin1(c.word), c.number,
                                                  QString::fromLatin1(c.text1), QString::fromLatin1(c.text2));
        // An ASSERT, because a recordset that did not open has no rows worth comparing; a failure
        // here ends the test and skips the remaining words. The unknown words must pass it too:
        // they give an open recordset with 0 rows, not an error.
        ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
        EXPECT_EQ(rs.recordCount(), c.rows);
        // Tests the first character, so "" skips the check, as it must for the cases with no first
        // row. The field has to be "" and not a null pointer, which would be dereferenced here.
        if (*c.field) {
            EXPECT_EQ(rs.text(QString::fromLatin1(c.field)), QString::fromLatin1(c.first));
        }
    }
    EXPECT_EQ(reg().getSingleDetails(QStringLiteral("GTBLKVEH")).recordCount(),
              count(QStringLiteral("SELECT count(*) FROM block_veh")));

    // GTTAXDTL orders by receipt date; getTaxDetails has no order but the same rows.
    EXPECT_EQ(column(reg().getTaxDetails(QStringLiteral("DR18A 0005")), QStringLiteral("recp_no")).size(), 2);
}

TEST_F(RegistrationLookups, MasterListsGiveTheirTables)
{
    // List numbers with the table whose full row count each must match. 13 and 16 are left out
    // because they do not give a whole table; they are checked on their own below. 20 is here
    // without its argument, which gives all of pmt_mast.
    const std::pair<int, const char *> whole[] = {
        {1, "regn_type"}, {2, "dealer"},        {3, "fuel"},          {4, "pincode_master"},
        {5, "maker"},     {6, "owcatg"},        {7, "country"},       {8, "state_cd"},
        {9, "qual_mast"}, {10, "bd_type"},      {11, "iccode"},       {12, "instyp"},
        {14, "vhclass_cd"}, {15, "owcode"},     {17, "transaction_mast"}, {18, "bank"},
        {19, "gd_pmt_region"}, {20, "pmt_mast"}, {21, "domain"},     {22, "pmt_category"},
        {23, "paction"},  {24, "service_type"}, {25, "route_master"}, {26, "up_mast"},
    };
    for (const auto &[type, table] : whole) {
        SCOPED_TRACE(type);
        const db::Recordset rs = reg().SelectFromMasters(type);
        ASSERT_TRUE(rs.isOpen()) << rs.error().toStdString();
        // Compares with a live count, so demo rows may be added to a table without touching this
        // test. Just the number of rows is compared, not their content.
        EXPECT_EQ(rs.recordCount(), count(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))));
    }
    // count(DISTINCT seri) does not count NULL, so a list that returned a row for a NULL seri
    // would be one longer and fail.
    EXPECT_EQ(reg().SelectFromMasters(16).recordCount(), count(QStringLiteral("SELECT count(DISTINCT seri) FROM up_mast")));

    // Ordered lists and the two with an argument.
    const QStringList makers = column(reg().SelectFromMasters(5), QStringLiteral("m_name"));
    QStringList sorted = makers;
    // An empty name is never less than another, so two empty names compare false both ways, as
    // std::sort requires. QString's < goes by character code, not by locale, so the maker names
    // must be ones the database sorts the same way.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.isEmpty() ? false : b.isEmpty() ? true : a < b; // NULLs last
    });
    EXPECT_EQ(makers, sorted);
    // The second argument is the maker's code: 7 has two models, listed in this order, and 8 below
    // has none.
    EXPECT_EQ(column(reg().SelectFromMasters(13, 7), QStringLiteral("model_name")),
              (QStringList{"ABC ONE", "ABC TWO"}));
    EXPECT_EQ(reg().SelectFromMasters(13, 8).recordCount(), 0);
    // With an argument, list 20 keeps the rows whose class range includes it, both ends counted:
    // for class 4 a range of 3 to 4 is in and one of 5 to 9 is out.
    EXPECT_EQ(reg().SelectFromMasters(20, 4).recordCount(),
              count(QStringLiteral("SELECT count(*) FROM pmt_mast WHERE lvh_class <= 4 AND uvh_class >= 4")));
    EXPECT_EQ(column(reg().SelectFromMasters(26), QStringLiteral("cat")).mid(0, 3),
              (QStringList{"AL", "PV18", "TM"}));
    EXPECT_EQ(reg().getQualifications().recordCount(), 2);
    EXPECT_EQ(reg().getOwnerCatgegories().recordCount(), count(QStringLiteral("SELECT count(*) FROM owcatg")));

    // A type outside 1 to 26 reads nothing.
    for (int type : {0, 27, -1}) {
        const db::Recordset rs = reg().SelectFromMasters(type);
        EXPECT_TRUE(rs.isOpen());
        EXPECT_EQ(rs.recordCount(), 0);
    }
}

TEST_F(RegistrationLookups, DescriptionsFeesAndPenalties)
{
    // Codes whose description is missing.
    cnn().exec(QStringLiteral("INSERT INTO maker (m_code, m_name) VALUES ('13', NULL)"));
    // A code with a null description is not the same as a missing code. Fuel 18 and body DRN must
    // throw DbError at the end of this test, while the missing fuel 99 gives "Wrong Code". Maker
    // 13 does not throw: it gives "013: ".
    cnn().exec(QStringLiteral("INSERT INTO fuel (code, descp) VALUES ('18', NULL)"));
    cnn().exec(QStringLiteral("INSERT INTO bd_type (code, bdesc) VALUES ('DRN', NULL)"));
    // The getters take different arguments, so each call is wrapped in a lambda to fit one table.
    // Nothing is read until the loop below runs it.
    struct Case
    {
        const char *name;
        std::function<QString()> call;
        const char *expected;
    };
    auto &r = reg();
    // The fallback text differs by getter and callers see it as is: "Wrong Code", "XXXXXX", a
    // single blank or nothing. Even the short forms differ, as fuel gives "Wrong Code" where class
    // and body give "XXXXXX". The code's place differs too: "007: ABC" but "MOTOR CAR: 003".
    // getVchCatgFee gives mode, comma, amount, with a blank for an absent mode, so " ,150" still
    // splits in two.
    const Case cases[] = {
        {"maker", [&] { return r.getMaker(7); }, "007: ABC"},
        {"maker without name", [&] { return r.getMaker(13); }, "013: "},
        {"maker missing", [&] { return r.getMaker(999); }, "Wrong Code"},
        {"class", [&] { return r.getVhClass(3); }, "MOTOR CAR: 003"},
        {"class of three digits", [&] { return r.getVhClass(104); }, "TRAILER: 104"},
        {"class missing", [&] { return r.getVhClass(998); }, "XXXXXX"},
        {"class short", [&] { return r.getShortDescVhClass(3); }, "CAR"},
        {"class short missing", [&] { return r.getShortDescVhClass(998); }, "XXXXXX"},
        {"owner code as stored", [&] { return r.getOwnerCode(1); }, "1: INDIVIDUAL"},
        {"owner code missing", [&] { return r.getOwnerCode(9); }, "Wrong Code"},
        {"registration type", [&] { return r.getRegnType(QStringLiteral("N")); }, "N: NEW"},
        {"registration type by case", [&] { return r.getRegnType(QStringLiteral("n")); }, "Wrong Code"},
        {"body", [&] { return r.getBdType(QStringLiteral("DRB")); }, "DR18 BOX BODY"},
        {"body missing", [&] { return r.getBdType(QStringLiteral("ZZZ")); }, "Wrong Code"},
        {"body short", [&] { return r.getShortDescBdType(QStringLiteral("DRB")); }, "BOX"},
        {"body short missing", [&] { return r.getShortDescBdType(QStringLiteral("ZZZ")); }, "XXXXXX"},
        {"fuel", [&] { return r.getFuel(1); }, "PETROL"},
        {"fuel missing", [&] { return r.getFuel(99); }, "Wrong Code"},
        {"fuel short", [&] { return r.getShortDescFuel(1); }, "PET"},
        {"fuel short missing", [&] { return r.getShortDescFuel(99); }, "Wrong Code"},
        {"fee code of any class", [&] { return r.getFeeDesp(906, QStringLiteral("R")); }, "906: DR18 FLAT FEE"},
        {"fee code of the class", [&] { return r.getFeeDesp(905, QStringLiteral("R"), 3); }, "905: DR18 CLASS FEE"},
        {"fee code not of the class", [&] { return r.getFeeDesp(906, QStringLiteral("R"), 4); }, " "},
        {"purpose", [&] { return r.getFeeDesp(99, QStringLiteral("P")); }, "099: SERVICE FEE"},
        {"purpose missing", [&] { return r.getFeeDesp(1, QStringLiteral("P")); }, " "},
        {"another kind", [&] { return r.getFeeDesp(906, QStringLiteral("X")); }, " "},
        {"category fee", [&] { return r.getVchCatgFee(905, QStringLiteral("PV")); }, "Y,600"},
        {"other category's fee", [&] { return r.getVchCatgFee(905, QStringLiteral("GD")); }, "Q,150"},
        {"category fee without mode", [&] { return r.getVchCatgFee(906, QStringLiteral("GD")); }, " ,150"},
        {"no category fee", [&] { return r.getVchCatgFee(904, QStringLiteral("PV")); }, " ,0"},
        {"fee paid up to", [&] { return r.getFeePaidUpto(QStringLiteral("DR18A 0001"), 20); }, "31.03.2030"},
        {"no fee period", [&] { return r.getFeePaidUpto(QStringLiteral("DR18A 0001"), 19); }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), QString::fromLatin1(c.expected));
    }

    struct Amount
    {
        const char *name;
        std::function<double()> call;
        double expected;
    };
    // Fee 905 is 300 for class 3, whose own row wins, and 200 for class 4, which falls back to the
    // all-class row. The percent penalty is 25 on a fee of 250, so 10 percent. Class 12 must be
    // matched as a whole item: ",12," does not occur in ",1,2,", though both its digits do.
    const Amount amounts[] = {
        {"class fee before the all-class fee", [&] { return r.getOneFee(3, 905); }, 300},
        {"all-class fee", [&] { return r.getOneFee(4, 905); }, 200},
        {"no fee", [&] { return r.getOneFee(3, 904); }, 0},
        {"percent of the fee", [&] { return r.getPenaltyAmt(905, 1, 30, 250); }, 25},
        {"flat, from the first day", [&] { return r.getPenaltyAmt(905, 2, 31, 250); }, 75},
        {"class 12 is not in ,1,2,", [&] { return r.getPenaltyAmt(905, 12, 5, 250); }, 50},
        {"no rule", [&] { return r.getPenaltyAmt(905, 12, 45, 250); }, 0},
        {"tax of a class", [&] { return r.calcP1Tax(3); }, 1200},
        {"no tax row", [&] { return r.calcP1Tax(4); }, 0},
    };
    for (const Amount &a : amounts) {
        SCOPED_TRACE(a.name);
        EXPECT_DOUBLE_EQ(a.call(), a.expected);
    }

    // A null description is the caller's error, as is a failed read.
    EXPECT_THROW(r.getBdType(QStringLiteral("DRN")), db::DbError);
    EXPECT_THROW(r.getFuel(18), db::DbError);

    // Fee codes a screen offers: of the class and of every class, by description.
    EXPECT_EQ(column(r.getAllFeeCodes(3, QStringLiteral("DR18")), QStringLiteral("a_desc")),
              (QStringList{"DR18 ANY CLASS FEE", "DR18 CLASS FEE", "DR18 FLAT FEE"}));
    // Class 4 loses DR18 CLASS FEE, which belongs to class 3, and keeps the two fees open to every
    // class.
    EXPECT_EQ(column(r.getAllFeeCodes(4, QStringLiteral("DR18")), QStringLiteral("a_desc")),
              (QStringList{"DR18 ANY CLASS FEE", "DR18 FLAT FEE"}));
    // The percent sign is matched as typed. Taken as a wildcard, "DR%" would find the three DR18
    // fees listed above.
    EXPECT_EQ(r.getAllFeeCodes(3, QStringLiteral("DR%")).recordCount(), 0);
    EXPECT_EQ(column(r.calcPStax(20), QStringLiteral("tamt")), QStringList{"900"});
    EXPECT_EQ(r.calcGDtax().recordCount(), 2);
    EXPECT_TRUE(column(r.getBodyTypeRecord(3), QStringLiteral("bdesc")).contains(QStringLiteral("DR18 BOX BODY")));
    EXPECT_EQ(r.getModelDetails(7, QStringLiteral("ABC ONE")).recordCount(), 1);
    // A model is found by maker and name together, so the same name under maker 12 finds nothing.
    EXPECT_EQ(r.getModelDetails(12, QStringLiteral("ABC ONE")).recordCount(), 0);
    EXPECT_EQ(column(r.getPrintHeads(QStringLiteral("RCP")), QStringLiteral("head2")), QStringList{"KELMORE"});
    EXPECT_EQ(r.getVhClassDesc(3).recordCount(), 1);
    EXPECT_EQ(r.getComplainTypes().recordCount(), count(QStringLiteral("SELECT count(*) FROM black_list_cd")));
}

TEST_F(RegistrationLookups, MaintenanceWritesAllOrNothing)
{
    auto &r = reg();
    EXPECT_TRUE(test::doneWith(r.UpdatePrintHeads(QStringLiteral("RCP"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"))));
    // The separators make the stored blanks visible: head1 comes back as "A " with a trailing
    // blank, head2 and head3 as given.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', head1, head2, head3) FROM print_head WHERE pnt_case = 'RCP'")),
              QStringList{"A |B|C"});

    EXPECT_TRUE(test::doneWith(r.UpdateCommonParameters(QStringLiteral("100180001"), QStringLiteral("05/03/2024"))));
    // The date is read day first: 05/03/2024 is stored as 5 March, where a month-first reading
    // would give 2024-05-03.
    EXPECT_EQ(rows(QStringLiteral("SELECT to_char(ver_start_dt, 'YYYY-MM-DD') FROM tpx_kord_version WHERE ver = 100180001")),
              QStringList{"2024-03-05"});
    // Counted before the refused call, so that the check after it shows the failure left no row
    // behind.
    const qint64 versions = count(QStringLiteral("SELECT count(*) FROM tpx_kord_version"));
    EXPECT_FALSE((r.UpdateCommonParameters(QStringLiteral("1.0'; DROP TABLE owner; --"), QStringLiteral("05/03/2024"))).done());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_kord_version")), versions);

    // The class's maps are replaced whole; a failing insert leaves both as they were.
    EXPECT_TRUE(test::doneWith(r.UpdateVchAllRegFee(5, {"PV", "TW"}, {"SAL", "DRB"}, 1, 2, 3, 4, 5)));
    // Reads both maps afresh at each call as one sorted list. The prefix tells them apart, c for a
    // category and b for a body code, so the body codes sort first.
    const auto maps = [&] {
        return rows(QStringLiteral("SELECT 'c' || vh_catg FROM vehmap_tab WHERE vh_class = 5"
                                   " UNION ALL SELECT 'b' || bd_code FROM bd_type_map WHERE vh_class = '5' ORDER BY 1"));
    };
    EXPECT_EQ(maps(), (QStringList{"bDRB", "bSAL", "cPV", "cTW"}));
    // The 200-character body code makes its insert fail. By then the old rows may be deleted and
    // GD inserted, so the unchanged list shows that both are undone together.
    EXPECT_FALSE((r.UpdateVchAllRegFee(5, {"GD"}, {QString(200, QLatin1Char('X'))}, 0, 0, 0, 0, 0)).done());
    EXPECT_EQ(maps(), (QStringList{"bDRB", "bSAL", "cPV", "cTW"}));
    // Empty lists are a valid update and clear the class's maps. A caller must therefore pass the
    // full lists, not just the changes.
    EXPECT_TRUE(test::doneWith(r.UpdateVchAllRegFee(5, {}, {}, 0, 0, 0, 0, 0)));
    EXPECT_TRUE(maps().isEmpty());
}

} // namespace
