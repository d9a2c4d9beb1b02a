// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterReprintGateway.h"
#include "counter/CounterSaleGateway.h"
#include "platform/db/DbError.h"
#include "tests/counter/CounterFixture.h"

#include <atomic>

namespace qeb::counter::test {
namespace {

// Checks the release of printed receipts for a reprint and the recording of a sale intimation,
// both against the database. For a reprint, lastPrintReceipt finds the receipt and allow deletes
// its rc_print rows and logs each of them in tpx_rc_reprint, so the next look-up falls back to the
// earlier print. Failure and two simultaneous calls are tried on the same receipt. The sale tests
// look up a vehicle by its exact registration and read the recorded row back.
class ReprintGateway : public CounterFixture
{
protected:
    CounterReprintGateway m_gateway{cnn()};
};

TEST_F(ReprintGateway, OffersTheLatestPrintAndLogsEveryRowItReleases)
{
    EXPECT_EQ(m_gateway.lastPrintReceipt(QStringLiteral("  DC    0010 ")),
              QStringLiteral("R0000011"));
    // A vehicle without a print and an empty registration both give an empty receipt number, not
    // an error.
    EXPECT_EQ(m_gateway.lastPrintReceipt(dc(2)), QString());
    EXPECT_EQ(m_gateway.lastPrintReceipt(QString()), QString());

    // Returns the number of print rows released; the blanks around both arguments are trimmed.
    EXPECT_EQ(m_gateway.allow(QStringLiteral(" R0000011"), QStringLiteral(" CLERK1 ")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rc_print WHERE recp_no = 'R0000011'")), 0);
    // Ordered by pur_cd so that the two log rows come in a known order, 29 and then 39.
    db::Recordset log = cnn().query(QStringLiteral(
        "SELECT regn_no, deal_cd, prn_date, pur_cd, reprint_order_by,"
        " reprint_order_dt = current_date AS today FROM tpx_rc_reprint ORDER BY pur_cd"));
    ASSERT_EQ(log.recordCount(), 2);
    EXPECT_EQ(log.text(QStringLiteral("deal_cd")), QStringLiteral("CLERK1"));
    EXPECT_EQ(log.integer(QStringLiteral("pur_cd")), 29);
    // The log keeps only the day of the print, so the time reads as midnight.
    EXPECT_EQ(log.dateTime(QStringLiteral("prn_date")).time(), QTime(0, 0));
    EXPECT_EQ(log.text(QStringLiteral("reprint_order_by")), QStringLiteral("CLERK1"));
    EXPECT_TRUE(log.value(QStringLiteral("today")).toBool());
    log.moveNext();
    // Only CLERK1 was passed to allow, so this deal code comes from the released print row; the
    // user who allowed the reprint is in reprint_order_by.
    EXPECT_EQ(log.text(QStringLiteral("deal_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(log.integer(QStringLiteral("pur_cd")), 39);

    // The earlier print is offered next; a receipt gone meanwhile writes nothing.
    EXPECT_EQ(m_gateway.lastPrintReceipt(dc(10)), QStringLiteral("R0000010"));
    EXPECT_EQ(m_gateway.allow(QStringLiteral("R0000011"), QStringLiteral("CLERK1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_rc_reprint")), 2);
}

TEST_F(ReprintGateway, AFailedDeletionLeavesThePrintsAndNoLog)
{
    const QStringList prints = snapshot(QStringLiteral("rc_print"));
    // With the deletion refused, an empty log shows that logging and deleting succeed or fail
    // together.
    failOn(QStringLiteral("rc_print"), QStringLiteral("DELETE"));
    EXPECT_THROW(m_gateway.allow(QStringLiteral("R0000011"), QStringLiteral("CLERK1")),
                 db::DbError);
    EXPECT_EQ(snapshot(QStringLiteral("rc_print")), prints);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_rc_reprint")), 0);
}

TEST_F(ReprintGateway, TwoWorkstationsAllowingOneReceiptLogItOnce)
{
    // Atomic because both workers add their results to it at the same time.
    std::atomic<int> released = 0;
    atOnce(2, [&](db::Connection &c, int) {
        released += CounterReprintGateway(c).allow(QStringLiteral("R0000011"),
                                                   QStringLiteral("CLERK1"));
    });
    // The two results add up to the two rows of the receipt. If both calls had released it, the
    // sum and the log would show 4.
    EXPECT_EQ(released, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_rc_reprint")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rc_print WHERE recp_no = 'R0000011'")), 0);
}

class SaleGateway : public CounterFixture
{
protected:
    CounterSaleGateway m_gateway{cnn()};
};

TEST_F(SaleGateway, FindsTheOwnerExactlyAndRecordsTheIntimation)
{
    // The placeholder turns a missing owner into a failed comparison instead of an access to an
    // empty result.
    EXPECT_EQ(m_gateway.ownerName(QStringLiteral("DK000 0003")).value_or(QStringLiteral("?")),
              scalarText(QStringLiteral("SELECT o_name FROM owner WHERE regn_no = 'DK000 0003'")));
    // Unlike the reprint look-up, nothing is trimmed here: one blank before or after the
    // registration means no match.
    EXPECT_FALSE(m_gateway.ownerName(QStringLiteral("DK000 0003 ")));
    EXPECT_FALSE(m_gateway.isRegistered(QStringLiteral(" DK000 0003")));
    EXPECT_FALSE(m_gateway.isRegistered(QString()));
    EXPECT_EQ(m_gateway.intimationCount(QStringLiteral("DK000 0003")), 1);
    EXPECT_EQ(m_gateway.intimationCount(QStringLiteral("DK000 0004")), 0);

    CounterSaleGateway::Intimation i;
    i.regnNo = QStringLiteral("DK000 0004");
    // The apostrophes in both names must arrive in the table unchanged, so the values may not end
    // the SQL text they are written with.
    i.ownerName = QStringLiteral("O'BRIEN");
    i.buyer = QStringLiteral("D'SOUZA");
    i.saleDate = QDate(2026, 3, 5);
    i.intimationDate = QDate(2026, 3, 9);
    i.user = QStringLiteral("CLERK1");
    m_gateway.record(i);
    // The day of recording is not part of the intimation, yet op_dt must be today; the comparison
    // appears as "t" at the end of the text.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', owner_name, sale_to_name,"
                                  " to_char(sale_dt, 'DD-MM-YYYY'), to_char(duf_dt, 'DD-MM-YYYY'),"
                                  " deal_cd, op_dt = current_date) FROM tpx_sale_intimation"
                                  " WHERE regn_no = 'DK000 0004'")),
              QStringLiteral("O'BRIEN|D'SOUZA|05-03-2026|09-03-2026|CLERK1|t"));
}

} // namespace
} // namespace qeb::counter::test
