// SPDX-License-Identifier: LicenseRef-QEB
// The forms reports the menu prints without a window: the day's sales of the user and of
// every user, the users' stock, and what each handler says when there is nothing to show.
#include "app/DayText.h"
#include "desks/forms/FormsDayReport.h"
#include "platform/db/Connections.h"
#include "platform/db/Recordset.h"
#include "platform/report/DrawnText.h"
#include "platform/report/RenderedDocument.h"
#include "tests/desks/forms/FormsFixture.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

using qeb::ui::MessageKind;
using qeb::ui::MessageRecorder;

namespace qeb::forms::test {
namespace {

// Builds the day reports straight from the database the window fixture supplies and reads the
// printed text back by element name. A builder returns an empty optional when it has no rows, so
// each test that needs a document asserts has_value() before it calls render(). The handler tests
// go through the show functions instead and check the recorded messages or the document on show.
// Tests change the tables with exec() before they ask for a report, because the rows are read at
// that call.
class FormsDayReportTest : public FormsFixture
{
protected:
    // Built together with the test object, so cnnMain() is called before SetUp() runs.
    FormsDayReportGateway sales{db::cnnMain()};

    // Collects the text of each item with this name, in the order findAll() gives them; a name
    // that was not printed gives an empty list. Callers sort the result where the row order is not
    // part of the test.
    static QStringList column(const report::RenderedDocument &doc, const char *name)
    {
        QStringList texts;
        for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(name)))
            texts << item.text;
        return texts;
    }
};

TEST_F(FormsDayReportTest, DailySalesListsTheUsersActiveSalesWithTheirTotal)
{
    auto r = FormsDayReport::dailySales(sales, QStringLiteral("CASHIER1"), QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    EXPECT_EQ(doc.find(QStringLiteral("userid"))->text, QStringLiteral("CASHIER1/ANIL KUMAR DAS"));
    EXPECT_EQ(doc.find(QStringLiteral("lblRTO"))->text,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT"));
    QStringList forms = column(doc, "Text1");
    forms.sort();
    // Two sale lines of the same form stay two rows: 5 at 5.00 make 25.00 and 2 at 5.00 make
    // 10.00, together 35.00.
    EXPECT_EQ(forms, (QStringList{QStringLiteral("F20"), QStringLiteral("F20")}));
    QStringList amounts = column(doc, "Text4");
    // The sort is by text, which puts 10.00 before 25.00.
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("10.00"), QStringLiteral("25.00")}));
    EXPECT_EQ(column(doc, "Text3"), (QStringList{QStringLiteral("5.00"), QStringLiteral("5.00")}));
    EXPECT_EQ(doc.find(QStringLiteral("lblgrandtotal"))->text, QStringLiteral("35.00"));
}

