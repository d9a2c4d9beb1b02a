// SPDX-License-Identifier: LicenseRef-QEB
// Trade certificates, insurance and the black list.
#include "RegistrationFixture.h"

#include <tuple>

using namespace qeb;

namespace {

// Runs the record's trade certificate, insurance, complaint, surrender, cancellation and print-log
// calls against the fixture's database and reads the results back as text rows. Two helpers take
// the table as a parameter, so that a current table and its history can be compared in the same
// form. Within a test the steps build on one another: a renewal needs the certificate stored
// before it, a release needs the surrender, and the duplicate check needs the policy just written.
// Refused calls are followed by a second read, which must show that nothing was stored.
class RegistrationCertificates : public test::RegistrationFixture
{
protected:
    // The table name is put into the text, as it cannot be bound, while the number is bound.
    // concat_ws drops NULLs without a trace, so coalesce shows an empty second address line as
    // <null> and the fields after it keep their place.
    QStringList certificate(const QString &table, const QString &number)
    {
        return rows(QStringLiteral("SELECT concat_ws('|', trade_cert_for, to_char(issue_dt, 'DD-MM-YYYY'),"
                                   " to_char(cert_valid_to, 'DD-MM-YYYY'), cert_no, vh_class, dealer_name, dealer_add1,"
                                   " coalesce(dealer_add2, '<null>'), dealer_city, dealer_pin, num_of_veh,"
                                   " to_char(op_dt, 'DD-MM-YYYY'), deal_cd) FROM %1 WHERE cert_no = ?")
                        .arg(table),
                    {number});
    }
    QStringList fees(const QString &number)
    {
        return rows(QStringLiteral("SELECT concat_ws('|', rcpt_no, fee_amt, fine_amt, deal_cd, to_char(op_dt, 'DD-MM-YYYY'))"
                                   " FROM trade_cert_fee WHERE cert_no = ? ORDER BY rcpt_no"),
                    {number});
    }
    QStringList policies(const QString &table, const QString &vehicle)
    {
        return rows(QStringLiteral("SELECT concat_ws('|', co_cd, ins_ty, cn_no, to_char(ins_fr, 'DD-MM-YYYY'),"
                                   " to_char(ins_to, 'DD-MM-YYYY')) FROM %1 WHERE regn_no = ? ORDER BY ins_fr")
                        .arg(table),
                    {vehicle});
    }
};

TEST_F(RegistrationCertificates, TradeCertificatesAndInsurance)
{
    auto &r = reg();
    EXPECT_EQ(r.getNewTradeCertNo(), QStringLiteral("TC/DV/42"));
    // After the call the series row holds 42, the same number that ends the returned text.
    EXPECT_EQ(count(QStringLiteral("SELECT run_no FROM trade_cert_mast")), 42);

    // Without a fee: the certificate alone, an empty second address line stored as NULL.
    EXPECT_TRUE(test::doneWith(r.updateTradeCert(QStringLiteral("NEW CARS"), QStringLiteral("01/06/2024"), QStringLiteral("31/05/2025"),
                                QStringLiteral("TC/DV/42"), 3, QStringLiteral("TC DEALER"), QStringLiteral("REGCASH1"),
                                QStringLiteral("01/06/2024"), QStringLiteral("MAIN ROAD"), {}, QStringLiteral("KELMORE"),
                                10, QStringLiteral("781001"))));
    EXPECT_EQ(certificate(QStringLiteral("trade_cert"), QStringLiteral("TC/DV/42")),
              QStringList{"NEW CARS|01-06-2024|31-05-2025|TC/DV/42|3|TC DEALER|MAIN ROAD|<null>|KELMORE|781001|10|01-06-2024|REGCASH1"});
    EXPECT_TRUE(fees(QStringLiteral("TC/DV/42")).isEmpty());
    // With one: the fee row beside it.
    EXPECT_TRUE(test::doneWith(r.updateTradeCert(QStringLiteral("NEW CARS"), QStringLiteral("01/06/2024"), QStringLiteral("31/05/2025"),
                                QStringLiteral("TC/DV/43"), 3, QStringLiteral("TC DEALER"), QStringLiteral("REGCASH1"),
                                QStringLiteral("01/06/2024"), QStringLiteral("MAIN ROAD"), QStringLiteral("WARD 2"),
                                QStringLiteral("KELMORE"), 10, QStringLiteral("781001"), 500, 25, QStringLiteral("RG180300"))));
    // The fee row takes its day and dealer code from the certificate's own call, 01/06/2024 and
    // REGCASH1.
    EXPECT_EQ(fees(QStringLiteral("TC/DV/43")), QStringList{"RG180300|500.00|25.00|REGCASH1|01-06-2024"});
    // A date that is no date writes nothing, where it would have stored a certificate without it.
    EXPECT_FALSE(test::doneWith(r.updateTradeCert(QStringLiteral("NEW CARS"), QStringLiteral("31/13/2024"), QStringLiteral("31/05/2025"),
                                 QStringLiteral("TC/DV/44"), 3, QStringLiteral("TC DEALER"), QStringLiteral("REGCASH1"),
                                 QStringLiteral("01/06/2024"), QStringLiteral("MAIN ROAD"), {}, QStringLiteral("KELMORE"),
                                 10, QStringLiteral("781001"), 500, 0, QStringLiteral("RG180309"))));
    EXPECT_TRUE(certificate(QStringLiteral("trade_cert"), QStringLiteral("TC/DV/44")).isEmpty());
    // The refused call carried a fee of 500, so an empty list here shows that the fee is not
    // stored without its certificate.
    EXPECT_TRUE(fees(QStringLiteral("TC/DV/44")).isEmpty());

    // A renewal keeps the earlier state and takes its fee; an unknown certificate is refused
    // and nothing is written.
    EXPECT_TRUE(test::doneWith(r.updateTradeCertRenewal(QStringLiteral("01/06/2025"), QStringLiteral("31/05/2026"), QStringLiteral("TC/DV/42"),
                                       QStringLiteral("CLERK1"), QStringLiteral("02/06/2025"), QStringLiteral("RG180301"),
                                       QStringLiteral("500"), QStringLiteral("0"))));
    // The history row is the text checked after the first issue, unchanged, so the copy must hold
    // the values from before the renewal and not the new dates.
    EXPECT_EQ(certificate(QStringLiteral("trade_cert_hist"), QStringLiteral("TC/DV/42")),
              QStringList{"NEW CARS|01-06-2024|31-05-2025|TC/DV/42|3|TC DEALER|MAIN ROAD|<null>|KELMORE|781001|10|01-06-2024|REGCASH1"});
    // The renewal sets the two validity dates, the entry day and the clerk; class, dealer, address
    // and number of vehicles stay as issued.
    EXPECT_EQ(certificate(QStringLiteral("trade_cert"), QStringLiteral("TC/DV/42")),
              QStringList{"NEW CARS|01-06-2025|31-05-2026|TC/DV/42|3|TC DEALER|MAIN ROAD|<null>|KELMORE|781001|10|02-06-2025|CLERK1"});
    // One row is expected, since the certificate was issued without a fee and RG180301 belongs to
    // the renewal.
    EXPECT_EQ(fees(QStringLiteral("TC/DV/42")), QStringList{"RG180301|500.00|0.00|CLERK1|02-06-2025"});
    EXPECT_EQ((r.updateTradeCertRenewal(QStringLiteral("01/06/2025"), QStringLiteral("31/05/2026"), QStringLiteral("TC/DV/99"),
                                       QStringLiteral("CLERK1"), QStringLiteral("02/06/2025"), QStringLiteral("RG180302"),
                                       QStringLiteral("500"), QStringLiteral("0"))).detail, QStringLiteral("Error: No trade certificate TC/DV/99."));
    EXPECT_TRUE(fees(QStringLiteral("TC/DV/99")).isEmpty());
    // A fee or fine its column would not store as typed renews nothing.
    for (const auto &[fee, fine, refusal] :
         {std::tuple{"-500", "0", "Error: The fee must be a number of 0 or more, of at most 8 digits"
                                  " before the point and 2 after it."},
          std::tuple{"NaN", "0", "Error: The fee must be a number of 0 or more, of at most 8 digits"
                                 " before the point and 2 after it."},
          std::tuple{"500", "0.004", "Error: The fine must be a number of 0 or more, of at most 8"
                                     " digits before the point and 2 after it."}}) {
        // Fee and fine are texts here. A column with two decimals would store 0.004 as 0.00, and
        // PostgreSQL's numeric type accepts both NaN and a negative amount, so the column type
        // alone would not refuse any of the three.
        EXPECT_EQ(r.updateTradeCertRenewal(QStringLiteral("01/06/2026"), QStringLiteral("31/05/2027"),
                                           QStringLiteral("TC/DV/42"), QStringLiteral("CLERK1"),
                                           QStringLiteral("02/06/2026"), QStringLiteral("RG180303"),
                                           QString::fromLatin1(fee), QString::fromLatin1(fine))
                      .detail,
                  QString::fromLatin1(refusal))
            << fee << " " << fine;
    }
    EXPECT_EQ(fees(QStringLiteral("TC/DV/42")), QStringList{"RG180301|500.00|0.00|CLERK1|02-06-2025"});
    EXPECT_EQ(r.getTradeDetail(QStringLiteral("TC/DV/43")).recordCount(), 1);

    // An empty series table gives no number.
    cnn().exec(QStringLiteral("DELETE FROM trade_cert_mast"));
    // A missing series is reported as no value, so a caller must test the result before using it.
    // The deletion comes after the other certificate steps, as it ends the numbering for this
    // test.
    EXPECT_EQ(r.getNewTradeCertNo(), std::nullopt);

    // A new policy replaces the current one, which is kept; a vehicle without one just gets it.
    EXPECT_TRUE(test::doneWith(r.updateInsurance(QStringLiteral("DR18A 0001"), QStringLiteral("77"), 2, QStringLiteral("01/01/2025"),
                                QStringLiteral("31/12/2025"), QStringLiteral("CN-NEW"))));
    EXPECT_EQ(policies(QStringLiteral("vehins"), QStringLiteral("DR18A 0001")), QStringList{"77|2|CN-NEW|01-01-2025|31-12-2025"});
    // The earlier policy is kept whole, with its note number, type DR1 and period of 1997 to 1998,
    // and it has left vehins, where the new policy alone is expected.
    EXPECT_EQ(policies(QStringLiteral("vehins_hist"), QStringLiteral("DR18A 0001")), QStringList{"77|DR1|CN1801|09-10-1997|09-10-1998"});
    EXPECT_TRUE(test::doneWith(r.updateInsurance(QStringLiteral("DR18A 0006"), QStringLiteral("77"), 1, QStringLiteral("01/01/2025"),
                                QStringLiteral("31/12/2025"), QStringLiteral("CN-06"))));
    EXPECT_TRUE(policies(QStringLiteral("vehins_hist"), QStringLiteral("DR18A 0006")).isEmpty());

    // One question to the duplicate check: the vehicle being entered, the cover note, the company,
    // and whether the note counts as used by another vehicle.
    struct Cover
    {
        const char *vehicle;
        const char *note;
        const char *company;
        bool used;
    };
    // CN-NEW of company 77 now belongs to DR18A 0001. Asked without a vehicle it counts as used;
    // asked for DR18A 0001 it does not, as it is that vehicle's own policy; asked for DR18A 0005
    // it does. With company IC1 there is no match, and CN1801 is free because it has moved to the
    // history.
    const Cover covers[] = {
        {"", "CN-NEW", "77", true},          {"DR18A 0001", "CN-NEW", "77", false},
        {"DR18A 0005", "CN-NEW", "77", true}, {"", "CN-NEW", "IC1", false},
        {"", "CN1801", "77", false},
    };
    for (const Cover &c : covers) {
        SCOPED_TRACE(std::string(c.vehicle) + "/" + c.note + "/" + c.company);
        EXPECT_EQ(r.CheckDuplicateInsurance(QString::fromLatin1(c.vehicle), QString::fromLatin1(c.note),
                                            QString::fromLatin1(c.company)),
                  c.used);
    }
    // CN-06 was stored for DR18A 0006 above; this check takes no vehicle and finds the policy by
    // note and company.
    EXPECT_TRUE(r.chkInsurance(QStringLiteral("CN-06"), QStringLiteral("77")));
}

// One call does two things: without an action day updateComplain adds a complaint, and with one it
// looks for a stored complaint and records the action on it. The test adds four complaints, tries
// three actions that must fail, then clears two complaints with one call.
TEST_F(RegistrationCertificates, ComplaintsAndTheirActions)
{
    auto &r = reg();
    const QString car = QStringLiteral("DR18A 0005");
    // No placeholder stands for a NULL here, so an open complaint ends at the clerk who entered
    // it, and a cleared one has three more fields.
    const auto complaints = [&] {
        return rows(QStringLiteral("SELECT concat_ws('|', complain_type, complain, to_char(complain_dt, 'DD-MM-YYYY'),"
                                   " deal_cd, action_taken, to_char(action_dt, 'DD-MM-YYYY'), action_deal_cd)"
                                   " FROM veh_black_list WHERE regn_no = ? ORDER BY 1"),
                    {car});
    };
    EXPECT_TRUE(test::doneWith(r.updateComplain(car, 1, QStringLiteral("STOLEN"), QStringLiteral("01/03/2024"), QStringLiteral("CLERK1"))));
    // The same complaint is entered twice and both rows are stored, which the count of four and
    // the joint clearing below depend on.
    EXPECT_TRUE(test::doneWith(r.updateComplain(car, 3, QStringLiteral("TAX DUE"), QStringLiteral("02/03/2024"), QStringLiteral("CLERK1"))));
    EXPECT_TRUE(test::doneWith(r.updateComplain(car, 3, QStringLiteral("TAX DUE"), QStringLiteral("02/03/2024"), QStringLiteral("CLERK1"))));
    // An action text without an action date is a new complaint.
    EXPECT_TRUE(test::doneWith(r.updateComplain(car, 2, QStringLiteral("DENTED"), QStringLiteral("03/03/2024"), QStringLiteral("CLERK1"),
                               QStringLiteral("REPAIRED"))));
    EXPECT_EQ(column(r.getBlackListedVch(true, car), QStringLiteral("complain_desc")).size(), 4);

    const QStringList before = complaints();
    struct Refusal
    {
        const char *name;
        int type;
        const char *complain;
        const char *day;
        const char *actionDay;
        const char *result;
    };
    // A complaint is found by its exact text and its day: STOLEN! differs by one character and
    // 02/03/2024 by one day. In the third case the complaint exists, so it is the action day
    // itself that is refused.
    const Refusal refusals[] = {
        {"other text", 1, "STOLEN!", "01/03/2024", "05/03/2024", "Error: No such complaint against DR18A 0005."},
        {"other day", 1, "STOLEN", "02/03/2024", "05/03/2024", "Error: No such complaint against DR18A 0005."},
        {"action day no date", 1, "STOLEN", "01/03/2024", "35/03/2024", "Error: 35/03/2024 is not a date."},
    };
    for (const Refusal &c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((r.updateComplain(car, c.type, QString::fromLatin1(c.complain), QString::fromLatin1(c.day),
                                   QStringLiteral("MVI1"), QStringLiteral("FOUND"), QString::fromLatin1(c.actionDay))).detail, QString::fromLatin1(c.result));
        EXPECT_EQ(complaints(), before);
    }
    // The two like complaints are cleared together.
    EXPECT_TRUE(test::doneWith(r.updateComplain(car, 3, QStringLiteral("TAX DUE"), QStringLiteral("02/03/2024"), QStringLiteral("MVI1"),
                               QStringLiteral("PAID"), QStringLiteral("10/03/2024"))));
    // The text REPAIRED is missing from the DENTED row: an action text given without its day is
    // not stored.
    EXPECT_EQ(complaints(), (QStringList{"1|STOLEN|01-03-2024|CLERK1", "2|DENTED|03-03-2024|CLERK1",
                                         "3|TAX DUE|02-03-2024|CLERK1|PAID|10-03-2024|MVI1",
                                         "3|TAX DUE|02-03-2024|CLERK1|PAID|10-03-2024|MVI1"}));
    EXPECT_EQ(column(r.getBlackListedVch(true, car), QStringLiteral("complain")).size(), 2);
    EXPECT_EQ(column(r.getBlackListedVch(false, car), QStringLiteral("complain_desc")),
              (QStringList{"TAX DEFAULT", "TAX DEFAULT"}));
    // Without a vehicle the list covers all vehicles. A set action_dt makes a complaint a closed
    // one, and the join leaves out those whose type has no entry in black_list_cd, so the expected
    // count is taken through the same join.
    EXPECT_EQ(r.getBlackListedVch(false).recordCount(),
              count(QStringLiteral("SELECT count(*) FROM veh_black_list b JOIN black_list_cd c"
                                   " ON b.complain_type = c.complain_type WHERE b.action_dt IS NOT NULL")));
}

} // namespace

