// SPDX-License-Identifier: LicenseRef-QEB
// One cashier's book used in turn by the desks that take money against it: every desk
// writes the book's numbers in the book's width, so its receipt texts are one form.
#include "desks/enforcement/EnfCollectionGateway.h"
#include "desks/forms/FormsSaleGateway.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxMiscCollectionGateway.h"
#include "platform/db/Connections.h"
#include "tests/support/WindowFixture.h"

#include <gtest/gtest.h>

namespace qeb::test {
namespace {

class SharedBook : public WindowFixture
{
protected:
    db::Connection &cnn() { return db::cnnMain(); }

    QString arrear(const char *regnNo)
    {
        // At the figures the desk shows.
        tax::TaxArrearDeskGateway desk(cnn());
        const tax::TaxArrearDeskGateway::Arrear shown = desk.lookUp(QString::fromLatin1(regnNo));
        const auto r =
            desk.collect({shown.regNo, shown.amount, 0, 40, QStringLiteral("CASHIER1")});
        EXPECT_EQ(r.refusal, tax::TaxArrearDeskGateway::Refusal::None);
        return r.receiptNo;
    }
    QString misc()
    {
        tax::TaxMiscCollectionGateway::Collection c;
        c.counter = QStringLiteral("FEES");
        c.user = QStringLiteral("CASHIER1");
        c.amount = 10;
        c.total = 10;
        const auto r = tax::TaxMiscCollectionGateway(cnn()).generate(c);
        EXPECT_EQ(r.refusal, tax::TaxMiscCollectionGateway::Refusal::None);
        return r.receiptNo;
    }
    QString enforcement()
    {
        const auto r = enforcement::EnfCollectionGateway(cnn()).collect(
            QStringLiteral("SL102"), QStringLiteral("DK000 0032"), QStringLiteral("CASHIER1"));
        EXPECT_EQ(r.outcome, enforcement::EnfCollectionGateway::Outcome::Paid);
        return r.receiptNo;
    }
    QString forms()
    {
        const auto r = forms::FormsSaleGateway(cnn()).save(
            QStringLiteral("CASHIER1"), {{QStringLiteral("F20"), QStringLiteral("FORM 20"), 1, 5}});
        EXPECT_EQ(r.outcome, forms::FormsSaleGateway::Outcome::Saved);
        return r.receiptNo;
    }
};

TEST_F(SharedBook, FourDesksInTurnGiveUniqueTextsOfOneWidth)
{
    // CASHIER1's running book CB02 stands at 0042 of 0500.
    const QStringList texts{arrear("DT01  0002"), misc(), enforcement(), forms(),
                            arrear("DT01  0003")};
    EXPECT_EQ(texts, (QStringList{"CB020042", "CB020043", "CB020044", "CB020045", "CB020046"}));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                        " WHERE book_no = 'CB02'")),
              QStringLiteral("0047"));
    // Each desk stored the text it gave.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT (SELECT count(*) FROM tpx_tax_arrear"
                  "  WHERE receipt_no IN ('CB020042', 'CB020046'))"
                  " + (SELECT count(*) FROM tpx_arrear_tax_collection"
                  "  WHERE arrear_rcpt_no = 'CB020043')"
                  " + (SELECT count(*) FROM tpx_enforcement_trans WHERE receipt_no = 'CB020044')"
                  " + (SELECT count(*) FROM tpx_sale_form WHERE receipt_no = 'CB020045')")),
              5);
}

// A blank inside a book number never reaches the text, at any desk: the RC and licence card
// desks drop it, and so do the others, so the book's texts are the ones its master checked.
TEST_F(SharedBook, ABookNumberWithABlankGivesTheSameTextsAtEveryDesk)
{
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET book_no = 'C B02' WHERE book_no = 'CB02'"));
    const QStringList texts{arrear("DT01  0002"), misc(), enforcement(), forms()};
    EXPECT_EQ(texts, (QStringList{"CB020042", "CB020043", "CB020044", "CB020045"}));
}

// A book allotted with its current number typed without zeros still gives texts of the
// book's width from its first receipt.
TEST_F(SharedBook, ACurrentNumberTypedWithoutZerosGivesTheBooksWidth)
{
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '42' WHERE book_no = 'CB02'"));
    EXPECT_EQ(misc(), QStringLiteral("CB020042"));
    EXPECT_EQ(enforcement(), QStringLiteral("CB020043"));
}

} // namespace
} // namespace qeb::test
