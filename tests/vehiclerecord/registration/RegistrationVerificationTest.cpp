// SPDX-License-Identifier: LicenseRef-QEB
// Pending services: the joined particulars, restarting a step, the listings of pending steps
// and the batch approvals.
#include "RegistrationFixture.h"

#include <QDate>

using namespace qeb;

namespace {

using RegistrationVerification = test::RegistrationFixture;

// The separator goes before an element only once some text has been written. Leading empty
// elements therefore vanish and move the later ones forward, while empty ones in the middle or at
// the end keep their place. This suits records that count from 1 and leave element 0 empty.
TEST_F(RegistrationVerification, JoinedParticularsDropOnlyLeadingEmptyElements)
{
    struct Case
    {
        QStringList record;
        const char *joined;
    };
    // In the first row B becomes the first part, as nothing stands before it. In the second the
    // empty middle element leaves two separators side by side, and in the third the empty last one
    // leaves a separator at the end.
    const Case cases[] = {
        {{"", "B", "C"}, "B#@#C"},
        {{"A", "", "C"}, "A#@##@#C"},
        {{"A", "B", ""}, "A#@#B#@#"},
        {{"", ""}, ""},
        {{}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vehiclerecord::clsRegistration::joinServiceRecord(c.record), QString::fromLatin1(c.joined));
}

// Takes one step, receipt RG183102 with purpose 54, through refusal, restart and hold, and checks
// after both decisions that the owner's address has not moved.
TEST_F(RegistrationVerification, RestartedStepAndRecordedDecision)
{
    auto &r = reg();
    // A decision recorded alone applies nothing; over a step not approved any flag is written.
    // (Over an approval that applied its service, see RegistrationServices.)
    const QString addressSql = QStringLiteral("SELECT concat_ws('|', add1, city) FROM owner WHERE regn_no = 'DR18S 0002'");
    // Kept from before the first decision, as the value both later comparisons rely on.
    const QStringList address = rows(addressSql);
    EXPECT_TRUE(test::doneWith(r.updtTransVerifyDet(QStringLiteral("RG183102"), QStringLiteral("DR18S 0002"), QStringLiteral("54"),
                                   QStringLiteral("CLERK3"), QStringLiteral("20/11/1997"), QStringLiteral("R"),
                                   QStringLiteral("LATE"))));
    // A list of exactly one line also shows that the decision changed the existing step and added
    // no second one for the receipt.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', regn_no, verified_flag, verified_by, to_char(verified_on, 'DD-MM-YYYY'),"
                                  " reason_verify) FROM verify_dtls WHERE rcpt_no = 'RG183102'")),
              QStringList{"DR18S 0002|R|CLERK3|20-11-1997|LATE"});
    EXPECT_EQ(rows(addressSql), address);

    // The refused change of address of RG183102 becomes pending again, under the receipt number.
    EXPECT_TRUE(test::doneWith(r.updateTempAprove(QStringLiteral("RG183102"), 54, QStringLiteral("AGAIN"), QStringLiteral("CLERK1"),
                                 QStringLiteral("20/11/1997"))));
    // After the restart the regn_no of the step holds the receipt number, which is why the next
    // decision passes RG183102 in place of the vehicle number.
    EXPECT_EQ(column(r.getPendingTransaction(QStringLiteral("RG183102"), 54), "regn_no"), QStringList{"RG183102"});
    // An empty flag means the step waits for a decision again; the earlier R is gone.
    EXPECT_EQ(column(r.getPendingTransaction(QStringLiteral("RG183102"), 54), "verified_flag"), QStringList{""});
    EXPECT_EQ(column(r.getTempAproveDtl(QStringLiteral("RG183102"), 54), "desp"), QStringList{"AGAIN"});
    EXPECT_EQ(rows(QStringLiteral("SELECT flag FROM account WHERE recp_no = 'RG183102'")), QStringList{"1"});

    // A decision only records the flag; the pending particulars stay.
    EXPECT_TRUE(test::doneWith(r.updtTransVerifyDet(QStringLiteral("RG183102"), QStringLiteral("RG183102"), QStringLiteral("54"),
                                   QStringLiteral("CLERK2"), QStringLiteral("21/11/1997"), QStringLiteral("H"),
                                   QStringLiteral("HOLD"))));
    // The hold overwrites flag, clerk, date and reason together, so nothing of the restart or the
    // refusal remains in these columns.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', verified_flag, verified_by, to_char(verified_on, 'DD-MM-YYYY'),"
                                  " reason_verify) FROM verify_dtls WHERE rcpt_no = 'RG183102'")),
              QStringList{"H|CLERK2|21-11-1997|HOLD"});
    EXPECT_EQ(column(r.getTempAproveDtl(QStringLiteral("RG183102"), 54), "desp"), QStringList{"AGAIN"});
    EXPECT_EQ(rows(addressSql), address);
}

