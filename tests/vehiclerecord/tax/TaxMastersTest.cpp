// SPDX-License-Identifier: LicenseRef-QEB
// Slab, parameter and penalty masters: numbering, renumbering, refusals and the lists.
#include "TaxEngineFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "vehiclerecord/tax/clsPenalty.h"

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

// Tests of the master tables on a fresh demo database. Rows are given rates that tell where they
// came from, so that after a delete has renumbered them a test can see which row now carries which
// number. The helpers turn query results into string lists, which lets one comparison check
// content, count and order together.
class TaxMasters : public test::TaxEngineFixture
{
protected:
    // The rate follows the code, so slab 3 is entered at 300 and can still be recognised by it
    // under another number. The two dates are written in different forms on purpose, as the engine
    // has to read both.
    TaxSlabRow slabRow(const QString &family, int code)
    {
        TaxSlabRow s;
        s.vchType = family;
        s.slabCode = code;
        s.taxMode = QStringLiteral("Y");
        s.flatRate = 100.0 * code;
        s.surType1 = QStringLiteral("Rs.");
        s.surType2 = QStringLiteral("%");
        s.taxOnVch = QStringLiteral(",31,");
        s.dealCd = QStringLiteral("ADMIN");
        s.dateFrom = QStringLiteral("01-Apr-2000");
        s.dateTo = QStringLiteral("31/03/2099");
        return s;
    }

    // A failed query is reported with the database's own message and the test goes on. EXPECT is
    // used because a fatal ASSERT needs a function that returns void.
    QStringList column(const db::Recordset &rs, const QString &name)
    {
        EXPECT_TRUE(rs.isOpen()) << rs.error().toStdString();
        QStringList values;
        const int index = rs.fieldIndex(name);
        for (const db::Recordset::Row &row : rs.rows())
            values << row.value(index).toString();
        return values;
    }

    // The statement must name its output column v, as that is the column read here.
    QStringList rows(const QString &sql)
    {
        return column(cnn().query(sql), QStringLiteral("v"));
    }
};

} // namespace

