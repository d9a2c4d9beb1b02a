// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/report/ReportPreview.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

// Checks the on-screen preview of a report: what it shows, how it turns pages and zooms, how it
// opens and closes, and how it prints. The fixture fills one report from this layout with a
// heading and fourteen rows, and the tests open previews of it. Several tests change the report
// after the preview was made, since a preview must keep showing and printing the fill it was
// opened with.
const char *kLayout = R"({
  "name": "rptPreviewProbe", "caption": "Preview Probe",
  "sections": [
    {"kind": "pageHeader", "name": "Section2", "height": 400, "elements": [
      {"kind": "label", "name": "lblHeading", "width": 6000, "height": 300, "caption": ""}]},
    {"kind": "detail", "name": "Section1", "height": 2000, "elements": [
      {"kind": "text", "name": "txtValue", "field": "V", "width": 3000, "height": 300}]}
  ]})";

class PreviewTest : public ::testing::Test
{
protected:
    // The report member is built by its own initializer before this body runs, so it can be filled
    // here. At 2000 twips a row, fourteen rows need 28000, more than an A4 page of 16838 can hold.
    PreviewTest()
    {
        QVector<ReportData::Row> rows;
        for (int i = 0; i < 14; ++i)
            rows.push_back({QStringLiteral("first fill %1").arg(i)});
        report.setData(ReportData({QStringLiteral("V")}, rows));
        report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblHeading"),
                          QStringLiteral("Heading one"));
    }
    Report report = reportFromJson(kLayout);
};

TEST_F(PreviewTest, ShowsTheFillOfWhenItOpened)
{
    // Must come before the changes below: the preview takes its pages when it is created.
    std::unique_ptr<ReportPreview> preview(report.createPreview());
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblHeading"),
                      QStringLiteral("Heading two"));
    report.setData(ReportData({QStringLiteral("V")}, {{QStringLiteral("second fill")}}));

    const RenderedDocument &shown = preview->document();
    EXPECT_EQ(shown.find(QStringLiteral("lblHeading"))->text, QStringLiteral("Heading one"));
    // The second fill has a single row, so a preview that read the live data would find one value
    // here and not fourteen.
    EXPECT_EQ(shown.findAll(QStringLiteral("txtValue")).size(), 14u);
    EXPECT_EQ(shown.find(QStringLiteral("txtValue"))->text, QStringLiteral("first fill 0"));
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Preview Probe"));
}

TEST_F(PreviewTest, TurnsPagesAndZooms)
{
    std::unique_ptr<ReportPreview> preview(report.createPreview());
    // With three pages or more, page 2 is not the last, so the steps by Next and by Last can be
    // told apart.
    ASSERT_GE(preview->pageCount(), 3);
    EXPECT_EQ(preview->currentPage(), 1);
    auto *previous = preview->findChild<QAction *>(QStringLiteral("actPrevious"));
    auto *next = preview->findChild<QAction *>(QStringLiteral("actNext"));
    ASSERT_TRUE(previous && next);
    EXPECT_FALSE(previous->isEnabled());
    next->trigger();
    EXPECT_EQ(preview->currentPage(), 2);
    preview->findChild<QAction *>(QStringLiteral("actLast"))->trigger();
    EXPECT_EQ(preview->currentPage(), preview->pageCount());
    EXPECT_FALSE(next->isEnabled());
    // Called directly because triggering the disabled action would do nothing and leave the page
    // limit untested.
    preview->nextPage();
    EXPECT_EQ(preview->currentPage(), preview->pageCount()) << "stays on the last page";
    preview->findChild<QAction *>(QStringLiteral("actFirst"))->trigger();
    EXPECT_EQ(preview->currentPage(), 1);

    const double zoom = preview->zoom();
    preview->findChild<QAction *>(QStringLiteral("actZoomIn"))->trigger();
    EXPECT_GT(preview->zoom(), zoom);
    preview->findChild<QAction *>(QStringLiteral("actZoomOut"))->trigger();
    // One step in and two out end below the starting zoom.
    preview->findChild<QAction *>(QStringLiteral("actZoomOut"))->trigger();
    EXPECT_LT(preview->zoom(), zoom);
    preview->grab(); // paints a page without failing
}

TEST_F(PreviewTest, ModelessPreviewStaysOpenAndDeletesItselfWhenClosed)
{
    QPointer<ReportPreview> preview = report.showPreview(PreviewMode::ModelessMaximized);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->isModal());
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    preview->close();
    // Closing only posts the deletion, and no event loop runs here to carry it out, so the posted
    // event is delivered by hand. The QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST_F(PreviewTest, RecorderTakesModalPreviewsInTests)
{
    std::vector<PreviewRequest> seen;
    Report::setPreviewRecorder([&](const PreviewRequest &request) { seen.push_back(request); });
    EXPECT_EQ(report.showPreview(PreviewMode::ModalMaximized), nullptr);
    // The recorder is shared by all reports and refers to the local vector, so it is cleared
    // before an assertion can leave the test.
    Report::setPreviewRecorder({});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, PreviewMode::ModalMaximized);
    EXPECT_EQ(seen[0].document.find(QStringLiteral("lblHeading"))->text,
              QStringLiteral("Heading one"));
}

TEST_F(PreviewTest, PrintsFromThePreviewAndReportsTheFile)
{
    PrintSandbox sandbox;
    std::unique_ptr<ReportPreview> preview(report.createPreview());
    // The spy has to be connected before the action is triggered, as the print is finished and the
    // signal sent by the time the trigger returns.
    QSignalSpy spy(preview.get(), &ReportPreview::printed);
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblHeading"),
                      QStringLiteral("Changed later"));
    preview->findChild<QAction *>(QStringLiteral("actPrint"))->trigger();
    ASSERT_EQ(spy.count(), 1);
    const auto result = spy.at(0).at(0).value<qeb::print::PrintResult>();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.savedToFile);
    const QString text = pdfText(result.filePath);
    EXPECT_TRUE(text.contains(QStringLiteral("Heading one")));
    EXPECT_FALSE(text.contains(QStringLiteral("Changed later")));
    EXPECT_EQ(preview->findChild<QLabel *>(QStringLiteral("lblStatus"))->text(),
              result.message());
}

} // namespace
