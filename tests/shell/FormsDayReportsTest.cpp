// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/shell/ShellFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/Recordset.h"
#include "platform/report/RenderedDocument.h"
#include "shell/FormsDayReports.h"
#include "shell/frmMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTest>

using qeb::ui::MessageKind;
using qeb::ui::MessageRecorder;

namespace qeb::test {
namespace {

class FormsReports : public ShellFixture
{
protected:
    shell::FormsDayReports reports{db::cnnMain()};

    static QStringList column(const report::RenderedDocument &doc, const char *name)
    {
        QStringList texts;
        for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(name)))
            texts << item.text;
        return texts;
    }

    static int openPreviews(QWidget *owner)
    {
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->isVisible() && w->parent() == owner ? 1 : 0;
        return open;
    }
};

TEST_F(FormsReports, DailySalesListsTheUsersActiveSalesWithTheirTotal)
{
    auto r = reports.dailySales(QStringLiteral("CASHIER1"), QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    EXPECT_EQ(doc.find(QStringLiteral("userid"))->text, QStringLiteral("CASHIER1/ANIL KUMAR DAS"));
    EXPECT_EQ(doc.find(QStringLiteral("lblRTO"))->text,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT"));
    QStringList forms = column(doc, "Text1");
    forms.sort();
    EXPECT_EQ(forms, (QStringList{QStringLiteral("F20"), QStringLiteral("F20")}));
    QStringList amounts = column(doc, "Text4");
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("10.00"), QStringLiteral("25.00")}));
    EXPECT_EQ(column(doc, "Text3"), (QStringList{QStringLiteral("5.00"), QStringLiteral("5.00")}));
    EXPECT_EQ(doc.find(QStringLiteral("lblgrandtotal"))->text, QStringLiteral("35.00"));
}

TEST_F(FormsReports, DailySalesWithoutActiveSaleGivesNothing)
{
    exec(QStringLiteral("UPDATE tpx_sale_form SET status = 'C' WHERE deal_cd = 'CASHIER2'"));
    EXPECT_FALSE(reports.dailySales(QStringLiteral("CASHIER2"), QDate::currentDate()));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FormsReports, DailySalesTotalsOnlyTheLinesItLists)
{
    // A line of a form that left the master is not listed, so it is not in the total either.
    exec(QStringLiteral("INSERT INTO tpx_sale_form (deal_cd, form_no, cnt, amnt, status, receipt_dt)"
                        " VALUES ('CASHIER1', 'GONE', 1, 1000, 'A', current_date)"));
    auto r = reports.dailySales(QStringLiteral("CASHIER1"), QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    double listed = 0;
    for (const QString &amount : column(doc, "Text4"))
        listed += amount.toDouble();
    EXPECT_EQ(doc.find(QStringLiteral("lblgrandtotal"))->text,
              QLocale::c().toString(listed, 'f', 2));
    EXPECT_FALSE(column(doc, "Text1").contains(QStringLiteral("GONE")));
}

TEST_F(FormsReports, HandlersSayWhenThereIsNothingToShow)
{
    exec(QStringLiteral("UPDATE tpx_sale_form SET status = 'C'"));
    exec(QStringLiteral("DELETE FROM tpx_user_form_stock"));
    shell::showDailySalesReport(nullptr);
    shell::showAllUserSalesReport(nullptr);
    shell::showUserWiseStockReport(nullptr);
    EXPECT_EQ(messages.take(),
              (QList<MessageRecorder::Message>{
                  {MessageKind::Information, QStringLiteral("QEB"), QStringLiteral("Data Not found.")},
                  {MessageKind::Information, QStringLiteral("Regional Dorum Pelorin"),
                   QStringLiteral("No Sales Today!")},
                  {MessageKind::Plain, QStringLiteral("Regional Dorum Pelorin"),
                   QStringLiteral("Data Not found")}}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormsReports, AllUserSalesListsEveryActiveSaleOfTheDay)
{
    auto r = reports.allUserSales(QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    QStringList users = column(doc, "Text2");
    users.sort();
    EXPECT_EQ(users, (QStringList{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1"),
                                  QStringLiteral("CASHIER2")}));
    EXPECT_FALSE(doc.find(QStringLiteral("lblRepDate"))->text.isEmpty());
    EXPECT_FALSE(reports.allUserSales(QDate::currentDate().addDays(-400)));
}

TEST_F(FormsReports, UserWiseStockListsEveryRowInOrder)
{
    auto r = reports.userWiseStock();
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    // Every row, counts of 0 included, by user and then form number.
    QStringList expected;
    db::Recordset rows = db::cnnMain().query(QStringLiteral(
        "SELECT deal_cd || ' ' || form_no || ' ' || cnt FROM tpx_user_form_stock"
        " ORDER BY deal_cd, form_no"));
    for (const db::Recordset::Row &row : rows.rows())
        expected << row.value(0).toString();
    QStringList printed;
    const QStringList users = column(doc, "Text1");
    const QStringList forms = column(doc, "Text2");
    const QStringList counts = column(doc, "Text3");
    for (int i = 0; i < users.size(); ++i)
        printed << users[i] + QLatin1Char(' ') + forms.value(i) + QLatin1Char(' ') + counts.value(i);
    EXPECT_EQ(printed, expected);
    EXPECT_TRUE(printed.contains(QStringLiteral("CASHIER1 F29 0")));
    exec(QStringLiteral("DELETE FROM tpx_user_form_stock"));
    EXPECT_FALSE(reports.userWiseStock());
}

TEST_F(FormsReports, StockItemOpensAPreviewForAUserWithoutRights)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("CLERK1"), QStringLiteral("clerk123"));
    ASSERT_NE(mainMenu, nullptr);
    QAction *stock = mainMenu->item(QStringLiteral("mnuUserWiseStock"), 86);
    ASSERT_TRUE(stock->isVisible());
    stock->trigger();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(openPreviews(mainMenu), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The report exists once: a second run replaces the preview still open.
    stock->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openPreviews(mainMenu), 1);
}

// The stock preview holds no entry of the clerk's: Esc closes it, as it does a modal preview.
TEST_F(FormsReports, EscClosesTheStockPreview)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("CLERK1"), QStringLiteral("clerk123"));
    ASSERT_NE(mainMenu, nullptr);
    mainMenu->item(QStringLiteral("mnuUserWiseStock"), 86)->trigger();
    QWidget *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->parent() == mainMenu)
            preview = w;
    }
    ASSERT_NE(preview, nullptr);
    // The preview takes the keys as it opens: the clerk need not click it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview, 2000));
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : preview;
    QTest::keyClick(focus, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openPreviews(mainMenu), 0);
}

} // namespace
} // namespace qeb::test
