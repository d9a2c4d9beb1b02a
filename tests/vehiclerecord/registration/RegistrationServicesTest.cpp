// SPDX-License-Identifier: LicenseRef-QEB
// Counter services under two-step verification: entry, refusal and approval of each service,
// the refusals of a decision, and the fee lines a service used.
#include "RegistrationFixture.h"

#include <QDate>

#include <functional>

using namespace qeb;

namespace {

const QString kEntered = QStringLiteral("18/11/2010");
const QString kDecided = QStringLiteral("19/11/2010");

class RegistrationServices : public test::RegistrationFixture
{
protected:
    /// A paid fee line of the receipt's purpose, one of another purpose, and a line paid at
    /// another office under the same receipt.
    void payFor(const QString &receipt, const QString &vehicle, int purpose)
    {
        cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES (?, ?, ?, 100), (?, ?, 99, 40)"),
                   {receipt, vehicle, purpose, receipt, vehicle});
        cnn().exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_rcpt_no, pur_cd, off_rcpt_amt) VALUES (?, ?, ?, 50)"),
                   {vehicle, receipt, purpose});
    }

    /// The receipt's fee lines as purpose/flag.
    QStringList marks(const QString &receipt)
    {
        return rows(QStringLiteral("SELECT 'fee ' || pur_cd || '/' || coalesce(flag, '-') FROM account WHERE recp_no = ?"
                                   " UNION ALL SELECT 'other ' || pur_cd || '/' || coalesce(flag, '-') FROM oth_off_payment"
                                   " WHERE off_rcpt_no = ? ORDER BY 1"),
                    {receipt, receipt});
    }

    QStringList step(const QString &receipt)
    {
        return rows(QStringLiteral("SELECT concat_ws('|', regn_no, pur_cd, coalesce(verified_flag, '-'), verified_by,"
                                   " to_char(verified_on, 'DD-MM-YYYY'), reason_verify) FROM verify_dtls WHERE rcpt_no = ?"),
                    {receipt});
    }

    /// Every table a service or its decision writes, as one fingerprint.
    QString everything()
    {
        QStringList all;
        for (const char *table : {"temp_aprove", "verify_dtls", "account", "oth_off_payment", "owner", "p_owner",
                                  "add_hist", "noc", "pvt_re_regn", "veh_conv", "dup_certificate"})
            all << cnn()
                       .scalar(QStringLiteral("SELECT md5(coalesce(string_agg(t::text, ',' ORDER BY t::text), '')) FROM %1 t")
                                   .arg(QLatin1String(table)))
                       .toString();
        return all.join(QLatin1Char(' '));
    }
};

const QStringList kTransfer{"BUYER ONE", "F BUYER", "NEW ROAD", "WARD 5", "KELMORE", "781003", "PERM ROAD", "",
                            "DARANG", "781004", "PAN1", "2", "01/04/2010", "30/03/2010", "12,500", "SALE",
                            "15/03/2008", "SHED 9", "3"};

struct Walk
{
    const char *name;
    QString receipt;
    QString vehicle;
    int purpose;
    /// Enters (first or later entry) or decides the service.
    std::function<vehiclerecord::Outcome(vehiclerecord::clsRegistration &, bool first)> enter;
    std::function<vehiclerecord::Outcome(vehiclerecord::clsRegistration &, const QString &user, const QString &flag)> decide;
    QString pendingSql;      ///< the pending particulars, by receipt
    QStringList pending;
    bool pendingKept;        ///< the particulars outlive the approval
    QString appliedSql;      ///< what approval writes, by vehicle
    QStringList applied;     ///< empty: as before the entry
    bool approvalApplies = true; ///< the approval changes the record, so it is taken once
};

