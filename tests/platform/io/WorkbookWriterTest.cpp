// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/WorkbookWriter.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace qeb::io {
namespace {

// Checks exported xlsx workbooks by reading the saved file back instead of relying on the writer's
// answers alone. SavedWorkbook runs the unzip program on the file, parses the XML parts and ends
// up with cells keyed by reference, column widths and a list of bold styles. A test that reads
// back must close the writer first, because the workbook takes its place under the target name
// only on a successful close. Other tests provoke failures and check the error text, the earlier
// file, the folder's contents or the permissions.
struct Cell
{
    QString value; // the text itself for a shared string
    bool isText = false;
    // An index into the cellXfs list of styles.xml; a cell without an s attribute gets 0.
    int style = 0;
};

// Reads the cells of a saved workbook back out of its zip parts.
class SavedWorkbook
{
public:
    explicit SavedWorkbook(const QString &path)
        : m_path(path)
    {
        // The shared strings come first: a text cell stores only an index into them, which is
        // looked up while the cells are read.
        const QStringList strings = sharedStrings();
        QXmlStreamReader xml(part(QStringLiteral("xl/worksheets/sheet1.xml")));
        QString ref;
        Cell cell;
        // readNextStartElement() also returns false at an end tag, so the loop runs on until the
        // document ends and the check below skips those stops. The flat scan thus reaches c, v and
        // col at their different depths.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("c")) {
                ref = xml.attributes().value(QLatin1String("r")).toString();
                cell = {};
                cell.isText = xml.attributes().value(QLatin1String("t")) == QLatin1String("s");
                cell.style = xml.attributes().value(QLatin1String("s")).toInt();
            } else if (xml.name() == QLatin1String("v")) {
                const QString v = xml.readElementText();
                // For a text cell a v of 2 means the third shared string, and an index beyond the
                // list gives an empty string. A number keeps the text it was stored as.
                cell.value = cell.isText ? strings.value(v.toInt()) : v;
                // Inserted only on reaching v, so a cell with a style but no value is not counted.
                cells.insert(ref, cell);
            } else if (xml.name() == QLatin1String("col")) {
                const auto a = xml.attributes();
                widths.insert(a.value(QLatin1String("min")).toInt(),
                              a.value(QLatin1String("width")).toDouble());
            }
        }
        boldStyles = findBoldStyles();
    }

    QByteArray part(const QString &name) const
    {
        QProcess unzip;
        // With -p the bare contents of the part go to standard output, and no unpacked file is
        // left in the folder. If unzip cannot be started, the result is empty.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), m_path, name});
        unzip.waitForFinished();
        return unzip.readAllStandardOutput();
    }

    QMap<QString, Cell> cells;
    QMap<int, double> widths; // first column (1-based) -> width
    QList<int> boldStyles;

private:
    QStringList sharedStrings() const
    {
        QStringList strings;
        QXmlStreamReader xml(part(QStringLiteral("xl/sharedStrings.xml")));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.name() == QLatin1String("t"))
                strings.append(xml.readElementText());
        }
        return strings;
    }

    // The cell styles (cellXfs entries) whose font is bold.
    QList<int> findBoldStyles() const
    {
        QXmlStreamReader xml(part(QStringLiteral("xl/styles.xml")));
        QList<bool> boldFonts;
        QList<int> bold;
        // The part can also hold xf entries under cellStyleXfs; counting those would shift the
        // indexes that the cells refer to.
        bool inCellXfs = false;
        int xf = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            // One flag for each font, false until a b element inside it turns it true. Fonts stand
            // before cellXfs in the part, so the flags are ready when the xf entries ask for them:
            // with fonts plain, bold and xf entries using fontId 0, 1, 1 the answer is 1 and 2.
            if (xml.isStartElement() && xml.name() == QLatin1String("font"))
                boldFonts.append(false);
            else if (xml.isStartElement() && xml.name() == QLatin1String("b"))
                boldFonts.last() = true;
            else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            else if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
                if (boldFonts.value(xml.attributes().value(QLatin1String("fontId")).toInt()))
                    bold.append(xf);
                ++xf;
            }
        }
        return bold;
    }

    QString m_path;
};

class WorkbookWriterTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    WorkbookWriter writer;
};

TEST_F(WorkbookWriterTest, CellsReadBackAsWritten)
{
    ASSERT_TRUE(writer.open(path(QStringLiteral("vehicles.xlsx"))));
    ASSERT_TRUE(writer.addSheet(QStringLiteral("Vehicles")));
    // Rows and columns count from 0 here, while saved references use column letters and rows from
    // 1: (7, 1) becomes B8 and (9, 2) becomes C10.
    EXPECT_TRUE(writer.writeText(0, 0, QStringLiteral("Total Vehicles"), true));
    EXPECT_TRUE(writer.writeText(7, 1, QStringLiteral("Maker & Model <A>")));
    EXPECT_TRUE(writer.writeNumber(9, 1, 1234.5));
    EXPECT_TRUE(writer.writeText(9, 2, QStringLiteral("Ä-ß")));
    EXPECT_TRUE(writer.setColumnWidth(1, 1, 30));
    ASSERT_TRUE(writer.close()) << writer.errorText().toStdString();
    EXPECT_TRUE(writer.errorText().isEmpty());

    const SavedWorkbook saved(path(QStringLiteral("vehicles.xlsx")));
    ASSERT_EQ(saved.cells.size(), 4);
    EXPECT_EQ(saved.cells[QStringLiteral("A1")].value, QStringLiteral("Total Vehicles"));
    EXPECT_TRUE(saved.boldStyles.contains(saved.cells[QStringLiteral("A1")].style));
    EXPECT_EQ(saved.cells[QStringLiteral("B8")].value, QStringLiteral("Maker & Model <A>"));
    EXPECT_FALSE(saved.boldStyles.contains(saved.cells[QStringLiteral("B8")].style));
    EXPECT_FALSE(saved.cells[QStringLiteral("B10")].isText);
    EXPECT_EQ(saved.cells[QStringLiteral("B10")].value.toDouble(), 1234.5);
    EXPECT_EQ(saved.cells[QStringLiteral("C10")].value, QStringLiteral("Ä-ß"));
    // Column 1 of the call is stored as min 2. The tolerance allows for a stored width that is not
    // exactly 30.
    EXPECT_NEAR(saved.widths.value(2), 30.0, 1.0);
    EXPECT_TRUE(saved.part(QStringLiteral("xl/workbook.xml")).contains("name=\"Vehicles\""));
}

TEST_F(WorkbookWriterTest, FirstWriteWithoutASheetAddsOne)
{
    ASSERT_TRUE(writer.open(path(QStringLiteral("plain.xlsx"))));
    writer.writeNumber(0, 0, 7);
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(SavedWorkbook(path(QStringLiteral("plain.xlsx"))).cells[QStringLiteral("A1")].value,
              QStringLiteral("7"));
}

