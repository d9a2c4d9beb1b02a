// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterParticularsGateway.h"
#include "platform/db/DbError.h"
#include "tests/counter/CounterFixture.h"

namespace qeb::counter::test::particulars {
namespace {

using Gateway = CounterParticularsGateway;

// Checks how a vehicle's chassis and engine numbers, class, body type and category are shown and
// corrected. A table of cases drives the static rule numbersEditable with plain strings and no
// fixture. The fixture tests then run find and save through one gateway on the fixture's
// connection, against the tables owner, fitness_fee and fitness_info. A correction is proved by
// reading the tables back with SQL, a refusal or a failure by comparing snapshots taken before and
// after the call.
struct NumbersCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters that GoogleTest accepts there.
    const char *name;
    const char *chassis;
    const char *engine;
    // The pair held by the fitness record; two empty strings stand for a vehicle without one.
    const char *fitnessChassis;
    const char *fitnessEngine;
    bool editable;
};

class NumbersRule : public ::testing::TestWithParam<NumbersCase>
{
};

TEST_P(NumbersRule, DecidesWhetherChassisAndEngineMayChange)
{
    const NumbersCase &c = GetParam();
    // The registration is the same for every case, so a case reaches the registration rule by
    // using DC0007 as its chassis or engine number.
    EXPECT_EQ(Gateway::numbersEditable(QString::fromLatin1(c.chassis),
                                       QString::fromLatin1(c.engine), QStringLiteral("DC0007"),
                                       QString::fromLatin1(c.fitnessChassis),
                                       QString::fromLatin1(c.fitnessEngine)),
              c.editable);
}

// The numbers are locked only when both equal the fitness pair after trimming, differ from each
// other, and neither is the registration. " CH1 " and "EN1  " against CH1 and EN1 are locked,
// while EN1 against EN9 stays editable. Only outer blanks are ignored: "DC 0007" does not count as
// the registration DC0007, so that last pair is locked again.
INSTANTIATE_TEST_SUITE_P(
    Counter, NumbersRule,
    ::testing::Values(
        NumbersCase{"SameAsFitness", "CH1", "EN1", "CH1", "EN1", false},
        NumbersCase{"SameAsFitnessWithBlanks", " CH1 ", "EN1  ", "CH1", "EN1", false},
        NumbersCase{"ChassisEqualsEngine", "X1", "X1", "X1", "X1", true},
        NumbersCase{"BothBlank", "", "  ", "", "", true},
        NumbersCase{"ChassisIsTheRegistration", "DC0007", "EN1", "DC0007", "EN1", true},
        NumbersCase{"EngineIsTheRegistration", "CH1", "DC0007", "CH1", "DC0007", true},
        NumbersCase{"NoFitnessRow", "CH1", "EN1", "", "", true},
        NumbersCase{"EngineDiffersFromFitness", "CH1", "EN1", "CH1", "EN9", true},
        NumbersCase{"ChassisDiffersFromFitness", "CH1", "EN1", "CH9", "EN1", true},
        NumbersCase{"RegistrationWithBlanksIsNotIt", "DC 0007", "EN1", "DC 0007", "EN1", false}),
    [](const auto &info) { return std::string(info.param.name); });

class ParticularsGateway : public CounterFixture
{
protected:
    /// Vehicle DC @p n given new numbers NEWCH<n> and NEWEN<n>, open body, class 9.
    static Gateway::Correction newNumbers(int n)
    {
        // The audio and video flags are not set here; the save test expects N for both and so
        // rests on their defaults.
        Gateway::Correction c;
        c.regnKey = dc(n);
        c.chassis = QStringLiteral("NEWCH%1").arg(n);
        c.engine = QStringLiteral("NEWEN%1").arg(n);
        c.bodyType = QStringLiteral("OPN");
        c.classCode = 9;
        return c;
    }

