// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/FeeHeads.h"
#include "tests/desks/tax/TaxFixture.h"

#include <QDate>

namespace qeb::tax::test {

/// The tax fixture with the lifetime, additional and miscellaneous receipts of other
/// areas' demo rows taken out, so the day reports hold this area's rows only (LT...,
/// MX...).
class CollectionFixture : public TaxFixture
{
protected:
    void SetUp() override
    {
        TaxFixture::SetUp();
        m_db.adminExec(QStringLiteral(
            "DELETE FROM tpx_misc_account WHERE receipt_no NOT LIKE 'LT%';"
            "DELETE FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no NOT LIKE 'MX%'"));
        // The fee heads the program writes at every connection.
        app::writeFeeHeads(cnn());
    }
    QDate today() { return cnn().serverToday(); }
};

} // namespace qeb::tax::test
