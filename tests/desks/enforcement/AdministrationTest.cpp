// SPDX-License-Identifier: LicenseRef-QEB
// What the enforcement administration writes: officer codes, the approval flag that opens
// and closes the collection, the cancellation of unpaid cases, the certificate counter and
// the other offices' tax rows.
#include "tests/desks/enforcement/EnfFixture.h"

#include "desks/enforcement/EnfAdminGateway.h"
#include "desks/enforcement/EnfCertificateGateway.h"
#include "desks/enforcement/EnfCertificatePrinter.h"
#include "desks/enforcement/EnfCollectionGateway.h"
#include "desks/enforcement/EnfOfficerGateway.h"
#include "desks/enforcement/EnfOfficerListReport.h"
#include "platform/db/Connection.h"
#include "platform/report/RenderedDocument.h"
#include "tests/support/HeldLock.h"

#include <QMutex>
#include <QSet>

namespace qeb::enforcement::test {
namespace {

using Approval = EnfAdminGateway::Approval;
using Decision = EnfAdminGateway::Decision;

// The tests lean on fixed demo rows: officers with codes 1 to 5, SL101 waiting for approval, SL102
// approved and unpaid, SL104 paid. A change to those rows changes the expected codes, counts and
// outcomes below.
class Administration : public EnfFixture
{
protected:
    // Counts paid and unpaid rows alike, so 0 means that no case with this number is left in the
    // live table.
    qint64 casesNumbered(const QString &enfNo)
    {
        return count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans WHERE enf_no = ?"),
                     {enfNo});
    }
    qint64 cancelledNumbered(const QString &enfNo)
    {
        return count(QStringLiteral("SELECT count(*) FROM tpx_enfocancel WHERE enf_no = ?"),
                     {enfNo});
    }
};

// The code comes from what the master holds, not from a counter of its own: once the demo officers
// are gone, numbering starts at 1 again instead of going on at 6.
TEST_F(Administration, FirstOfficerOfAnEmptyMasterGetsCodeOneAndIsPresent)
{
    exec(QStringLiteral("DELETE FROM tpx_enf_officer"));
    EnfOfficerGateway officers(cnn());
    EXPECT_EQ(officers.add(QStringLiteral("A. SAIKIA "), QStringLiteral("MVI")), 1);
    EXPECT_EQ(officers.add(QStringLiteral("B. KALITA"), QStringLiteral("POLICE")), 2);
    // Reading by code 1 ties the value returned by add to the row it stored.
    const db::Recordset row = query(QStringLiteral(
        "SELECT enf_officer_name, enf_catagory, present FROM tpx_enf_officer"
        " WHERE enf_officer_cd = 1"));
    // Stored as typed, the trailing blank included.
    EXPECT_EQ(row.text(QStringLiteral("enf_officer_name")), QStringLiteral("A. SAIKIA "));
    // add is given a name and a group only, so the 'Y' is its own doing.
    EXPECT_EQ(row.text(QStringLiteral("present")), QStringLiteral("Y"));
}

// The steps build on each other: the officer added first, the new group of K. NATH and the removed
// nameless row all show up in the final list.
TEST_F(Administration, OfficerMasterFindsUpdatesListsAndDropsNamelessRows)
{
    EnfOfficerGateway officers(cnn());
    // The demo's officers carry codes 1 to 5; the next is 6.
    EXPECT_EQ(officers.add(QStringLiteral("Z. ALI"), QStringLiteral("MVI")), 6);
    // MVI is held by H. GOGOI, R. DAS and Z. ALI at this point but is named once, and K. NATH, who
    // has no group yet, adds no blank entry.
    EXPECT_EQ(officers.groups(), (QStringList{QStringLiteral("MVI"), QStringLiteral("POLICE")}));
    // The nameless row is still in the master here, as the deletion further down finds it. A null
    // QString equals an empty one, so this check covers both.
    EXPECT_FALSE(officers.names().contains(QString()));

    // An officer stored without a group is still found, and his group reads as empty text.
    const auto nath = officers.find(QStringLiteral("K. NATH"));
    ASSERT_TRUE(nath.has_value());
    EXPECT_TRUE(nath->group.isEmpty());
    // The look-up compares letter case, so a caller has to pass the name as it is stored.
    EXPECT_FALSE(officers.find(QStringLiteral("k. nath")).has_value());
    // The row is located by its code, while name and group are both written. Code 999 below
    // matches no row, and the false result is how a caller learns that nothing changed.
    EXPECT_TRUE(officers.update(nath->code, QStringLiteral("K. NATH"), QStringLiteral("POLICE")));
    EXPECT_EQ(officers.find(QStringLiteral("K. NATH"))->group, QStringLiteral("POLICE"));
    EXPECT_FALSE(officers.update(999, QStringLiteral("NOBODY"), QStringLiteral("MVI")));

    // A name with a quote is stored as typed, not taken for SQL.
    officers.add(QStringLiteral("D'SOUZA"), QStringLiteral("MVI"));
    EXPECT_TRUE(officers.find(QStringLiteral("D'SOUZA")).has_value());

    // The result is the number of rows removed: the single nameless row first, then 0, so a
    // repeated call does no harm.
    EXPECT_EQ(officers.deleteNameless(), 1);
    EXPECT_EQ(officers.deleteNameless(), 0);
    const db::Recordset list = officers.list();
    QStringList order;
    // Column 2 of the list is the group and column 1 the name. Joining them checks the sort order
    // and the contents in one comparison.
    for (const auto &row : list.rows())
        order << row.at(2).toString() + QLatin1Char('/') + row.at(1).toString();
    // K. NATH stands under POLICE because of the update above, and D'SOUZA sorts before H. GOGOI
    // within MVI.
    EXPECT_EQ(order, (QStringList{QStringLiteral("MVI/D'SOUZA"), QStringLiteral("MVI/H. GOGOI"),
                                  QStringLiteral("MVI/R. DAS"), QStringLiteral("MVI/Z. ALI"),
                                  QStringLiteral("POLICE/K. NATH"),
                                  QStringLiteral("POLICE/P. BORA")}));
}

// The report is filled from the officer gateway and rendered without a printer. Text1 holds the
// group and Text2 the name of a printed line.
TEST_F(Administration, OfficerListPrintsEveryOfficerByGroupThenName)
{
    EnfOfficerGateway officers(cnn());
    officers.deleteNameless();
    const std::optional<report::Report> printout = EnfOfficerListReport::fill(officers);
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    QStringList lines;
    const auto groups = doc.findAll(QStringLiteral("Text1"));
    const auto names = doc.findAll(QStringLiteral("Text2"));
    // The loop pairs groups and names by position. If a line left out its group box, the pairs
    // after it would shift, so the counts have to agree before anything is indexed.
    ASSERT_EQ(groups.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        lines << groups.at(i).text + QLatin1Char('/') + names.at(i).text;
    // An officer without a group comes last.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("MVI/H. GOGOI"), QStringLiteral("MVI/R. DAS"),
                                  QStringLiteral("POLICE/P. BORA"), QStringLiteral("/K. NATH")}));

    // An empty master gives no report at all instead of a page without lines. The caller has to
    // test the optional before rendering it.
    exec(QStringLiteral("DELETE FROM tpx_enf_officer"));
    EXPECT_FALSE(EnfOfficerListReport::fill(officers).has_value());
}

