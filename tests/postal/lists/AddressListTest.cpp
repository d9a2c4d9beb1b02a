// SPDX-License-Identifier: LicenseRef-QEB
// The date-wise postal address lists: each list's rows on the demo data, numbered from 1,
// and the date refusals of both kinds of window.
#include "platform/ui/MaskedDateBox.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QLocale>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <vector>

namespace qeb::postal::test {
namespace {

// Opens the address list windows by name, fills their from and to dates, clicks the print button
// and reads the captured preview back item by item. SetUp first takes other areas' demo rows out
// of the lists by changing their status columns, then adds one activated licence dated today, so
// the expected rows are known exactly. Dates are counted back from m_today, which keeps the cases
// valid on whichever day they run. The permit window names its date boxes and button differently
// from the others, so the tests choose the names by window. Refused requests are recognised by
// their message and by the absence of a preview.
class AddressListTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        // Only this area's documents are listed.
        exec(QStringLiteral("UPDATE pelorin.wflow SET wfaccd = 0 WHERE wfinwardno NOT IN (52201, 52202)"));
        // The LIKE patterns spare registrations starting with DK022, which are the ones the
        // registration and permit cases expect.
        exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'N' WHERE regn_no NOT LIKE 'DK022%'"));
        exec(QStringLiteral("UPDATE rc_ia_to_be SET status = NULL WHERE vehregno NOT LIKE 'DK022%'"));
        exec(QStringLiteral("DELETE FROM pelorin.dl_ia_to_be"));
        // The activation is stamped 18:00, not midnight, so a list that compared the bare to-date
        // with the time stamp would miss it. With today as both dates, the row must still be
        // found.
        exec(QStringLiteral("INSERT INTO pelorin.dl_ia_to_be (dlnumber, dlvaldate) VALUES"
                            " ('DV07 20225220201', ?::date + time '18:00')"),
             {m_today});
        // The activation list needs this push date as well as the row above; another test blanks
        // it to show that.
        exec(QStringLiteral("INSERT INTO pelorin.dl_info (dlnumber, datepushed) VALUES"
                            " ('DV07 20225220201', ?)"),
             {m_today});
    }
    void openList(const char *name) { ASSERT_NE(openWindow(name), nullptr); }
    // The box names are passed in because they differ by window: mskedrptdt and mskedrptdtto on
    // most lists, mskFromDate and mskToDate on the permit list.
    void dates(const char *fromBox, const QString &from, const char *toBox, const QString &to)
    {
        child<ui::MaskedDateBox>(fromBox)->setText(from);
        child<ui::MaskedDateBox>(toBox)->setText(to);
    }
    // Gives the date the given number of days before today in the form the date boxes take; day(0)
    // is today and day(1) yesterday.
    QString day(int back) const { return m_today.addDays(-back).toString(QStringLiteral("dd/MM/yyyy")); }
};

