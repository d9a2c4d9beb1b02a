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
    /// Two-wheeler @p key as DW01 0001 (class 4, 150 cc, three years old, its tax cleared),
    /// which the lifetime desk's look-up takes.
    void addTwoWheeler(const QString &key)
    {
        exec(QStringLiteral("INSERT INTO owner (regn_no, regn_dt, o_name, f_name, vh_class,"
                            " seat_cap, unld_wt, ld_wt, fuel, cubic_cap, ac_fitted, tax_opt,"
                            " deal_cd, op_dt) SELECT ?, regn_dt, o_name, f_name, vh_class,"
                            " seat_cap, unld_wt, ld_wt, fuel, cubic_cap, ac_fitted, tax_opt,"
                            " deal_cd, op_dt FROM owner WHERE regn_no = 'DW01  0001'"),
             {key});
        exec(QStringLiteral("INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt,"
                            " remark) SELECT ?, iss_dt, clear_fr, clear_to, tax_opt, remark"
                            " FROM tax_clear WHERE regn_no = 'DW01  0001'"),
             {key});
    }
};

} // namespace qeb::tax::test
