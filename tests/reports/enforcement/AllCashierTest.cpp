// SPDX-License-Identifier: LicenseRef-QEB
// The enforcement collection statement by cashier over the fixture's month: every cashier or
// one, its list with the total and the cancelled receipts, and its numbered printout.
#include "tests/reports/enforcement/EnfReportFixture.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/ReportListView.h"
#include "reports/enforcement/frmReportEnforcementAllUsr.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace qeb::enforcementreports::test {
namespace {

class AllCashier : public EnfReportFixture
{
protected:
    void choose(const QDate &from, const QDate &to, const QString &cashier)
    {
        child<ui::DatePicker>("DTPicker1")->setDate(from);
        child<ui::DatePicker>("DTPicker2")->setDate(to);
        auto *box = child<QComboBox>("cboCashier");
        box->setCurrentIndex(box->findText(cashier));
    }
    QStringList listColumn(int column)
    {
        QStringList out;
        auto *list = child<ui::ReportListView>("ListView1");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            out << list->text(row, column);
        return out;
    }
};

TEST_F(AllCashier, ShowListsEveryCashiersCasesWithTheirTotal)
{
    open(new frmReportEnforcementAllUsr);
    auto *box = child<QComboBox>("cboCashier");
    EXPECT_EQ(box->currentText(), QStringLiteral("All Cashier"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("All Cashier"));
    EXPECT_GE(box->findText(QStringLiteral("CASHIER2")), 1);

    choose(day(5), day(6), QStringLiteral("All Cashier"));
    click("cmdGen");
    EXPECT_EQ(listColumn(0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(listColumn(1), (QStringList{"E501", "SL501", "SL502", "SL503", "SL504"}));
    // A cashier without a USERS row is listed under the id; empty amounts count 0.
    EXPECT_EQ(listColumn(7), (QStringList{"ANIL KUMAR DAS", "ANIL KUMAR DAS", "ANIL KUMAR DAS",
                                          "RINA BORA", "GHOST"}));
    EXPECT_EQ(listColumn(6), (QStringList{"740", "210", "70", "40", "390"}));
    EXPECT_EQ(label("lblTotalAmt"), QStringLiteral("Total Collection  ::  RS/- 1450"));
    EXPECT_EQ(label("lblCancel"), QStringLiteral("CANCELLED  RECEIPT.NO. :    R1, R2,"));

    choose(day(5), day(6), QStringLiteral("CASHIER2"));
    click("cmdGen");
    EXPECT_EQ(listColumn(1), (QStringList{"SL503"}));
    EXPECT_EQ(label("lblTotalAmt"), QStringLiteral("Total Collection  ::  RS/- 40"));
    EXPECT_EQ(label("lblCancel"), QStringLiteral("CANCELLED  RECEIPT.NO. :    R2,"));

    // Every receipt of CASHIER2 on the 6th was cancelled: no rows, the cancel still named.
    choose(day(6), day(6), QStringLiteral("CASHIER2"));
    click("cmdGen");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No data found."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_TRUE(listColumn(0).isEmpty());
    EXPECT_EQ(label("lblCancel"), QStringLiteral("CANCELLED  RECEIPT.NO. :    R2,"));
    EXPECT_EQ(label("lblTotalAmt"), QStringLiteral("Total Collection  ::  RS/- 40"));

    choose(day(7), day(6), QStringLiteral("All Cashier"));
    click("cmdGen");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("End date can not be less than Start date........."));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
}

// The cancelled receipts are named as the server returns them: no order of their own.
TEST_F(AllCashier, CancelledReceiptsAreNamedAsTheServerReturnsThem)
{
    // Stored after R1 and R2, though cancelled before them.
    exec(QStringLiteral(
        "INSERT INTO tpx_enforcement_receipt_cancel (enf_no, receipt_no, receipt_dt, cashier_cd,"
        " cancel_dt, cancel_by, reason)"
        " VALUES ('SL502', 'R0', '2001-03-05', 'CASHIER1', '2001-03-05 09:00', 'CASHIER1', 'WRONG')"));
    open(new frmReportEnforcementAllUsr);
    choose(day(5), day(6), QStringLiteral("All Cashier"));
    click("cmdGen");
    const QString head = QStringLiteral("CANCELLED  RECEIPT.NO. :    ");
    const QString named = label("lblCancel");
    ASSERT_TRUE(named.startsWith(head)) << named.toStdString();
    ASSERT_TRUE(named.endsWith(QLatin1Char(','))) << named.toStdString();
    QStringList receipts = named.mid(head.size()).chopped(1).split(QStringLiteral(", "));
    receipts.sort();
    EXPECT_EQ(receipts, (QStringList{"R0", "R1", "R2"}));
}

// The printout takes the cases as the server delivers them (in no order of its own, where the
// list shows them by receipt date and case) and numbers them down the page.
TEST_F(AllCashier, PrintNumbersTheRowsDownThePageAndTotalsThem)
{
    open(new frmReportEnforcementAllUsr);
    choose(day(5), day(6), QStringLiteral("All Cashier"));
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    const report::RenderedDocument &doc = m_previews.back().document;
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"1", "2", "3", "4", "5"}));
    QStringList cases = column(doc, "Text4");
    cases.sort();
    EXPECT_EQ(cases, (QStringList{"E501", "SL501", "SL502", "SL503", "SL504"}));
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QStringLiteral("5"));
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("1450"));
    EXPECT_DOUBLE_EQ(columnSum(doc, "Text6"), 1450);
    EXPECT_EQ(printed(doc, "lblInWords"), QStringLiteral("( Rs. One Thousand Four Hundred Fifty Only)"));
    EXPECT_EQ(printed(doc, "lbluser"), QStringLiteral("All Cashier"));
    EXPECT_EQ(printed(doc, "lblCLIST"), QStringLiteral("CANCELLED  RECEIPT.NO. :    R1, R2,"));

    choose(day(7), day(7), QStringLiteral("All Cashier"));
    click("cmdPrint");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No data found."));
    EXPECT_EQ(m_previews.size(), 1u);
}

} // namespace
} // namespace qeb::enforcementreports::test
