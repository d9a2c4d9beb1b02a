// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ValueFormat.h"

#include <QDate>
#include <gtest/gtest.h>

using qeb::report::ValueFormat;

namespace {

// Runs one formatting check per table row: a value and a format string go in, and the text must
// match exactly. The rows cover numbers, dates, text and null, with and without a format.
struct FormatCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold letters and
    // digits, without spaces.
    const char *label;
    QVariant value;
    // When empty, the value's type decides the form: a date gives 05.03.2024, the double 1500.5
    // stays "1500.5".
    const char *format;
    const char *expected;
};

class ValueFormatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(ValueFormatTest, Formats)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(ValueFormat::format(c.value, QString::fromUtf8(c.format)),
              QString::fromUtf8(c.expected));
}

// With "0.00;(0.00)", -12.5 takes the second section, whose brackets replace the minus sign,
// giving "(12.50)", while 12.5 takes the first. Text that reads as a number or date is formatted
// like one: " 40 " gives "40.00", but "N/A" passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueFormatTest,
    ::testing::Values(
        FormatCase{"NullIsEmpty", QVariant(), "0.00", ""},
        FormatCase{"TwoDecimals", QVariant(12.5), "0.00", "12.50"},
        FormatCase{"HalfRoundsAway", QVariant(2.345), "0.00", "2.35"},
        FormatCase{"NumericText", QVariant(QStringLiteral(" 40 ")), "0.00", "40.00"},
        FormatCase{"Whole", QVariant(7.6), "0", "8"},
        FormatCase{"Negative", QVariant(-1234.5), "0.00", "-1234.50"},
        FormatCase{"Grouped", QVariant(1234567), "#,##0", "1,234,567"},
        FormatCase{"NegativeSection", QVariant(-12.5), "0.00;(0.00)", "(12.50)"},
        FormatCase{"PositiveOfTwoSections", QVariant(12.5), "0.00;(0.00)", "12.50"},
        FormatCase{"GroupedDecimals", QVariant(1234.5), "#,##0.00", "1,234.50"},
        FormatCase{"HashHidesZero", QVariant(0), "#", ""},
        FormatCase{"TextStaysText", QVariant(QStringLiteral("N/A")), "0.00", "N/A"},
        FormatCase{"DateFormat", QVariant(QDate(2024, 3, 5)), "dd-MMM-yyyy", "05-Mar-2024"},
        FormatCase{"DateFromText", QVariant(QStringLiteral("2024-03-05")), "dd.MM.yyyy",
                   "05.03.2024"},
        FormatCase{"PlainDate", QVariant(QDate(2024, 3, 5)), "", "05.03.2024"},
        FormatCase{"PlainDouble", QVariant(1500.5), "", "1500.5"},
        FormatCase{"PlainText", QVariant(QStringLiteral("KA01")), "", "KA01"}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