// Deleting a slab must close the gap in tax_slab and carry the rows of tax_slab_add and
// tax_slab_age along to the new numbers. A component left under its old number would belong to a
// different slab.
TEST_F(TaxMasters, SlabsAreNumberedAndRenumberedWithTheirComponentsAndAgeRows)
{
    EXPECT_EQ(engine().GetSlabNo(QStringLiteral("TW")), 1);
    for (int code = 1; code <= 4; ++code) {
        ASSERT_EQ(engine().InsertTaxSlab(slabRow(QStringLiteral("TW"), engine().GetSlabNo(QStringLiteral("TW")))), 1);
        // The component's rate and the age row's limits repeat the slab code, which marks whose
        // rows they are once the codes have moved.
        component(QStringLiteral("TW"), code, 1, {{"flat_rate", code}});
        insert(QStringLiteral("tax_slab_age"),
               {{"vch_type", "TW"}, {"slab_code", code}, {"age_from", code}, {"age_to", code}});
    }
    EXPECT_EQ(engine().GetSlabNo(QStringLiteral("TW")), 5);
    // The number is taken: the insert is refused and nothing changes.
    EXPECT_EQ(engine().InsertTaxSlab(slabRow(QStringLiteral("TW"), 3)), -1);

    const db::Recordset slab3 = engine().getTaxSlab(QStringLiteral("TW"), 3);
    EXPECT_EQ(slab3.date(QStringLiteral("date_to")), QDate(2099, 3, 31));
    EXPECT_EQ(slab3.number(QStringLiteral("flat_rate")), 300);

    // Of slabs 1 to 4 the second goes, so 3 becomes 2 and 4 becomes 3. The components and age rows
    // then read 1:1, 2:3 and 3:4, the new code first and the old one after it.
    ASSERT_EQ(engine().DeleteTaxSlab(QStringLiteral("TW"), 2), 1);
    EXPECT_EQ(column(engine().GetAllSlabNo(QStringLiteral("TW")), QStringLiteral("slab_code")),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT slab_code || ':' || flat_rate AS v FROM tax_slab_add"
                                  " WHERE vch_type = 'TW' ORDER BY slab_code")),
              (QStringList{"1:1.00", "2:3.00", "3:4.00"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT slab_code || ':' || age_from AS v FROM tax_slab_age"
                                  " WHERE vch_type = 'TW' ORDER BY slab_code")),
              (QStringList{"1:1.00", "2:3.00", "3:4.00"}));
    // Number 2 now finds the slab entered as 3, with its rate of 300.
    EXPECT_EQ(engine().getTaxSlab(QStringLiteral("TW"), 2).number(QStringLiteral("flat_rate")), 300);

    TaxSlabRow changed = slabRow(QStringLiteral("TW"), 2);
    changed.flatRate = 999;
    // The apostrophe must come back unchanged, so the text may not end the SQL string it is
    // written into.
    changed.itemNo = QStringLiteral("O'NEIL 7");
    EXPECT_EQ(engine().UpdateTaxSlab(changed), 1);
    EXPECT_EQ(engine().getTaxSlab(QStringLiteral("TW"), 2).text(QStringLiteral("item_no")),
              QStringLiteral("O'NEIL 7"));
    // A date that cannot be read makes the update answer -1, and the slab is still found under its
    // number.
    changed.dateTo = QStringLiteral("no date");
    EXPECT_EQ(engine().UpdateTaxSlab(changed), -1);
    EXPECT_EQ(engine().getTaxSlab(QStringLiteral("TW"), 2).number(QStringLiteral("flat_rate")), 999);
    EXPECT_EQ(column(engine().GetVchTaxSlab(31, 58), QStringLiteral("slab_code")),
              (QStringList{"1", "2", "3"}));
    // The slabs of every family that name the class come in slab order alone.
    TaxSlabRow other = slabRow(QStringLiteral("AA"), 1);
    // This slab names class 32 alone and must stay out of the list for class 31. Slab 2 of the
    // same family does name 31, so the list becomes 1, 2, 2, 3, with the families mixed.
    other.taxOnVch = QStringLiteral(",32,");
    ASSERT_EQ(engine().InsertTaxSlab(other), 1);
    ASSERT_EQ(engine().InsertTaxSlab(slabRow(QStringLiteral("AA"), 2)), 1);
    EXPECT_EQ(column(engine().GetVchTaxSlab(31, 58), QStringLiteral("slab_code")),
              (QStringList{"1", "2", "2", "3"}));
}

// A gap is closed whatever order the rows lie in: slabs and components changed since they
// were entered lie behind the later ones, and the office's keys are checked row by row.
TEST_F(TaxMasters, AGapClosesWhateverOrderTheRowsLieIn)
{
    for (int code = 1; code <= 4; ++code) {
        ASSERT_EQ(engine().InsertTaxSlab(slabRow(QStringLiteral("TX"), code)), 1);
        // Component 3 of slab 2 gets 10 * 2 + 3 = 23, so a rate shows both the slab and the
        // component it was entered under.
        for (int add = 1; add <= 3; ++add)
            component(QStringLiteral("TX"), code, add, {{"flat_rate", 10 * code + add}});
    }
    // A change leaves slab 3 and its components stored after slab 4.
    TaxSlabRow changed = slabRow(QStringLiteral("TX"), 3);
    changed.flatRate = 333;
    ASSERT_EQ(engine().UpdateTaxSlab(changed), 1);
    // Setting the rate to itself changes no value, but PostgreSQL stores an updated row as a new
    // version, which moves these rows behind those of slab 4.
    cnn().exec(QStringLiteral("UPDATE tax_slab_add SET flat_rate = flat_rate"
                              " WHERE vch_type = 'TX' AND slab_code = 3"));

    // Slabs 2, 3 and 4 must each move down by one. With keys checked row by row, moving 4 to 3
    // while the old 3 is still there would collide, and the stored order now invites just that.
    ASSERT_EQ(engine().DeleteTaxSlab(QStringLiteral("TX"), 1), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT slab_code || ':' || flat_rate AS v FROM tax_slab"
                                  " WHERE vch_type = 'TX' ORDER BY slab_code")),
              (QStringList{"1:200.00", "2:333.00", "3:400.00"}));
    // The components keep their own numbers and change only the slab: 1:3:23 is component 3 of the
    // former slab 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT slab_code || ':' || add_code || ':' || flat_rate AS v"
                                  " FROM tax_slab_add WHERE vch_type = 'TX' ORDER BY slab_code, add_code")),
              (QStringList{"1:1:21.00", "1:2:22.00", "1:3:23.00", "2:1:31.00", "2:2:32.00",
                           "2:3:33.00", "3:1:41.00", "3:2:42.00", "3:3:43.00"}));

    // And component 2 of slab 3 after component 3.
    cnn().exec(QStringLiteral("UPDATE tax_slab_add SET flat_rate = flat_rate"
                              " WHERE vch_type = 'TX' AND slab_code = 3 AND add_code = 2"));
    // Slab 3 is now the former slab 4, with rates 41, 42 and 43. Without its first component the
    // other two move to 1 and 2, and 43 must not reach number 2 before 42 has left it.
    EXPECT_TRUE(test::doneWith(engine().DeleteAddTaxSlab(QStringLiteral("TX"), 3, 1)));
    EXPECT_EQ(rows(QStringLiteral("SELECT add_code || ':' || flat_rate AS v FROM tax_slab_add"
                                  " WHERE vch_type = 'TX' AND slab_code = 3 ORDER BY add_code")),
              (QStringList{"1:42.00", "2:43.00"}));
}

