// SPDX-License-Identifier: LicenseRef-QEB
// Temporary registration.
#include "RegistrationFixture.h"

using namespace qeb;

namespace {

// The seeding SQL and the expected refusal text repeat this number as a literal, so a change here
// has to be made there too.
const QString kTemp = QStringLiteral("DR18T 0009");

// entry() and decision() drive the same updateTempRegn call in its two modes, and state() reads
// back the tables it may write. A test compares two such readings to prove that a refused call
// changed nothing.
class RegistrationTemporary : public test::RegistrationFixture
{
protected:
    // The base SetUp must run first, as the inserts need its database.
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A temporary registration as its fee posting leaves it, with its fee lines.
        cnn().exec(QStringLiteral("INSERT INTO temp_owner (tmp_regn_no, chasi_no, o_name) VALUES (?, 'TCH9', 'TEMP ONE')"),
                   {kTemp});
        // The fee lines start without a flag. An entry sets it to 1 on both of these, but of the
        // two other-office lines below only on the one with purpose 15.
        cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES"
                                  " ('RG180501', 'DR18T 0009', 15, 100), ('RG180501', 'DR18T 0009', 99, 40)"));
        cnn().exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_rcpt_no, pur_cd, off_rcpt_amt) VALUES"
                                  " ('DR18T 0009', 'OT1', 15, 50), ('DR18T 0009', 'OT1', 99, 40)"));
    }

    // Only the financiers, the user and the owner's name vary between calls. The false near the
    // end of the call selects entry rather than decision.
    QString entry(const QStringList &financiers, const QString &user = QStringLiteral("CLERK1"),
                  const QString &name = QStringLiteral("TEMP OWNER"))
    {
        return reg().updateTempRegn(kTemp, QStringLiteral("RG180501"), name, 3, QStringLiteral("MILL ROAD"), {},
                                    QStringLiteral("KELMORE"), 7, QStringLiteral("ABC ONE"), 18,
                                    QStringLiteral("TCH9"), QStringLiteral("TEN9"), QStringLiteral("DV"),
                                    QStringLiteral("KL"), QStringLiteral("TO KELMARK"), 2024, 5,
                                    QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), financiers, user,
                                    QStringLiteral("02/05/2024"), false);
    }
    // The true selects the decision mode, in which the particulars are passed empty and only the
    // number, receipt, user, date, flag and reason carry content.
    QString decision(const QString &user, const QString &flag, const QString &receipt = QStringLiteral("RG180501"))
    {
        return reg().updateTempRegn(kTemp, receipt, {}, 0, {}, {}, {}, 0, {}, 0, {}, {}, {}, {}, {}, 0, 0, {}, {}, {},
                                    user, QStringLiteral("03/05/2024"), true, flag, QStringLiteral("CHECKED"));
    }
    /// Everything an entry or a decision writes, as texts.
    QStringList state()
    {
        // rows() returns just the first column, so each query joins its fields into one text.
        // concat_ws skips nulls, hence the coalesce to '-' where a gap must show. verified_by and
        // reason_verify have none, so an undecided step reads "step|RG180501|-" and a decided one
        // has five parts.
        QStringList all;
        all << rows(QStringLiteral("SELECT concat_ws('|', o_name, add1, add3, vh_class, maker, maker_model, dealer_cd,"
                                   " eng_no, state_cd, rto_to, purpose, manu_yr, manu_mon, to_char(pur_dt, 'DD-MM-YYYY'),"
                                   " to_char(val_upto, 'DD-MM-YYYY'), deal_cd, to_char(op_dt, 'DD-MM-YYYY'))"
                                   " FROM temp_owner WHERE tmp_regn_no = ?"),
                    {kTemp})
            << rows(QStringLiteral("SELECT concat_ws('|', 'financier', hp_type, fncr_nm, fn_ad1, coalesce(fn_ad2, '-'),"
                                   " fn_ad3, coalesce(to_char(h_frdt, 'DD-MM-YYYY'), '-'), deal_cd, rcpt_no)"
                                   " FROM hypth WHERE h_reg_no = ? ORDER BY fncr_nm"),
                    {kTemp})
            << rows(QStringLiteral("SELECT concat_ws('|', 'step', rcpt_no, coalesce(verified_flag, '-'), verified_by,"
                                   " reason_verify) FROM verify_dtls WHERE regn_no = ?"),
                    {kTemp})
            << rows(QStringLiteral("SELECT 'fee ' || recp_no || '/' || pur_cd || '/' || coalesce(flag, '-') FROM account"
                                   " WHERE a_reg_no = ? UNION ALL SELECT 'other ' || off_rcpt_no || '/' || pur_cd || '/'"
                                   " || coalesce(flag, '-') FROM oth_off_payment WHERE veh_no = ? ORDER BY 1"),
                    {kTemp, kTemp});
        // The order is fixed: owner line, financiers by name, step, then fee lines before
        // other-office lines. The test relies on the owner line being first.
        return all;
    }
};

