// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/CsvReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qeb::io {
namespace {

TEST(CsvReader, FindsColumnsByHeaderNameInAnyCase)
{
    CsvReader csv;
    ASSERT_TRUE(csv.parse(QStringLiteral("V_Plate,TestDate\r\nAB12 0001,05/01/2024\r\n"
                                         "CD3 0002,06/01/2024\r\n")));
    EXPECT_EQ(csv.headers(), (QStringList{QStringLiteral("V_Plate"), QStringLiteral("TestDate")}));
    EXPECT_EQ(csv.column(QStringLiteral("v_plate")), 0);
    EXPECT_EQ(csv.column(QStringLiteral("TESTDATE")), 1);
    // An unknown name gives -1 here, and value() with that name gives an empty string instead of
    // failing, as does a row past the end.
    EXPECT_EQ(csv.column(QStringLiteral("Owner")), -1);
    ASSERT_EQ(csv.rowCount(), 2);
    EXPECT_EQ(csv.value(1, QStringLiteral("testdate")), QStringLiteral("06/01/2024"));
    EXPECT_EQ(csv.value(0, QStringLiteral("Owner")), QString());
    EXPECT_EQ(csv.value(5, 0), QString());
}

TEST(CsvReader, KnowsTheLineEachRowStartsOn)
{
    CsvReader csv;
    // An empty line is skipped and a quoted line break keeps its row on its first line.
    ASSERT_TRUE(csv.parse(QStringLiteral("A,B\n1,x\n\n2,\"two\nlines\"\n3,y\n")));
    ASSERT_EQ(csv.rowCount(), 3);
    EXPECT_EQ(csv.lineOf(0), 2);
    EXPECT_EQ(csv.lineOf(1), 4);
    EXPECT_EQ(csv.lineOf(2), 6);
    EXPECT_EQ(csv.lineOf(3), 0);
}

struct FieldCase
{
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits or underscores.
    const char *name;
    const char *csv; // header "A,B" is put in front
    QList<QStringList> rows;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(CsvFieldTest, ReadsTheFields)
{
    CsvReader csv;
    ASSERT_TRUE(csv.parse(QStringLiteral("A,B\n") + QString::fromUtf8(GetParam().csv)))
        << csv.errorText().toStdString();
    // The rows leave the header out, so the "A,B" put in front never shows in the expected lists.
    EXPECT_EQ(csv.rows(), GetParam().rows);
}

// Rows are neither padded nor cut to the header's two columns, blanks around a field stay, and a
// line break inside quotes keeps its own form (CRLF here). A lone comma is a row of two empty
// fields, not a blank line to skip.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFieldTest,
    ::testing::Values(
        FieldCase{"Plain", "1,2", {{"1", "2"}}},
        FieldCase{"QuotedComma", "\"x,y\",2\n", {{"x,y", "2"}}},
        FieldCase{"QuotedLineBreak", "\"line1\r\nline2\",2\r\n3,4", {{"line1\r\nline2", "2"}, {"3", "4"}}},
        FieldCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"", {{"say \"hi\"", "\""}}},
        FieldCase{"EmptyFields", ",\n\"\",x\n", {{"", ""}, {"", "x"}}},
        FieldCase{"BlankLinesSkipped", "\n1,2\n\r\n3,4\n\n", {{"1", "2"}, {"3", "4"}}},
        FieldCase{"ShortAndLongRows", "1\n1,2,3", {{"1"}, {"1", "2", "3"}}},
        FieldCase{"BlanksKept", " a , b ", {{" a ", " b "}}}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return info.param.name; });

struct BadCase
{
    const char *name;
    const char *csv;
    // Only the start of the message is compared, so the wording after the line number is free to
    // change.
    const char *error;
};

class CsvMalformedTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(CsvMalformedTest, NamesTheLine)
{
    CsvReader csv;
    EXPECT_FALSE(csv.parse(QString::fromUtf8(GetParam().csv)));
    EXPECT_TRUE(csv.errorText().startsWith(QString::fromUtf8(GetParam().error)))
        << csv.errorText().toStdString();
    // A failure leaves nothing half read: even the good row "1,2" before the bad line is gone, and
    // so are the headers.
    EXPECT_EQ(csv.rowCount(), 0);
    EXPECT_TRUE(csv.headers().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvMalformedTest,
    ::testing::Values(
        BadCase{"UnterminatedQuote", "A,B\n1,2\n3,\"open\nstill open\n", "Line 3:"},
        BadCase{"QuoteInsideField", "A,B\n1,2\r\n3,4\r\nab\"c,5\r\n", "Line 4:"},
        BadCase{"TextAfterClosingQuote", "A,B\n\"x\"y,2\n", "Line 2:"},
        BadCase{"LineCountedInsideQuotes", "A,B\n\"a\nb\",1\n2,x\"\n", "Line 4:"},
        BadCase{"Empty", "", "The file has no header line"}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return info.param.name; });

TEST(CsvReader, ReadsAFileWithOrWithoutUtf8)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pollution.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first three bytes are a UTF-8 byte order mark. Left in the text, it would become part of
    // the first header and the lookup of V_PLATE would fail.
    file.write("\xEF\xBB\xBFV_Plate,Owner\r\nAB1 0057,M\xC3\xBCller\r\n");
    file.close();

    CsvReader csv;
    ASSERT_TRUE(csv.readFile(path));
    EXPECT_EQ(csv.column(QStringLiteral("V_PLATE")), 0);
    EXPECT_EQ(csv.value(0, QStringLiteral("owner")), QStringLiteral("Müller"));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A lone FC byte is not valid UTF-8 but is "ü" in Latin-1, so the reader has to fall back to a
    // single-byte reading. The same reader is used again, so this row must also replace the
    // earlier one.
    file.write("V_Plate,Owner\r\nAB1 0057,M\xFCller\r\n");
    file.close();
    ASSERT_TRUE(csv.readFile(path));
    EXPECT_EQ(csv.value(0, 1), QStringLiteral("Müller"));
}

TEST(CsvReader, MissingFileIsAnError)
{
    CsvReader csv;
    EXPECT_FALSE(csv.readFile(QStringLiteral("/nonexistent/list.csv")));
    EXPECT_TRUE(csv.errorText().contains(QStringLiteral("/nonexistent/list.csv")));
}

} // namespace
} // namespace qeb::io
