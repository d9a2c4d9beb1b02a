// SPDX-License-Identifier: LicenseRef-QEB
// The same-day cancellation of the user's own issues and sale lines.
#include "app/DayText.h"
#include "tests/desks/forms/FormsFixture.h"

#include "desks/forms/FormsCancelGateway.h"
#include "desks/forms/FormsSaleGateway.h"
#include "desks/forms/frmIssueCancel.h"
#include "desks/forms/frmSaleFormCancel.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/WidgetHelpers.h"

#include <QAtomicInt>
#include <QCheckBox>
#include <QTest>

#include <functional>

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
    click("cmdOK");
    EXPECT_EQ(m_messages.count(), 0);

    tick(1);
    click("cmdOK");
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_form_stock WHERE form_no = 'F46'"
                                   " AND issued_on = current_date AND status = 'C'")),
              1);
    EXPECT_EQ(inHand("CASHIER2", "F46"), 17);

    // The seller sold forms meanwhile: the whole issue still comes off, below zero.
    exec(QStringLiteral("UPDATE tpx_user_form_stock SET cnt = 3"
                        " WHERE deal_cd = 'CASHIER2' AND form_no = 'F46'"));
    qeb::test::clickThroughWindow(child<QCheckBox>("chkAll"));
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
    click("cmdOK");
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_EQ(rows().size(), 5);

    // One line of the three-form receipt: the other two stay active.
    tick(3);
    click("cmdOK");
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
    EXPECT_TRUE(FormsCancelGateway(db::cnnMain()).cancelSales(QStringLiteral("CASHIER1"), {again}).isEmpty());
    EXPECT_EQ(inHand("CASHIER1", "F30"), 40);
    // Nor does another seller's receipt.
    EXPECT_TRUE(FormsCancelGateway(db::cnnMain())
                    .cancelSales(QStringLiteral("CASHIER2"),
                                 {{QStringLiteral("CB010090"), again.receiptDate,
                                   QStringLiteral("F20"), 5, 25}})
                    .isEmpty());

    // An earlier day's sale stays sold, whatever day the caller names.
    EXPECT_TRUE(FormsCancelGateway(db::cnnMain())
                    .cancelSales(QStringLiteral("CASHIER2"),
                                 {{QStringLiteral("CB030041"), again.receiptDate.addDays(-2),
                                   QStringLiteral("F30"), 2, 20}})
                    .isEmpty());
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_sale_form"
                                        " WHERE receipt_no = 'CB030041' AND form_no = 'F30'")),
              QStringLiteral("A"));

    qeb::test::clickThroughWindow(child<QCheckBox>("chkAll"));
    click("cmdOK");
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
    const qsizetype issue = rows().indexOf(QStringLiteral("CASHIER1 CASHIER2 F90 "));
    ASSERT_GE(issue, 0);
    // Found again by its values, the missing count too.
    tick(int(issue));
    click("cmdOK");
    EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{cancelled()});
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_form_stock WHERE form_no = 'F90'")),
              QStringLiteral("C"));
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
    click("cmdOK");
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_sale_form"
                                        " WHERE receipt_no = 'CB090002 '")),
              QStringLiteral("C"));
}