// Four workers add three officers each. If two of them worked out the same next code, the set
// would hold fewer than 12 entries.
TEST_F(Administration, OfficersAddedAtOnceGetDistinctCodes)
{
    QMutex mutex;
    QSet<qint64> codes;
    // Each add runs over the connection handed to the worker, so the calls can really overlap in
    // the database.
    atOnce(4, [&](db::Connection &connection, int index) {
        for (int i = 0; i < 3; ++i) {
            const qint64 code = EnfOfficerGateway(connection).add(
                QStringLiteral("OFFICER %1-%2").arg(index).arg(i), QStringLiteral("MVI"));
            // The lock is taken after the add. It guards the shared set, which does not allow
            // inserts from several threads at once, and leaves the adds themselves unserialised.
            QMutexLocker lock(&mutex);
            codes.insert(code);
        }
    });
    EXPECT_EQ(codes.size(), 12);
    // Five demo officers and twelve new ones end at 5 + 12 = 17. Together with the distinct codes
    // this shows that no number was skipped.
    EXPECT_EQ(scalar(QStringLiteral("SELECT max(enf_officer_cd) FROM tpx_enf_officer")).toInt(),
              17);
}

// One enforcement number as an operator might enter it, with the answer approvalOf has to give.
struct ApprovalCase
{
    const char *enfNo;
    Approval expected;
};