// Seeds steps with different flags and purposes and checks which listing picks up which. Listings
// of steps not approved include H and R, those of waiting steps do not, so RG183141 with flag R
// tells the two apart.
TEST_F(RegistrationVerification, ListingsOfPendingSteps)
{
    auto &r = reg();
    // One step for each case: 905 once refused and once without a flag, 901 with N, 11 without a
    // flag, and 915 approved, which must stay out of the listings.
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag) VALUES"
                              " ('DR18S 0001', 'RG183141', 905, 'R'), ('DR18S 0001', 'RG183142', 905, NULL),"
                              " ('DR18S 0001', 'RG183143', 901, 'N'), ('DR18S 0001', 'RG183144', 11, NULL),"
                              " ('DR18S 0001', 'RG183145', 915, 'Y')"));
    // Tied to the step by its receipt number RG183144; the fitness listing takes the chassis
    // number from this row.
    cnn().exec(QStringLiteral("INSERT INTO fitness_info (f_reg_no, f_chasi_no, fee_rcpt_no) VALUES ('DR18S 0001', 'SCH1', 'RG183144')"));
    // Gives purpose 905 the sub code 4 that the listings by sub code below ask for.
    cnn().exec(QStringLiteral("UPDATE transaction_mast SET sub_code = 4 WHERE pur_cd = 905"));
    // The prefix keeps the steps of the fixture and those added above and drops others; sorting
    // makes the result independent of the order of the query.
    const auto receipts = [](const db::Recordset &rs) {
        QStringList out = column(rs, QStringLiteral("rcpt_no")).filter(QStringLiteral("RG1831"));
        out.sort();
        return out;
    };
    // Not approved: H, R, N and empty; waiting: N and empty only.
    EXPECT_EQ(receipts(r.PendingTransaction(QStringLiteral("DR18S 0001"))),
              (QStringList{"RG183101", "RG183141", "RG183142", "RG183143", "RG183144"}));
    // By purpose without a vehicle. The refused RG183141 counts here, as it is not approved.
    EXPECT_EQ(receipts(r.PendingTransaction({}, 905)), (QStringList{"RG183141", "RG183142"}));
    // The first switch asks for new registrations and outranks the third: with both set, the
    // fitness step RG183144 is not listed.
    EXPECT_EQ(receipts(r.ListTransactions(true, false, true)), (QStringList{"RG183110", "RG183111"}));
    EXPECT_EQ(column(r.ListTransactions(true, false, false), "o_name").filter(QStringLiteral("NEW OWNER")).size(), 2);
    // The second switch lists the permit step, here purpose 901 with flag N.
    EXPECT_EQ(receipts(r.ListTransactions(false, true, false)), QStringList{"RG183143"});
    EXPECT_EQ(column(r.ListTransactions(false, false, true), "f_chasi_no"), QStringList{"SCH1"});
    // With no switch set, purpose and sub code choose the steps. RG183141 has the same purpose but
    // is refused, so it is not waiting.
    EXPECT_EQ(receipts(r.ListTransactions(false, false, false, 905, 4)), QStringList{"RG183142"});
    // first() needs at least one row; the waiting step RG183142 with sub code 4 supplies it.
    EXPECT_EQ(column(r.ListTransactions(false, false, false, 0, 4, true), "a_desc").first(), QStringLiteral("DR18 PURPOSE"));
    EXPECT_TRUE(receipts(r.ListTransactions(false, false, false, 905, 5)).isEmpty());

    // Certificate and renewal checks by vehicle, or by receipt.
    EXPECT_EQ(column(r.chkNOCVerify({}, QStringLiteral("DR18S 0003"), 1), "noc_no"), QStringList{"N1831"});
    // The same vehicle with the last argument 2 instead of 1 finds nothing, so that argument
    // really narrows the check.
    EXPECT_EQ(r.chkNOCVerify({}, QStringLiteral("DR18S 0003"), 2).recordCount(), 0);
    // With flag N the step still counts as open, and it is now looked up by receipt with the
    // vehicle left empty.
    cnn().exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'N' WHERE rcpt_no = 'RG183103'"));
    EXPECT_EQ(r.chkNOCVerify(QStringLiteral("RG183103"), {}, 1).recordCount(), 1);
    EXPECT_EQ(r.chkReRegnVerify(QStringLiteral("RG183104"), {}, 20).recordCount(), 1);
    // The receipt alone is not enough: RG183104 is found under purpose 20 and not under 19.
    EXPECT_EQ(r.chkReRegnVerify(QStringLiteral("RG183104"), {}, 19).recordCount(), 0);
}

