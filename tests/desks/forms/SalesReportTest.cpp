// SPDX-License-Identifier: LicenseRef-QEB
// The date-wise form sales and the layouts of the forms area.
#include "app/DayText.h"
#include "tests/desks/forms/FormsFixture.h"

#include "desks/forms/FormSalesReport.h"
#include "desks/forms/frmReportDate.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/support/WidgetHelpers.h"

#include <QTest>

#include <algorithm>

namespace qeb::forms::test {
namespace {

using ui::MessageKind;
using ui::MessageRecorder;

// Checks the date-wise form sales report by comparing the text placed on its rendered pages with
// rows read straight from tpx_sale_form. The first test calls FormSalesReport::fill itself, the
// second reaches the same report through the frmReportDate window and the preview it records. In
// both, printedLines and storedLines reduce their side to sorted strings of one shape, so print
// order does not matter but a missing, extra or altered line does. The last test feeds a plain
// recordset to two other layouts of the forms area.
class FormSales : public FormsFixture
{
protected:
    /// "date form count rate amount" of every line printed, sorted.
    static QStringList printedLines(const report::RenderedDocument &doc)
    {
        // Gives one field's texts in the order findAll returns them. The fields are joined by
        // index below, so entry i of each list has to belong to the same printed line.
        const auto texts = [&](const char *name) {
            QStringList list;
            for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(name)))
                list << item.text;
            return list;
        };
        const QStringList dates = texts("Text1"), forms = texts("Text7"), counts = texts("Text8"),
                          rates = texts("Text9"), amounts = texts("Text10");
        QStringList lines;
        // The dates set the number of lines. value(i) gives an empty string where another list is
        // shorter, so a missing cell shows up as a difference and not as an index out of range.
        for (int i = 0; i < dates.size(); ++i) {
            lines << QStringList{dates[i], forms.value(i), counts.value(i), rates.value(i),
                                 amounts.value(i)}
                         .join(QLatin1Char(' '));
        }
        lines.sort();
        return lines;
    }

    /// The same for the active lines stored from @p from to @p to.
    QStringList storedLines(const QDate &from, const QDate &to)
    {
        QStringList lines;
        // The SQL builds the text exactly as the report prints it: FM drops the padding, so a rate
        // of 10 reads 10.00. The upper bound is the day after the to date, exclusive, so a sale at
        // 16:30 on the last day still counts.
        const db::Recordset rows = query(
            QStringLiteral("SELECT to_char(receipt_dt, 'DD.MM.YYYY') || ' ' || form_no || ' ' || cnt"
                           " || ' ' || to_char(rate, 'FM9990.00') || ' '"
                           " || to_char(amnt, 'FM9999990.00') FROM tpx_sale_form"
                           " WHERE status = 'A' AND receipt_dt >= ? AND receipt_dt < ?"),
            {from, to.addDays(1)});
        for (const db::Recordset::Row &row : rows.rows())
            lines << row.value(0).toString();
        // Sorted here and not by ORDER BY, because the database's collation may order the strings
        // differently from the sort in printedLines.
        lines.sort();
        return lines;
    }
};

TEST_F(FormSales, EveryActiveLineOfTheRangeIsPrintedWithItsValues)
{
    const QDate today = db::cnnMain().serverToday();
    const struct
    {
        // Days counted back from the server's today: {2, 0, 6} runs from the day before yesterday
        // to today and expects at least 6 lines. The minimum keeps two empty lists from passing as
        // equal.
        int fromDaysAgo, toDaysAgo;
        int lines;
    } ranges[] = {{2, 0, 6}, {2, 2, 2}, {1, 1, 1}};
    for (const auto &range : ranges) {
        const QDate from = today.addDays(-range.fromDaysAgo), to = today.addDays(-range.toDaysAgo);
        SCOPED_TRACE((from.toString(Qt::ISODate) + " " + to.toString(Qt::ISODate)).toStdString());
        const auto r = FormSalesReport::fill(db::cnnMain(), from, to, QStringLiteral("HEAD"));
        ASSERT_TRUE(r.has_value());
        const report::RenderedDocument doc = r->render();
        const QStringList printed = printedLines(doc);
        EXPECT_EQ(printed, storedLines(from, to));
        EXPECT_GE(printed.size(), range.lines);
        EXPECT_EQ(doc.find(QStringLiteral("lblTitle"))->text,
                  QStringLiteral("Date Wise Form Sales Report on %1 To %2")
                      .arg(app::toDayText(from), app::toDayText(to)));
        EXPECT_EQ(doc.find(QStringLiteral("lblRTOName"))->text, QStringLiteral("HEAD"));
    }
    // The demo's cancelled lines of those days are not printed.
    const auto r = FormSalesReport::fill(db::cnnMain(), today.addDays(-2), today, {});
    const QStringList printed = printedLines(r->render());
    // contains compares whole entries, so the text must follow the shape of printedLines: date,
    // form, count, rate, amount.
    EXPECT_FALSE(printed.contains(QStringLiteral("%1 F29 1 10.00 10.00")
                                      .arg(today.toString(QStringLiteral("dd.MM.yyyy")))));
    EXPECT_FALSE(printed.contains(QStringLiteral("%1 F20 1 5.00 5.00")
                                      .arg(today.addDays(-2).toString(QStringLiteral("dd.MM.yyyy")))));
    // A range wholly after today holds no sale, and fill then returns an empty optional instead of
    // a report without lines.
    EXPECT_FALSE(FormSalesReport::fill(db::cnnMain(), today.addDays(1), today.addDays(9), {}));
}