// Payment is weighed before the flag: the paid SL104 is reported as not found, not as approved,
// although its flag is 'Y'.
TEST_F(Administration, ApprovalLooksOnlyAtUnpaidCasesWaitingForIt)
{
    const ApprovalCase table[] = {
        {"SL101", Approval::Pending},         // booked, not approved
        {"SL102", Approval::AlreadyApproved}, // approved, unpaid
        {"SL099", Approval::AlreadyApproved}, // older than the flag: null
        {"SL104", Approval::NotFound},        // paid
        {"sl101", Approval::NotFound},        // compared exactly
        {"SL101 ", Approval::NotFound},
        {"NOSUCH", Approval::NotFound},
    };
    EnfAdminGateway admin(cnn());
    for (const ApprovalCase &c : table) {
        SCOPED_TRACE(c.enfNo);
        // A fresh case for each row keeps the registration number of SL101 from being carried over
        // into a later check.
        EnfCase shown;
        EXPECT_EQ(admin.approvalOf(QString::fromLatin1(c.enfNo), &shown), c.expected);
        // The case details are checked for a pending case only. For the other answers this test
        // expects nothing of what is in shown.
        if (c.expected == Approval::Pending) {
            EXPECT_EQ(shown.regnNo, QStringLiteral("DK000 0031"));
        }
    }
}

// The third argument of setApproved is the flag the window last saw. The new flag is written only
// while the stored one still equals it, so after each Save the caller has to pass what it wrote
// itself.
TEST_F(Administration, ApprovalOpensTheCollectionAndWritesOverOnlyTheFlagItKnew)
{
    EnfAdminGateway admin(cnn());
    EnfCollectionGateway desk(cnn());
    // Reads the flag straight from the table, so the check does not depend on the gateway under
    // test.
    const auto approvedOf = [this](const char *enfNo) {
        return scalarText(QStringLiteral("SELECT approved FROM tpx_enforcement_trans WHERE enf_no = ?"),
                          {QString::fromLatin1(enfNo)});
    };
    // A successful collection marks the case as paid, which ends its life for the approval. That
    // is why the call expected to succeed comes after the last change of the flag.
    const auto collect = [&desk] {
        return desk.collect(QStringLiteral("SL101"), QStringLiteral("DK000 0031"),
                            QStringLiteral("CASHIER1"))
            .outcome;
    };
    // Shown as 'N', not approved: SL101 stays booked and the desk will not take it.
    ASSERT_EQ(admin.setApproved(QStringLiteral("SL101"), false, QStringLiteral("N")), Decision::Saved);
    EXPECT_EQ(approvedOf("SL101"), QStringLiteral("N"));
    // The refused attempt leaves the case unpaid, otherwise the approvals that follow would be
    // answered with NotFound.
    EXPECT_EQ(collect(), EnfCollectionGateway::Outcome::NotCollectable);
    // The same window saves again over the 'N' it wrote: approved, then back to 'N', then
    // approved again; each Save writes its choice.
    ASSERT_EQ(admin.setApproved(QStringLiteral("SL101"), true, QStringLiteral("N")), Decision::Saved);
    EXPECT_EQ(approvedOf("SL101"), QStringLiteral("Y"));
    ASSERT_EQ(admin.setApproved(QStringLiteral("SL101"), false, QStringLiteral("Y")), Decision::Saved);
    EXPECT_EQ(approvedOf("SL101"), QStringLiteral("N"));
    ASSERT_EQ(admin.setApproved(QStringLiteral("SL101"), true, QStringLiteral("N")), Decision::Saved);
    // The same call that was refused under 'N' goes through under 'Y', so the flag alone made the
    // difference.
    EXPECT_EQ(collect(), EnfCollectionGateway::Outcome::Paid);
    // Paid now: neither approved again nor refused.
    EXPECT_EQ(admin.setApproved(QStringLiteral("SL101"), false, QStringLiteral("Y")), Decision::NotFound);
    // The known 'Y' equals the stored flag of SL104, so the refusal comes from the payment and not
    // from a flag that differs.
    EXPECT_EQ(admin.setApproved(QStringLiteral("SL104"), false, QStringLiteral("Y")), Decision::NotFound);
    EXPECT_EQ(approvedOf("SL104"), QStringLiteral("Y"));
    // A flag other than the one the window knew is left as it is, and named.
    struct Case
    {
        const char *enfNo;
        // The flag the window believes to be stored, passed on as the third argument of
        // setApproved.
        const char *known;
        Decision expected;
    };
    // A null flag equals neither 'N' nor 'Y', so SL099 is turned down for both. setApproved names
    // it as unapproved, while approvalOf reports the same case as already approved.
    const Case table[] = {
        {"SL102", "N", Decision::ApprovedElsewhere},   // approved, the window saw it waiting
        {"SL099", "N", Decision::UnapprovedElsewhere}, // older than the flag: null
        {"SL099", "Y", Decision::UnapprovedElsewhere},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(std::string(c.enfNo) + " known " + c.known);
        // The flag is read again for each row, because what counts is that this one call leaves it
        // alone.
        const QString before = approvedOf(c.enfNo);
        EXPECT_EQ(admin.setApproved(QString::fromLatin1(c.enfNo), false, QString::fromLatin1(c.known)),
                  c.expected);
        EXPECT_EQ(approvedOf(c.enfNo), before);
    }
}