// Adds a snapshot of the two new registrations and a short call that approves them in a batch.
class RegistrationBatch : public test::RegistrationFixture
{
protected:
    // One line per receipt, for comparing the state before and after a batch. concat_ws skips
    // NULL, so a missing clerk or registration date shortens the line instead of leaving a gap:
    // RG183110 starts without both. Owner and receipts are looked up by the current number of the
    // step, so a renumbering that missed either table would show.
    QStringList approvals()
    {
        return rows(QStringLiteral("SELECT concat_ws('|', v.rcpt_no, v.regn_no, coalesce(v.verified_flag, '-'), v.verified_by,"
                                   " o.o_name, to_char(o.regn_dt, 'YYYY') = to_char(current_date, 'YYYY'),"
                                   " (SELECT count(*) FROM account a WHERE a.a_reg_no = v.regn_no))"
                                   " FROM verify_dtls v LEFT JOIN owner o ON o.regn_no = v.regn_no"
                                   " WHERE v.rcpt_no IN ('RG183110', 'RG183111') ORDER BY 1"));
    }
    // The lists count from 1, hence the empty element in front, and the count passed last leaves
    // it out. The vehicle numbers also fill the list of receipts; the steps are found by vehicle
    // and purpose 19, as the texts of the refusals show.
    vehiclerecord::Outcome approveNew(const QStringList &numbers, const QString &user = QStringLiteral("CLERK2"))
    {
        return reg().ApproveManyTrans(true, false, false, QStringList{QString()} + numbers, QStringList{QString()} + numbers,
                                      {}, user, {}, 0, 0, int(numbers.size()));
    }
};