TEST_F(AddressListTest, EachListShowsExactlyItsRowsNumberedFromOne)
{
    struct Case
    {
        const char *window;
        // Days from today back to the from date; the to date is today in each case. 0 asks for
        // today alone, 1 for yesterday and today.
        int fromBack;
        // The expected numbers in printed order; a missing, extra or misplaced row fails the
        // comparison.
        QStringList numbers;
        // The name expected on the first row; later rows' names are not compared.
        QString name;
        QString heading;
        QString numberCaption;
    };
    // The driving licence approval list runs twice to show that the from date counts: today alone
    // gives the licence ending 101, and starting a day earlier adds the one ending 201. Several of
    // the names hold an apostrophe, which must come through the list unchanged.
    const std::vector<Case> cases = {
        // Approved at 23:55 on the to-day: listed.
        {"frmDlApprovalRpt", 0, {QStringLiteral("DV07 20225220101")}, QStringLiteral("RAHUL D'COSTA"),
         QStringLiteral("Approval Date Wise Address Report of Driving License."),
         QStringLiteral("DL Number.")},
        {"frmDlApprovalRpt", 1,
         {QStringLiteral("DV07 20225220101"), QStringLiteral("DV07 20225220201")},
         QStringLiteral("RAHUL D'COSTA"),
         QStringLiteral("Approval Date Wise Address Report of Driving License."),
         QStringLiteral("DL Number.")},
        {"frmDlActivationRpt", 0, {QStringLiteral("DV07 20225220201")}, QStringLiteral("MINU HAZARIKA"),
         QStringLiteral("Activation Date Wise Address Report of Driving License."),
         QStringLiteral("DL Number.")},
        {"frmRcApprovalRpt", 0, {QStringLiteral("DK022 0301")}, QStringLiteral("ARUP KALITA"),
         QStringLiteral("Approval Date Wise Address Report of Registration Certificate."),
         QStringLiteral("Regn No.")},
        {"frmRcActivationRpt", 1, {QStringLiteral("DK022 0201")}, QStringLiteral("MAINA O'HARA"),
         QStringLiteral("Activation Date Wise Address Report of Registration Certificate."),
         QStringLiteral("Regn No.")},
        {"frmPermitPrint", 0, {QStringLiteral("DK022 0101")}, QStringLiteral("ROSE D'SOUZA"),
         QStringLiteral("Approval Date Wise Address Report of Permit."), QStringLiteral("Regn No.")},
    };
    for (const Case &c : cases) {
        // The number of days is part of the trace because one window appears twice and its name
        // alone would not tell which case failed.
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.fromBack));
        openList(c.window);
        const bool permit = std::string(c.window) == "frmPermitPrint";
        dates(permit ? "mskFromDate" : "mskedrptdt", day(c.fromBack),
              permit ? "mskToDate" : "mskedrptdtto", day(0));
        // Previews pile up over the loop, so each case checks that its click added exactly one to
        // the count before it.
        const std::size_t before = m_previews.size();
        qeb::test::clickThroughWindow(child<QPushButton>(permit ? "cmdPrint" : "cmdGen"));
        ASSERT_EQ(m_previews.size(), before + 1);
        EXPECT_EQ(column("REG_NO"), c.numbers);
        QStringList numbered;
        // Builds 1 up to the number of expected rows, so two licences must be numbered 1 and 2.
        for (int i = 1; i <= c.numbers.size(); ++i)
            numbered << QString::number(i);
        EXPECT_EQ(column("Text5"), numbered);
        // value(0) gives an empty string when the list has no rows, so the test fails with a
        // readable comparison instead of indexing past the end.
        EXPECT_EQ(column("Text1").value(0), c.name);
        EXPECT_EQ(printed("Label1"), c.heading);
        EXPECT_EQ(printed("Label4"), c.numberCaption);
        // The English locale is named explicitly so that the expected month does not change with
        // the machine's language.
        EXPECT_EQ(printed("lblDatedTo"), QLocale(QLocale::English).toString(m_today, QStringLiteral("dd-MMM-yyyy")));
    }
}

// A licence counts as pushed for printing only by a dated push.
TEST_F(AddressListTest, DlActivationNeedsADatedPush)
{
    // Just the push date is blanked. The licence's activation still carries today's date, so the
    // empty list can be put down to the missing push date alone.
    exec(QStringLiteral("UPDATE pelorin.dl_info SET datepushed = NULL"
                        " WHERE dlnumber = 'DV07 20225220201'"));
    openList("frmDlActivationRpt");
    dates("mskedrptdt", day(0), "mskedrptdtto", day(0));
    const std::size_t before = m_previews.size();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    EXPECT_EQ(m_previews.size(), before);
    // Stops the test before last() is called on an empty message list.
    ASSERT_GT(m_messages.count(), 0);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Record On This Date"));
}