// Here the flag changes while the second desk's Save is under way, not before it. A check made
// ahead of the write would still see the old flag, so the comparison has to hold at the moment of
// writing.
TEST_F(Administration, ASecondDeskSavingOverAnotherDesksDecisionChangesNothing)
{
    // xmin is PostgreSQL's id of the transaction that wrote the current version of a row. Any
    // update changes it, even one that stores the same value, so it reveals writes that the flag
    // itself would hide.
    const QString rowVersion =
        QStringLiteral("SELECT xmin::text FROM tpx_enforcement_trans WHERE enf_no = 'SL101'");
    // The second desk knew SL101's flag as 'known'; the first desk writes 'written' while
    // the second saves.
    struct Case
    {
        const char *known;
        const char *written;
        // The choice the second desk saves. Both choices are tried for each pair of flags because
        // the answer must depend on the flag found, not on the choice: approving a case that was
        // approved meanwhile is still reported, not counted as saved.
        bool approving;
        Decision expected;
    };
    const Case table[] = {
        {"N", "Y", false, Decision::ApprovedElsewhere},   // shown waiting, approved meanwhile
        {"N", "Y", true, Decision::ApprovedElsewhere},
        {"Y", "N", true, Decision::UnapprovedElsewhere},  // approved here, refused meanwhile
        {"Y", "N", false, Decision::UnapprovedElsewhere},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(std::string("known ") + c.known + ", approving " + (c.approving ? "yes" : "no"));
        // The round before left its own flag behind, for example 'Y' after the first row, while
        // the second row has to start from 'N'.
        exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = ? WHERE enf_no = 'SL101'"),
             {QString::fromLatin1(c.known)});
        QString firstWrote;
        // The three steps handed over are the first desk's lock, its write under that lock, and
        // the second desk's Save that meets it.
        const Decision second = qeb::test::whileHeld<Decision>(
            m_db, cnn(),
            [](db::Connection &first) {
                // FOR UPDATE holds the row until the first desk's transaction ends, so an update
                // of the same row from another connection has to wait.
                first.query(QStringLiteral("SELECT 1 FROM tpx_enforcement_trans"
                                           " WHERE enf_no = 'SL101' FOR UPDATE"));
            },
            [&](db::Connection &first) {
                first.exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = ?"
                                          " WHERE enf_no = 'SL101'"),
                           {QString::fromLatin1(c.written)});
                // Read over the first desk's own connection, because other connections do not see
                // its new row version before the commit.
                firstWrote = first.scalar(rowVersion).toString();
            },
            [&c](db::Connection &desk) {
                // At PostgreSQL's default isolation an update that waited for a row tests its
                // condition again on the new version, so a flag named in that condition is
                // compared with what the first desk wrote.
                return EnfAdminGateway(desk).setApproved(QStringLiteral("SL101"), c.approving,
                                                         QString::fromLatin1(c.known));
            });
        EXPECT_EQ(second, c.expected);
        EXPECT_EQ(scalarText(QStringLiteral("SELECT approved FROM tpx_enforcement_trans"
                                            " WHERE enf_no = 'SL101'")),
                  QString::fromLatin1(c.written));
        // Not even written again with the same value.
        EXPECT_EQ(scalarText(rowVersion), firstWrote);
    }
}

