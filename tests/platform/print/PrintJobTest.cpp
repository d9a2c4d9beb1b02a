// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/print/PageOrientation.h"
#include "platform/print/PrintJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qeb::print;

namespace {

// Checks print jobs from start to end, with the printout going to a PDF file instead of a printer.
// The fixture points QEB_PRINT_DIR at a temporary folder, printPages() takes a job through begin,
// painting and finish, and the tests inspect the result, the folder and what pdfinfo or pdftotext
// says about the file. The environment, the umask and the page orientation belong to the whole
// process, so a value left behind would reach later tests. For pdftotext the argument "-" follows
// the path, which sends the text to standard output, where it is collected.
QString pdfTool(const QString &tool, const QString &path)
{
    QProcess process;
    const bool info = tool == QLatin1String("pdfinfo");
    process.start(tool, info ? QStringList{path} : QStringList{path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Sends jobs to a fresh folder for the length of a test.
class PrintFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = qgetenv("QEB_PRINT_DIR");
        // Keeps an unset variable apart from one set to nothing, so that TearDown() can unset it
        // again instead of leaving it empty.
        m_had = qEnvironmentVariableIsSet("QEB_PRINT_DIR");
        qputenv("QEB_PRINT_DIR", dir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_had)
            qputenv("QEB_PRINT_DIR", m_previous);
        else
            qunsetenv("QEB_PRINT_DIR");
        PageOrientation::set(PageOrientation::Portrait);
    }

    PrintResult printPages(const QString &name, const QStringList &pages,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        PrintJob job(name, QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
        // finish() is called after a failed begin() too: it hands back the result with ok false
        // and the error text.
        if (!job.begin())
            return job.finish();
        {
            // The block ends the painter before finish() runs, because a QPainter must be done
            // with its device before the document is completed.
            QPainter painter(job.device());
            painter.setFont(QFont(QStringLiteral("Arial"), 12));
            for (int i = 0; i < pages.size(); ++i) {
                // The first page is there once the job has begun, so newPage() comes only between
                // pages: two texts make one call and two pages.
                if (i > 0)
                    job.newPage();
                // The point is the left end of the text's baseline, so with zero margins a y of 0
                // would put the letters above the page. Taking the offset from the resolution
                // keeps it in step with the device's dots.
                painter.drawText(QPointF(job.resolution(), job.resolution()), pages[i]);
            }
        }
        return job.finish();
    }

    QTemporaryDir dir;

private:
    QByteArray m_previous;
    bool m_had = false;
};

TEST_F(PrintFolderTest, JobBecomesAPdfInThePrintFolder)
{
    EXPECT_TRUE(PrintJob::printsToFile());
    EXPECT_EQ(PrintJob::printFolder(), dir.path());
    const PrintResult result = printPages(QStringLiteral("Day Report/1"),
                                          {QStringLiteral("first page"),
                                           QStringLiteral("second page")});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_TRUE(result.savedToFile);
    const QFileInfo file(result.filePath);
    EXPECT_EQ(file.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    // The space and the slash of "Day Report/1" must both become underscores; a slash left in
    // would name a subfolder.
    EXPECT_TRUE(file.fileName().startsWith(QLatin1String("Day_Report_1_"))) << "safe, descriptive";
    EXPECT_TRUE(file.fileName().endsWith(QLatin1String(".pdf")));

    const QString text = pdfTool(QStringLiteral("pdftotext"), result.filePath);
    EXPECT_TRUE(text.contains(QStringLiteral("first page")));
    EXPECT_TRUE(text.contains(QStringLiteral("second page")));
    EXPECT_TRUE(pdfTool(QStringLiteral("pdfinfo"), result.filePath)
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
}

TEST_F(PrintFolderTest, JobsStartedTogetherNeverShareAFile)
{
    const PrintResult a = printPages(QStringLiteral("Slip"), {QStringLiteral("a")});
    const PrintResult b = printPages(QStringLiteral("Slip"), {QStringLiteral("b")});
    const PrintResult c = printPages(QStringLiteral("Slip"), {QStringLiteral("c")});
    ASSERT_TRUE(a.ok && b.ok && c.ok);
    EXPECT_NE(a.filePath, b.filePath);
    EXPECT_NE(b.filePath, c.filePath);
    // Read only after two more jobs of the same name have finished, so a file written over by a
    // later job would show here.
    EXPECT_TRUE(pdfTool(QStringLiteral("pdftotext"), a.filePath).contains(QLatin1Char('a')));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(PrintFolderTest, LandscapePageIsWritten)
{
    const PrintResult r = printPages(QStringLiteral("Wide"), {QStringLiteral("x")},
                                     QPageLayout::Landscape);
    ASSERT_TRUE(r.ok);
    // A4 is 210 x 297 mm, which is 595 x 842 points; landscape swaps the two.
    EXPECT_TRUE(pdfTool(QStringLiteral("pdfinfo"), r.filePath).contains(QStringLiteral("842 x 595")));
}

TEST_F(PrintFolderTest, FolderThatCannotBeMadeFailsWithItsName)
{
    // A plain file stands where the parent folder would have to be, so "file/sub" cannot be made,
    // whatever rights the account running the test has.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = dir.filePath(QStringLiteral("file/sub"));
    // Takes the place of the folder set in SetUp(); TearDown() still brings back the value from
    // before the test.
    qputenv("QEB_PRINT_DIR", folder.toLocal8Bit());
    const PrintResult r = printPages(QStringLiteral("Slip"), {QStringLiteral("x")});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.savedToFile);
    EXPECT_TRUE(r.error.contains(folder)) << r.error.toStdString();
    EXPECT_EQ(r.message(), r.error);
}

// A printout carries the office's business: with the usual file-mode mask a made folder and
// a file would be open to every local account.
TEST_F(PrintFolderTest, FoldersTheJobMakesAndItsFilesAreTheUsersAlone)
{
    const QString folder = dir.filePath(QStringLiteral("prints/day"));
    qputenv("QEB_PRINT_DIR", folder.toLocal8Bit());
    // Under this mask a folder made with 0777 would end up as 0755 and a file made with 0666 as
    // 0644. It is put back before the first ASSERT, which could leave the function early.
    const mode_t mask = ::umask(022);
    const PrintResult r = printPages(QStringLiteral("Slip"), {QStringLiteral("x")});
    ::umask(mask);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The User bits depend on the account running the test, so only the owner, group and other
    // bits are compared.
    const auto bits = [](const QString &path) {
        return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser
                                            | QFileDevice::ExeUser);
    };
    // The job has to make two levels here, and the outer one must be as closed as the folder that
    // holds the file.
    for (const QString &made : {dir.filePath(QStringLiteral("prints")), folder}) {
        EXPECT_EQ(bits(made),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            << made.toStdString();
    }
    EXPECT_EQ(bits(r.filePath), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A folder that is there already is the owner's to open as he likes.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup);
    // The second job finds the folder widened to the group and must leave it so, while its new
    // file is still the owner's alone.
    const PrintResult again = printPages(QStringLiteral("Slip"), {QStringLiteral("y")});
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    EXPECT_TRUE(QFile::permissions(folder).testFlag(QFileDevice::ReadGroup));
    EXPECT_EQ(bits(again.filePath), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Without a folder of its own, a printout goes to "prints" in the documents folder, or in the
// home folder when the user has no documents folder (none is made for it).
TEST(PrintFolder, DefaultsToPrintsInTheDocumentsFolderOrTheHome)
{
    // Printing to a file is expected here only because no printer is found, so the checks make no
    // sense on a machine that has one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed here";
    const QByteArray previous = qgetenv("QEB_PRINT_DIR");
    const QByteArray previousHome = qgetenv("HOME");
    qunsetenv("QEB_PRINT_DIR");
    // A new, empty home has no Documents folder, so the first answer must be the fallback; the
    // folder is then made and the same question asked again.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    EXPECT_TRUE(PrintJob::printsToFile()) << "no printer installed";
    EXPECT_EQ(PrintJob::printFolder(), home.filePath(QStringLiteral("prints")));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Documents"))));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(PrintJob::printFolder(), home.filePath(QStringLiteral("Documents/prints")));
    EXPECT_EQ(PrintJob::defaultPageSize().id(), QPageSize::A4);
    qputenv("HOME", previousHome);
    if (!previous.isEmpty())
        qputenv("QEB_PRINT_DIR", previous);
}

TEST(PrintResultText, TellsTheOperatorWhereTheFileWent)
{
    EXPECT_EQ(PrintResult::savedAs(QStringLiteral("/tmp/prints/a.pdf")).message(),
              QStringLiteral("The printout was saved as /tmp/prints/a.pdf."));
    // A job that went to a printer has nothing to tell, so its message is empty although ok is
    // true.
    EXPECT_EQ(PrintResult::printed().message(), QString());
    EXPECT_TRUE(PrintResult::printed().ok);
    EXPECT_EQ(PrintResult::failed(QStringLiteral("no paper")).message(), QStringLiteral("no paper"));
    EXPECT_FALSE(PrintResult::failed(QStringLiteral("no paper")).ok);
}

TEST(PageOrientationSetting, LastValueHoldsUntilChanged)
{
    PageOrientation::set(PageOrientation::Landscape);
    EXPECT_EQ(PageOrientation::current(), PageOrientation::Landscape);
    // The bare number is checked as well as the name, since comparing with the enumerator alone
    // would still pass if its value changed.
    EXPECT_EQ(PageOrientation::current(), 2) << "landscape keeps the printer helper's 2";
    EXPECT_EQ(PageOrientation::currentLayout(), QPageLayout::Landscape);
    PageOrientation::set(PageOrientation::Landscape);
    EXPECT_EQ(PageOrientation::current(), 2) << "landscape twice stays landscape";
    PageOrientation::set(PageOrientation::Portrait);
    EXPECT_EQ(PageOrientation::currentLayout(), QPageLayout::Portrait);
    // The cast gives a value that is neither portrait (1) nor landscape (2); it must read back as
    // 1, not as 0.
    PageOrientation::set(PageOrientation::Orientation(0));
    EXPECT_EQ(PageOrientation::current(), 1) << "anything but landscape is portrait";
}

} // namespace
