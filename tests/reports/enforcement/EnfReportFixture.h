// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connections.h"
#include "platform/report/RenderedDocument.h"
#include "tests/support/WindowFixture.h"

#include <QDate>

namespace qeb::enforcementreports::test {

/**
 * @brief The enforcement reports' fixture: the demo database with a small month of paid cases
 * of its own in March 2001, where no demo row lies:
 *
 * | case  | paid on | cashier  | booked by | group  | tax | pen | fee | fine | svc | total |
 * |-------|---------|----------|-----------|--------|-----|-----|-----|------|-----|-------|
 * | SL501 | 05.03   | CASHIER1 | ADMIN     | MVI    | 100 | 50  |     | 20   | 40  | 210   |
 * | SL502 | 05.03   | CASHIER1 | ADMIN     | NA     |     | 30  |     |      | 40  | 70    |
 * | SL503 | 05.03   | CASHIER2 | CLERK1    | (none) |     |     |     |      | 40  | 40    |
 * | E501  | 05.03   | CASHIER1 | ADMIN     | MVI    |     | 700 |     |      | 40  | 740   |
 * | SL504 | 06.03   | GHOST    | GHOSTU    | POLICE | 200 | 0   | 150 | 0    | 40  | 390   |
 *
 * GHOST and GHOSTU have no USERS row. SL505 (06.03) is unpaid with a receipt date, SL506 paid
 * on 01.04. Receipts R1 (05.03, CASHIER1) and R2 (06.03, CASHIER2) were cancelled.
 */
class EnfReportFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override;

    static QDate day(int d, int month = 3) { return QDate(2001, month, d); }
};

} // namespace qeb::enforcementreports::test