// Checks first that a batch which fails at its second vehicle leaves the first untouched, then
// what an approved batch changes.
TEST_F(RegistrationBatch, NewRegistrationsTakeTheirNumbersTogetherOrNotAtAll)
{
    const QStringList pending = approvals();
    EXPECT_EQ(pending, (QStringList{"RG183110|1197101010|-|NEW OWNER A|1", "RG183111|1197101011|N|CLERK2|NEW OWNER B|1"}));
    // The temporary numbers the two vehicles carry until approval, in the order in which the batch
    // takes them.
    const QStringList both{QStringLiteral("1197101010"), QStringLiteral("1197101011")};

    // Any refusal or a missing number undoes the whole batch.
    struct Case
    {
        const char *what;
        const char *arrange;
        // Puts back what arrange changed, so that the next case starts from the same state.
        const char *undo;
        // Held as a function because the call must run after arrange, not while the table of cases
        // is built.
        std::function<vehiclerecord::Outcome()> call;
        vehiclerecord::Refusal refusal;
        const char *result;
    };
    // In the second case the first vehicle has a booked number and could be approved, but renaming
    // category AL leaves no series for the second, so the batch fails halfway.
    const Case refusals[] = {
        {"no step for the second", "UPDATE verify_dtls SET pur_cd = 18 WHERE rcpt_no = 'RG183111'",
         "UPDATE verify_dtls SET pur_cd = 19 WHERE rcpt_no = 'RG183111'", [&] { return approveNew(both); },
         vehiclerecord::Refusal::NotFound, "Error: No verification step for vehicle 1197101011, purpose 19."},
        // The first keeps its booked number; the second finds no series.
        {"no number for the second",
         "INSERT INTO fancy_register (regn_no, recp_no) VALUES ('1197101010', 'RG183112');"
         " UPDATE up_mast SET cat = 'AX' WHERE cat = 'AL'",
         "DELETE FROM fancy_register WHERE recp_no = 'RG183112'; UPDATE up_mast SET cat = 'AL' WHERE cat = 'AX'",
         [&] { return approveNew(both); }, vehiclerecord::Refusal::NoVehicleNumber, "Error: Not able to get Vehicle No"},
        {"list shorter than the count", "", "",
         [&] {
             // The count is 2 but the list of vehicles ends at index 1, so the batch breaks off
             // when it asks for the second vehicle.
             return reg().ApproveManyTrans(true, false, false, {}, {QString(), QStringLiteral("1197101010")}, {},
                                           QStringLiteral("CLERK2"), {}, 0, 0, 2);
         },
         vehiclerecord::Refusal::Failed, "Error: Subscript out of range"},
    };
    for (const Case &c : refusals) {
        SCOPED_TRACE(c.what);
        if (*c.arrange)
            cnn().exec(QString::fromLatin1(c.arrange));
        EXPECT_TRUE(test::refusedAs(c.call(), c.refusal, QString::fromLatin1(c.result)));
        // approvals() does not look at the purpose, so the change made by the first case does not
        // disturb this comparison.
        EXPECT_EQ(approvals(), pending);
        if (*c.undo)
            cnn().exec(QString::fromLatin1(c.undo));
    }

    // Approved: the next numbers of the series (DR18A 0002 booked, 0003 blocked), the vehicle's
    // rows under it, its registration date as entered; a booked choice number is kept.
    cnn().exec(QStringLiteral("INSERT INTO fancy_register (regn_no, recp_no) VALUES ('1197101011', 'RG183112')"));
    // A fixed year in the past makes the year check in approvals() give f. An approval that wrote
    // today's date instead would give t.
    cnn().exec(QStringLiteral("UPDATE owner SET regn_dt = DATE '2001-02-03' WHERE regn_no IN ('1197101010', '1197101011')"));
    // Approved by CLERK1, who entered both: a one-clerk office approves its own entries.
    EXPECT_TRUE(test::doneWith(approveNew(both, QStringLiteral("CLERK1"))));
    // RG183110 moves from 1197101010 to DR18A 0004, and its one receipt is found under the new
    // number. RG183111 had its own number booked and keeps it.
    EXPECT_EQ(approvals(), (QStringList{"RG183110|DR18A 0004|Y|CLERK1|NEW OWNER A|f|1",
                                        "RG183111|1197101011|Y|CLERK1|NEW OWNER B|f|1"}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_no IN ('DR18A 0004', '1197101011')"
                                   " AND regn_dt = DATE '2001-02-03'")),
              2);
    // The owner's row was renumbered, not copied.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_no = '1197101010'")), 0);
    // The decision is dated by the workstation's clock.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_dtls WHERE rcpt_no IN ('RG183110', 'RG183111')"
                                   " AND verified_on::date = ?"),
                    {QDate::currentDate()}),
              2);
    // Approving again finds nothing to approve under the old number, and one approved step refuses.
    EXPECT_TRUE(test::refusedAs(approveNew(both), vehiclerecord::Refusal::AlreadyApproved,
                                QStringLiteral("Error: The step for vehicle 1197101011, purpose 19 is already approved.")));
    // No step carries 1197101010 any more, and a batch of that number alone ends as done. This
    // differs from the first refusal above, where the vehicle was still there but had no step for
    // purpose 19.
    EXPECT_TRUE(test::doneWith(approveNew({QStringLiteral("1197101010")})));
}

