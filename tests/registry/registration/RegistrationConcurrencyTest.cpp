// SPDX-License-Identifier: LicenseRef-QEB
// Several workstations drawing receipt numbers and allotting registration numbers at once.
#include "tests/support/WindowFixture.h"

#include "registry/clsRegistration.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QSet>

#include <mutex>

using namespace qeb;
using namespace qeb::registry;

namespace {

using RegistrationAtOnce = test::WindowFixture;

// Four desks of six rounds make 24 rounds, and the checks at the end count on that product.
constexpr int kDesks = 4;
constexpr int kEach = 6;

} // namespace

// Each round draws a certificate and a temporary number, then writes a receipt and an approval in
// two transactions, one after the other. The four result lists are shared by the desks, so the
// mutex guards each append.
TEST_F(RegistrationAtOnce, DrawsAllotmentsCertificateAndTemporaryNumbersAreUnique)
{
    // One common book, and a series whose first numbers are taken here and there.
    exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
    // With the other books expired, the desks share this counter row. 24 draws must take
    // current_no from 101 to 125.
    exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                        " VALUES ('CC', 1, 101, 999, '-All-', current_date)"));
    exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('CX', 'CX18', 'Q', 1)"));
    exec(QStringLiteral("INSERT INTO owner (regn_no) VALUES ('CX18Q 0002'), ('CX18Q 0005')"));
    // Number 3 is held only here, with no vehicle under it, so a search of the owner table alone
    // would allot it.
    exec(QStringLiteral("INSERT INTO fancy_register (regn_no) VALUES ('CX18Q 0003')"));

    std::mutex guard;
    QStringList receipts;
    QStringList numbers;
    QStringList certificates;
    QStringList temporaries;
    QStringList failures;
    // The checks below read the lists without the lock, so they rely on the desks having finished
    // when atOnce returns.
    atOnce(kDesks, [&](db::Connection &cnn, int desk) {
        clsRegistration reg(cnn);
        for (int i = 0; i < kEach; ++i) {
            try {
                const QString certificate = reg.getNewTradeCertNo();
                // Desks 0 and 2 pass true and desks 1 and 3 pass false, so both temporary counters
                // are drawn from at the same time.
                const QString temporary = reg.getTempVehNo(desk % 2 == 0);
                // A fee receipt: the number drawn and its line written in one transaction.
                db::Transaction receipt(cnn);
                const QString number = reg.getNewMloRcpt(QStringLiteral("DESK%1").arg(desk));
                cnn.exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES (?, 'CX', 99, 40)"),
                         {number});
                receipt.commit();
                // An approval: the number allotted and the vehicle written under it.
                db::Transaction approval(cnn);
                // The number and its vehicle row commit together, so a desk that fails between the
                // two leaves no owner row behind.
                const QString vehicle = reg.getVehicleNumber(QStringLiteral("CX"));
                cnn.exec(QStringLiteral("INSERT INTO owner (regn_no, o_name) VALUES (?, ?)"),
                         {vehicle, QStringLiteral("DESK%1").arg(desk)});
                approval.commit();
                // The lock is taken only after both commits, so the lists hold committed numbers
                // and no desk waits on the mutex during database work.
                std::lock_guard<std::mutex> lock(guard);
                receipts << number;
                numbers << vehicle;
                certificates << certificate;
                temporaries << temporary;
            } catch (const db::DbError &e) {
                std::lock_guard<std::mutex> lock(guard);
                failures << e.message() + QStringLiteral(" in ") + e.statement();
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> lock(guard);
                failures << QString::fromUtf8(e.what());
            }
        }
    });
    // Failures are checked first because a failed round also shortens the lists, and its message
    // tells why.
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(receipts.size(), kDesks * kEach);
    // A set drops duplicates, so it keeps all 24 entries only if no two desks drew the same
    // number.
    EXPECT_EQ(QSet<QString>(receipts.cbegin(), receipts.cend()).size(), kDesks * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'CC'")), 101 + kDesks * kEach);
    ASSERT_EQ(numbers.size(), kDesks * kEach);
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), kDesks * kEach);
    EXPECT_FALSE(numbers.contains(QStringLiteral("CX18Q 0002")));
    EXPECT_FALSE(numbers.contains(QStringLiteral("CX18Q 0003")));
    EXPECT_EQ(QSet<QString>(certificates.cbegin(), certificates.cend()).size(), kDesks * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT run_no FROM trade_cert_mast")), 41 + kDesks * kEach);
    EXPECT_EQ(QSet<QString>(temporaries.cbegin(), temporaries.cend()).size(), kDesks * kEach);
    // The numbers are the first free ones, without a gap: 1, 4, 6, 7, ...
    EXPECT_EQ(count(QStringLiteral("SELECT max(substr(regn_no, 7)::int) FROM owner WHERE regn_no LIKE 'CX18Q%'")),
              kDesks * kEach + 3);
}