TEST_F(AddressListTest, DateRefusals)
{
    struct Case
    {
        const char *window;
        QString from, to, message;
    };
    // The cases follow the order of the checks. A missing date is refused first: the registration
    // list has one message for either box, while the permit list names the box, starting with the
    // from date. Next comes a to date before the from date, such as 10/05/2010 to 01/05/2010. The
    // range 01/05/2010 to 10/05/2010 passes both checks and is refused because it holds no
    // records.
    const std::vector<Case> cases = {
        {"frmRcApprovalRpt", {}, {}, QStringLiteral("Please Check The Date !!!")},
        {"frmRcApprovalRpt", QStringLiteral("10/05/2010"), {}, QStringLiteral("Please Check The Date !!!")},
        {"frmRcApprovalRpt", QStringLiteral("10/05/2010"), QStringLiteral("01/05/2010"),
         QStringLiteral("To date can not be less than from date.")},
        {"frmRcApprovalRpt", QStringLiteral("01/05/2010"), QStringLiteral("10/05/2010"),
         QStringLiteral("There Is No Such Record On This Date")},
        {"frmPermitPrint", {}, {}, QStringLiteral("Invalid From Date.")},
        {"frmPermitPrint", QStringLiteral("01/05/2010"), {}, QStringLiteral("Invalid To Date.")},
        {"frmPermitPrint", QStringLiteral("10/05/2010"), QStringLiteral("01/05/2010"),
         QStringLiteral("To date can not be less than from date.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        openList(c.window);
        const bool permit = std::string(c.window) == "frmPermitPrint";
        dates(permit ? "mskFromDate" : "mskedrptdt", c.from, permit ? "mskToDate" : "mskedrptdtto", c.to);
        qeb::test::clickThroughWindow(child<QPushButton>(permit ? "cmdPrint" : "cmdGen"));
        EXPECT_EQ(m_messages.last().text, c.message);
    }
    // Checked once after the loop, as previews are not cleared between cases: none of the refusals
    // may have produced one.
    EXPECT_TRUE(m_previews.empty());
}

// The look each kind of list window is given: its back colour, the captions' font and colour
// beside the date boxes, and the frame's caption, whose font the date boxes do not take.
TEST_F(AddressListTest, WindowsWearTheirOwnColoursAndFonts)
{
    struct Case
    {
        const char *window, *label, *box;
        QString family;
        QColor labelColour, frameColour;
    };
    // The two registration and licence windows share a look; the permit window has its own font
    // and caption colour. Its frame colour is read from the application's palette at run time, so
    // the expected value follows the desktop theme instead of a fixed RGB.
    const std::vector<Case> cases = {
        {"frmDlApprovalRpt", "Label1", "mskedrptdt", QStringLiteral("Sans Serif"),
         QColor(Qt::yellow), QColor(192, 255, 192)},
        {"frmRcActivationRpt", "Label2", "mskedrptdtto", QStringLiteral("Sans Serif"),
         QColor(Qt::yellow), QColor(192, 255, 192)},
        {"frmPermitPrint", "Label2", "mskFromDate", QStringLiteral("Verdana"), QColor(Qt::black),
         QApplication::palette().color(QPalette::HighlightedText)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        openList(c.window);
        // The back colour is the same for the three windows, so it is no field of the case.
        EXPECT_EQ(m_window->palette().color(QPalette::Window), QColor(106, 166, 154));
        auto *label = child<QLabel>(c.label);
        EXPECT_EQ(label->font().family(), c.family);
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.labelColour);
        auto *frame = child<QGroupBox>("Frame1");
        EXPECT_EQ(frame->font().family(), c.family);
        EXPECT_TRUE(frame->font().bold());
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), c.frameColour);
        auto *box = child<ui::MaskedDateBox>(c.box);
        // Qt hands a parent widget's font down to its children, so a bold font set on the frame
        // could reach the box. Comparing with the window's font shows that it did not.
        EXPECT_EQ(box->font(), m_window->font());
    }
}

} // namespace
} // namespace qeb::postal::test