// These batches write the flag and nothing else to the step. Several calls end as done without
// writing, so the flags have to be read to know what happened.
TEST_F(RegistrationBatch, FitnessAndOldCasesTakeOnlyTheFlag)
{
    auto &r = reg();
    // Two fitness steps of purpose 11, one without a flag and one with N, and two old cases with
    // different purposes, so that a mix-up of purposes would show.
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag) VALUES"
                              " ('DR18S 0001', 'RG183151', 11, NULL), ('DR18S 0002', 'RG183152', 11, 'N'),"
                              " ('DR18S 0001', 'RG183153', 905, NULL), ('DR18S 0002', 'RG183154', 906, NULL)"));
    // A dash stands for NULL. The range reaches to RG183159, so steps added later in the test are
    // included.
    const auto flags = [&] {
        return rows(QStringLiteral("SELECT rcpt_no || '/' || coalesce(verified_flag, '-') || '/' || coalesce(verified_by, '-')"
                                   " FROM verify_dtls WHERE rcpt_no BETWEEN 'RG183151' AND 'RG183159' ORDER BY 1"));
    };
    // Nothing to approve: committed, nothing written.
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, false, true, {}, {}, {}, QStringLiteral("CLERK2"), {}, 11, 0, 0)));
    // Permits alone approve nothing; old cases need the flag "R".
    const QStringList receipts{{}, QStringLiteral("RG183153"), QStringLiteral("RG183154")};
    // Receipts, vehicles and purposes belong together by index, with index 0 unused: RG183153 goes
    // with DR18S 0001 and 905, RG183154 with DR18S 0002 and 906.
    const QStringList vehicles{{}, QStringLiteral("DR18S 0001"), QStringLiteral("DR18S 0002")};
    // The switch for permits decides here: even with the flag R the steps stay as they are.
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, true, false, receipts, vehicles, {0, 905, 906}, QStringLiteral("CLERK2"),
                                 QStringLiteral("R"), 0, 0, 2)));
    // A small r does not count as the flag, so this batch writes nothing either.
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, false, false, receipts, vehicles, {0, 905, 906}, QStringLiteral("CLERK2"),
                                 QStringLiteral("r"), 0, 0, 2)));
    EXPECT_EQ(flags(), (QStringList{"RG183151/-/-", "RG183152/N/-", "RG183153/-/-", "RG183154/-/-"}));

    // Fitness steps are found by receipt and the purpose 11, so the lists of vehicles and purposes
    // may be empty. The count is still 2, without the empty first element.
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, false, true, {{}, QStringLiteral("RG183151"), QStringLiteral("RG183152")}, {}, {},
                                 QStringLiteral("CLERK2"), {}, 11, 0, 2)));
    // Each old case with its own purpose when none is given.
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, false, false, receipts, vehicles, {0, 905, 906}, QStringLiteral("CLERK2"),
                                 QStringLiteral("R"), 0, 0, 2)));
    // The clerk column stays empty although CLERK2 was passed, unlike the approval of new
    // registrations, which records the clerk.
    EXPECT_EQ(flags(), (QStringList{"RG183151/Y/-", "RG183152/Y/-", "RG183153/Y/-", "RG183154/Y/-"}));

    // The flag alone applies nothing: a batch holding an approved step approves it again and
    // the rest of the batch with it.
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd) VALUES ('DR18S 0003', 'RG183155', 11),"
                              " ('DR18S 0003', 'RG183156', 905)"));
    // RG183151 already has Y. A new registration in that state would refuse the whole batch; here
    // RG183155 is approved along with it.
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, false, true, {{}, QStringLiteral("RG183151"), QStringLiteral("RG183155")},
                                 {}, {}, QStringLiteral("CLERK2"), {}, 11, 0, 2)));
    EXPECT_TRUE(test::doneWith(r.ApproveManyTrans(false, false, false, {{}, QStringLiteral("RG183153"), QStringLiteral("RG183156")},
                                 {{}, QStringLiteral("DR18S 0001"), QStringLiteral("DR18S 0003")}, {0, 905, 905},
                                 QStringLiteral("CLERK2"), QStringLiteral("R"), 0, 0, 2)));
    // The steps approved earlier are unchanged, and the two new ones have joined them.
    EXPECT_EQ(flags(), (QStringList{"RG183151/Y/-", "RG183152/Y/-", "RG183153/Y/-", "RG183154/Y/-", "RG183155/Y/-",
                                    "RG183156/Y/-"}));
}

} // namespace
