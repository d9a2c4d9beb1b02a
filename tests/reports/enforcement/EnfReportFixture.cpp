// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/reports/enforcement/EnfReportFixture.h"

namespace qeb::enforcementreports::test {

// Puts a small set of enforcement cases and two cancelled receipts on top of what the base fixture
// has set up, so that the report tests can compare printed lines and totals with fixed figures.
// The cases paid on 5 and 6 March come to 210 + 70 + 40 + 740 + 390 = 1450, which the date window
// tests expect as their grand total. A further paid row in those two days would change that
// figure.
void EnfReportFixture::SetUp()
{
    qeb::test::WindowFixture::SetUp();
    // A null amount counts as nothing: SL502 is 30 + 40 = 70. SL505 would add at least its 999 if
    // unpaid cases were let in.
    exec(QStringLiteral(
        "INSERT INTO tpx_enforcement_trans (enf_no, regn_no, tax_amnt, penalty, fee_amnt, fine,"
        " service_fee, fees_head, sl_date, payment_stat, receipt_no, enf_officer, user_cd,"
        " receipt_dt, cashier_cd, enf_category, approved) VALUES"
        " ('SL501', 'DK000 0501', 100, 50, NULL, 20, 40, NULL, '2001-03-01', 'Y', 'X501',"
        "  'R. DAS', 'ADMIN', '2001-03-05', 'CASHIER1', 'MVI', 'Y'),"
        " ('SL502', 'DK000 0502', NULL, 30, NULL, NULL, 40, NULL, '2001-03-02', 'Y', 'X502',"
        "  'R. DAS', 'ADMIN', '2001-03-05', 'CASHIER1', 'NA', 'Y'),"
        " ('SL503', 'DK000 0503', NULL, NULL, NULL, NULL, 40, 'Audio Fees', '2001-03-02', 'Y',"
        "  'X503', 'P. BORA', 'CLERK1', '2001-03-05', 'CASHIER2', NULL, 'Y'),"
        " ('E501', 'DK000 0504', NULL, 700, NULL, NULL, 40, NULL, '2001-03-01', 'Y', 'X504',"
        "  'R. DAS', 'ADMIN', '2001-03-05', 'CASHIER1', 'MVI', 'Y'),"
        " ('SL504', 'DK000 0505', 200, 0, 150, 0, 40, 'Special Fees', '2001-02-20', 'Y', 'X505',"
        "  NULL, 'GHOSTU', '2001-03-06', 'GHOST', 'POLICE', 'Y'),"
        " ('SL505', 'DK000 0506', 999, 0, 0, 0, 40, NULL, '2001-03-03', 'N', NULL,"
        "  'R. DAS', 'ADMIN', '2001-03-06', NULL, 'MVI', 'Y'),"
        " ('SL506', 'DK000 0507', 500, 0, 0, 0, 40, NULL, '2001-03-03', 'Y', 'X507',"
        "  'R. DAS', 'ADMIN', '2001-04-01', 'CASHIER1', 'MVI', 'Y')"));
    // SL501 and SL504 are paid under X501 and X505, so R1 and R2 appear only among the cancelled
    // numbers.
    exec(QStringLiteral(
        "INSERT INTO tpx_enforcement_receipt_cancel (enf_no, receipt_no, receipt_dt, cashier_cd,"
        " cancel_dt, cancel_by, reason) VALUES"
        " ('SL501', 'R1', '2001-03-05', 'CASHIER1', '2001-03-05 10:00', 'CASHIER1', 'WRONG'),"
        " ('SL504', 'R2', '2001-03-06', 'CASHIER2', '2001-03-06 10:00', 'CASHIER2', 'WRONG')"));
}

} // namespace qeb::enforcementreports::test