TEST_F(RegistrationTemporary, EntryAndVerification)
{
    // The fields are split at "><": type, name, three address parts, date and receipt. An eighth
    // field is ignored. The empty second address part and the date "someday" both read back as
    // '-', so they are stored as null.
    const QStringList financiers{QStringLiteral("HP><NORTH BANK><MAIN ROAD><><KELMORE><01/05/2024><RG180501><extra"),
                                 QStringLiteral("HP><APEX FINANCE><HILL ROAD><WARD 2><DARANG><someday><RG180501")};
    EXPECT_EQ(entry(financiers), QStringLiteral("success"));
    const QStringList first = state();
    EXPECT_EQ(first,
              (QStringList{"TEMP OWNER|MILL ROAD|KELMORE|3|7|ABC ONE|18|TEN9|DV|KL|TO KELMARK|2024|5|01-05-2024|31-05-2024|CLERK1|02-05-2024",
                           "financier|HP|APEX FINANCE|HILL ROAD|WARD 2|DARANG|-|CLERK1|RG180501",
                           "financier|HP|NORTH BANK|MAIN ROAD|-|KELMORE|01-05-2024|CLERK1|RG180501",
                           "step|RG180501|-",
                           "fee RG180501/15/1", "fee RG180501/99/1", "other OT1/15/1", "other OT1/99/-"}));

    // A second save replaces particulars and financiers and opens no second step.
    cnn().exec(QStringLiteral("UPDATE account SET flag = NULL WHERE recp_no = 'RG180501' AND pur_cd = 99"));
    // The empty financier list must remove the two saved before. The fee flag cleared just above
    // must stay cleared, which shows that a second save does not flag the fees again.
    EXPECT_EQ(entry({}, QStringLiteral("CLERK1"), QStringLiteral("TEMP OWNER TWO")), QStringLiteral("success"));
    const QStringList second = state();
    EXPECT_TRUE(second.first().startsWith(QLatin1String("TEMP OWNER TWO|")));
    EXPECT_TRUE(second.filter(QStringLiteral("financier")).isEmpty());
    EXPECT_EQ(second.filter(QStringLiteral("step")), QStringList{"step|RG180501|-"});
    EXPECT_TRUE(second.contains(QStringLiteral("fee RG180501/99/-")));

    // A financier of six fields fails the whole entry.
    const QStringList before = state();
    // Six fields are one short of the seven needed. The call also carries the default name TEMP
    // OWNER, so a partly written entry would show as a changed owner line.
    EXPECT_TRUE(entry({QStringLiteral("HP><SHORT><A><B><C><01/05/2024")}).startsWith(QLatin1String("Error : ")));
    EXPECT_EQ(state(), before);

    // Decisions: not by the entering user, not on a missing step; then recorded.
    struct Case
    {
        const char *user;
        const char *receipt;
        const char *result;
    };
    // CLERK1 made the entry and may not verify it. CLERK2 may, but receipt RG180599 has no step.
    // Both refusals must leave the state as it was.
    const Case refusals[] = {
        {"CLERK1", "RG180501", "Error : CLERK1 entered this registration and cannot verify it."},
        {"CLERK2", "RG180599", "Error : No verification step of temporary registration DR18T 0009, receipt RG180599."},
    };
    for (const Case &c : refusals) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(decision(QString::fromLatin1(c.user), QStringLiteral("Y"), QString::fromLatin1(c.receipt)),
                  QString::fromLatin1(c.result));
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(decision(QStringLiteral("CLERK2"), QStringLiteral("Y")), QStringLiteral("VerifySuccess"));
    // The decision fills in the existing step instead of adding a second one, so the filter still
    // finds a single line.
    EXPECT_EQ(state().filter(QStringLiteral("step")), QStringList{"step|RG180501|Y|CLERK2|CHECKED"});
    EXPECT_EQ(reg().chkTmpRegn(QStringLiteral("TCH9")).recordCount(), 1);
}

// Without an argument the number comes from temp_mast, with true from running_no_mast. The draw
// from the second leaves the first at 8.
TEST_F(RegistrationTemporary, NumbersFromBothCounters)
{
    EXPECT_EQ(reg().getTempVehNo(), QStringLiteral("DVT01A0008"));
    EXPECT_EQ(reg().getTempVehNo(true), QStringLiteral("RR10000042"));
    EXPECT_EQ(count(QStringLiteral("SELECT num FROM temp_mast")), 8);
    cnn().exec(QStringLiteral("UPDATE temp_mast SET num = 12344"));
    // The number is padded to at least four digits, as in 0008, but a longer one is not cut: 12344
    // is followed by the five digits of 12345.
    EXPECT_EQ(reg().getTempVehNo(), QStringLiteral("DVT01A12345"));
    cnn().exec(QStringLiteral("DELETE FROM temp_mast"));
    cnn().exec(QStringLiteral("DELETE FROM running_no_mast"));
    // A missing counter row is reported as a returned text and not as an exception, so callers
    // have to compare the result.
    EXPECT_EQ(reg().getTempVehNo(), QStringLiteral("Error: NoNum"));
    EXPECT_EQ(reg().getTempVehNo(true), QStringLiteral("Error: NoNum"));
}

} // namespace
