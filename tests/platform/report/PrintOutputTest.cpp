// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/print/PageOrientation.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportPreview.h"

#include <QAction>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

// Prints and exports reports, then reads the PDF files back to check their text, paper size, names
// and number. A PrintSandbox set up before the first job gives the folder where printouts are
// saved. The page orientation and the print recorder are shared by all reports, so a test that
// sets either one puts it back for those that follow. The last tests use a fixture that records
// each print job while the files are still written.
const char *kWide = R"({
  "name": "rptWide", "caption": "Wide",
  "sections": [
    {"kind": "detail", "name": "Section1", "height": 400, "elements": [
      {"kind": "label", "name": "lblText", "width": 5000, "height": 300, "caption": "wide text"}]}
  ]})";

// Unlike the wide layout this one names its orientation, so the shared setting must not turn it.
const char *kFixedPortrait = R"({
  "name": "rptPortrait", "orientation": "portrait",
  "sections": [
    {"kind": "detail", "name": "Section1", "height": 400, "elements": [
      {"kind": "label", "name": "lblText", "width": 5000, "height": 300, "caption": "upright"}]}
  ]})";

// A4 is 210 by 297 mm, which in points of 1/72 inch rounds to 595 by 842. The sizes are compared
// as whole strings.
constexpr const char *kA4Portrait = "595 x 842 pts (A4)";
constexpr const char *kA4Landscape = "842 x 595 pts (A4)";

// Gives a layout that has only labels a print stub where other tests set data rows.
Report stubbed(const char *json)
{
    Report report = reportFromJson(json);
    report.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print"));
    return report;
}

TEST(PrintOutput, ReceiptWithoutPrinterBecomesAReadablePdf)
{
    PrintSandbox sandbox;
    Report receipt = sourceReport(QStringLiteral("desks/rccard/layouts/rptRCreceipt.json"));
    // The three captions set here are the values searched for in the text of the PDF.
    receipt.setCaption(QStringLiteral("Section1"), QStringLiteral("lblRegNo"),
                       QStringLiteral("KA01AB1234"));
    receipt.setCaption(QStringLiteral("Section1"), QStringLiteral("lblNm"),
                       QStringLiteral("RAVI KUMAR"));
    receipt.setCaption(QStringLiteral("Section1"), QStringLiteral("lblRcptNo"),
                       QStringLiteral("RC0010000123"));
    receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));

    const qeb::print::PrintResult result = receipt.print();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_TRUE(result.savedToFile);
    // Compares the folder that holds the file with the sandbox folder, both made absolute so that
    // the way a path is written does not matter.
    EXPECT_EQ(QFileInfo(result.filePath).absolutePath(), QFileInfo(sandbox.folder()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(result.filePath).fileName().startsWith(QLatin1String("rptRCreceipt_")));
    EXPECT_EQ(result.message(),
              QStringLiteral("The printout was saved as %1.").arg(result.filePath));
    const QString text = pdfText(result.filePath);
    for (const char *value : {"KA01AB1234", "RAVI KUMAR", "RC0010000123"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << "\n" << text.toStdString();
    EXPECT_EQ(pdfPageSize(result.filePath), QString::fromUtf8(kA4Portrait));
}

TEST(PrintOutput, TwoJobsGetTwoFiles)
{
    PrintSandbox sandbox;
    const Report report = stubbed(kWide);
    const auto first = report.print();
    // The same report printed again at once must get a name of its own, or it would overwrite the
    // first file.
    const auto second = report.print();
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_NE(first.filePath, second.filePath);
    EXPECT_EQ(sandbox.files().size(), 2);
}

TEST(PrintOutput, LandscapeHoldsForLaterJobsUntilPortraitIsSet)
{
    PrintSandbox sandbox;
    qeb::print::PageOrientation::set(qeb::print::PageOrientation::Landscape);
    const Report wide = stubbed(kWide);
    EXPECT_TRUE(wide.render().landscape);
    EXPECT_EQ(pdfPageSize(wide.print().filePath), QString::fromUtf8(kA4Landscape));
    // A second report that never set an orientation itself shows that the setting belongs to the
    // program and not to a report.
    const Report next = stubbed(kWide);
    EXPECT_EQ(pdfPageSize(next.print().filePath), QString::fromUtf8(kA4Landscape))
        << "the next job keeps landscape";
    EXPECT_EQ(pdfPageSize(stubbed(kFixedPortrait).print().filePath),
              QString::fromUtf8(kA4Portrait))
        << "a layout that fixes its orientation keeps it";

    // Only EXPECT checks come before this, so a failed one does not stop the shared setting from
    // going back to portrait. The report printed next was made under landscape, which shows that
    // the orientation is read when printing.
    qeb::print::PageOrientation::set(qeb::print::PageOrientation::Portrait);
    EXPECT_EQ(pdfPageSize(next.print().filePath), QString::fromUtf8(kA4Portrait));
}

TEST(PrintOutput, ExportWritesTheNamedFile)
{
    PrintSandbox sandbox;
    const QString path = sandbox.folder() + QStringLiteral("/export.pdf");
    const auto result = stubbed(kWide).exportPdf(path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.filePath, path);
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("wide text")));
    // A folder that does not exist gives a result that is not ok; nothing is thrown.
    EXPECT_FALSE(stubbed(kWide).exportPdf(QStringLiteral("/nonexistent/dir/x.pdf")).ok);
}