// Components are numbered within one slab of a family. No slab is entered for TW here, so the next
// number has to come from the components themselves, starting at 1 when there are none.
TEST_F(TaxMasters, ComponentsAreNumberedAndRenumbered)
{
    EXPECT_EQ(engine().GetAddSlabNo(QStringLiteral("TW"), 1), 1);
    for (int add = 1; add <= 3; ++add) {
        TaxSlabAddRow row;
        row.vchType = QStringLiteral("TW");
        row.slabCode = 1;
        row.addCode = engine().GetAddSlabNo(QStringLiteral("TW"), 1);
        row.flatRate = add * 10;
        EXPECT_TRUE(test::doneWith(engine().InsertAddTaxSlab(row)));
    }
    TaxSlabAddRow twice;
    twice.vchType = QStringLiteral("TW");
    twice.slabCode = 1;
    twice.addCode = 2;
    // Number 2 was given out in the loop, so a second component under it is refused rather than
    // replacing the first.
    EXPECT_FALSE((engine().InsertAddTaxSlab(twice)).done());

    EXPECT_TRUE(test::doneWith(engine().DeleteAddTaxSlab(QStringLiteral("TW"), 1, 1)));
    // Code 0 asks for the whole slab, while the last call of this test names one component. Rates
    // 10, 20 and 30 lose the first, and the rest close up.
    EXPECT_EQ(column(engine().getAddTaxSlab(QStringLiteral("TW"), 1, 0), QStringLiteral("flat_rate")),
              (QStringList{"20", "30"}));
    // Number 2 now belongs to the component entered third, so this changes its rate from 30 to 35.
    TaxSlabAddRow change = twice;
    change.addCode = 2;
    change.flatRate = 35;
    EXPECT_TRUE(test::doneWith(engine().UpdateAddTaxSlab(change)));
    EXPECT_EQ(engine().getAddTaxSlab(QStringLiteral("TW"), 1, 2).number(QStringLiteral("flat_rate")), 35);
}

