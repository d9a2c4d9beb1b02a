// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/vehiclerecord/checks/ChecksFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "vehiclerecord/checks/clsHypth.h"

namespace qeb::test {
namespace {

using vehiclerecord::clsHypth;

const QString kVehicle = QStringLiteral("DP20  0004");

class HypthTest : public ChecksFixture
{
protected:
    void SetUp() override
    {
        ChecksFixture::SetUp();
        // The termination fee of DPH00004 was paid at another office.
        insert("oth_off_payment", {{"veh_no", kVehicle}, {"off_name", "ARTO BELTOLA"},
                                   {"off_rcpt_no", "DPH00004"}, {"off_rcpt_dt", QDate(2015, 4, 1)},
                                   {"off_rcpt_amt", 100}, {"pur_cd", 51}, {"deal_cd", "CASHIER1"}});
    }

    QString liens(const QString &regn)
    {
        return scalar("SELECT string_agg(hp_type || ':' || fncr_nm, ',' ORDER BY fncr_nm)"
                      " FROM hypth WHERE h_reg_no = ?",
                      {regn})
            .toString();
    }
    QString hypoCd() { return scalar("SELECT hypo_cd FROM owner WHERE regn_no = ?", {kVehicle}).toString(); }
    qint64 verifications(const QString &rcpt)
    {
        return count("SELECT count(*) FROM verify_dtls WHERE rcpt_no = ?", {rcpt});
    }
    /// A termination text of one of the vehicle's demo liens.
    static QString termination(const QString &type, const QString &name, const QString &a1,
                               const QString &a2, const QString &a3)
    {
        return QStringList{type, name, a1, a2, a3, "02-Feb-2015", "", "01-Apr-2015",
                           "01-Apr-2015", "CLERK1", "02-Feb-2015"}
            .join("><");
    }
};

TEST_F(HypthTest, EntryIsWrittenCorrectedAndDecided)
{
    clsHypth h;
    // No liens: nothing happens.
    EXPECT_TRUE(test::refusedAs(h.AddMultipleHypth("DPH00003", kVehicle, {}, "CLERK1", "01-Mar-2015", true),
                                vehiclerecord::Refusal::Invalid, QString()));
    EXPECT_EQ(verifications("DPH00003"), 0);

    // First entry: the lien, the fee used, the vehicle marked, a pending verification. An
    // apostrophe in the financier's name is only a character.
    EXPECT_TRUE(test::doneWith(h.AddMultipleHypth("DPH00003", kVehicle,
                                 {"LA><O'NEIL LEASING><L1><L2><L3><01-Mar-2015><ignored"},
                                 "CLERK1", "01-Mar-2015", true)));
    EXPECT_EQ(liens(kVehicle), QStringLiteral("LA:O'NEIL LEASING,HT:P20 FIRST BANK,HP:P20 SECOND FINANCE"));
    EXPECT_EQ(scalar("SELECT flag FROM account WHERE recp_no = 'DPH00003'").toString(), QStringLiteral("1"));
    EXPECT_EQ(verifications("DPH00003"), 1);
    EXPECT_EQ(scalar("SELECT h_frdt::date FROM hypth WHERE rcpt_no = 'DPH00003'").toDate(),
              QDate(2015, 3, 1));

    // A correction replaces the receipt's liens and opens no second verification.
    EXPECT_TRUE(test::doneWith(h.AddMultipleHypth("DPH00003", kVehicle,
                                 {"HT><NEW BANK A><a><b><c><01-Mar-2015",
                                  "HP><NEW BANK B><a><b><c><01-Mar-2015"},
                                 "CLERK1", "02-Mar-2015", false)));
    EXPECT_EQ(count("SELECT count(*) FROM hypth WHERE rcpt_no = 'DPH00003'"), 2);
    EXPECT_EQ(verifications("DPH00003"), 1);

    // A short element undoes the whole call: the earlier liens of the receipt stay.
    const vehiclerecord::Outcome refused = h.AddMultipleHypth("DPH00003", kVehicle,
                                               {"HT><ONLY><FIVE><PARTS><HERE"}, "CLERK1",
                                               "03-Mar-2015", false);
    EXPECT_EQ(refused.refusal, vehiclerecord::Refusal::Failed);
    EXPECT_FALSE(refused.detail.isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM hypth WHERE rcpt_no = 'DPH00003'"), 2);

    // The decision is recorded; the liens stay, whatever the flag.
    EXPECT_TRUE(test::doneWith(h.AddMultipleHypthVerify("DPH00003", kVehicle, "SUPER1", "04-Mar-2015", "N", "NO DEED")));
    EXPECT_EQ(scalar("SELECT verified_flag || '/' || verified_by || '/' || reason_verify"
                     " FROM verify_dtls WHERE rcpt_no = 'DPH00003'").toString(),
              QStringLiteral("N/SUPER1/NO DEED"));
    EXPECT_EQ(count("SELECT count(*) FROM hypth WHERE rcpt_no = 'DPH00003'"), 2);
    EXPECT_EQ(h.chkHypthVerify("DPH00003", kVehicle, 50).recordCount(), 2);
    EXPECT_EQ(h.chkHypthVerify("DPH00003", {}, 50).recordCount(), 1);
}

TEST_F(HypthTest, TerminationRemovesLiensOnlyWhenApproved)
{
    clsHypth h;
    const QString first = termination("HT", "P20 FIRST BANK", "A1", "A2", "A3");
    const QString second = termination("HP", "P20 SECOND FINANCE", "B1", "B2", "B3");
    // The termination fee was paid at another office: it is marked used there.
    ASSERT_TRUE(test::doneWith(h.RemoveMultipleHypth("DPH00004", kVehicle, {first}, {}, "CLERK1", "01-Apr-2015", true)));
    EXPECT_EQ(scalar("SELECT flag FROM oth_off_payment WHERE off_rcpt_no = 'DPH00004'").toString(),
              QStringLiteral("1"));
    EXPECT_EQ(h.getHypthDelDtls(kVehicle, "DPH00004").recordCount(), 1);
    EXPECT_EQ(h.getHypthDelDtls(kVehicle, "NONE").recordCount(), 0); // the receipt wins

    // Refused, or "y" in lower case: no lien goes.
    for (const char *flag : {"N", "y"}) {
        EXPECT_TRUE(test::doneWith(h.RemoveMultipleHypthVerify("DPH00004", kVehicle, "SUPER1", "02-Apr-2015", flag)));
        EXPECT_EQ(count("SELECT count(*) FROM hypth WHERE h_reg_no = ?", {kVehicle}), 2) << flag;
    }
    // Approved: the one named lien goes, the vehicle keeps the other.
    EXPECT_TRUE(test::doneWith(h.RemoveMultipleHypthVerify("DPH00004", kVehicle, "SUPER1", "02-Apr-2015", "Y")));
    EXPECT_EQ(liens(kVehicle), QStringLiteral("HP:P20 SECOND FINANCE"));
    EXPECT_EQ(hypoCd(), QStringLiteral("Y"));

    // The last lien, with an address line left empty on both sides, goes too, and the vehicle
    // is free of liens.
    cnn().exec("UPDATE hypth SET fn_ad3 = NULL WHERE h_reg_no = ?", {kVehicle});
    const QString last = termination("HP", "P20 SECOND FINANCE", "B1", "B2", "");
    ASSERT_TRUE(test::doneWith(h.RemoveMultipleHypth("DPH00005", kVehicle, {last}, {}, "CLERK1", "05-Apr-2015", true)));
    EXPECT_TRUE(test::doneWith(h.RemoveMultipleHypthVerify("DPH00005", kVehicle, "SUPER1", "06-Apr-2015", "Y")));
    EXPECT_EQ(liens(kVehicle), QString());
    EXPECT_EQ(hypoCd(), QStringLiteral("N"));
    EXPECT_FALSE(h.chkHypth(kVehicle));

    // A termination with too few parts leaves the receipt's earlier rows.
    EXPECT_FALSE((h.RemoveMultipleHypth("DPH00005", kVehicle, {"HP><X><1><2><3"}, {}, "CLERK1",
                                    "07-Apr-2015", false)).done());
    EXPECT_EQ(h.getHypthDelDtls({}, "DPH00005").recordCount(), 1);
}

TEST_F(HypthTest, LookupsChooseTheirKeyAndFallBack)
{
    clsHypth h;
    EXPECT_TRUE(h.chkHypth(kVehicle));
    EXPECT_EQ(h.getOwner(kVehicle).text("o_name"), QStringLiteral("P20 LIEN HOLDER"));
    // The registration number wins over the receipt.
    EXPECT_EQ(h.getFinancer(kVehicle, "DPH00000").recordCount(), 2);
    EXPECT_EQ(h.getFinancer({}, "DPH00000").text("h_reg_no"), QStringLiteral("DP20  0001"));
    insert("hypth_cont", {{"h_reg_no", kVehicle}, {"recp_no", "DPK1"}});
    EXPECT_EQ(h.getHypthContDtls(kVehicle, "NONE").recordCount(), 1);
    EXPECT_EQ(h.getHypthContDtls({}, "DPK1").recordCount(), 1);

    // Fee lines: here first; at another office only when none is here.
    db::Recordset here = h.getAccount("DPH00003", 50);
    ASSERT_EQ(here.recordCount(), 1);
    EXPECT_EQ(here.text("oth_off"), QStringLiteral("N"));
    db::Recordset other = h.getAccount("DPH00004", 51);
    ASSERT_EQ(other.recordCount(), 1);
    EXPECT_EQ(other.text("oth_off"), QStringLiteral("Y"));
    EXPECT_EQ(other.text("a_reg_no"), kVehicle);
    EXPECT_EQ(h.getAccount("DPH00004", 51, false, true).recordCount(), 1);
    // A used line counts only when printing.
    EXPECT_EQ(h.getAccount("DPF00001", 19).recordCount(), 0);
    EXPECT_EQ(h.getAccount("DPF00001", 19, true).recordCount(), 1);
}

} // namespace
} // namespace qeb::test
