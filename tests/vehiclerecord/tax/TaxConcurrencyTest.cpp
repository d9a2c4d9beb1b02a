// SPDX-License-Identifier: LicenseRef-QEB
// Postings of several workstations from one receipt book.
#include "tests/support/WindowFixture.h"
#include "tests/support/HeldLock.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "app/ReceiptLock.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"
#include "platform/db/Connections.h"

#include <QAtomicInt>
#include <QSet>

#include <mutex>

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

using TaxPostingsAtOnce = test::WindowFixture;

} // namespace

// Desks post at the same time on the connections atOnce hands them, and the outcome is checked
// twice: by the receipt texts the calls return and by what the tables hold afterwards.
TEST_F(TaxPostingsAtOnce, TakeUniqueReceiptAndInstrumentNumbers)
{
    // One common book that every cashier draws from.
    exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
    // With the other books expired, postings can only draw from this one. It starts at current_no
    // 1, so 4 desks with 5 postings must leave it at 21; a higher or lower figure means a number
    // was skipped or handed out twice.
    exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                        " VALUES ('TC', 1, 1, 999, '-All-', current_date)"));
    constexpr int desks = 4;
    constexpr int postings = 5;
    std::mutex guard;
    QStringList results;
    atOnce(desks, [&](db::Connection &cnn, int desk) {
        ClsTaxSlab engine(cnn);
        for (int p = 0; p < postings; ++p) {
            // Desk 2 and posting 3 give "TQ2  0003", and the instrument below becomes "DD23". The
            // last query rebuilds that number from characters 3 and 6 to 9 of the registration,
            // the cast to int dropping the zeros, so the desk must stay a single digit.
            const QString vehicle = QStringLiteral("TQ%1  %2").arg(desk).arg(p, 4, 10, QLatin1Char('0'));
            QString date = QStringLiteral("10-Jun-2024");
            const TaxPosting result = engine.UpdateRoadTax(
                {vehicle + QStringLiteral("=>58=>Q=>01-Apr-2024=>30-Jun-2024=>0=>300=>0=>0=>0=>0=>False=>0=>0=>0")},
                date, QStringLiteral("CASHIER%1").arg(desk), QStringLiteral("D"),
                {QStringLiteral("D>?<DD%1%2>?<05/06/2024>?<300>?<SB01>?<MAIN").arg(desk).arg(p)}, QString());
            // The lock is taken after the posting has returned. It protects the shared list, which
            // cannot take appends from several threads, and leaves the postings themselves free to
            // overlap.
            std::lock_guard<std::mutex> lock(guard);
            results << result.text().trimmed();
        }
    });
    ASSERT_EQ(results.size(), desks * postings);
    // A set as large as the list means no text came twice. One lone "Error" would still count as
    // distinct, which is why it is looked for separately.
    EXPECT_EQ(QSet<QString>(results.cbegin(), results.cend()).size(), desks * postings);
    EXPECT_FALSE(results.contains(QStringLiteral("Error")));
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'TC'")),
              1 + desks * postings);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT draft_cd) FROM tax_draft WHERE draft_num LIKE 'DD%'")),
              desks * postings);
    // Each receipt's breakdown names its own instrument.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_taxpaid p JOIN tax_draft d"
                                   " ON p.draft_cd = ',' || d.draft_cd || ',' JOIN rd_tax t ON t.recp_no = p.recp_no"
                                   " WHERE d.draft_num = 'DD' || substr(t.r_reg_no, 3, 1)"
                                   " || (substr(t.r_reg_no, 6, 4)::int)::text")),
              desks * postings);
}