TEST_F(TaxMasters, ParameterPeriodsOfAClass)
{
    // The column names come in mixed case, here VCH_SERIES and in the next period vch_series, and
    // both must reach the same column.
    const ColumnValues first{{QStringLiteral("vch_class"), 31}, {QStringLiteral("VCH_SERIES"), QStringLiteral("TV31")},
                             {QStringLiteral("chkcalendarqtr"), QStringLiteral("Y")}};
    EXPECT_TRUE(test::doneWith(engine().InsertParameters(QStringLiteral("01-Apr-2005"), QStringLiteral("31-Mar-2099"),
                                        first, 31, QString(), QString())));
    EXPECT_EQ(engine().GetLowestTaxSlabDate(31), QStringLiteral("01-Apr-2005"));
    // A class without periods answers with an empty text, not with an error.
    EXPECT_EQ(engine().GetLowestTaxSlabDate(39), QString());

    // A new period closes the previous one on the day before it starts.
    const ColumnValues second{{QStringLiteral("vch_class"), 31}, {QStringLiteral("vch_series"), QStringLiteral("TW31")}};
    // The last two dates are the new period's start and the start of the period it follows. The
    // first period ran to 2099 and must now end on 31 March 2010, so that no day falls into both.
    EXPECT_TRUE(test::doneWith(engine().InsertParameters(QStringLiteral("01-Apr-2010"), QStringLiteral("31-Mar-2099"),
                                        second, 31, QStringLiteral("01-Apr-2010"),
                                        QStringLiteral("01-Apr-2005"))));
    const db::Recordset periods = engine().GetSlabDate(31);
    EXPECT_EQ(column(periods, QStringLiteral("eff_upto")).value(0).left(10), QStringLiteral("2010-03-31"));
    // 15 May 2009 is no period's start, yet it lies between 1 April 2005 and 31 March 2010 and so
    // finds the first period. The calls with "E" are given the very day a period starts.
    EXPECT_EQ(engine().GetVchTaxParameter(31, QStringLiteral("15-May-2009")).text(QStringLiteral("vch_series")),
              QStringLiteral("TV31"));
    EXPECT_EQ(engine().GetVchTaxParameter(31, QStringLiteral("01-Apr-2010"), QStringLiteral("E"))
                  .text(QStringLiteral("vch_series")),
              QStringLiteral("TW31"));

    // The class and the start date pick the row, and the list holds just the columns to change.
    EXPECT_TRUE(test::doneWith(engine().UpdateParameters(QStringLiteral("01-Apr-2010"), 31,
                                        {{QStringLiteral("chkseat"), QStringLiteral("Y")}})));
    EXPECT_EQ(engine().GetVchTaxParameter(31, QStringLiteral("01-Apr-2012")).text(QStringLiteral("chkseat")),
              QStringLiteral("Y"));
    // A column the table does not have is refused, and so is anything that is not a name.
    for (const QString &name : {QStringLiteral("no_such"), QStringLiteral("chkseat = 'N' --")}) {
        EXPECT_FALSE((engine().UpdateParameters(QStringLiteral("01-Apr-2010"), 31, {{name, QStringLiteral("N")}})).done());
        EXPECT_FALSE((engine().InsertParameters(QStringLiteral("01-Apr-2011"), QStringLiteral("31-Mar-2099"),
                                            {{name, QStringLiteral("N")}}, 31, QString(), QString())).done());
    }
    EXPECT_EQ(engine().GetVchTaxParameter(31, QStringLiteral("01-Apr-2012")).text(QStringLiteral("chkseat")),
              QStringLiteral("Y"));
    // Still two periods: none of the refused inserts left a row for 2011.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_slab_vch_parm WHERE vch_class = 31")), 2);
    // The set list may move the period's own start, found by the start it had.
    EXPECT_TRUE(test::doneWith(engine().UpdateParameters(QStringLiteral("01-Apr-2010"), 31,
                                                         {{QStringLiteral("EFF_FM"), QDate(2010, 5, 1)}})));
    // The period is found under its new start of 1 May 2010 and keeps its series, so the row was
    // moved and not entered anew.
    EXPECT_EQ(engine().GetVchTaxParameter(31, QStringLiteral("01-May-2010"), QStringLiteral("E"))
                  .text(QStringLiteral("vch_series")),
              QStringLiteral("TW31"));
}