TEST_F(FormSales, TheWindowChecksBothDatesThenPreviewsTheRange)
{
    // No menu item opens it: it is opened by its name.
    QWidget *byName = ui::WindowRegistry::instance().showModeless(QStringLiteral("frmReportDate"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->windowTitle(), QStringLiteral("Dorum Reports"));
    byName->close();

    open(new app::ReportForm(frmReportDateDeclaration()));
    const QDate today = db::cnnMain().serverToday();
    const QString todayDigits = today.toString(QStringLiteral("ddMMyyyy"));
    // "3102" is too short for a date, and "31022024" has the full length but names 31 February. A
    // null focus means the row does not check where the focus goes.
    const struct
    {
        const char *from;
        QString to;
        const char *message;
        const char *focus;
    } refusals[] = {
        {"", todayDigits, "Invalid From Date.", "txtFromDate"},
        {"3102", todayDigits, "Invalid From Date.", "txtFromDate"},
        {"31022024", todayDigits, "Invalid From Date.", "txtFromDate"},
        {"01012024", QString(), "Invalid To Date", "txtToDate"},
        // A from date after the to date finds nothing.
        {"01012024", QStringLiteral("31122023"), "Record Not Found", nullptr},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.from);
        type("txtFromDate", QString::fromLatin1(r.from), Qt::Key_Tab);
        type("txtToDate", r.to, Qt::Key_Tab);
        // Cleared after the typing, so the list compared below holds what the click on cmdGenerate
        // brought. Comparing the whole list also demands exactly one message.
        m_messages.clear();
        qeb::test::clickThroughWindow(button("cmdGenerate"));
        EXPECT_EQ(m_messages.take(),
                  (QList<MessageRecorder::Message>{{MessageKind::Information,
                                                    QStringLiteral("Regional Dorum Pelorin"),
                                                    QString::fromLatin1(r.message)}}));
        if (r.focus) {
            EXPECT_EQ(focused(), child(r.focus));
        }
    }
    // Checked once after the loop: none of the five refusals may have opened a preview.
    EXPECT_TRUE(m_previews.empty());

    type("txtFromDate", today.addDays(-2).toString(QStringLiteral("ddMMyyyy")), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtToDate")); // Enter moves on
    type("txtToDate", todayDigits, Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdGenerate"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::Modal);
    // The window supplies this heading itself, unlike the test above, which passes HEAD to fill.
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblRTOName"))->text,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
    EXPECT_EQ(printedLines(m_previews.back().document), storedLines(today.addDays(-2), today));
    // Esc does nothing.
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(FormSales, TheLayoutsWithoutAFillerRenderSampleRows)
{
    // The order by form_no fixes the sequence expected below: F20, F30, F46 with the amounts 5.00,
    // 20.00, 45.00.
    const db::Recordset rows = query(QStringLiteral(
        "SELECT deal_cd, form_no, cnt, rate, amnt FROM tpx_sale_form"
        " WHERE receipt_no = 'CB030041' ORDER BY form_no"));
    ASSERT_EQ(rows.recordCount(), 3);
    const struct
    {
        const char *layout;
        const char *formField;
        const char *amountField;
        // A text that must stand somewhere on the page, in whichever item, besides the two
        // columns.
        const char *fixed;
    } layouts[] = {{"SalesFormReceipt", "Text1", "Text4", "20.00"},
                   {"UserWiseSales1", "Text2", "Text5", "Page 1 of 1"}};
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.layout);
        report::Report r =
            report::Report::fromResource(QStringLiteral("forms"), QString::fromLatin1(l.layout));
        // The recordset is the layout's data as it is, with no filling function between them, so
        // the layout has to find its values in the five selected columns.
        r.setData(rows);
        const report::RenderedDocument doc = r.render();
        QStringList forms, amounts;
        for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(l.formField)))
            forms << item.text;
        for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(l.amountField)))
            amounts << item.text;
        EXPECT_EQ(forms, (QStringList{QStringLiteral("F20"), QStringLiteral("F30"),
                                      QStringLiteral("F46")}));
        EXPECT_EQ(amounts, (QStringList{QStringLiteral("5.00"), QStringLiteral("20.00"),
                                        QStringLiteral("45.00")}));
        bool fixedShown = false;
        for (const report::PlacedItem &item : doc.items)
            fixedShown = fixedShown || item.text == QLatin1String(l.fixed);
        EXPECT_TRUE(fixedShown);
    }
}

} // namespace
} // namespace qeb::forms::test
