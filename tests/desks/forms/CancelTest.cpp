// SPDX-License-Identifier: LicenseRef-QEB
// The same-day cancellation of the user's own issues and sale lines.
#include "app/DayText.h"
#include "tests/desks/forms/FormsFixture.h"

#include "desks/forms/FormsCancelGateway.h"
#include "desks/forms/frmIssueCancel.h"
#include "desks/forms/frmSaleFormCancel.h"
#include "desks/forms/FormsSaleGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"

#include <QCheckBox>
#include <QTest>

namespace qeb::forms::test {
namespace {

using ui::MessageKind;
using ui::MessageRecorder;

class FormCancel : public FormsFixture
{
protected:
    ui::ReportListView *list() const { return child<ui::ReportListView>("ListView1"); }

    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list()->columnCount(); ++c)
                cells << list()->topLevelItem(i)->text(c);
            texts << cells.join(QLatin1Char(' '));
        }
        return texts;
    }

    void tick(int row) { list()->topLevelItem(row)->setCheckState(0, Qt::Checked); }

    static MessageRecorder::Message cancelled()
    {
        return {MessageKind::Information, QStringLiteral("Form Cancelation"),
                QStringLiteral("Records canceled")};
    }
};

TEST_F(FormCancel, IssuesOfTodayByTheUserAreCancelledOneByOne)
{
    open(new frmIssueCancel);
    // Two identical issues of today; the ADMIN's, yesterday's and the cancelled one are not
    // listed.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("CASHIER1 CASHIER2 F46 10"),
                                   QStringLiteral("CASHIER1 CASHIER2 F46 10")}));
    ASSERT_EQ(inHand("CASHIER2", "F46"), 27);

    // OK with nothing ticked says nothing.
    button("cmdOK")->click();
    EXPECT_EQ(m_messages.count(), 0);

    tick(1);
    button("cmdOK")->click();
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_form_stock WHERE form_no = 'F46'"
                                   " AND issued_on = current_date AND status = 'C'")),
              1);
    EXPECT_EQ(inHand("CASHIER2", "F46"), 17);

    // The seller sold forms meanwhile: the whole issue still comes off, below zero.
    exec(QStringLiteral("UPDATE tpx_user_form_stock SET cnt = 3"
                        " WHERE deal_cd = 'CASHIER2' AND form_no = 'F46'"));
    child<QCheckBox>("chkAll")->click();
    EXPECT_EQ(list()->topLevelItem(0)->checkState(0), Qt::Checked);
    QTest::keyClick(list(), Qt::Key_Return); // Enter presses OK
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(inHand("CASHIER2", "F46"), -7);
    // Yesterday's issue stays active.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_form_stock WHERE form_no = 'F46'"
                                   " AND status = 'A'")),
              1);
    // Esc presses Exit.
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(FormCancel, SaleLinesOfTodayComeBackInHandOnce)
{
    // A receipt of three forms made today.
    const FormsSaleGateway::Sale sale = FormsSaleGateway(db::cnnMain())
                                            .save(QStringLiteral("CASHIER1"),
                                                  {{QStringLiteral("F20"), QStringLiteral("A"), 1, 5},
                                                   {QStringLiteral("F30"), QStringLiteral("B"), 2, 10},
                                                   {QStringLiteral("F35"), QStringLiteral("C"), 3, 10}});
    ASSERT_EQ(sale.outcome, FormsSaleGateway::Outcome::Saved);
    open(new frmSaleFormCancel);
    const QString today = app::toDayText(db::cnnMain().serverToday());
    // Only CASHIER1's active lines of today: not the cancelled F29 nor yesterday's sale.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("CB010090 %1 F20 5 25.00").arg(today),
                                   QStringLiteral("CB010091 %1 F20 2 10.00").arg(today),
                                   QStringLiteral("CB020042 %1 F20 1 5.00").arg(today),
                                   QStringLiteral("CB020042 %1 F30 2 20.00").arg(today),
                                   QStringLiteral("CB020042 %1 F35 3 30.00").arg(today)}));

    // OK with nothing ticked still says so, and changes nothing.
    button("cmdOK")->click();
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_EQ(rows().size(), 5);

    // One line of the three-form receipt: the other two stay active.
    tick(3);
    button("cmdOK")->click();
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT string_agg(form_no || status, ',' ORDER BY form_no)"
                                        " FROM tpx_sale_form WHERE receipt_no = 'CB020042'")),
              QStringLiteral("F20A,F30C,F35A"));
    EXPECT_EQ(inHand("CASHIER1", "F30"), 40);

    // The same line cancelled again at another workstation gives nothing back.
    SaleRow again;
    again.receiptNo = QStringLiteral("CB020042");
    again.receiptDate = db::cnnMain().serverToday();
    again.formNo = QStringLiteral("F30");
    EXPECT_EQ(FormsCancelGateway(db::cnnMain()).cancelSales(QStringLiteral("CASHIER1"), {again}), 0);
    EXPECT_EQ(inHand("CASHIER1", "F30"), 40);
    // Nor does another seller's receipt.
    EXPECT_EQ(FormsCancelGateway(db::cnnMain())
                  .cancelSales(QStringLiteral("CASHIER2"),
                               {{QStringLiteral("CB010090"), again.receiptDate,
                                 QStringLiteral("F20"), 5, 25}}),
              0);

    // An earlier day's sale stays sold, whatever day the caller names.
    EXPECT_EQ(FormsCancelGateway(db::cnnMain())
                  .cancelSales(QStringLiteral("CASHIER2"),
                               {{QStringLiteral("CB030041"), again.receiptDate.addDays(-2),
                                 QStringLiteral("F30"), 2, 20}}),
              0);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_sale_form"
                                        " WHERE receipt_no = 'CB030041' AND form_no = 'F30'")),
              QStringLiteral("A"));

    child<QCheckBox>("chkAll")->click();
    button("cmdOK")->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(inHand("CASHIER1", "F20"), 95 - 1 + 1 + 5 + 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_form WHERE deal_cd = 'CASHIER1'"
                                   " AND receipt_dt = current_date AND status = 'A'")),
              0);
}