namespace {

// The vehicle is surrendered, released and cancelled in this order. The release needs the
// surrender row, and flags() is read after both to show which fee lines they have used up, and
// once more after the refused releases.
TEST_F(RegistrationCertificates, SurrenderCancellationReleaseAndPrints)
{
    auto &r = reg();
    const QString car = QStringLiteral("DR18A 0006");
    // The surrender fee of this office and of another one, a line already used, another purpose.
    cnn().exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, flag) VALUES"
                              " ('RG180401', 'DR18A 0006', 65, 100, NULL), ('RG180401', 'DR18A 0006', 99, 40, NULL),"
                              " ('RG180402', 'DR18A 0006', 66, 100, NULL)"));
    // The other office's payment has the same receipt number and purpose as the surrender fee, so
    // one surrender has to mark rows in two tables.
    cnn().exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_rcpt_no, pur_cd, off_rcpt_amt) VALUES"
                              " ('DR18A 0006', 'RG180401', 65, 50)"));
    // A row reads receipt, purpose and flag, with - for an unused line; the word other marks the
    // payments at another office.
    const auto flags = [&] {
        return rows(QStringLiteral("SELECT recp_no || '/' || pur_cd || '/' || coalesce(flag, '-') FROM account"
                                   " WHERE recp_no LIKE 'RG1804%' UNION ALL SELECT 'other ' || off_rcpt_no || '/'"
                                   " || pur_cd || '/' || coalesce(flag, '-') FROM oth_off_payment"
                                   " WHERE off_rcpt_no LIKE 'RG1804%' ORDER BY 1"));
    };
    EXPECT_TRUE(test::doneWith(r.UpdateRCSurr(car, QStringLiteral("01/06/2024"), QStringLiteral("F/1"), QStringLiteral("DTO"),
                             QStringLiteral("OFF ROAD"), QStringLiteral("Y"), QStringLiteral("RC9"), QStringLiteral("N"), {},
                             QStringLiteral("Y"), QStringLiteral("FC9"), QStringLiteral("N"), QStringLiteral("CLERK1"),
                             QStringLiteral("01/06/2024"), QStringLiteral("RG180401"))));
    // Marking goes by receipt and purpose: 65 is marked in both tables, while purpose 99 of the
    // same receipt and the release fee 66 stay open.
    EXPECT_EQ(flags(), (QStringList{"RG180401/65/1", "RG180401/99/-", "RG180402/66/-", "other RG180401/65/1"}));
    EXPECT_EQ(column(r.getRCSurrDetails(car), QStringLiteral("rc_sno")), QStringList{"RC9"});

    // A release moves the surrender to its history and uses the release fee.
    EXPECT_TRUE(test::doneWith(r.UpdateReleaseRC(car, QStringLiteral("01/07/2024"), QStringLiteral("F/2"), QStringLiteral("RTO"),
                                QStringLiteral("CLERK2"), QStringLiteral("02/07/2024"), QStringLiteral("RG180402"))));
    // One history row joins both halves: the surrender's day, reason, clerk and receipt RG180401,
    // and the release's day, approver, clerk and receipt RG180402.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', regn_no, to_char(surr_dt, 'DD-MM-YYYY'), surr_file_ref_no,"
                                  " surr_reason, rc_sno, fc_sno, surr_deal_cd, to_char(release_dt, 'DD-MM-YYYY'),"
                                  " rel_file_ref_no, rel_approved_by, deal_cd, surr_rcpt_no, rel_rcpt_no)"
                                  " FROM rc_surr_hist WHERE regn_no = ?"),
                   {car}),
              QStringList{"DR18A 0006|01-06-2024|F/1|OFF ROAD|RC9|FC9|CLERK1|01-07-2024|F/2|RTO|CLERK2|RG180401|RG180402"});
    // The surrender has left the live table, which is what makes a second release of this vehicle
    // fail below.
    EXPECT_EQ(r.getRCSurrDetails(car).recordCount(), 0);
    EXPECT_EQ(flags(), (QStringList{"RG180401/65/1", "RG180401/99/-", "RG180402/66/1", "other RG180401/65/1"}));

    // Nothing surrendered: refused, nothing written; a surrender without its day cannot be kept.
    const QStringList before = flags();
    EXPECT_EQ((r.UpdateReleaseRC(car, QStringLiteral("01/07/2024"), {}, {}, QStringLiteral("CLERK2"),
                                QStringLiteral("02/07/2024"), QStringLiteral("RG180402"))).detail, QStringLiteral("Error: No surrender of DR18A 0006 to release."));
    cnn().exec(QStringLiteral("INSERT INTO rc_surr (regn_no, surr_dt) VALUES ('DR18A 0005', NULL)"));
    // The release fails on the missing surrender day and must leave neither a marked fee nor a
    // removed surrender behind, as the next two checks show.
    EXPECT_EQ((r.UpdateReleaseRC(QStringLiteral("DR18A 0005"), QStringLiteral("01/07/2024"), {}, {}, QStringLiteral("CLERK2"),
                                QStringLiteral("02/07/2024"), QStringLiteral("RG180401"))).detail, QStringLiteral("Invalid use of Null"));
    EXPECT_EQ(flags(), before);
    // One of the two is the row without a day that was just added; its refused release has left it
    // in place.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rc_surr WHERE regn_no LIKE 'DR18%'")), 2);

    // Cancellation of the registration; of a no-objection certificate, taking every one of the
    // vehicle's certificates.
    EXPECT_TRUE(test::doneWith(r.UpdateRCCancel(car, QStringLiteral("03-Jul-2024"), QStringLiteral("F/3"), QStringLiteral("RTO"),
                               QStringLiteral("SCRAP"), QStringLiteral("DTO"), QStringLiteral("CLERK1"),
                               QStringLiteral("03-Jul-2024"))));
    EXPECT_EQ(column(r.getRCCancelDetails(car), QStringLiteral("file_ref_no")).contains(QStringLiteral("F/3")), true);
    // Its dates are dates: an empty one or one that is none is refused, nothing written.
    const QStringList cancellations = column(r.getRCCancelDetails(car), QStringLiteral("file_ref_no"));
    EXPECT_TRUE(test::refusedAs(r.UpdateRCCancel(car, QStringLiteral("someday"), {}, {}, {}, {}, QStringLiteral("CLERK1"),
                                                 QStringLiteral("03-Jul-2024")),
                                vehiclerecord::Refusal::Failed, QStringLiteral("someday is not a date.")));
    // Here the first date is good and the last one is missing, so the two dates are tested one at
    // a time.
    EXPECT_TRUE(test::refusedAs(r.UpdateRCCancel(car, QStringLiteral("03-Jul-2024"), {}, {}, {}, {}, QStringLiteral("CLERK1"),
                                                 QString()),
                                vehiclerecord::Refusal::Failed, QStringLiteral("A date is missing.")));
    EXPECT_EQ(column(r.getRCCancelDetails(car), QStringLiteral("file_ref_no")), cancellations);
    // This second certificate is not named in the cancellation, which passes N18, yet it must be
    // gone afterwards as well.
    cnn().exec(QStringLiteral("INSERT INTO noc (regn_no, noc_no) VALUES ('DR18A 0005', 'N19')"));
    EXPECT_TRUE(test::doneWith(r.UpdateNOCCancel(QStringLiteral("DR18A 0005"), QStringLiteral("N18"), QStringLiteral("08/11/1997"),
                                QStringLiteral("04/07/2024"), QStringLiteral("F/4"), QStringLiteral("RTO"),
                                QStringLiteral("WRONG"), QStringLiteral("DTO"), QStringLiteral("CLERK1"),
                                QStringLiteral("04/07/2024"))));
    EXPECT_EQ(r.getNocDetails(QStringLiteral("DR18A 0005")).recordCount(), 0);
    // One row is expected: the certificate named in the call is kept with the date passed for it,
    // and N19 is deleted without a copy.
    EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws('|', noc_no, to_char(noc_date, 'DD-MM-YYYY'), to_char(cancel_dt,"
                                  " 'DD-MM-YYYY'), reason, deal_cd) FROM noc_cancel WHERE regn_no = 'DR18A 0005'")),
              QStringList{"N18|08-11-1997|04-07-2024|WRONG|CLERK1"});

    // The print log: purpose 19 without a receipt, the given purpose with one.
    EXPECT_TRUE(test::doneWith(r.updtRCPrntDtls(car, 19, QStringLiteral("05-Jul-2024"), QStringLiteral("CLERK1"), QStringLiteral("RG180403"))));
    EXPECT_TRUE(test::doneWith(r.updtRCPrntDtls(car, 29, QStringLiteral("05-Jul-2024"), QStringLiteral("CLERK1"), QStringLiteral("RG180404"))));
    // An empty print day is refused, and RG180405 must then be missing from the list read for
    // purpose 19 below.
    EXPECT_TRUE(test::refusedAs(r.updtRCPrntDtls(car, 19, QString(), QStringLiteral("CLERK1"), QStringLiteral("RG180405")),
                                vehiclerecord::Refusal::Failed, QStringLiteral("A date is missing.")));
    EXPECT_EQ(column(r.getRCPrntDtls(car), QStringLiteral("recp_no")), QStringList{"RG180403"});
    // ANY is not the number of a logged receipt: giving some text makes the query go by the given
    // purpose, and the text itself does not narrow the result.
    EXPECT_EQ(column(r.getRCPrntDtls(car, QStringLiteral("ANY"), 29), QStringLiteral("recp_no")), QStringList{"RG180404"});
    // With a receipt text but no purpose the call finds neither print, so the purpose it falls
    // back to is not 19 or 29.
    EXPECT_EQ(r.getRCPrntDtls(car, QStringLiteral("ANY")).recordCount(), 0);
}

} // namespace
