// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "tests/support/WindowFixture.h"

namespace qeb::tax::test {

/// The window fixture on the demo data, where CASHIER1's running book is CB02 at 0042
/// of 0500, with the statements the tax tests use.
class TaxFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The cash reports' demo receipts (QT...) share these tables; the tax cases are
        // written against the arrear desk's own vehicles only.
        m_db.adminExec(QStringLiteral("DELETE FROM tpx_tax_arrear WHERE receipt_no LIKE 'QT%'"));
        m_db.adminExec(
            QStringLiteral("DELETE FROM tpx_can_tax_arrear WHERE receipt_no LIKE 'QT%'"));
    }
    db::Connection &cnn() { return db::cnnMain(); }
    QString text(const QString &sql, const db::Params &params = {})
    {
        return scalarText(sql, params);
    }
    /// CURRENT_NO of CASHIER1's book CB02.
    QString bookNumber()
    {
        return text(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                   " WHERE book_no = 'CB02'"));
    }
};

} // namespace qeb::tax::test