TEST_F(FormCancel, ARowWithoutACountShowsNoneAndWithoutAnAmountZero)
{
    exec(QStringLiteral("INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on,"
                        " issued_by, status) SELECT 'F90', NULL, 'CASHIER2', now(), 'CASHIER1', 'A'"
                        " WHERE NOT EXISTS (SELECT 1 FROM tpx_form_stock WHERE form_no = 'F90')"));
    exec(QStringLiteral("INSERT INTO tpx_sale_form (receipt_no, deal_cd, form_no, cnt, amnt,"
                        " status, receipt_dt) VALUES ('CB090001', 'CASHIER1', 'F90', NULL, NULL,"
                        " 'A', now())"));
    open(new frmIssueCancel);
    EXPECT_TRUE(rows().contains(QStringLiteral("CASHIER1 CASHIER2 F90 ")));
    m_window->close();
    open(new frmSaleFormCancel);
    const QString today = app::toDayText(db::cnnMain().serverToday());
    EXPECT_TRUE(rows().contains(QStringLiteral("CB090001 %1 F90  0.00").arg(today)));
}

// A receipt number stored with a blank after it is listed as stored, so OK finds its line.
TEST_F(FormCancel, ASaleLineIsListedAndCancelledAsStored)
{
    exec(QStringLiteral("INSERT INTO tpx_sale_form (receipt_no, deal_cd, form_no, cnt, amnt,"
                        " status, receipt_dt) VALUES ('CB090002 ', 'CASHIER1', 'F20', 1, 5,"
                        " 'A', now())"));
    open(new frmSaleFormCancel);
    int row = -1;
    for (int i = 0; i < list()->topLevelItemCount(); ++i) {
        if (list()->topLevelItem(i)->text(0).startsWith(QStringLiteral("CB090002")))
            row = i;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(list()->topLevelItem(row)->text(0), QStringLiteral("CB090002 "));
    tick(row);
    button("cmdOK")->click();
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_sale_form"
                                        " WHERE receipt_no = 'CB090002 '")),
              QStringLiteral("C"));
}

} // namespace
} // namespace qeb::forms::test