// Cancelling takes the row out of the live table and stores it in tpx_enfocancel with its values,
// adding who cancelled it and when.
TEST_F(Administration, CancelMovesAnUnpaidCaseWithItsStamps)
{
    // The start time comes from the database clock, so a workstation clock that runs ahead or
    // behind does not disturb the comparison.
    const QDateTime before = cnn().serverNow();
    ASSERT_TRUE(EnfAdminGateway(cnn()).cancel(QStringLiteral("SL102"), QStringLiteral("CLERK1")));
    EXPECT_EQ(casesNumbered(QStringLiteral("SL102")), 0);
    const db::Recordset row =
        query(QStringLiteral("SELECT * FROM tpx_enfocancel WHERE enf_no = 'SL102'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("cancel_by")), QStringLiteral("CLERK1"));
    // The extra second allows for a stamp without fractions: a start at 10:00:00.7 and a stamp of
    // 10:00:00 still pass.
    EXPECT_GE(row.dateTime(QStringLiteral("cancel_dt")).addSecs(1), before);
    EXPECT_EQ(row.text(QStringLiteral("regn_no")), QStringLiteral("DK000 0032"));
    EXPECT_EQ(row.number(QStringLiteral("fee_amnt")), 300);
    EXPECT_EQ(row.text(QStringLiteral("fees_head")), QStringLiteral("Special Fees"));
    EXPECT_EQ(row.text(QStringLiteral("enf_category")), QStringLiteral("POLICE"));
    // The approval flag moves along with the case. Being approved does not stand in the way of a
    // cancellation as long as the case is unpaid.
    EXPECT_EQ(row.text(QStringLiteral("approved")), QStringLiteral("Y"));
    // An unpaid case has no receipt, and the move has to keep that as null instead of turning it
    // into some other value.
    EXPECT_TRUE(row.isNull(QStringLiteral("receipt_no")));
}

// A number that names no unpaid case gives false and moves nothing. The two long ones contain SQL
// text and have to be compared as plain text: read as part of the statement, the first would match
// more than one case.
TEST_F(Administration, CancelLeavesPaidMissingAndInjectedNumbersAlone)
{
    const qint64 cases = count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"));
    EnfAdminGateway admin(cnn());
    for (const char *number : {"SL104", "NOSUCH", "", "SL101' OR '1'='1", "x'; DELETE FROM tpx_enforcement_trans; --"}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(admin.cancel(QString::fromLatin1(number), QStringLiteral("CLERK1")));
    }
    // The whole table is counted, so the loss of a case other than the one asked for would show as
    // well.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans")), cases);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enfocancel")), 0);
}

// Four workers draw five references each, and the 20 results have to be the numbers 1 to 20
// without a repeat.
TEST_F(Administration, CertificatesDrawnAtOnceGetDistinctNumbers)
{
    QMutex mutex;
    QSet<QString> drawn;
    atOnce(4, [&](db::Connection &connection, int) {
        for (int i = 0; i < 5; ++i) {
            // A gateway is built for every draw, so the count can only live in the table and not
            // in the object.
            const auto reference = EnfCertificateGateway(connection).drawReference();
            // ASSERT returns from this lambda alone: the worker stops, the others go on, and the
            // size check below fails too.
            ASSERT_TRUE(reference.has_value());
            QMutexLocker lock(&mutex);
            drawn.insert(*reference);
        }
    });
    EXPECT_EQ(drawn.size(), 20);
    EXPECT_TRUE(drawn.contains(QStringLiteral("ENF/RCPT/CER/1")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("ENF/RCPT/CER/20")));
    // curr_no is the next number to hand out, not the last one used, so it stands at 21 after 20
    // draws.
    EXPECT_EQ(scalar(QStringLiteral("SELECT curr_no FROM tpx_receipt_cert_slno")).toInt(), 21);

    // Past the old 16-bit limit the numbers go on.
    exec(QStringLiteral("UPDATE tpx_receipt_cert_slno SET curr_no = 32767"));
    // 32767 is the largest signed 16-bit value. The draw hands it out and has to store 32768 as
    // the next one, which needs a wider column.
    EXPECT_EQ(EnfCertificateGateway(cnn()).drawReference(), QStringLiteral("ENF/RCPT/CER/32767"));
    // Without the counter row there is nothing to draw from. The result is empty, and numbering
    // does not quietly restart at 1.
    exec(QStringLiteral("DELETE FROM tpx_receipt_cert_slno"));
    EXPECT_FALSE(EnfCertificateGateway(cnn()).drawReference().has_value());
}

// certificateOf draws a reference and reads the case in one call, so the two results have to be
// judged separately: a reference does not mean that a case was found.
TEST_F(Administration, ACertificateDrawsItsReferenceWithTheCaseOfItsReceipt)
{
    // The paid case is written directly, which fixes its receipt number without going through the
    // collection.
    exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, tax_amnt,"
                        " payment_stat, receipt_no, receipt_dt)"
                        " VALUES ('SL801', 'DK000 0801', 500, 'Y', 'CX801', '2024-03-05')"));
    const auto found = EnfCertificateGateway(cnn()).certificateOf(QStringLiteral("CX801"));
    EXPECT_EQ(found.reference, QStringLiteral("ENF/RCPT/CER/1"));
    ASSERT_EQ(found.caseRow.recordCount(), 1);
    EXPECT_EQ(found.caseRow.value(QStringLiteral("enf_no")).toString().trimmed(),
              QStringLiteral("SL801"));

    // A receipt without a case still uses up its reference, as the window always drew one.
    const auto none = EnfCertificateGateway(cnn()).certificateOf(QStringLiteral("CX999"));
    EXPECT_EQ(none.reference, QStringLiteral("ENF/RCPT/CER/2"));
    EXPECT_TRUE(none.caseRow.isEmpty());
    // Two calls took the numbers 1 and 2, one of them for a receipt without a case, so the counter
    // stands at 3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT curr_no FROM tpx_receipt_cert_slno")).toInt(), 3);
}

