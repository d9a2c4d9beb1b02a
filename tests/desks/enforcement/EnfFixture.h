// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "tests/support/WindowFixture.h"

namespace qeb::enforcement::test {

/// The enforcement tests' fixture: a fresh demo database on the program's connection, CASHIER1
/// logged on (running book CB02 at 0042 of 0500), and only this area's demo cases (SL..., E...):
/// the cases and cancelled receipts other areas' demos add are taken out, so that a day's
/// statement or a count sees ours alone.
class EnfFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        qeb::test::WindowFixture::SetUp();
        for (const char *table : {"tpx_enforcement_receipt_cancel", "tpx_enforcement_trans"})
            cnn().exec(QStringLiteral("DELETE FROM %1 WHERE enf_no !~ '^(SL|E)[0-9]+$'")
                           .arg(QLatin1String(table)));
    }

    static db::Connection &cnn() { return db::cnnMain(); }
};

} // namespace qeb::enforcement::test