    // The base class is constructed before this member, so cnn() can be called in the initialiser.
    Gateway m_gateway{cnn()};
};

TEST_F(ParticularsGateway, ListsTheCodeTablesAndShowsAVehicle)
{
    EXPECT_TRUE(m_gateway.bodyTypeItems().contains(QStringLiteral("CLB : CLOSED BODY")));
    EXPECT_TRUE(m_gateway.classItems().contains(QStringLiteral("7 : GOODS CARRIER")));
    // LMV is expected three times, so reducing the list to distinct entries would fail here.
    EXPECT_EQ(m_gateway.categoryItems().count(QStringLiteral("LMV")), 3);

    const auto v = m_gateway.find(dc(1));
    // ASSERT stops the test on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->chassis, QStringLiteral("CHDC00000001"));
    EXPECT_EQ(v->category, QStringLiteral("HGV"));
    EXPECT_EQ(v->classItem, QStringLiteral("7 : GOODS CARRIER"));
    EXPECT_EQ(v->bodyItem, QStringLiteral("CLB : CLOSED BODY"));
    EXPECT_FALSE(v->ac);
    EXPECT_TRUE(v->audio);
    EXPECT_EQ(v->fitnessChassis, QStringLiteral("CHDC00000001"));
    // The shown numbers equal the fitness pair, so the rule from the case table locks them. The
    // registration is passed without the blanks of the stored key.
    EXPECT_FALSE(Gateway::numbersEditable(v->chassis, v->engine, QStringLiteral("DC0001"),
                                          v->fitnessChassis, v->fitnessEngine));

    // A body type that is no code of the list is not shown.
    exec(QStringLiteral("UPDATE owner SET body_tp = 'OPEN' WHERE regn_no = 'DK000 0001'"));
    const auto generated = m_gateway.find(QStringLiteral("DK000 0001"));
    ASSERT_TRUE(generated);
    EXPECT_TRUE(generated->bodyItem.isEmpty());
    EXPECT_FALSE(m_gateway.find(QStringLiteral("ZZ    9999")));
}

TEST_F(ParticularsGateway, SaveCorrectsTheVehicleAndOnlyTheFirstFitnessRows)
{
    // Taken before the save and compared at the end, to show that another vehicle's fee rows keep
    // their values.
    const QStringList otherBefore = snapshot(QStringLiteral("fitness_fee"))
                                        .filter(QStringLiteral("DC    0001"));
    Gateway::Correction c = newNumbers(5);
    // No category must end up as NULL, both in owner and in the corrected fee row.
    c.category = QString();
    c.ac = true;
    EXPECT_EQ(m_gateway.save(c), Gateway::Outcome::Saved);

    // concat_ws leaves out NULL values, so coalesce puts '-' in the place of the category to make
    // its absence visible in the text.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', chasi_no, eng_no, body_tp, vh_class,"
                                  " coalesce(vch_catg, '-'), ac_fitted, audio_fitted,"
                                  " video_fitted) FROM owner WHERE regn_no = ?"),
                   {dc(5)}),
              QStringLiteral("NEWCH5|NEWEN5|OPN|9|-|Y|N|N"));
    // Exactly one fee row of the vehicle takes the new values; the next check finds another that
    // still has the old chassis number.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_fee WHERE f_reg_no = ?"
                                   " AND chasi_no = 'NEWCH5' AND eng_no = 'NEWEN5'"
                                   " AND vh_class = '9' AND catg IS NULL"),
                    {dc(5)}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_fee WHERE f_reg_no = ?"
                                   " AND chasi_no = 'CHDC00000005'"),
                    {dc(5)}),
              1);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', f_chasi_no, eng_no, vh_class, body_tp,"
                                  " ac_fitted, audio_fitted, video_fitted) FROM fitness_info"
                                  " WHERE f_reg_no = ?"),
                   {dc(5)}),
              QStringLiteral("NEWCH5|NEWEN5|9|OPN|Y|N|N"));
    EXPECT_EQ(snapshot(QStringLiteral("fitness_fee")).filter(QStringLiteral("DC    0001")),
              otherBefore);
}

TEST_F(ParticularsGateway, AVehicleRemovedSinceItWasShownIsRefusedWithNothingWritten)
{
    exec(QStringLiteral("DELETE FROM owner WHERE regn_no = ?"), {dc(5)});
    // The snapshots follow the deletion, so a difference found later can only come from the save.
    const QStringList fee = snapshot(QStringLiteral("fitness_fee"));
    const QStringList info = snapshot(QStringLiteral("fitness_info"));
    EXPECT_EQ(m_gateway.save(newNumbers(5)), Gateway::Outcome::NoVehicle);
    EXPECT_EQ(Gateway::message(Gateway::Outcome::NoVehicle),
              QStringLiteral("There Is No Such Registration No. Please Check It !!!"));
    EXPECT_EQ(snapshot(QStringLiteral("fitness_fee")), fee);
    EXPECT_EQ(snapshot(QStringLiteral("fitness_info")), info);
}

TEST_F(ParticularsGateway, AFailedWriteLeavesEveryTableAsItWas)
{
    const QStringList owner = snapshot(QStringLiteral("owner"));
    const QStringList fee = snapshot(QStringLiteral("fitness_fee"));
    // With updates of fitness_info refused, owner and fitness_fee can only stay unchanged if the
    // save keeps its writes to the three tables in one transaction.
    failOn(QStringLiteral("fitness_info"), QStringLiteral("UPDATE"));
    Gateway::Correction c;
    c.regnKey = dc(1);
    c.chassis = QStringLiteral("X");
    c.engine = QStringLiteral("Y");
    c.bodyType = QStringLiteral("SAL");
    c.classCode = 3;
    EXPECT_THROW(m_gateway.save(c), db::DbError);
    EXPECT_EQ(snapshot(QStringLiteral("owner")), owner);
    EXPECT_EQ(snapshot(QStringLiteral("fitness_fee")), fee);
}

} // namespace
} // namespace qeb::counter::test::particulars