TEST_F(WorkbookWriterTest, UnwritablePlaceFailsWithATextOnClose)
{
    const QString target = path(QStringLiteral("missing/folder/out.xlsx"));
    // Opening is expected to succeed even here; the missing folder shows only at close(), whose
    // error text must name the target.
    ASSERT_TRUE(writer.open(target));
    writer.writeText(0, 0, QStringLiteral("x"));
    EXPECT_FALSE(writer.close());
    EXPECT_TRUE(writer.errorText().contains(target)) << writer.errorText().toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(WorkbookWriterTest, CellOutsideTheSheetIsReported)
{
    ASSERT_TRUE(writer.open(path(QStringLiteral("big.xlsx"))));
    // An xlsx sheet has 1048576 rows, so counted from 0 this is the last one, and the next is
    // refused.
    EXPECT_TRUE(writer.writeText(1048575, 0, QStringLiteral("last row")));
    EXPECT_FALSE(writer.writeText(1048576, 0, QStringLiteral("beyond")));
    EXPECT_FALSE(writer.close());
    EXPECT_FALSE(writer.errorText().isEmpty());
}

TEST_F(WorkbookWriterTest, BadSheetNameIsReported)
{
    ASSERT_TRUE(writer.open(path(QStringLiteral("names.xlsx"))));
    EXPECT_FALSE(writer.addSheet(QStringLiteral("a/b")));
    EXPECT_TRUE(writer.errorText().contains(QStringLiteral("a/b")));
    EXPECT_FALSE(writer.close());
}

// A workbook takes the place of an earlier file only when it is whole: a failed or
// abandoned export leaves the earlier file as it was, and no part file stays behind.
TEST_F(WorkbookWriterTest, EarlierFileIsReplacedOnlyByAWholeWorkbook)
{
    const QString target = path(QStringLiteral("report.xlsx"));
    ASSERT_TRUE(writer.open(target));
    writer.writeText(0, 0, QStringLiteral("earlier"));
    ASSERT_TRUE(writer.close());
    // Group read is added so that the last check can tell kept permissions from the owner-only
    // ones a new workbook gets.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup);

    // The order counts, since the cases share one target: the first three expect to find "earlier"
    // still there, and the last one replaces it.
    const struct
    {
        const char *what;
        std::function<bool(WorkbookWriter &)> run; // after open(); the answer of close()
        const char *left;                          // A1 of the file afterwards
    } cases[] = {
        {"a cell the sheet cannot hold",
         [](WorkbookWriter &w) {
             w.writeText(0, 0, QStringLiteral("partial"));
             w.writeText(1048576, 0, QStringLiteral("beyond"));
             return w.close();
         },
         "earlier"},
        {"a sheet name refused",
         [](WorkbookWriter &w) {
             w.writeText(0, 0, QStringLiteral("partial"));
             w.addSheet(QStringLiteral("a/b"));
             return w.close();
         },
         "earlier"},
        {"abandoned without close, as when a read fails mid-way",
         [](WorkbookWriter &w) {
             w.writeText(0, 0, QStringLiteral("partial"));
             return false;
         },
         "earlier"},
        {"whole", [](WorkbookWriter &w) {
             w.writeText(0, 0, QStringLiteral("later"));
             return w.close();
         },
         "later"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block destroys the writer before the folder is looked at; in the abandoned
            // case its destruction is the only ending the export gets.
            WorkbookWriter export_;
            ASSERT_TRUE(export_.open(target));
            EXPECT_EQ(c.run(export_), QLatin1String(c.left) == QLatin1String("later"));
        }
        EXPECT_EQ(SavedWorkbook(target).cells[QStringLiteral("A1")].value,
                  QString::fromLatin1(c.left));
        // Hidden files are listed too, so a leftover part file whose name starts with a dot would
        // show up.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("report.xlsx")});
    }
    // The replaced file keeps the permissions it had.
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

// An export carries the office's business: with the usual file-mode mask a new file would be
// open to every local account.
TEST_F(WorkbookWriterTest, ANewWorkbookIsTheOwnersAlone)
{
    const QString target = path(QStringLiteral("new.xlsx"));
    // Under this mask a file created with mode 0666 ends up as 0644, readable by everyone, so an
    // owner-only result has to come from the writer.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(writer.open(target));
    writer.writeText(0, 0, QStringLiteral("x"));
    // The answer is kept and checked later: a failing ASSERT leaves the function at once, and the
    // mask, which belongs to the whole process, would stay changed.
    const bool saved = writer.close();
    ::umask(mask);
    ASSERT_TRUE(saved) << writer.errorText().toStdString();
    // Qt's User bits describe the account running the test and repeat what other bits grant, so
    // they are taken out before comparing.
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(SavedWorkbook(target).cells[QStringLiteral("A1")].value, QStringLiteral("x"));
}

TEST_F(WorkbookWriterTest, WritingWithoutOpeningFails)
{
    EXPECT_FALSE(writer.writeText(0, 0, QStringLiteral("x")));
    EXPECT_FALSE(writer.errorText().isEmpty());
}

} // namespace
} // namespace qeb::io
