// SPDX-License-Identifier: LicenseRef-QEB
#include "app/RegnNoKey.h"

#include "tests/support/QStringPrinter.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace qeb::app::test {
namespace {

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

TEST(RegnNoKey, FromASeriesBoxAndANumberBox)
{
    // parts: regnNoParts(), which trims the series, puts it in capitals and fills a number of
    // 1 to 3 characters with zeros, whatever they are; made: makeRegnNoKey(), the system's own
    // key, which takes the series as typed and the number by the value of its leading digits
    // (nullptr: the same as parts).
    const struct
    {
        const char *series, *number, *parts, *made;
    } cases[] = {
        {"AB1", "57", "AB1   0057", nullptr},
        {"A", "0057", "A     0057", nullptr},
        {"DV1A", "7", "DV1A  0007", nullptr},
        {"AB", "123", "AB    0123", nullptr},
        {"DK022", "301", "DK022 0301", nullptr},
        {"PQRSTU", "12", "PQRSTU0012", nullptr},
        {"ABCDEF", "1234", "ABCDEF1234", nullptr},
        // A series of six and more, or a number of five digits, is kept: the key is longer.
        {"ABCDE", "12345", "ABCDE 12345", nullptr},
        {"ABCDEFG", "1", "ABCDEFG0001", nullptr},
        {"DK0220X", "12345", "DK0220X12345", nullptr},
        // What was typed around the series.
        {" DK000", "0035", "DK000 0035", " DK0000035"},
        {"DK022 ", "0301", "DK022 0301", nullptr},
        {" DV01A", "0012", "DV01A 0012", " DV01A0012"},
        {"dk022", "301", "DK022 0301", "dk022 0301"},
        // A short number is a number: it is filled with zeros, never left short.
        {"AS1", "12", "AS1   0012", nullptr},
        {"", "12", "0012", nullptr},
        {"", "5", "0005", nullptr},
        {"AS01", " 12 ", "AS01  0012", nullptr},
        // Any other number stays as typed: a mistyped one names no vehicle, never the vehicle
        // of its digits.
        {"AS01", "00012", "AS01  00012", "AS01  0012"},
        {"DV1A", "12A", "DV1A  012A", "DV1A  0012"},
        {"AS01", "12abc", "AS01  12abc", "AS01  0012"},
        {"DV01A", "12AB", "DV01A 12AB", "DV01A 0012"},
        {"AS01", "x9", "AS01  00x9", "AS01  0000"},
        {"AS01", "", "AS01  ", "AS01  0000"},
        {"A", "", "A     ", "A     0000"},
        {"", "", "", "0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.series + "\" \"" + c.number + '"');
        const RegnNoParts parts = regnNoParts(s(c.series), s(c.number));
        EXPECT_EQ(parts.key(), s(c.parts));
        EXPECT_EQ(makeRegnNoKey(s(c.series), s(c.number)), s(c.made ? c.made : c.parts));
        // Forming the key of a key's own parts changes nothing.
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        if (fourDigits.match(parts.number).hasMatch())
            EXPECT_EQ(makeRegnNoKey(parts.series, parts.number), s(c.parts));
    }
    // Where an empty series keeps its six places.
    EXPECT_EQ(makeRegnNoKeyKeepingSeriesPlaces(QString(), QStringLiteral("12")), QStringLiteral("      0012"));
    EXPECT_EQ(makeRegnNoKeyKeepingSeriesPlaces(QStringLiteral(" as01"), QStringLiteral("12")),
              QStringLiteral("AS01  0012"));
    EXPECT_EQ(makeRegnNoKeyKeepingSeriesPlaces(QStringLiteral("DV01ABC"), QStringLiteral("1")),
              QStringLiteral("DV01ABC0001"));
}

TEST(RegnNoKey, FromANumberTypedWholeAsAClerkTypesIt)
{
    const struct
    {
        const char *typed, *key;
    } cases[] = {
        {"DT01  0006", "DT01  0006"},   // the stored form
        {"DT01 0006", "DT01  0006"},    // one blank
        {"dt01 0006", "DT01  0006"},    // lower case
        {"DT010006", "DT01  0006"},     // no blank
        {"  DT01 0006  ", "DT01  0006"}, // blanks around it
        {"DT01\t0006", "DT01  0006"},
        {"DV01 0001", "DV01  0001"},
        {"dc 0011", "DC    0011"},      // a short series
        {"DT1 6", "DT1   0006"},        // a short number
        {"DT01 6", "DT01  0006"},
        {"ABCDEF1234", "ABCDEF1234"},   // a six-character series
        {"ABCDEF 1234", "ABCDEF1234"},
        // No registration number: as typed, trimmed and in capitals, so nothing matches it.
        {"DT01 00061", "DT01 00061"},   // a number too long
        {"ABCDEFG 1", "ABCDEFG 1"},     // a series too long
        {"DT 01 0006", "DT 01 0006"},   // three parts
        {"DT01 X006", "DT01 X006"},
        {"dt01", "DT01"},
        {"DT01", "DT01"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(regnNoKeyOf(s(c.typed)), s(c.key)) << '"' << c.typed << '"';
}

TEST(RegnNoKey, BoxesAreBroughtToTheKeyTheyLookUp)
{
    const struct
    {
        const char *series, *number, *shownSeries, *shownNumber;
    } cases[] = {
        {"A", "7", "A     ", "0007"},
        {"DC", "15", "DC    ", "0015"},
        {"ABCDE", "123", "ABCDE ", "0123"},
        {"ABCDEF", "1234", "ABCDEF", "1234"},
        {"", "7", "", "0007"},
        {"DC", "", "DC    ", ""},
        {" dc", "15", "DC    ", "0015"},
        {"DV1A", "12A", "DV1A  ", "012A"},
        {"AS", "00012", "AS    ", "00012"},
        {"AS", " ", "AS    ", ""},
    };
    for (const auto &c : cases) {
        QLineEdit series(s(c.series));
        QLineEdit number(s(c.number));
        const QString key = padRegistrationBoxes(&series, &number);
        EXPECT_EQ(series.text(), s(c.shownSeries)) << c.series;
        EXPECT_EQ(number.text(), s(c.shownNumber)) << c.number;
        EXPECT_EQ(key, series.text() + number.text());
    }
}

// Boxes read as typed are padded by their lengths, blanks and small letters and all: only a
// series of 1 to 5 characters gets blanks behind, only a number shorter than four characters
// zeros in front, and the rest stays as typed. Read trimmed (the default), blanks around either
// do not count and the series is put in capitals.
TEST(RegnNoKey, BoxesReadAsTypedKeepTheirBlanks)
{
    const struct
    {
        const char *series, *number, *asTypedSeries, *asTypedNumber, *trimmed;
    } cases[] = {
        {"DV1A", "7", "DV1A  ", "0007", "DV1A  0007"},
        {"DV1A", "12", "DV1A  ", "0012", "DV1A  0012"},
        {"DV1A", " 12", "DV1A  ", "0 12", "DV1A  0012"},
        {"DV1A", "12 ", "DV1A  ", "012 ", "DV1A  0012"},
        {"DV1A", " 7 ", "DV1A  ", "0 7 ", "DV1A  0007"},
        {"DV1A", " 123", "DV1A  ", " 123", "DV1A  0123"},
        {"DV1A", " 1234", "DV1A  ", " 1234", "DV1A  1234"},
        {"DV1A", "   ", "DV1A  ", "0   ", "DV1A  "},
        {"DV1A", "1234", "DV1A  ", "1234", "DV1A  1234"},
        {"DV1A", "", "DV1A  ", "", "DV1A  "},
        // The series: a blank in front is a character, and so are blanks behind it.
        {" DV1A", "7", " DV1A ", "0007", "DV1A  0007"},
        {" DV01A", "7", " DV01A", "0007", "DV01A 0007"},
        {"DV1A   ", "7", "DV1A   ", "0007", "DV1A  0007"},
        {"  ", "7", "      ", "0007", "0007"},
        {"dv1a", "7", "dv1a  ", "0007", "DV1A  0007"},
        {"", "7", "", "0007", "0007"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.series + "\" \"" + c.number + '"');
        const RegnNoParts asTyped = regnNoParts(s(c.series), s(c.number), TypedParts::AsTyped);
        EXPECT_EQ(asTyped.series, s(c.asTypedSeries));
        EXPECT_EQ(asTyped.number, s(c.asTypedNumber));
        EXPECT_EQ(regnNoParts(s(c.series), s(c.number)).key(), s(c.trimmed));
        QLineEdit series(s(c.series));
        QLineEdit number(s(c.number));
        EXPECT_EQ(padRegistrationBoxes(&series, &number, TypedParts::AsTyped),
                  s(c.asTypedSeries) + s(c.asTypedNumber));
        EXPECT_EQ(series.text(), s(c.asTypedSeries));
        EXPECT_EQ(number.text(), s(c.asTypedNumber));
    }
}

} // namespace
} // namespace qeb::app::test