struct CertificateCase
{
    const char *name;
    // Put into the INSERT as SQL text and not bound, which lets a row write NULL for an amount
    // that was not recorded.
    const char *amounts; ///< tax, penalty, fee, fine as SQL values
    const char *text;    ///< after "This is to certify that"
    const char *head = "Audio Fees"; ///< the fee head as stored
};

// Null and 0 both drop an amount's phrase. Tax and fees bring their periods with them, penalty and
// fine do not, and with four zeros the sentence goes straight on to the deposit.
TEST_F(Administration, CertificateTextNamesOnlyTheAmountsPaid)
{
    const CertificateCase table[] = {
        {"penalty only", "NULL, 300, NULL, NULL", " with penalty of Rs. 300"},
        {"all amounts 0", "0, 0, 0, 0", ""},
        {"tax with fees", "1200, 0, 150.5, 0",
         " tax of Rs. 1200 for the period from 01.04.2023 to 31.03.2024 and fees Audio Feesof"
         " Rs. 150.5 for the period from 01.01.2024 to 29.02.2024"},
        {"everything", "10, 20, 30, 40",
         " tax of Rs. 10 for the period from 01.04.2023 to 31.03.2024 with penalty of Rs. 20"
         " and fees Audio Feesof Rs. 30 for the period from 01.01.2024 to 29.02.2024 with fine"
         " of Rs. 40"},
        // The head as stored, blanks and all, directly before "of Rs. ".
        {"a head stored with blanks", "0, 0, 30, 0",
         " and fees  Video Fees of Rs. 30 for the period from 01.01.2024 to 29.02.2024",
         " Video Fees "},
    };
    // The rows pile up within this one test, so the counter gives each its own numbers: SL901 with
    // CX901, then SL902 with CX902. Otherwise the look-up would find more than one case.
    int n = 0;
    for (const CertificateCase &c : table) {
        SCOPED_TRACE(c.name);
        const QString receipt = QStringLiteral("CX90%1").arg(++n);
        // Each row also carries a service fee of 40 that none of the expected texts mentions, so
        // the certificate has to leave it out.
        exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, tax_amnt, penalty,"
                            " fee_amnt, fine, tax_fr, tax_to, fees_head, fees_from, fees_to,"
                            " service_fee, payment_stat, receipt_no, receipt_dt)"
                            " SELECT ?, 'DK000 0901', %1, '2023-04-01', '2024-03-31',"
                            " ?, '2024-01-01', '2024-02-29', 40, 'Y', ?, '2024-03-05'")
                 .arg(QLatin1String(c.amounts)),
             {QStringLiteral("SL90%1").arg(n), QString::fromLatin1(c.head), receipt});
        // The receipt number is passed with a blank at its end and still has to find the case.
        const db::Recordset row = EnfCertificateGateway(cnn()).caseOfReceipt(receipt + QLatin1Char(' '));
        ASSERT_EQ(row.recordCount(), 1);
        const QString expected = QStringLiteral("This is to certify that") + QLatin1String(c.text)
                                 + QStringLiteral(" was deposited at this office on 05.03.2024"
                                                  " vide receipt no. ")
                                 + receipt
                                 + QStringLiteral(" against vehcle having registration number"
                                                  " DK000 0901.");
        // The reference, the print date and the office are passed in ready, so filling the
        // certificate draws no number. The receipt date inside the sentence comes from the row and
        // has a format of its own, 05.03.2024.
        const report::RenderedDocument doc =
            EnfCertificatePrinter::fill(row, QStringLiteral("ENF/RCPT/CER/7"), QStringLiteral("05-Mar-2024"),
                                 QStringLiteral("OFFICE"))
                .render();
        EXPECT_EQ(doc.find(QStringLiteral("lblCertificate"))->text, expected);
        EXPECT_EQ(doc.find(QStringLiteral("lblRefno"))->text, QStringLiteral("ENF/RCPT/CER/7"));
        EXPECT_EQ(doc.find(QStringLiteral("lblOffice2"))->text, QStringLiteral("OFFICE"));
    }
}