// These masters share one pattern: a lookup that finds nothing gives an open, empty recordset,
// which a caller can tell from a failed query. Several figures expected here come from the demo
// data.
TEST_F(TaxMasters, TaxParametersAndMinorMasters)
{
    EXPECT_TRUE(test::doneWith(engine().UpdateTaxParameter(7777, QStringLiteral("N"), 0)));
    EXPECT_EQ(engine().GetTaxParameter(7777).text(QStringLiteral("amt_type")), QStringLiteral("N"));
    // The update does not create a missing parameter. It reports NotFound with the number in the
    // message, and the count below confirms that no row appeared.
    EXPECT_TRUE(test::refusedAs(engine().UpdateTaxParameter(4242, QStringLiteral("Y"), 0), Refusal::NotFound,
                                QStringLiteral("There is no tax parameter 4242.")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_parameter WHERE param_cd = 4242")), 0);
    const db::Recordset missing = engine().GetTaxParameter(4242);
    EXPECT_TRUE(missing.isOpen());
    // With no row to stand on, the recordset is at its beginning and its end at once.
    EXPECT_TRUE(missing.eof() && missing.bof());

    EXPECT_EQ(engine().GetNewParmSlabNo(), 3);
    cnn().exec(QStringLiteral("DELETE FROM tax_slab_parm"));
    // An empty table starts the numbering again at 1.
    EXPECT_EQ(engine().GetNewParmSlabNo(), 1);
    insert(QStringLiteral("tax_slab_parm"), {{"parm_cd", 1}, {"vch_type", "31"}, {"eff_fm", QDate(2001, 1, 1)}, {"slablocked", "N"}});
    insert(QStringLiteral("tax_slab_parm"), {{"parm_cd", 2}, {"vch_type", "31"}, {"eff_fm", QDate(2199, 1, 1)}, {"slablocked", "N"}});
    // One row took effect in 2001 and the other does so in 2199. Only the first is due, so the
    // call returns 1 and leaves the second at N.
    EXPECT_EQ(engine().UpdateSlabLock(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT parm_cd || slablocked AS v FROM tax_slab_parm ORDER BY parm_cd")),
              (QStringList{"1Y", "2N"}));

    // One-time rules: the class's list, else the "other" row in any case.
    EXPECT_EQ(engine().GetOTT(4).number(QStringLiteral("mintaxmodeforold")), 10);
    // Class 34 has no list of its own and falls back to the "other" row with 15, while class 4
    // gets 10 from its own. Once that row is deleted, the same call has nothing to return.
    EXPECT_EQ(engine().GetOTT(34).number(QStringLiteral("mintaxmodeforold")), 15);
    EXPECT_EQ(engine().GetMinMode(7).text(QStringLiteral("min_mode")), QStringLiteral("Q"));
    cnn().exec(QStringLiteral("DELETE FROM tax_ott WHERE upper(class_cd) = 'OTHER'"));
    const db::Recordset none = engine().GetOTT(34);
    EXPECT_TRUE(none.isOpen());
    EXPECT_TRUE(none.eof());

    // The criteria in the order the database gives them; the engine names no column but the
    // class.
    cnn().exec(QStringLiteral("ALTER TABLE tax_slab_criteria RENAME COLUMN criteria_cd TO crit_no"));
    QStringList criteria = column(engine().GetOtherCriteria(QStringLiteral("8")), QStringLiteral("crit_no"));
    // Without a promised order the rows are sorted here before they are compared.
    criteria.sort();
    EXPECT_EQ(criteria, (QStringList{"1", "2"}));
    EXPECT_EQ(column(engine().GetOtherCriteria(QStringLiteral("3")), QStringLiteral("crit_no")),
              (QStringList{"2"}));
    EXPECT_EQ(column(engine().GetBankName(), QStringLiteral("bnk_cd")), (QStringList{"CB02", "SB01"}));
    EXPECT_EQ(engine().GetTaxSlabAge(QStringLiteral("PVT"), 1).recordCount(), 1);
    EXPECT_EQ(engine().GetDomain().recordCount(), 2);
    EXPECT_EQ(engine().getOwnerCatgegories().recordCount(), 2);
}

// GetVchNames writes the description first and GetVchCodes the code first. Both take a category
// text, and GetVchCodes also takes a list of class numbers.
TEST_F(TaxMasters, ClassLists)
{
    // Neither new class gets a parameter row, which matters for the last list of this test.
    insert(QStringLiteral("vhclass_cd"), {{"class_cd", "51"}, {"cl_desc", "AMBULANCE"}, {"class_type", 1}});
    insert(QStringLiteral("vhclass_cd"), {{"class_cd", "201"}, {"cl_desc", "CRANE"}, {"class_type", 2}});
    const QStringList all = column(engine().GetVchNames(QString()), QStringLiteral("vehicleclass"));
    EXPECT_EQ(all.size(), count(QStringLiteral("SELECT count(*) FROM vhclass_cd")));
    EXPECT_EQ(all.value(0), QStringLiteral("AMBULANCE: 51")); // by description
    EXPECT_TRUE(all.contains(QStringLiteral("MOTOR CAR: 3")));
    EXPECT_EQ(column(engine().GetVchNames(QStringLiteral("PS")), QStringLiteral("vehicleclass")),
              (QStringList{"AMBULANCE: 51"}));
    EXPECT_EQ(column(engine().GetVchCodes(QStringLiteral("SP")), QStringLiteral("vehicleclass")),
              (QStringList{"201: CRANE"}));
    // The numbers are asked for as 9, 3 and come back in code order.
    EXPECT_EQ(column(engine().GetVchCodes(QList<int>{9, 3}), QStringLiteral("vehicleclass")),
              (QStringList{"3: MOTOR CAR", "9: MOTOR CAB"}));
    // Text that is no known category gives an empty list. The column helper also checks that the
    // recordset is open, so the call must find nothing rather than fail.
    EXPECT_EQ(column(engine().GetVchNames(QStringLiteral("class_cd > 0 OR 1=1")), QStringLiteral("vehicleclass")),
              QStringList());
    // Class type 2 with parameter rows: each class once for every period it has.
    insert(QStringLiteral("tax_slab_vch_parm"), {{"vch_class", 3}, {"eff_fm", QDate(1990, 4, 1)}, {"eff_upto", QDate(2000, 3, 31)}});
    // Class 3 now has two periods and so appears twice. The crane is of class type 2 as well, but
    // has no parameter row and is left out.
    EXPECT_EQ(column(engine().GetVchCodes(QStringLiteral("2")), QStringLiteral("vehicleclass")),
              (QStringList{"3: MOTOR CAR", "3: MOTOR CAR", "4: JEEP"}));
}

// Penalty rules are numbered by the class itself, and a new rule ends the one before it, as with
// the parameter periods. The rates below a rule have numbers of their own.
TEST_F(TaxMasters, PenaltyRulesAndRates)
{
    clsPenalty penalty(cnn());
    // Both tables are emptied first, since the codes expected below count from 1.
    cnn().exec(QStringLiteral("DELETE FROM penalty_slab"));
    cnn().exec(QStringLiteral("DELETE FROM penalty_slab_param"));
    ASSERT_TRUE(penalty.InsertPenaltyParam(QStringLiteral("M"), 15, 30, 45, 60, QStringLiteral("01-Dec-2000"),
                                           QStringLiteral("31-Jan-2001"), QStringLiteral("01-Apr-2010"),
                                           QStringLiteral("31-Mar-2099"), QStringLiteral("D"),
                                           QStringLiteral(",7,"), QString(), QStringLiteral("Q")));
    EXPECT_EQ(rows(QStringLiteral("SELECT penalty_code || tax_mode || to_char(slab_to_date, 'YYYY-MM-DD') AS v"
                                  " FROM penalty_slab_param")),
              (QStringList{"1Q2099-03-31"}));
    // The new rule starts on 1 April 2015, so rule 1, entered to run until 2099, must now end on
    // 31 March 2015.
    ASSERT_TRUE(penalty.InsertPenaltyParam(QStringLiteral("D"), 15, 30, 45, 60, QString(), QString(),
                                           QStringLiteral("01-Apr-2015"), QStringLiteral("31-Mar-2099"),
                                           QStringLiteral("X"), QString(), QString()));
    EXPECT_EQ(rows(QStringLiteral("SELECT penalty_code || to_char(slab_to_date, 'YYYY-MM-DD') AS v"
                                  " FROM penalty_slab_param ORDER BY penalty_code")),
              (QStringList{"12015-03-31", "22099-03-31"}));
    // A start date that cannot be read makes the insert return false. The next check still finds
    // two rules, code 0 asking for the whole list.
    EXPECT_FALSE(penalty.InsertPenaltyParam(QStringLiteral("D"), 1, 1, 1, 1, QString(), QString(),
                                            QStringLiteral("not a day"), QString(), QString(), QString(),
                                            QString()));
    EXPECT_EQ(penalty.GetPenaltyParam(0).recordCount(), 2);
    EXPECT_TRUE(penalty.UpdatePenaltyParam(2, QStringLiteral("M"), 10, 20, 30, 40, QString(), QString(),
                                           QStringLiteral("D"), QStringLiteral(",8,"), QStringLiteral("101")));
    EXPECT_EQ(penalty.GetPenaltyParam(2).text(QStringLiteral("vh_class")), QStringLiteral(",8,"));

    ASSERT_TRUE(penalty.InsertPenaltySlab(3, 0, 3, 2, 0, 0, 0, 1));
    EXPECT_EQ(penalty.GetPenaltySlab(3).number(QStringLiteral("penalty_sub_code")), 1);
    // A row with sub-code 5 is put in past the class to leave a gap. The next insert must take 6,
    // one above the highest; counting the rows would give 3.
    insert(QStringLiteral("penalty_slab"), {{"penalty_code", 3}, {"penalty_sub_code", 5}});
    ASSERT_TRUE(penalty.InsertPenaltySlab(3, 4, 9, 3, 0, 0, 0, 1));
    EXPECT_EQ(column(penalty.GetPenaltySlab(3), QStringLiteral("penalty_sub_code")),
              (QStringList{"1", "5", "6"}));
    // The first two numbers, rule 3 and sub-code 6, pick the row. The period's end goes from 9 to
    // 12.
    EXPECT_TRUE(penalty.UpdatePenaltySlab(3, 6, 4, 12, 4, 0, 50, 0, 2));
    EXPECT_EQ(penalty.GetPenaltySlab(3, 6).number(QStringLiteral("period_to")), 12);
}

// The lookups return texts for lists on screen, such as "GOODS CARRIAGE:102", and use fixed words
// where there is nothing to show, so callers have to compare the text.
TEST_F(TaxMasters, PenaltyLookups)
{
    clsPenalty penalty(cnn());
    // Case matters here: "pv" lists the three permits, while "PV" finds none and gives the single
    // entry NORECORDS instead of an empty list.
    EXPECT_EQ(penalty.getPermit(QStringLiteral("PV")), QStringList{QStringLiteral("NORECORDS")});
    EXPECT_EQ(penalty.getPermit(QStringLiteral("pv")),
              (QStringList{"STAGE CARRIAGE:101", "GOODS CARRIAGE:102", "SPECIAL PERMIT:103"}));
    EXPECT_EQ(penalty.getPermit(QStringLiteral("PS")), QStringList{QStringLiteral("STAGE CARRIAGE:101")});
    EXPECT_EQ(penalty.getPermit(QStringLiteral("GD")), QStringList{QStringLiteral("GOODS CARRIAGE:102")});
    EXPECT_EQ(penalty.getPermit(QStringLiteral("SP")), QStringList{QStringLiteral("SPECIAL PERMIT:103")});

    insert(QStringLiteral("vhclass_cd"), {{"class_cd", "151"}, {"cl_desc", "TANKER"}});
    insert(QStringLiteral("vhclass_cd"), {{"class_cd", "152"}, {"cl_desc", "TIPPER"}});
    // The category must be a variable because the call writes back to it: "pg" comes back as "PG".
    QString category = QStringLiteral("pg");
    EXPECT_EQ(column(penalty.getVehicleClasses(category, true), QStringLiteral("class_cd")),
              QStringList{QStringLiteral("151:TANKER")});
    EXPECT_EQ(category, QStringLiteral("PG"));
    QString unknown = QStringLiteral("XX");
    EXPECT_EQ(penalty.getVehicleClasses(unknown).recordCount(), 0);
    const QStringList classes = penalty.GetVehicleClass();
    // Codes are filled up to three digits in this list, so class 9 reads 009.
    EXPECT_TRUE(classes.contains(QStringLiteral("MOTOR CAB:009")));
    EXPECT_TRUE(classes.contains(QStringLiteral("E-RICKSHAW:119")));
    EXPECT_TRUE(classes.contains(QStringLiteral("TIPPER:152")));

    // Asked from 1 January 2009, the lookup gives the later date 1 April 2010. Asked from 1
    // January 2011, it answers with the word FALSE in place of a date.
    EXPECT_EQ(penalty.getVhClassEffDate(QStringLiteral("GD"), 101, 120, QStringLiteral("01-Jan-2009")),
              QStringLiteral("01-Apr-2010"));
    EXPECT_EQ(penalty.getVhClassEffDate(QStringLiteral("GD"), 101, 120, QStringLiteral("01-Jan-2011")),
              QStringLiteral("FALSE"));
}