// The list is read when the window opens; OK after midnight finds yesterday's rows, which are
// no longer for cancelling: nothing comes back in hand, the clerk is told so and the rows stay.
// Rows still of today are cancelled beside them.
TEST_F(FormCancel, RowsTheDayHasPassedOverStayListedAndAreNotCancelled)
{
    const QString notCancelled = QStringLiteral("No record was canceled: the ticked records are"
                                                " no longer of today, or were canceled meanwhile.");
    const QString othersNot = QStringLiteral("The other ticked records were not canceled: they"
                                             " are no longer of today, or were canceled meanwhile.");
    const auto said = [](const QString &text) {
        return MessageRecorder::Message{MessageKind::Information, QStringLiteral("Form Cancelation"),
                                        text};
    };
    struct Case
    {
        const char *name;
        std::function<QWidget *()> window;
        const char *addRow;  ///< a row still of today when OK is pressed
        const char *passDay; ///< moves other listed rows' day back, the first listed among them
        qsizetype stay;      ///< listed rows the day has passed over
        const char *seller;
        const char *form;    ///< whose count in hand moves only with the row still of today
        qint64 before;
        qint64 after;
    };
    const Case cases[] = {
        {"sales", [] { return new frmSaleFormCancel; },
         "INSERT INTO tpx_sale_form (receipt_no, deal_cd, form_no, cnt, amnt, status, receipt_dt)"
         " VALUES ('CB090003', 'CASHIER1', 'F35', 1, 10, 'A', now())",
         "UPDATE tpx_sale_form SET receipt_dt = receipt_dt - interval '1 day' WHERE deal_cd = 'CASHIER1'"
         " AND receipt_dt >= current_date AND form_no = 'F20'",
         2, "CASHIER1", "F35", 25, 26},
        {"issues", [] { return new frmIssueCancel; },
         "INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on, issued_by, status)"
         " VALUES ('F35', 7, 'CASHIER2', now(), 'CASHIER1', 'A')",
         "UPDATE tpx_form_stock SET issued_on = issued_on - interval '1 day' WHERE issued_by = 'CASHIER1'"
         " AND issued_on >= current_date AND form_no = 'F35'",
         1, "CASHIER2", "F46", 27, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QString::fromLatin1(c.addRow));
        open(static_cast<ui::Form *>(c.window()));
        const QStringList listed = rows();
        ASSERT_EQ(listed.size(), 3);
        exec(QString::fromLatin1(c.passDay));

        // The first row alone: the day has passed over it.
        tick(0);
        click("cmdOK");
        EXPECT_EQ(m_messages.take(), QList<MessageRecorder::Message>{said(notCancelled)});
        EXPECT_EQ(rows(), listed);
        EXPECT_EQ(inHand(c.seller, c.form), c.before);

        // Every row: those still of today go, the others stay and are named.
        qeb::test::clickThroughWindow(child<QCheckBox>("chkAll"));
        click("cmdOK");
        EXPECT_EQ(m_messages.take(),
                  (QList<MessageRecorder::Message>{cancelled(), said(othersNot)}));
        EXPECT_EQ(rows(), listed.mid(0, c.stay));
        EXPECT_EQ(inHand(c.seller, c.form), c.after);
        m_window->close();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_form WHERE status = 'A'"
                                   " AND deal_cd = 'CASHIER1' AND receipt_dt >= current_date - 1"
                                   " AND receipt_dt < current_date AND form_no = 'F20'")),
              3);
}

// The issue table has no key: two desks cancelling issues of one user at once each cancel an
// issue they listed, never one issue twice; two identical issues are two issues.
TEST_F(FormCancel, TwoDesksNeverCancelOneIssueTwice)
{
    exec(QStringLiteral("INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on,"
                        " issued_by, status) VALUES ('F35', 7, 'CASHIER2', now(), 'CASHIER1', 'A')"));
    exec(QStringLiteral("INSERT INTO tpx_user_form_stock VALUES ('CASHIER2', 'F35', 7)"));
    const IssueRow twin{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2"),
                        QStringLiteral("F46"), 10};
    const IssueRow single{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2"),
                          QStringLiteral("F35"), 7};
    QAtomicInt cancelled;
    atOnce(2, [&](db::Connection &cnn, int) {
        cancelled.fetchAndAddRelaxed(int(
            FormsCancelGateway(cnn).cancelIssues(QStringLiteral("CASHIER1"), {single, twin}).size()));
    });
    EXPECT_EQ(cancelled.loadRelaxed(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_form_stock WHERE status = 'A'"
                                   " AND issued_by = 'CASHIER1' AND issued_on >= current_date")),
              0);
    EXPECT_EQ(inHand("CASHIER2", "F35"), 0);
    EXPECT_EQ(inHand("CASHIER2", "F46"), 27 - 20);
}

} // namespace
} // namespace qeb::forms::test