// The key is the series, a blank and the four-digit number in one text. The 'N' in enfdspd is the
// mark that keeps a certificate from being viewed in the window.
TEST_F(Administration, ReceiptsOfAVehicleAreFoundByItsKey)
{
    const db::Recordset found = EnfCertificateGateway(cnn()).receipts(QStringLiteral("DK000 0035"));
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found.text(QStringLiteral("receipt_no")), QStringLiteral("CB0236"));
    EXPECT_EQ(found.number(QStringLiteral("recptamt")), 790);
    EXPECT_EQ(found.text(QStringLiteral("enfdspd")), QStringLiteral("N"));
}

// The table has its own names for these values: the receipt number goes to token_no, its date to
// token_dt and the case number to sizr_lst_no.
TEST_F(Administration, OtherOfficeTaxGoesToTheTokenColumnsOfItsCase)
{
    EnfAdminGateway admin(cnn());
    EXPECT_EQ(admin.offices().size(), 4);
    EnfAdminGateway::OtherOfficeTax tax;
    // Stored as the case entry stores its rows: without the blanks around the texts.
    tax.office = QStringLiteral("  ARTO DARANG ");
    tax.receiptNo = QStringLiteral(" TK77 ");
    tax.receiptDate = QDate(2024, 3, 5);
    tax.taxFrom = QDate(2023, 4, 1);
    tax.taxTo = QDate(2024, 3, 31);
    tax.tax = 12.5;
    tax.penalty = 0;
    tax.enfNo = QStringLiteral("SL101");
    admin.addOtherOfficeTax(tax);
    // The casts to date drop any time of day before the comparison with a QDate. The four amounts
    // the entry does not ask for are added up so that one check covers them, and in SQL a single
    // null among them would make the sum null.
    const db::Recordset row = query(QStringLiteral(
        "SELECT rtoname, token_no, token_dt::date, tax_fr::date, tax_to::date, amnt, taxpen,"
        " prvdiffamt + exmp + taxrebet + taxsrchrg AS others, taxtype, op_date"
        " FROM tpx_enf_oth_rto_tax WHERE sizr_lst_no = 'SL101'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("rtoname")), QStringLiteral("ARTO DARANG"));
    EXPECT_EQ(row.text(QStringLiteral("token_no")), QStringLiteral("TK77"));
    EXPECT_EQ(row.date(QStringLiteral("token_dt")), QDate(2024, 3, 5));
    EXPECT_EQ(row.date(QStringLiteral("tax_fr")), QDate(2023, 4, 1));
    EXPECT_EQ(row.date(QStringLiteral("tax_to")), QDate(2024, 3, 31));
    EXPECT_EQ(row.number(QStringLiteral("amnt")), 12.5);
    EXPECT_EQ(row.number(QStringLiteral("taxpen")), 0);
    EXPECT_EQ(row.number(QStringLiteral("others")), 0);
    // The entry sets no tax type, so the gateway supplies this one itself.
    EXPECT_EQ(row.text(QStringLiteral("taxtype")), QStringLiteral("RDT"));
    // op_date is the server's current day at midnight, not the moment of saving.
    EXPECT_EQ(row.value(QStringLiteral("op_date")).toDateTime(),
              cnn().serverToday().startOfDay());
}

} // namespace
} // namespace qeb::enforcement::test