/// One walk per service: entry, a second save, refusal to the entering user, a decision "N",
/// the approval, then a second approval and a later refusal: refused where the approval
/// applied the service, written over it where the approval applies nothing.
TEST_F(RegistrationServices, EachServiceFromEntryToApproval)
{
    using R = vehiclerecord::clsRegistration;
    const QString pendingRow = QStringLiteral("SELECT concat_ws('|', desp, deal_cd, to_char(op_dt, 'DD-MM-YYYY'))"
                                              " FROM temp_aprove WHERE recp_no = ?");
    // A conversion row is filled by position: apart from the old number and the receipt, its
    // columns are the vehicle system's.
    for (const char *rename : {"regn_no TO cv_regn", "regn_type TO cv_type", "vh_class TO cv_class",
                               "vch_catg TO cv_catg", "fit_dt TO cv_fit", "deal_cd TO cv_usr",
                               "op_dt TO cv_dt"})
        cnn().exec(QStringLiteral("ALTER TABLE veh_conv RENAME COLUMN %1").arg(QLatin1String(rename)));
    QStringList heldSince = kTransfer;
    heldSince[16] = QStringLiteral("10/04/2010");
    const Walk walks[] = {
        {"transfer", "RG183901", "DR18S 0001", 39,
         [](R &r, bool first) {
             return r.UpdateTransfer("RG183901", "DR18S 0001", 39, kTransfer, "CLERK1", kEntered, false, {}, {}, first);
         },
         [](R &r, const QString &user, const QString &flag) {
             return r.UpdateTransfer("RG183901", "DR18S 0001", 39, kTransfer, user, kDecided, true, flag, "SEEN", false);
         },
         pendingRow,
         {"BUYER ONE#@#F BUYER#@#NEW ROAD#@#WARD 5#@#KELMORE#@#781003#@#PERM ROAD#@##@#DARANG#@#781004#@#PAN1#@#2"
          "#@#01/04/2010#@#30/03/2010#@#12,500#@#SALE#@#15/03/2008#@#SHED 9#@#3|CLERK1|18-11-2010"},
         false,
         "SELECT concat_ws('|', 'before', o_name, f_name, add1, add2, city, pincode, padd1, padd2, pcity, ppincode,"
         " owner_cd, owner_ctg, owner_sr, to_char(own_from, 'DD-MM-YYYY'), to_char(own_upto, 'DD-MM-YYYY'),"
         " to_char(sale_dt, 'DD-MM-YYYY'), to_char(trnsf_dt, 'DD-MM-YYYY'), pan_no, sale_amt, reason, deal_cd,"
         " to_char(op_dt, 'DD-MM-YYYY'), rcpt_no, garage_add) FROM p_owner WHERE regn_no = ? AND rcpt_no LIKE 'RG18%'"
         " UNION ALL SELECT concat_ws('|', 'now', o_name, f_name, add1, add2, city, pincode, padd1, coalesce(padd2, '<null>'),"
         " pcity, ppincode, owner_cd, owner_sr, pan_no, rcpt_no, garage_add) FROM owner WHERE regn_no = ? ORDER BY 1",
         {"before|SELLER ONE|F ONE|OLD ROAD|WARD 1|KELMORE|781001|HOME ROAD|WARD 9|DARANG|781002|1|1|15-03-2008"
          "|31-03-2010|30-03-2010|01-04-2010|PAN1|12500.00|SALE|CLERK2|19-11-2010|RG183901|SHED 1",
          "now|BUYER ONE|F BUYER|NEW ROAD|WARD 5|KELMORE|781003|PERM ROAD|<null>|DARANG|781004|3|2|PAN1|RG183901|SHED 9"}},
        // Held from after the day before the transfer: the earlier ownership ends on its start.
        {"transfer held briefly", "RG183902", "DR18S 0004", 39,
         [heldSince](R &r, bool first) {
             return r.UpdateTransfer("RG183902", "DR18S 0004", 39, heldSince, "CLERK1", kEntered, false, {}, {}, first);
         },
         [heldSince](R &r, const QString &user, const QString &flag) {
             return r.UpdateTransfer("RG183902", "DR18S 0004", 39, heldSince, user, kDecided, true, flag, {}, false);
         },
         "SELECT deal_cd FROM temp_aprove WHERE recp_no = ?", {"CLERK1"}, false,
         "SELECT concat_ws('|', to_char(own_from, 'DD-MM-YYYY'), to_char(own_upto, 'DD-MM-YYYY')) FROM p_owner"
         " WHERE regn_no = ? AND ? <> ''",
         {"10-04-2010|10-04-2010"}},
        {"change of address", "RG183903", "DR18S 0002", 54,
         [](R &r, bool first) {
             return r.UpdateChangeOfAddress("RG183903", "DR18S 0002",
                                            {"SECOND ROAD", "WARD 2", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"},
                                            "CLERK1", kEntered, false, {}, {}, first);
         },
         [](R &r, const QString &user, const QString &flag) {
             return r.UpdateChangeOfAddress("RG183903", "DR18S 0002",
                                            {"SECOND ROAD", "WARD 2", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"},
                                            user, kDecided, true, flag, "SEEN", false);
         },
         pendingRow, {"SECOND ROAD#@#WARD 2#@#DARANG#@#781005#@#01/11/2010#@#10/01/1997#@#SHED 3|CLERK1|18-11-2010"},
         false,
         "SELECT concat_ws('|', 'before', add1, coalesce(add2, '<null>'), city, pincode, garage_add, o_name,"
         " to_char(from_dt, 'DD-MM-YYYY'), to_char(to_dt, 'DD-MM-YYYY'), deal_cd, rcpt_no) FROM add_hist"
         " WHERE regn_no = ? UNION ALL SELECT concat_ws('|', 'now', add1, add2, city, pincode, garage_add, padd1, pcity,"
         " ppincode) FROM owner WHERE regn_no = ? ORDER BY 1",
         {"before|FIRST ROAD|<null>|KELMORE|781001|SHED 2|MOVER TWO|10-01-1997|31-10-2010|CLERK2|RG183903",
          "now|SECOND ROAD|WARD 2|DARANG|781005|SHED 3|HOME ROAD|DARANG|781002"}},
        {"no-objection certificate", "RG183904", "DR18S 0003", 1,
         [](R &r, bool first) {
             return r.updateNOC("RG183904", "DR18S 0003", {"KL-01", "31/03/2011", "N77", "NC7", "D7", "someday", "KL"},
                                "CLERK1", kEntered, false, {}, {}, first);
         },
         [](R &r, const QString &user, const QString &flag) {
             return r.updateNOC("RG183904", "DR18S 0003", {"KL-01", "31/03/2011", "N77", "NC7", "D7", "someday", "KL"},
                                user, kDecided, true, flag, {}, false);
         },
         pendingRow, {"KL-01#@#31/03/2011#@#N77#@#NC7#@#D7#@#someday#@#KL|CLERK1|18-11-2010"}, false,
         "SELECT concat_ws('|', appl_no, rto_to, to_char(tax_paid_upto, 'DD-MM-YYYY'), noc_no, ncbr_ref, dsp_no,"
         " coalesce(to_char(noc_dat, 'DD-MM-YYYY'), '<null>'), stat_to, noc_type, deal_cd) FROM noc"
         " WHERE regn_no = ? AND appl_no <> 'RG183103' AND ? <> ''",
         {"RG183904|KL-01|31-03-2011|N77|NC7|D7|<null>|KL|0|CLERK2"}},
        {"renewal", "RG183905", "DR18S 0004", 20,
         [](R &r, bool first) {
             return r.UpdateRenewalOfRegistration("RG183905", "DR18S 0004", {"09/01/2015", "INSPECTOR K", "15/11/2010"},
                                                  "09/01/1997", "CLERK1", kEntered, false, {}, {}, first);
         },
         [](R &r, const QString &user, const QString &flag) {
             return r.UpdateRenewalOfRegistration("RG183905", "DR18S 0004", {"09/01/2015", "INSPECTOR K", "15/11/2010"},
                                                  "09/01/1997", user, kDecided, true, flag, {}, false);
         },
         pendingRow, {"09/01/2015#@#INSPECTOR K#@#15/11/2010|CLERK1|18-11-2010"}, false,
         "SELECT concat_ws('|', 'renewal', to_char(old_fit_dt, 'DD-MM-YYYY'), to_char(new_fit_dt, 'DD-MM-YYYY'),"
         " inspected_by, to_char(inspected_dt, 'DD-MM-YYYY'), recp_no, deal_cd, to_char(op_dt, 'DD-MM-YYYY'))"
         " FROM pvt_re_regn WHERE regn_no = ? UNION ALL SELECT 'fitness ' || to_char(fit_dt, 'DD-MM-YYYY') FROM owner"
         " WHERE regn_no = ? ORDER BY 1",
         {"fitness 09-01-2015", "renewal|09-01-1997|09-01-2015|INSPECTOR K|15-11-2010|RG183905|CLERK2|19-11-2010"}},
        {"conversion", "RG183906", "DR18S 0005", 49,
         [](R &r, bool first) {
             return r.UpdateConversion("RG183906", "DR18S 0005", "CLERK1", kEntered, 7, "C", "12/05/2015", "Q", false, {},
                                       {}, first);
         },
         [](R &r, const QString &user, const QString &flag) {
             return r.UpdateConversion("RG183906", "DR18S 0005", user, kDecided, 7, "C", "12/05/2015", "Q", true, flag,
                                       {}, false);
         },
         pendingRow, {" 7#@#C#@#12/05/2015#@#Q|CLERK1|18-11-2010"}, false,
         "SELECT concat_ws('|', 'before', old_regn_no, cv_regn, cv_type, cv_class, cv_catg,"
         " to_char(cv_fit, 'DD-MM-YYYY'), cv_usr, to_char(cv_dt, 'DD-MM-YYYY'), rcpt_no) FROM veh_conv WHERE old_regn_no = ?"
         " UNION ALL SELECT concat_ws('|', 'now', vh_class, vch_catg, to_char(fit_dt, 'DD-MM-YYYY'), tax_opt) FROM owner"
         " WHERE regn_no = ? ORDER BY 1",
         {"before|DR18S 0005|DR18S 0005|N|3|PV|09-01-2012|CLERK2|19-11-2010|RG183906",
          "now|7|C|12-05-2015|Q"}},
        {"duplicate certificate", "RG183907", "DR18S 0006", 29,
         [](R &r, bool first) {
             // A later save changes the application, never the vehicle it was made for.
             return r.updtDuplRC(first ? "DR18S 0006" : "DR18S 0001", "RG183907", "LOST", first ? "FIR9" : "FIR10",
                                 "10/11/2010", "KELMORE PS", "CLERK1", kEntered);
         },
         [](R &r, const QString &user, const QString &flag) {
             return r.updtDuplRC("DR18S 0006", "RG183907", {}, {}, {}, {}, user, {}, flag == QLatin1String("Y"), true,
                                 "SEEN");
         },
         "SELECT concat_ws('|', regn_no, reason, fir_no, to_char(fir_dt, 'DD-MM-YYYY'), police_station, deal_cd,"
         " to_char(deal_dt, 'DD-MM-YYYY')) FROM dup_certificate WHERE rcpt_no = ?",
         {"DR18S 0006|LOST|FIR10|10-11-2010|KELMORE PS|CLERK1|18-11-2010"}, true,
         // Neither decision changes the vehicle.
         "SELECT md5(o::text) FROM owner o WHERE regn_no = ? AND ? <> ''", {}, false},
    };
    for (const Walk &w : walks) {
        SCOPED_TRACE(w.name);
        payFor(w.receipt, w.vehicle, w.purpose);
        const QStringList before = rows(w.appliedSql, {w.vehicle, w.vehicle});

        // Entry: pending particulars, the step open, the service's own fee lines used.
        EXPECT_TRUE(test::doneWith(w.enter(reg(), true)));
        EXPECT_TRUE(test::doneWith(w.enter(reg(), false)));
        EXPECT_EQ(rows(w.pendingSql, {w.receipt}), w.pending);
        EXPECT_EQ(step(w.receipt), QStringList{w.vehicle + QStringLiteral("|%1|-").arg(w.purpose)});
        EXPECT_EQ(marks(w.receipt), (QStringList{QStringLiteral("fee %1/1").arg(w.purpose), "fee 99/-",
                                                 QStringLiteral("other %1/1").arg(w.purpose)}));

        // The clerk who entered the service may decide it too (a one-clerk office verifies its
        // own entries); a decision "N" (or "y") applies nothing.
        EXPECT_TRUE(test::doneWith(w.decide(reg(), QStringLiteral("CLERK1"), QStringLiteral("N"))));
        EXPECT_TRUE(step(w.receipt).first().startsWith(w.vehicle + QStringLiteral("|%1|N|CLERK1|").arg(w.purpose)));
        EXPECT_EQ(rows(w.appliedSql, {w.vehicle, w.vehicle}), before);
        EXPECT_TRUE(test::doneWith(w.decide(reg(), QStringLiteral("CLERK2"), QStringLiteral("N"))));
        EXPECT_EQ(rows(w.pendingSql, {w.receipt}), w.pending);
        EXPECT_EQ(rows(w.appliedSql, {w.vehicle, w.vehicle}), before);
        EXPECT_TRUE(step(w.receipt).first().startsWith(w.vehicle + QStringLiteral("|%1|N|CLERK2|").arg(w.purpose)));
        // Saved again after the refusal: the particulars replaced, the decision kept.
        EXPECT_TRUE(test::doneWith(w.enter(reg(), false)));
        EXPECT_TRUE(step(w.receipt).first().startsWith(w.vehicle + QStringLiteral("|%1|N|CLERK2|").arg(w.purpose)));

        // Approval: the service applied once, the particulars gone, the step approved.
        EXPECT_TRUE(test::doneWith(w.decide(reg(), QStringLiteral("CLERK2"), QStringLiteral("Y"))));
        EXPECT_EQ(rows(w.appliedSql, {w.vehicle, w.vehicle}), w.applied.isEmpty() ? before : w.applied);
        EXPECT_EQ(rows(w.pendingSql, {w.receipt}), w.pendingKept ? w.pending : QStringList{});
        EXPECT_TRUE(step(w.receipt).first().startsWith(w.vehicle + QStringLiteral("|%1|Y|CLERK2|").arg(w.purpose)));
        const QString approved = everything();
        const QStringList appliedRows = rows(w.appliedSql, {w.vehicle, w.vehicle});
        const QStringList pendingRows = rows(w.pendingSql, {w.receipt});
        // A service the approval applied stays approved: a second approval would apply it
        // twice, and a refusal would mark it "not approved" with the record changed, open to
        // an approval that applies it again.
        for (const QString &flag : {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("Y")}) {
            SCOPED_TRACE(flag.toStdString());
            const vehiclerecord::Outcome again = w.decide(reg(), QStringLiteral("CLERK3"), flag);
            if (w.approvalApplies) {
                EXPECT_EQ(again.refusal, vehiclerecord::Refusal::AlreadyApproved);
                EXPECT_TRUE(again.detail.endsWith(QLatin1String("is already approved."))) << again.detail.toStdString();
                EXPECT_EQ(everything(), approved);
            } else {
                // A decision over one that applied nothing is recorded as any other.
                EXPECT_TRUE(test::doneWith(again));
                EXPECT_TRUE(step(w.receipt).first().startsWith(w.vehicle + QStringLiteral("|%1|%2|CLERK3|").arg(w.purpose).arg(flag)));
                EXPECT_EQ(rows(w.appliedSql, {w.vehicle, w.vehicle}), appliedRows);
                EXPECT_EQ(rows(w.pendingSql, {w.receipt}), pendingRows);
            }
        }
    }
}

/// Each refusal answers its text and writes nothing.
TEST_F(RegistrationServices, RefusalsWriteNothing)
{
    auto &r = reg();
    payFor(QStringLiteral("RG183911"), QStringLiteral("DR18S 0002"), 54);
    // A pending change of address for a vehicle that has no record.
    cnn().exec(QStringLiteral("INSERT INTO temp_aprove (recp_no, pur_cd, deal_cd) VALUES ('RG183912', 54, 'CLERK1')"));
    cnn().exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES ('RG183912', 'DR18S 0099', 54)"));
    const QStringList address{"SECOND ROAD", "", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"};
    EXPECT_TRUE(test::doneWith(r.UpdateChangeOfAddress("RG183911", "DR18S 0002", address, "CLERK1", kEntered, false, {}, {}, true)));
    QStringList undated = kTransfer;
    undated[12] = QStringLiteral("soon");
    EXPECT_TRUE(test::doneWith(r.UpdateTransfer("RG183913", "DR18S 0001", 39, undated, "CLERK1", kEntered, false, {}, {}, true)));

    struct Case
    {
        const char *what;
        std::function<vehiclerecord::Outcome()> call;
        vehiclerecord::Refusal refusal;
        QString result;
    };
    using vehiclerecord::Refusal;
    const Case cases[] = {
        {"missing step",
         [&] { return r.UpdateChangeOfAddress("RG183999", "DR18S 0002", address, "CLERK2", kDecided, true, "Y", {}, false); },
         Refusal::NotFound, "Error: No verification step for receipt RG183999, vehicle DR18S 0002, purpose 54."},
        {"step of another vehicle",
         [&] { return r.UpdateChangeOfAddress("RG183911", "DR18S 0001", address, "CLERK2", kDecided, true, "Y", {}, false); },
         Refusal::NotFound, "Error: No verification step for receipt RG183911, vehicle DR18S 0001, purpose 54."},
        {"missing owner",
         [&] { return r.UpdateChangeOfAddress("RG183912", "DR18S 0099", address, "CLERK2", kDecided, true, "Y", {}, false); },
         Refusal::NotFound, "Error: No vehicle DR18S 0099."},
        {"step already approved",
         [&] { return r.updateNOC("RG183103", "DR18S 0003", {"A", "", "B", "", "", "", "KL"}, "CLERK3", kDecided, true, "Y", {}, false); },
         Refusal::AlreadyApproved, "Error: The step for receipt RG183103, vehicle DR18S 0003, purpose 1 is already approved."},
        {"decision recorded on a missing step",
         [&] { return r.updtTransVerifyDet("RG183999", "DR18S 0003", "1", "CLERK3", kDecided, "N", {}); },
         Refusal::NotFound, "Error: No verification step for receipt RG183999, vehicle DR18S 0003, purpose 1."},
        {"purpose that is not a number",
         [&] { return r.updtTransVerifyDet("RG183911", "DR18S 0002", "54 OR 1=1", "CLERK2", kDecided, "Y", {}); },
         Refusal::Invalid, "Error: The purpose \"54 OR 1=1\" is not a number."},
        {"record too short",
         [&] { return r.UpdateChangeOfAddress("RG183911", "DR18S 0002", address.mid(0, 6), "CLERK2", kDecided, true, "Y", {}, false); },
         Refusal::Failed, "Subscript out of range"},
        {"transfer date that is no date",
         [&] { return r.UpdateTransfer("RG183913", "DR18S 0001", 39, undated, "CLERK2", kDecided, true, "Y", {}, false); },
         Refusal::Invalid, "Error: The transfer date and the date the earlier one held from must be dates."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = everything();
        EXPECT_TRUE(test::refusedAs(c.call(), c.refusal, c.result));
        EXPECT_EQ(everything(), before);
    }
}

/// A one-clerk office: the clerk who entered a service approves it, and it is applied once.
TEST_F(RegistrationServices, TheEnteringClerkApprovesTheirOwnEntry)
{
    auto &r = reg();
    payFor(QStringLiteral("RG183911"), QStringLiteral("DR18S 0002"), 54);
    const QStringList address{"SECOND ROAD", "", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"};
    EXPECT_TRUE(test::doneWith(r.UpdateChangeOfAddress("RG183911", "DR18S 0002", address, "CLERK1", kEntered, false, {}, {}, true)));
    EXPECT_TRUE(test::doneWith(r.UpdateChangeOfAddress("RG183911", "DR18S 0002", address, "CLERK1", kDecided, true, "Y", {}, false)));
    EXPECT_TRUE(step(QStringLiteral("RG183911")).first().startsWith(QLatin1String("DR18S 0002|54|Y|CLERK1|")));
    EXPECT_EQ(rows(QStringLiteral("SELECT add1 || '|' || city FROM owner WHERE regn_no = 'DR18S 0002'")),
              QStringList{"SECOND ROAD|DARANG"});
    const QString approved = everything();
    EXPECT_TRUE(test::refusedAs(
        r.UpdateChangeOfAddress("RG183911", "DR18S 0002", address, "CLERK1", kDecided, true, "Y", {}, false),
        vehiclerecord::Refusal::AlreadyApproved,
        QStringLiteral("Error: The step for receipt RG183911, vehicle DR18S 0002, purpose 54 is already approved.")));
    EXPECT_EQ(everything(), approved);

    // The duplicate certificate CLERK1 applied for.
    EXPECT_TRUE(test::doneWith(r.updtDuplRC("DR18S 0006", "RG183106", {}, {}, {}, {}, "CLERK1", {}, true, true)));
    EXPECT_TRUE(step(QStringLiteral("RG183106")).first().startsWith(QLatin1String("DR18S 0006|29|Y|CLERK1|")));
}

/// The duplicate certificate's decision is dated by the workstation's clock, whatever date the
/// caller passes.
TEST_F(RegistrationServices, DuplicateCertificateDecisionTakesTheWorkstationDate)
{
    EXPECT_TRUE(test::doneWith(reg().updtDuplRC("DR18S 0006", "RG183106", {}, {}, {}, {}, "CLERK3", "01/01/1990", false, true, "UNCLEAR")));
    EXPECT_EQ(step(QStringLiteral("RG183106")),
              QStringList{QStringLiteral("DR18S 0006|29|N|CLERK3|%1|UNCLEAR")
                              .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))});
}

/// A fee line a service used stays when its receipt is cancelled; the unused one goes.
TEST_F(RegistrationServices, UsedFeeLinesOutliveTheirReceipt)
{
    payFor(QStringLiteral("RG183921"), QStringLiteral("DR18S 0004"), 20);
    EXPECT_TRUE(test::doneWith(reg().UpdateRenewalOfRegistration("RG183921", "DR18S 0004", {"09/01/2015", "K", "15/11/2010"}, {}, "CLERK1",
                                                kEntered, false, {}, {}, true)));
    // A later save marks nothing more: the line of purpose 99 was paid after the first entry.
    cnn().exec(QStringLiteral("UPDATE account SET flag = NULL WHERE recp_no = 'RG183921' AND pur_cd = 20"));
    EXPECT_TRUE(test::doneWith(reg().UpdateRenewalOfRegistration("RG183921", "DR18S 0004", {"09/01/2015", "K", "15/11/2010"}, {}, "CLERK1",
                                                kEntered, false, {}, {}, false)));
    EXPECT_EQ(marks(QStringLiteral("RG183921")), (QStringList{"fee 20/-", "fee 99/-", "other 20/1"}));
    EXPECT_EQ(step(QStringLiteral("RG183921")).size(), 1);

    cnn().exec(QStringLiteral("UPDATE account SET flag = '1' WHERE recp_no = 'RG183921' AND pur_cd = 20"));
    EXPECT_TRUE(test::doneWith(reg().cancelReceipt(QStringLiteral("RG183921"), QStringLiteral("DR18S 0004"), QStringLiteral("WRONG"), false,
                                  false, QStringLiteral("20/11/2010"), QStringLiteral("REGCASH1"))));
    EXPECT_EQ(marks(QStringLiteral("RG183921")), (QStringList{"fee 20/1", "other 20/1"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT pur_cd || ' ' || reason FROM account_cancel WHERE recp_no = 'RG183921'")),
              QStringList{"99 WRONG"});
}

/// An approval that applied its service (changed the vehicle record, issued the certificate,
/// gave the number) is never taken back: a decision recorded alone other than "Y", or the
/// restart of the step, would leave the service "not approved" with the record changed, and
/// the service's own verification would then apply it a second time. Each service is entered
/// and approved through its own verification; each path then tries to take the approval back,
/// and the service is entered and approved once more: it stays applied once. A step whose
/// approval applies nothing is decided and restarted over its approval as any other.
TEST_F(RegistrationServices, AnApprovalThatAppliedTheServiceIsNeverTakenBack)
{
    using vehiclerecord::Outcome;
    using vehiclerecord::Refusal;
    auto &r = reg();
    // New registrations of class 61 take their numbers from the series VR18 (DR18V 0001 held).
    cnn().exec(QStringLiteral("INSERT INTO tax_slab_vch_parm (vch_class, eff_fm, eff_upto, vch_series)"
                              " VALUES (61, DATE '2000-04-01', DATE '2099-03-31', 'VR18')"));
    cnn().exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('VR18', 'DR18', 'V', 1)"));

    const QStringList address{"SECOND ROAD", "WARD 2", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"};
    const QStringList certificate{"KL-01", "31/03/2011", "N77", "NC7", "D7", "20/11/2010", "KL"};
    const QStringList renewal{"09/01/2015", "INSPECTOR K", "15/11/2010"};
    // A new vehicle saved under its number with its receipt: the first save opens its step.
    const auto saveNewVehicle = [&](const QString &receipt, const QString &vehicle) {
        QStringList particulars = owner(QStringLiteral("NEW OWNER"));
        particulars[13] = QStringLiteral("61");
        vehiclerecord::OwnerSatellites s = emptySatellites();
        s.regnNo = vehicle;
        s.regnDt = QDate(2024, 4, 1);
        s.dealCd = QStringLiteral("REGCLERK");
        s.opDt = QDate(2024, 4, 2);
        s.found = QStringLiteral("|blnFoundOwner|");
        s.fromForm = QStringLiteral("New Owner");
        return r.updateOwnerDet(receipt, particulars, s);
    };
    const auto serviceVehicle = [&](const char *vehicle, int purpose) {
        return [this, vehicle, purpose](const QString &receipt, int) {
            payFor(receipt, QString::fromLatin1(vehicle), purpose);
            return QString::fromLatin1(vehicle);
        };
    };
    const auto newVehicle = [this](const char *prefix) {
        return [this, prefix](const QString &, int n) {
            const QString vehicle = QString::fromLatin1(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            cnn().exec(QStringLiteral("INSERT INTO owner (regn_no) VALUES (?)"), {vehicle});
            return vehicle;
        };
    };
    // A step the vehicle system opened: no entry of this class makes it.
    const auto openedStep = [this](const char *vehicle, int purpose) {
        return [this, vehicle, purpose](const QString &receipt, int) {
            cnn().exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd) VALUES (?, ?, ?)"),
                       {QString::fromLatin1(vehicle), receipt, purpose});
            return QString::fromLatin1(vehicle);
        };
    };

    struct Kind
    {
        const char *name;
        int purpose;
        /// Makes ready a fresh service of the receipt (its @p n-th case); answers its vehicle.
        std::function<QString(const QString &receipt, int n)> arrange;
        /// The service's entry (a first entry), or its own verification approving it.
        std::function<Outcome(const QString &receipt, const QString &vehicle, bool verify)> write;
        /// What applying the service wrote, by receipt and vehicle; none where the approval
        /// applies nothing.
        QString appliedSql;
    };
    const Kind kinds[] = {
        {"transfer", 39, serviceVehicle("DR18S 0001", 39),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return r.UpdateTransfer(receipt, vehicle, 39, kTransfer, verify ? "CLERK2" : "CLERK1", verify ? kDecided : kEntered,
                                     verify, verify ? "Y" : "", {}, !verify);
         },
         "SELECT concat_ws('|', regn_no, o_name) FROM p_owner WHERE rcpt_no = ? AND regn_no = ?"},
        {"change of address", 54, serviceVehicle("DR18S 0002", 54),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return r.UpdateChangeOfAddress(receipt, vehicle, address, verify ? "CLERK2" : "CLERK1",
                                            verify ? kDecided : kEntered, verify, verify ? "Y" : "", {}, !verify);
         },
         "SELECT concat_ws('|', regn_no, add1) FROM add_hist WHERE rcpt_no = ? AND regn_no = ?"},
        {"no-objection certificate", 1, serviceVehicle("DR18S 0003", 1),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return r.updateNOC(receipt, vehicle, certificate, verify ? "CLERK2" : "CLERK1", verify ? kDecided : kEntered,
                                verify, verify ? "Y" : "", {}, !verify);
         },
         "SELECT concat_ws('|', regn_no, noc_no) FROM noc WHERE appl_no = ? AND regn_no = ?"},
        {"renewal", 20, serviceVehicle("DR18S 0004", 20),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return r.UpdateRenewalOfRegistration(receipt, vehicle, renewal, "09/01/1997", verify ? "CLERK2" : "CLERK1",
                                                  verify ? kDecided : kEntered, verify, verify ? "Y" : "", {}, !verify);
         },
         "SELECT concat_ws('|', regn_no, to_char(new_fit_dt, 'DD-MM-YYYY')) FROM pvt_re_regn WHERE recp_no = ?"
         " AND regn_no = ?"},
        {"conversion", 49, serviceVehicle("DR18S 0005", 49),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return r.UpdateConversion(receipt, vehicle, verify ? "CLERK2" : "CLERK1", verify ? kDecided : kEntered, 7, "C",
                                       "12/05/2015", "Q", verify, verify ? "Y" : "", {}, !verify);
         },
         "SELECT concat_ws('|', old_regn_no, rcpt_no) FROM veh_conv WHERE rcpt_no = ? AND old_regn_no = ?"},
        // Each approval gives a number of the series: its step moves to it.
        {"new registration", 19, newVehicle("01241099"),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return verify ? r.updateOwnerDetVerify(vehicle, receipt, true, {}, QStringLiteral("CLERK2"),
                                                    QStringLiteral("05/02/2024"))
                           : saveNewVehicle(receipt, vehicle);
         },
         "SELECT concat_ws('|', v.regn_no, u.num) FROM verify_dtls v, up_mast u WHERE v.rcpt_no = ? AND v.pur_cd = 19"
         " AND u.cat = 'VR18' AND ? <> ''"},
        {"new registration in a batch", 19, newVehicle("11971099"),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return verify ? r.ApproveManyTrans(true, false, false, {{}, vehicle}, {{}, vehicle}, {},
                                                QStringLiteral("CLERK2"), {}, 0, 0, 1)
                           : saveNewVehicle(receipt, vehicle);
         },
         "SELECT concat_ws('|', v.regn_no, u.num) FROM verify_dtls v, up_mast u WHERE v.rcpt_no = ? AND v.pur_cd = 19"
         " AND u.cat = 'AL' AND ? <> ''"},
        {"duplicate certificate", 29, serviceVehicle("DR18S 0006", 29),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return verify ? r.updtDuplRC(vehicle, receipt, {}, {}, {}, {}, "CLERK2", {}, true, true, "SEEN")
                           : r.updtDuplRC(vehicle, receipt, "LOST", "FIR9", "10/11/2010", "KELMORE PS", "CLERK1", kEntered);
         },
         {}},
        {"temporary registration", 15,
         [this](const QString &, int n) {
             const QString vehicle = QStringLiteral("DR18T 09%1").arg(n, 2, 10, QLatin1Char('0'));
             cnn().exec(QStringLiteral("INSERT INTO temp_owner (tmp_regn_no, chasi_no, o_name) VALUES (?, 'TCH9', 'TEMP')"),
                        {vehicle});
             return vehicle;
         },
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return verify ? r.updateTempRegn(vehicle, receipt, {}, 0, {}, {}, {}, 0, {}, 0, {}, {}, {}, {}, {}, 0, 0, {}, {},
                                              {}, "CLERK2", "03/05/2024", true, "Y", "CHECKED")
                           : r.updateTempRegn(vehicle, receipt, "TEMP OWNER", 3, "MILL ROAD", {}, "KELMORE", 7, "ABC ONE",
                                              18, "TCH9", "TEN9", "DV", "KL", "TO KELMARK", 2024, 5, "01/05/2024",
                                              "31/05/2024", {}, "CLERK1", "02/05/2024", false);
         },
         {}},
        {"fitness", 11, openedStep("DR18S 0001", 11),
         [&](const QString &receipt, const QString &, bool verify) {
             return verify ? r.ApproveManyTrans(false, false, true, {{}, receipt}, {}, {}, "CLERK2", {}, 11, 0, 1)
                           : Outcome::doneWith();
         },
         {}},
        {"old case", 905, openedStep("DR18S 0002", 905),
         [&](const QString &receipt, const QString &vehicle, bool verify) {
             return verify ? r.ApproveManyTrans(false, false, false, {{}, receipt}, {{}, vehicle}, {0, 905}, "CLERK2", "R",
                                                0, 0, 1)
                           : Outcome::doneWith();
         },
         {}},
    };
    struct Path
    {
        const char *name;
        QString flag; ///< the decision recorded alone; none: the step is restarted
    };
    const Path paths[] = {{"decision N recorded alone", "N"},
                          {"decision H recorded alone", "H"},
                          {"approval recorded alone", "Y"},
                          {"step restarted", {}}};

    int n = 0;
    for (const Kind &k : kinds) {
        for (const Path &p : paths) {
            SCOPED_TRACE(std::string(k.name) + ", " + p.name);
            const QString receipt = QStringLiteral("RG1895%1").arg(++n, 2, 10, QLatin1Char('0'));
            const QString entered = k.arrange(receipt, n);
            ASSERT_TRUE(test::doneWith(k.write(receipt, entered, false)));
            ASSERT_TRUE(k.write(receipt, entered, true).done());
            // The vehicle the step is under now: a new registration's approval renumbers it.
            const QString vehicle =
                scalar(QStringLiteral("SELECT regn_no FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = ?"), {receipt, k.purpose})
                    .toString();
            ASSERT_EQ(step(receipt).size(), 1);
            ASSERT_TRUE(step(receipt).first().startsWith(vehicle + QStringLiteral("|%1|Y").arg(k.purpose)));
            const bool applies = !k.appliedSql.isEmpty();
            const QStringList applied = applies ? rows(k.appliedSql, {receipt, vehicle}) : QStringList();
            if (applies) {
                ASSERT_EQ(applied.size(), 1);
            }
            const QString before = everything();

            const bool restart = p.flag.isNull();
            const Outcome taken = restart ? r.updateTempAprove(receipt, k.purpose, "AGAIN", "CLERK3", kDecided)
                                          : r.updtTransVerifyDet(receipt, vehicle, QString::number(k.purpose), "CLERK3",
                                                                 kDecided, p.flag, "UNDONE");
            if (applies && (restart || p.flag != QLatin1String("Y"))) {
                EXPECT_TRUE(test::refusedAs(
                    taken, Refusal::AlreadyApproved,
                    restart ? QStringLiteral("Error: The step for receipt %1, purpose %2 is already approved.").arg(receipt).arg(k.purpose)
                            : QStringLiteral("Error: The step for receipt %1, vehicle %2, purpose %3 is already approved.")
                                  .arg(receipt, vehicle)
                                  .arg(k.purpose)));
                EXPECT_EQ(everything(), before);
            } else {
                // Written as the old class wrote it.
                EXPECT_TRUE(test::doneWith(taken));
                EXPECT_EQ(step(receipt),
                          restart ? QStringList{QStringLiteral("%1|%2|-").arg(receipt).arg(k.purpose)}
                                  : QStringList{QStringLiteral("%1|%2|%3|CLERK3|19-11-2010|UNDONE")
                                                    .arg(vehicle)
                                                    .arg(k.purpose)
                                                    .arg(p.flag)});
            }
            if (!applies)
                continue;
            // Entered and approved once more, the service is not applied again.
            k.write(receipt, vehicle, false);
            EXPECT_EQ(k.write(receipt, vehicle, true).refusal, Refusal::AlreadyApproved);
            EXPECT_EQ(rows(k.appliedSql, {receipt, vehicle}), applied);
            EXPECT_TRUE(step(receipt).first().startsWith(vehicle + QStringLiteral("|%1|Y|").arg(k.purpose)));
        }
    }
}