// The first desk's lock and insert come through one connection and the posting through another.
// The posting must judge the quarter by what is stored once its wait is over, not by what it could
// see when it began.
TEST_F(TaxPostingsAtOnce, ASecondDeskChargingOneQuarterWaitsAndIsRefused)
{
    const QString line = QStringLiteral("TQ9  0001=>58=>Q=>01-Apr-2024=>30-Jun-2024=>0=>300=>0=>0=>0=>0=>False=>0=>0=>0");
    // The first desk holds the vehicle and clears its quarter meanwhile.
    const TaxPosting second = test::whileHeld<TaxPosting>(
        m_db, db::cnnMain(),
        [](db::Connection &cnn) {
            // This is the registration the posting line starts with, both spaces included, so the
            // two desks ask for the same vehicle.
            TaxSlabReceiptGateway::lockVehicles(cnn, {QStringLiteral("TQ9  0001")});
        },
        [](db::Connection &cnn) {
            // The cleared period is exactly the one in the posting line, 1 April to 30 June 2024
            // under purpose 58, so nothing of it is left to charge.
            cnn.exec(QStringLiteral("INSERT INTO tax_clear (regn_no, clear_fr, clear_to, tcr_no, tax_opt, pur_cd)"
                                    " VALUES ('TQ9  0001', DATE '2024-04-01', DATE '2024-06-30', 'FIRST1', 'Q', 58)"));
        },
        [&](db::Connection &cnn) {
            QString date = QStringLiteral("10-Jun-2024");
            return ClsTaxSlab(cnn).UpdateRoadTax({line}, date, QStringLiteral("CASHIER2"), QStringLiteral("C"), {}, {});
        });
    EXPECT_EQ(second.refusal, Refusal::PeriodPaid);
    // The one clearance is the first desk's, and the vehicle has no receipt: the refused posting
    // left no rows of its own in either table.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_clear WHERE regn_no = 'TQ9  0001'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE r_reg_no = 'TQ9  0001'")), 0);
}

TEST_F(TaxPostingsAtOnce, ASecondDeskCancellingOneTaxReceiptWaitsAndIsRefused)
{
    exec(QStringLiteral("INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode, draft_cash)"
                        " VALUES ('TQX0001', DATE '2024-06-10', 58, 300, 0, 'CASHIER1', 'TQ9  0002', 'Q', 'C')"));
    const Outcome second = test::whileHeld<Outcome>(
        m_db, db::cnnMain(), [](db::Connection &cnn) { app::lockReceipts(cnn, {QStringLiteral("TQX0001")}); },
        [](db::Connection &cnn) {
            // The copy has to come before the delete, because the SELECT reads the very row that
            // the delete removes.
            cnn.exec(QStringLiteral("INSERT INTO rd_tax_cancel (recp_no, r_reg_no, tax_amt, reason)"
                                    " SELECT recp_no, r_reg_no, tax_amt, 'FIRST' FROM rd_tax WHERE recp_no = 'TQX0001'"));
            cnn.exec(QStringLiteral("DELETE FROM rd_tax WHERE recp_no = 'TQX0001'"));
        },
        [](db::Connection &cnn) {
            return ClsTaxSlab(cnn).DeleteTaxReceipt({QStringLiteral("TQX0001")}, {}, QStringLiteral("SECOND"),
                                                    QStringLiteral("10-Jun-2024"), QStringLiteral("CLERK2"), true);
        });
    // By now the receipt is gone from rd_tax and stands in rd_tax_cancel. The second desk has to
    // tell this from a receipt that never existed, and must not add a second cancellation.
    EXPECT_EQ(second.refusal, Refusal::AlreadyCancelled);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_cancel WHERE recp_no = 'TQX0001'")), 1);
}

// The working list's table keeps no key: two workstations of one cashier adding lines at once
// never give one position two lines.
TEST_F(TaxPostingsAtOnce, OnePositionOfAWorkingListHoldsOneLine)
{
    constexpr int desks = 4;
    constexpr int positions = 6;
    // Relaxed order is enough, since the counter guards no other data and is read only after
    // atOnce has returned.
    QAtomicInt added;
    atOnce(desks, [&](db::Connection &cnn, int desk) {
        ClsTaxSlab engine(cnn);
        for (int p = 1; p <= positions; ++p) {
            // The four desks share one cashier code and so compete for the same six positions. Of
            // the 24 calls, 6 should return 1.
            if (engine.UpdateTmpRoadTax(p, QStringLiteral("desk %1").arg(desk), {}, {}, {},
                                        QStringLiteral("CASHTQ"))
                == 1)
                added.fetchAndAddRelaxed(1);
        }
    });
    EXPECT_EQ(added.loadRelaxed(), positions);
    // Six successes alone could hide two lines at one position and none at another. Six distinct
    // positions among six rows rule that out.
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT srno) FROM rd_tax_tmp WHERE deal_cd = 'CASHTQ'")),
              positions);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_tmp WHERE deal_cd = 'CASHTQ'")), positions);
}
