// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterMviGateway.h"
#include "platform/db/DbError.h"
#include "tests/counter/CounterFixture.h"

namespace qeb::counter::test::mvi {
namespace {

using Gateway = CounterMviGateway;
using Check = Gateway::Check;

// The gateway works on the same connection the tests use for their own statements, so a row
// changed by a test is seen by the next look-up and a saved value can be read back at once.
class MviGateway : public CounterFixture
{
protected:
    Gateway m_gateway{cnn()};
};

TEST_F(MviGateway, LooksUpTheReceiptAndTheInspectorsCheck)
{
    struct Case
    {
        const char *receipt;
        Check check;
        QString regnNo;
    };
    // The rows go in contrasting pairs. For a non-transport vehicle a check row counts when it has
    // no dealer (F0000006) but not when it names the inspector (F0000008); for a transport vehicle
    // the fitness result decides (F0000001 against F0000007). Passed means that nothing stands in
    // the way of the receipt, even where no vehicle record exists.
    const Case cases[] = {
        {"F0000005", Check::Passed, dc(5)},             // non-transport, not checked
        {"  F0000005 ", Check::Passed, dc(5)},          // typed with blanks
        {"F0000006", Check::CheckedNonTransport, dc(6)}, // check row without a dealer
        {"F0000008", Check::Passed, dc(8)},             // check row names the inspector
        {"F0000001", Check::CheckedTransport, dc(1)},   // fitness result P
        {"F0000007", Check::Passed, dc(7)},             // transport, no result yet
        {"F0000009", Check::Passed, QStringLiteral("DC    0099")}, // no vehicle record
        {"F9999999", Check::NoSuchReceipt, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.receipt);
        const Gateway::Lookup found = m_gateway.lookup(QString::fromLatin1(c.receipt));
        EXPECT_EQ(found.check, c.check);
        EXPECT_EQ(found.regnNo, c.regnNo);
    }
    const Gateway::Lookup shown = m_gateway.lookup(QStringLiteral("F0000005"));
    EXPECT_EQ(shown.name, QStringLiteral("UMA GOGOI"));
    EXPECT_EQ(shown.chassis, QStringLiteral("CHDC00000005"));
    // This receipt was Passed and gave a registration number, so hasOwner is what tells a caller
    // that there is no vehicle record behind the name and chassis.
    EXPECT_FALSE(m_gateway.lookup(QStringLiteral("F0000009")).hasOwner);

    // A category outside the seven runs no test; a NULL name reads as empty.
    cnn().exec(QStringLiteral("UPDATE owner SET pvt_com = 'XX', o_name = NULL WHERE regn_no = ?"),
               {dc(6)});
    // The same receipt gave CheckedNonTransport in the table above. Its check row is still there,
    // but with the category XX it is no longer looked at.
    const Gateway::Lookup other = m_gateway.lookup(QStringLiteral("F0000006"));
    EXPECT_EQ(other.check, Check::Passed);
    EXPECT_EQ(other.name, QString());
}

TEST_F(MviGateway, AFitnessRowWithoutARegistrationIsRefused)
{
    cnn().exec(QStringLiteral("UPDATE fitness_info SET f_reg_no = NULL WHERE fee_rcpt_no = 'F0000005'"));
    // The receipt itself is found, so the answer differs from NoSuchReceipt. Before the update the
    // same receipt was Passed.
    const Gateway::Lookup found = m_gateway.lookup(QStringLiteral("F0000005"));
    EXPECT_EQ(found.check, Check::NoRegistration);
    EXPECT_TRUE(found.regnNo.isEmpty());
    EXPECT_FALSE(found.hasOwner);
    EXPECT_EQ(Gateway::message(Check::NoRegistration),
              QStringLiteral("The Fitness Record Of This Receipt Has No Registration No. !!!"));
}

TEST_F(MviGateway, SaveCorrectsTheFirstFitnessRowsAndTheOwner)
{
    // The result tells whether a vehicle record was there to change: true here, and false for DC
    // 0099 below, whose fitness row is corrected all the same.
    EXPECT_TRUE(m_gateway.save(dc(5), QStringLiteral("UMA DEVI GOGOI"), QStringLiteral("CH5NEW")));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT o_name || '|' || chasi_no FROM owner WHERE regn_no = ?"),
                   {dc(5)}),
              QStringLiteral("UMA DEVI GOGOI|CH5NEW"));
    // The vehicle has two fee rows and one of them takes the new chassis number. The second count
    // shows that the other row is still there under the same vehicle.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_fee WHERE f_reg_no = ?"
                                   " AND chasi_no = 'CH5NEW'"),
                    {dc(5)}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_fee WHERE f_reg_no = ?"),
                    {dc(5)}),
              2);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT f_chasi_no FROM fitness_info WHERE f_reg_no = ?"),
                   {dc(5)}),
              QStringLiteral("CH5NEW"));
    // Without a vehicle record the fitness row still changes.
    EXPECT_FALSE(m_gateway.save(QStringLiteral("DC    0099"), QString(), QStringLiteral("CH99")));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT f_chasi_no FROM fitness_info WHERE fee_rcpt_no = 'F0000009'")),
              QStringLiteral("CH99"));
}

TEST_F(MviGateway, AFailedWriteLeavesEveryTableAsItWas)
{
    const QStringList fee = snapshot(QStringLiteral("fitness_fee"));
    const QStringList info = snapshot(QStringLiteral("fitness_info"));
    // Makes the update of the owner fail while the fitness tables accept writes. Whatever save()
    // has already changed in them must be undone together with the failed step, which the two
    // snapshots taken beforehand show.
    failOn(QStringLiteral("owner"), QStringLiteral("UPDATE"));
    EXPECT_THROW(m_gateway.save(dc(5), QStringLiteral("X"), QStringLiteral("Y")), db::DbError);
    EXPECT_EQ(snapshot(QStringLiteral("fitness_fee")), fee);
    EXPECT_EQ(snapshot(QStringLiteral("fitness_info")), info);
}

} // namespace
} // namespace qeb::counter::test::mvi