// The office heading, as long as the demo office's three parts make it, prints whole above
// the rule under it and clear of every other text.
TEST_F(FormsDayReportTest, DailySalesPrintsTheOfficeHeadingWholeAboveItsRule)
{
    auto r = FormsDayReport::dailySales(sales, QStringLiteral("CASHIER1"), QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    const std::optional<report::PlacedItem> heading = doc.find(QStringLiteral("lblRTO"), 1);
    const std::optional<report::PlacedItem> rule = doc.find(QStringLiteral("Line1"), 1);
    // Both are optionals and are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(heading && rule);
    const report::DrawnText drawn = report::DrawnText::of(*heading, doc.fonts[heading->font]);
    // With no words the loop below would check nothing and still pass.
    ASSERT_FALSE(drawn.words().empty());
    EXPECT_FALSE(drawn.cut());
    // Vertical positions grow down the page, so ink ending at or before the top of the rule lies
    // above it; touching is allowed.
    for (const report::DrawnWord &word : drawn.words())
        EXPECT_LE(word.ink.bottom(), rule->top()) << word.text.toStdString();
    for (const report::PlacedItem &other : doc.items) {
        // A negative font is no index into doc.fonts, so such items are passed over before the
        // lookup below. The heading is left out by name, since it would overlap itself.
        if (other.page != 1 || other.font < 0 || other.name == heading->name
            || (other.kind != report::ElementKind::Label
                && other.kind != report::ElementKind::TextBox))
            continue;
        EXPECT_FALSE(drawn.overlaps(report::DrawnText::of(other, doc.fonts[other.font])))
            << other.name.toStdString();
    }
}

TEST_F(FormsDayReportTest, DailySalesWithoutActiveSaleGivesNothing)
{
    exec(QStringLiteral("UPDATE tpx_sale_form SET status = 'C' WHERE deal_cd = 'CASHIER2'"));
    EXPECT_FALSE(FormsDayReport::dailySales(sales, QStringLiteral("CASHIER2"), QDate::currentDate()));
    // The builder only reports the absence through its empty result; telling the user is left to
    // the handler.
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(FormsDayReportTest, DailySalesTotalsOnlyTheLinesItLists)
{
    // A line of a form that left the master is not listed, so it is not in the total either.
    exec(QStringLiteral("INSERT INTO tpx_sale_form (deal_cd, form_no, cnt, amnt, status, receipt_dt)"
                        " VALUES ('CASHIER1', 'GONE', 1, 1000, 'A', current_date)"));
    // If the total were taken without the form master, the extra 1000 would make it 1035.00
    // against 35.00 of listed lines.
    auto r = FormsDayReport::dailySales(sales, QStringLiteral("CASHIER1"), QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    double listed = 0;
    for (const QString &amount : column(doc, "Text4"))
        listed += amount.toDouble();
    // The sum comes from the printed amounts and is written with two decimals in the C locale, so
    // 25 and 10 compare as 35.00.
    EXPECT_EQ(doc.find(QStringLiteral("lblgrandtotal"))->text,
              QLocale::c().toString(listed, 'f', 2));
    EXPECT_FALSE(column(doc, "Text1").contains(QStringLiteral("GONE")));
}

TEST_F(FormsDayReportTest, HandlersSayWhenThereIsNothingToShow)
{
    exec(QStringLiteral("UPDATE tpx_sale_form SET status = 'C'"));
    exec(QStringLiteral("DELETE FROM tpx_user_form_stock"));
    showDailySalesReport(nullptr);
    showAllUserSalesReport(nullptr);
    showUserWiseStockReport(nullptr);
    // The messages come in the order of the three calls. Each handler has its own title, wording
    // or kind, so they are not interchangeable.
    EXPECT_EQ(m_messages.take(),
              (QList<MessageRecorder::Message>{
                  {MessageKind::Information, QStringLiteral("QEB"), QStringLiteral("Data Not found.")},
                  {MessageKind::Information, QStringLiteral("Regional Dorum Pelorin"),
                   QStringLiteral("No Sales Today!")},
                  {MessageKind::Plain, QStringLiteral("Regional Dorum Pelorin"),
                   QStringLiteral("Data Not found")}}));
    // The override cursor belongs to the whole application, so one left behind by an early return
    // would outlast the report.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormsDayReportTest, AllUserSalesListsEveryActiveSaleOfTheDay)
{
    auto r = FormsDayReport::allUserSales(sales, QDate::currentDate());
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    QStringList users = column(doc, "Text2");
    users.sort();
    // One row for each sale line, not for each user, hence CASHIER1 twice.
    EXPECT_EQ(users, (QStringList{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1"),
                                  QStringLiteral("CASHIER2")}));
    EXPECT_FALSE(doc.find(QStringLiteral("lblRepDate"))->text.isEmpty());
    // A day without sales gives no document, even though other days have some.
    EXPECT_FALSE(FormsDayReport::allUserSales(sales, QDate::currentDate().addDays(-400)));
}

// The handler lists the workstation's day's sales under the server's date.
TEST_F(FormsDayReportTest, AllUserSalesAreTheWorkstationsDayDatedByTheServer)
{
    const QDate server = serverDayAwayFromTheWorkstations();
    // If both clocks showed the same day, the checks below could not tell which one was used.
    ASSERT_NE(server, QDate::currentDate());
    showAllUserSalesReport(nullptr);
    EXPECT_TRUE(m_messages.messages().isEmpty());
    // The heading follows the server's day, while the three rows below are those of the
    // workstation's day.
    EXPECT_EQ(printed(QStringLiteral("lblRepDate")), app::toDayText(server));
    QStringList users = column(shown(), "Text2");
    users.sort();
    EXPECT_EQ(users, (QStringList{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER1"),
                                  QStringLiteral("CASHIER2")}));
}

TEST_F(FormsDayReportTest, UserWiseStockListsEveryRowInOrder)
{
    auto r = FormsDayReport::userWiseStock(sales);
    ASSERT_TRUE(r.has_value());
    const report::RenderedDocument doc = r->render();
    // Every row, counts of 0 included, by user and then form number.
    QStringList expected;
    // The expected rows are read from the table itself in the required order, so the printed rows
    // are compared unsorted and a wrong order fails.
    db::Recordset rows = db::cnnMain().query(QStringLiteral(
        "SELECT deal_cd || ' ' || form_no || ' ' || cnt FROM tpx_user_form_stock"
        " ORDER BY deal_cd, form_no"));
    for (const db::Recordset::Row &row : rows.rows())
        expected << row.value(0).toString();
    QStringList printed;
    const QStringList users = column(doc, "Text1");
    const QStringList forms = column(doc, "Text2");
    const QStringList counts = column(doc, "Text3");
    // value() gives an empty text past the end, so a column shorter than the users shows up as a
    // failed comparison and not as an invalid index.
    for (int i = 0; i < users.size(); ++i)
        printed << users[i] + QLatin1Char(' ') + forms.value(i) + QLatin1Char(' ') + counts.value(i);
    EXPECT_EQ(printed, expected);
    // Makes sure the data really holds a row with a count of 0; without one, a report that dropped
    // such rows would pass too.
    EXPECT_TRUE(printed.contains(QStringLiteral("CASHIER1 F29 0")));
    exec(QStringLiteral("DELETE FROM tpx_user_form_stock"));
    EXPECT_FALSE(FormsDayReport::userWiseStock(sales));
}

} // namespace
} // namespace qeb::forms::test