// A value wider than its column prints whole in the PDF file: its pieces, line by line in the
// column, read as the value, and the column beside it keeps its own text.
TEST(PrintOutput, AValueWiderThanItsColumnPrintsWholeInThePdf)
{
    PrintSandbox sandbox;
    // The first column is 1100 twips, or 55 points, wide and the second starts at 1150. The long
    // value has to break into lines within its column, as running on would print over its
    // neighbour.
    Report report = reportFromJson(R"({
      "name": "rptColumns", "sections": [
        {"kind": "detail", "name": "Section1", "height": 165, "elements": [
          {"kind": "text", "name": "txtEngine", "field": "ENGINE", "width": 1100,
           "height": 165, "size": 6.5},
          {"kind": "text", "name": "txtChassis", "field": "CHASSIS", "left": 1150,
           "width": 1360, "height": 165, "size": 6.5}]}
      ]})");
    const QString engine = QStringLiteral("END000000000000000000000000120");
    report.setData(ReportData({QStringLiteral("ENGINE"), QStringLiteral("CHASSIS")},
                              {{engine, QStringLiteral("MA1TA2")}}));
    const QString path = sandbox.folder() + QStringLiteral("/columns.pdf");
    ASSERT_TRUE(report.exportPdf(path).ok);
    QString pieces;
    QString beside;
    for (const QString &line : pdfText(path).split(QLatin1Char('\n'))) {
        // pdftotext ends each page with a form feed.
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line holding nothing but the form feed is empty once simplified, and taking its first
        // word would fail.
        if (words.isEmpty())
            continue;
        // From the line that starts with END onwards, the first word of each line is the next
        // piece of the value, as later pieces do not start with END.
        if (words.first().startsWith(QLatin1String("END")) || !pieces.isEmpty())
            pieces += words.first();
        // Words after the first come from the second column: a line "END000 MA1TA2" adds END000 to
        // the pieces and MA1TA2 to the text beside.
        if (words.size() > 1)
            beside += words.mid(1).join(QLatin1Char(' '));
    }
    EXPECT_EQ(pieces, engine);
    EXPECT_EQ(beside, QStringLiteral("MA1TA2"));
}

/// Records every print job's pages and name for the length of a test.
class PrintRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Report::setPrintRecorder([this](const RenderedDocument &doc, const QString &jobName) {
            // The document is kept as a copy, so later changes to the report do not alter what was
            // recorded.
            documents.push_back(doc);
            jobNames << jobName;
        });
    }
    // Runs after a failed assertion too, so the shared recorder never outlives the fixture it
    // points to.
    void TearDown() override { Report::setPrintRecorder({}); }
    QString printedText(size_t job) const
    {
        const auto item = documents.at(job).find(QStringLiteral("lblText"));
        // A missing label gives a marker text, so the comparison fails readably and no empty item
        // is read.
        return item ? item->text : QStringLiteral("<missing>");
    }

    PrintSandbox sandbox;
    std::vector<RenderedDocument> documents;
    QStringList jobNames;
};

TEST_F(PrintRecorderTest, SeesEveryPrintJobWhichStillGoesOut)
{
    Report report = stubbed(kWide);
    ASSERT_TRUE(report.print().ok);
    report.setCaption(QStringLiteral("lblText"), QStringLiteral("second"));
    ASSERT_TRUE(Report::printDocument(report.render(), QStringLiteral("Reprint")).ok);
    report.setCaption(QStringLiteral("lblText"), QStringLiteral("from the preview"));
    // Created after the caption change, because a preview keeps the fill it was opened with.
    std::unique_ptr<ReportPreview> preview(report.createPreview());
    preview->findChild<QAction *>(QStringLiteral("actPrint"))->trigger();

    ASSERT_EQ(documents.size(), 3u);
    // A job takes the layout's name, not its caption "Wide", unless the caller passes one.
    EXPECT_EQ(jobNames, QStringList({QStringLiteral("rptWide"), QStringLiteral("Reprint"),
                                     QStringLiteral("rptWide")}));
    EXPECT_EQ(printedText(0), QStringLiteral("wide text"));
    EXPECT_EQ(printedText(1), QStringLiteral("second"));
    EXPECT_EQ(printedText(2), QStringLiteral("from the preview"));
    EXPECT_EQ(documents[0].pageCount, 1);
    EXPECT_EQ(sandbox.files().size(), 3) << "the recorder takes no job away from the printer";
}

TEST_F(PrintRecorderTest, ExportIsNoPrintJobAndAnEmptyRecorderRecordsNothing)
{
    ASSERT_TRUE(stubbed(kWide).exportPdf(sandbox.folder() + QStringLiteral("/x.pdf")).ok);
    EXPECT_TRUE(documents.empty());
    Report::setPrintRecorder({});
    ASSERT_TRUE(stubbed(kWide).print().ok);
    EXPECT_TRUE(documents.empty());
    // The exported file and the unrecorded printout both lie in the sandbox folder.
    EXPECT_EQ(sandbox.files().size(), 2);
}

} // namespace