/// The reads the service screens fill from.
TEST_F(RegistrationServices, HistoryReads)
{
    auto &r = reg();
    // Earlier owners: the latest serial's end; none at all is nothing; a missing end is empty.
    cnn().exec(QStringLiteral("INSERT INTO p_owner (regn_no, owner_sr, own_upto) VALUES ('DR18S 0001', 1, '2001-05-04'),"
                              " ('DR18S 0001', 2, '2005-06-07'), ('DR18S 0002', 1, NULL)"));
    EXPECT_EQ(r.getFromDatePrevOwner(QStringLiteral("DR18S 0001")), QStringLiteral("07.06.2005"));
    EXPECT_EQ(r.getFromDatePrevOwner(QStringLiteral("DR18S 0002")), QString());
    EXPECT_EQ(r.getFromDatePrevOwner(QStringLiteral("DR18S 0006")), QStringLiteral("no date"));
    // Earlier addresses: the latest end, an open one passed over.
    cnn().exec(QStringLiteral("INSERT INTO add_hist (regn_no, add1, to_dt, rcpt_no) VALUES ('DR18S 0001', 'A', '2001-05-04', 'RG183931'),"
                              " ('DR18S 0001', 'B', NULL, 'RG183931'), ('DR18S 0001', 'C', '1999-01-01', 'RG183932')"));
    EXPECT_EQ(r.chkAddHist(QStringLiteral("DR18S 0001")), QStringLiteral("04.05.2001"));
    EXPECT_EQ(r.chkAddHist(QStringLiteral("DR18S 0006")), QStringLiteral("No Hist"));
    EXPECT_EQ(column(r.getChangeAddress(QStringLiteral("RG183932"), QStringLiteral("DR18S 0001")), "add1").size(), 3);
    EXPECT_EQ(column(r.getChangeAddress(QStringLiteral("RG183932")), "add1"), QStringList{"C"});
    // Renewals by vehicle, else by receipt; conversions by receipt, else by vehicle.
    cnn().exec(QStringLiteral("INSERT INTO pvt_re_regn (regn_no, recp_no, old_fit_dt) VALUES ('DR18S 0004', 'RG183933', '2001-01-01'),"
                              " ('DR18S 0004', 'RG183934', '1999-01-01')"));
    EXPECT_EQ(column(r.getReRegnDtls(QStringLiteral("DR18S 0004"), QStringLiteral("RG183933")), "recp_no"),
              (QStringList{"RG183934", "RG183933"}));
    EXPECT_EQ(column(r.getReRegnDtls({}, QStringLiteral("RG183933")), "recp_no"), QStringList{"RG183933"});
    cnn().exec(QStringLiteral("INSERT INTO veh_conv (old_regn_no, regn_no, rcpt_no) VALUES ('DR18S 0005', 'DR18S 0005', 'RG183935'),"
                              " ('DR18S 0005', 'DR18S 0005', 'RG183936')"));
    EXPECT_EQ(column(r.getPrevConvDet(QStringLiteral("DR18S 0005")), "rcpt_no").size(), 2);
    EXPECT_EQ(column(r.getPrevConvDet(QStringLiteral("DR18S 0005"), QStringLiteral("RG183936")), "rcpt_no"),
              QStringList{"RG183936"});
    EXPECT_EQ(column(r.getDuplicateCertificateDtl(QStringLiteral("RG183106")), "fir_no"), QStringList{"FIR18"});
    // Alterations of a vehicle, of one receipt when given.
    cnn().exec(QStringLiteral("INSERT INTO veh_alter_hist (regn_no, rcpt_no, alter_desc) VALUES ('DR18S 0005', 'RG183937', 'BODY'),"
                              " ('DR18S 0005', 'RG183938', 'COLOUR')"));
    EXPECT_EQ(column(r.getPrevAlterDet(QStringLiteral("DR18S 0005")), "alter_desc").size(), 2);
    EXPECT_EQ(column(r.getPrevAlterDet(QStringLiteral("DR18S 0005"), QStringLiteral("RG183938")), "alter_desc"),
              QStringList{"COLOUR"});
}

} // namespace
