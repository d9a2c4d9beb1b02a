// SPDX-License-Identifier: LicenseRef-QEB
// The text of a receipt of a book: its forms, how a typed text is read back, and which two
// books could give one text.
#include "app/ReceiptText.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qeb::app {
namespace {

using Form = ReceiptText::Form;

enum class Made { CardBook, RegistrationBook, Stored };

struct FormsCase
{
    const char *name;
    Made made;
    const char *book; ///< the stored text for Made::Stored
    qint64 number;
    int width;
    const char *numberPart;
    const char *stored;
    const char *spaced; ///< LicenceSpaced and Skipped
    const char *arrearPrinted;
    const char *reprintPrinted;
    const char *revoked;
};

void PrintTo(const FormsCase &c, std::ostream *os)
{
    *os << c.name;
}

ReceiptText made(const FormsCase &c)
{
    const QString book = QString::fromLatin1(c.book);
    switch (c.made) {
    case Made::CardBook: return ReceiptText::ofCardBook(book, c.number, c.width);
    case Made::RegistrationBook: return ReceiptText::ofRegistrationBook(book, c.number);
    case Made::Stored: return ReceiptText::ofStored(book);
    }
    return {};
}

class ReceiptTextForms : public ::testing::TestWithParam<FormsCase>
{
};

TEST_P(ReceiptTextForms, EachFormOfOneReceipt)
{
    const FormsCase &c = GetParam();
    const ReceiptText text = made(c);
    EXPECT_EQ(text.numberPart(), QString::fromLatin1(c.numberPart));
    EXPECT_EQ(text.text(), QString::fromLatin1(c.stored));
    EXPECT_EQ(text.text(Form::Stored), QString::fromLatin1(c.stored));
    EXPECT_EQ(text.text(Form::LicenceSpaced), QString::fromLatin1(c.spaced));
    EXPECT_EQ(text.text(Form::Skipped), QString::fromLatin1(c.spaced));
    EXPECT_EQ(text.text(Form::ArrearPrinted), QString::fromLatin1(c.arrearPrinted));
    EXPECT_EQ(text.text(Form::ReprintPrinted), QString::fromLatin1(c.reprintPrinted));
    EXPECT_EQ(text.text(Form::RevokedForReprint), QString::fromLatin1(c.revoked));

    // What the paper, the menu or a list shows of a receipt of the program's books is read
    // back as the stored text, and the stored text as the skip row's.
    if (c.made != Made::CardBook)
        return;
    for (const Form form : {Form::Stored, Form::LicenceSpaced, Form::Skipped, Form::ArrearPrinted}) {
        SCOPED_TRACE(text.text(form).toStdString());
        EXPECT_TRUE(ReceiptText::readBack(text.text(form)).contains(text.text()));
        EXPECT_TRUE(ReceiptText::readBack(text.text(form).toLower()).contains(text.text()));
        EXPECT_TRUE(
            ReceiptText::readBack(text.text(form), Form::Skipped).contains(text.text(Form::Skipped)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Receipts, ReceiptTextForms,
    ::testing::Values(
        FormsCase{"card_book", Made::CardBook, "CB02", 42, 4, "0042", "CB020042", "CB02 0042",
                  "GACB020042", "CB020042 (Reprinted)", "CB020042\\R"},
        // A blank inside the book number never reaches the text.
        FormsCase{"card_book_with_a_blank", Made::CardBook, " A 1 ", 7, 3, "007", "A1007",
                  "A1 007", "GAA1007", "A1007 (Reprinted)", "A1007\\R"},
        // A number longer than the book's width is not shortened.
        FormsCase{"card_number_past_the_width", Made::CardBook, "B7", 1000, 3, "1000", "B71000",
                  "B7 1000", "GAB71000", "B71000 (Reprinted)", "B71000\\R"},
        FormsCase{"registration_book", Made::RegistrationBook, " AB ", 1001, 0, "1001", "AB1001",
                  "AB 1001", "GAAB1001", "AB1001 (Reprinted)", "AB1001\\R"},
        // The vehicle system's own text keeps a blank inside a prefix.
        FormsCase{"registration_prefix_with_a_blank", Made::RegistrationBook, "A B", 5, 0, "5",
                  "A B5", "A B 5", "GAA B5", "A B5 (Reprinted)", "A B5\\R"},
        FormsCase{"registration_book_without_prefix", Made::RegistrationBook, "", 150, 0, "150",
                  "150", "150", "GA150", "150 (Reprinted)", "150\\R"},
        // A text read from a row has no known book part: it is never split.
        FormsCase{"stored_text", Made::Stored, " CB020042 ", 0, 0, "CB020042", "CB020042",
                  "CB020042", "GACB020042", "CB020042 (Reprinted)", "CB020042\\R"}),
    [](const auto &info) { return std::string(info.param.name); });

struct ReadBackCase
{
    const char *name;
    const char *typed;
    Form kept;
    QStringList texts;
};

void PrintTo(const ReadBackCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReceiptTextReadBack : public ::testing::TestWithParam<ReadBackCase>
{
};

TEST_P(ReceiptTextReadBack, GivesTheTextsItMayBeKeptUnderLikeliestFirst)
{
    const ReadBackCase &c = GetParam();
    EXPECT_EQ(ReceiptText::readBack(QString::fromLatin1(c.typed), c.kept), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ReceiptTextReadBack,
    ::testing::Values(
        ReadBackCase{"stored", "CB020042", Form::Stored, {"CB020042"}},
        ReadBackCase{"blanks_and_small_letters", " cb02 0042 ", Form::Stored,
                     {"cb02 0042", "CB020042"}},
        ReadBackCase{"licence_form", "A12 0457", Form::Stored, {"A12 0457", "A120457"}},
        ReadBackCase{"arrear_paper", "GACB020042", Form::Stored, {"GACB020042", "CB020042"}},
        // A book may itself begin with the mark's letters: the text as typed comes first.
        ReadBackCase{"book_starting_like_the_mark", "GA10042", Form::Stored,
                     {"GA10042", "10042"}},
        ReadBackCase{"mark_alone", "GA", Form::Stored, {"GA"}},
        ReadBackCase{"nothing_typed", "  ", Form::Stored, {}},
        ReadBackCase{"skip_row_of_a_stored_text", "CB020042", Form::Skipped,
                     {"CB 020042", "CB0 20042", "CB02 0042", "CB020 042", "CB0200 42",
                      "CB02004 2"}},
        ReadBackCase{"skip_row_typed_with_its_blank", "CB02 0042", Form::Skipped,
                     {"CB02 0042", "CB 020042", "CB0 20042", "CB020 042", "CB0200 42",
                      "CB02004 2"}},
        ReadBackCase{"skip_row_without_digits", "ABC", Form::Skipped, {}},
        ReadBackCase{"arrear_paper_of_a_stored_text", "CB020042", Form::ArrearPrinted,
                     {"GACB020042"}},
        ReadBackCase{"print_queue_after_a_revoke", "cb020042", Form::RevokedForReprint,
                     {"cb020042\\R", "CB020042\\R"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A registration receipt as a row keeps it: split before its first digit, and ordered by its
// number with 20 digits behind the prefix; a text it cannot split stands as it is.
TEST(ReceiptTextSortable, PadsTheNumberOfASplitTextOnly)
{
    const struct
    {
        const char *stored, *numberPart, *sortable;
    } cases[] = {{"AB123", "123", "AB00000000000000000123"},
                 {" CB020042 ", "020042", "CB00000000000000020042"},
                 {"12", "12", "00000000000000000012"},
                 {"NODIGITS", "NODIGITS", "NODIGITS"},
                 {"AB12C", "AB12C", "AB12C"},
                 {"X123456789012345678901", "123456789012345678901", "X123456789012345678901"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const ReceiptText text = ReceiptText::ofRegistrationStored(QString::fromLatin1(c.stored));
        EXPECT_EQ(text.numberPart(), QString::fromLatin1(c.numberPart));
        EXPECT_EQ(text.text(), QString::fromLatin1(c.stored).trimmed());
        EXPECT_EQ(text.text(Form::Sortable), QString::fromLatin1(c.sortable));
    }
    // A text whose parts are not known is never split, even where it could be.
    EXPECT_EQ(ReceiptText::ofStored(QStringLiteral("AB123")).text(Form::Sortable), "AB123");
    EXPECT_EQ(ReceiptText::ofRegistrationBook(QStringLiteral("AB"), 1001).text(Form::Sortable),
              "AB00000000000000001001");
}

// Which two books could give one receipt text, for both kinds of book: the program's books
// (book number without blanks, number in the book's width) and the registration books
// (prefix, plain digits).
enum class Kind { Card, Registration };

struct RangeCase
{
    const char *name;
    Kind aKind;
    const char *a;
    qint64 aStart, aEnd;
    int aWidth;
    Kind bKind;
    const char *b;
    qint64 bStart, bEnd;
    int bWidth;
    bool meet;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

ReceiptText::Range rangeOf(Kind kind, const char *book, qint64 start, qint64 end, int width)
{
    return kind == Kind::Card
               ? ReceiptText::Range::ofCardBook(QString::fromLatin1(book), start, end, width)
               : ReceiptText::Range::ofRegistrationBook(QString::fromLatin1(book), start, end);
}

class ReceiptTextRanges : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ReceiptTextRanges, MeetOnlyWhenOneBookCanGiveAnotherBooksText)
{
    const RangeCase &c = GetParam();
    const ReceiptText::Range a = rangeOf(c.aKind, c.a, c.aStart, c.aEnd, c.aWidth);
    const ReceiptText::Range b = rangeOf(c.bKind, c.b, c.bStart, c.bEnd, c.bWidth);
    EXPECT_EQ(ReceiptText::canMeet(a, b), c.meet);
    // The order of the two books does not matter.
    EXPECT_EQ(ReceiptText::canMeet(b, a), c.meet);
}

constexpr Kind kCard = Kind::Card;
constexpr Kind kRegn = Kind::Registration;

INSTANTIATE_TEST_SUITE_P(
    Books, ReceiptTextRanges,
    ::testing::Values(
        // CB02 0001..0100 gives CB020042; so do CB020 001..099 and CB0 20001..20999.
        RangeCase{"longer_book_meets", kCard, "CB02", 1, 100, 4, kCard, "CB020", 1, 99, 3, true},
        RangeCase{"shorter_book_meets", kCard, "CB02", 1, 100, 4, kCard, "CB0", 20001, 20999, 5,
                  true},
        RangeCase{"shorter_book_one_number", kCard, "CB02", 42, 42, 4, kCard, "CB0", 20042,
                  20042, 5, true},
        RangeCase{"shorter_book_below", kCard, "CB02", 1, 100, 4, kCard, "CB0", 20101, 29999, 5,
                  false},
        // CB020 01..99 gives 7-character texts, CB02 8-character ones.
        RangeCase{"longer_book_other_width", kCard, "CB02", 1, 100, 4, kCard, "CB020", 1, 99, 2,
                  false},
        // Same prefix, other lengths of text: CB0201..CB0299 never equal an 8-character text.
        RangeCase{"texts_of_other_lengths", kCard, "CB02", 1, 100, 4, kCard, "CB0", 201, 299, 3,
                  false},
        // A zero after the shorter number is a digit of its numbers too: A + 0012 = A0 + 012.
        RangeCase{"zero_after_the_prefix", kCard, "A", 1, 9999, 4, kCard, "A0", 1, 999, 3, true},
        RangeCase{"letters_after_the_prefix", kCard, "A", 1, 99999, 5, kCard, "AB", 1, 999, 3,
                  false},
        RangeCase{"no_common_prefix", kCard, "B1", 1, 1000, 4, kCard, "C", 1, 99999, 5, false},
        RangeCase{"same_length_books", kCard, "A1", 1, 1000, 4, kCard, "A2", 1, 1000, 4, false},
        RangeCase{"wide_ranges", kCard, "X9", 1, 999999999, 9, kCard, "X", 1, 9999999999, 10,
                  true},
        // The desks drop a blank inside a book number, so "C 1" gives the texts of "C1".
        RangeCase{"blank_inside_a_book", kCard, "C 1", 1, 100, 3, kCard, "C", 1001, 1100, 4,
                  true},
        // One book: its numbers of one width overlap.
        RangeCase{"one_book_overlapping", kCard, "A", 1, 100, 3, kCard, "A", 50, 60, 3, true},
        RangeCase{"one_book_other_width", kCard, "A", 1, 100, 3, kCard, "A", 1, 100, 4, false},
        // A number too large for the book's width is written in its own digits: A1 of width 2
        // at 100 gives A1100, as A11 of width 2 does at 00.
        RangeCase{"number_past_the_width", kCard, "A1", 0, 100, 2, kCard, "A11", 0, 0, 2, true},
        RangeCase{"numbers_of_the_width_only", kCard, "A1", 0, 99, 2, kCard, "A11", 0, 0, 2,
                  false},
        // Registration books write plain digits: "CB1" + 42 reads as "CB" + 142.
        RangeCase{"plain_longer_prefix", kRegn, "CB1", 1, 99, 0, kRegn, "CB", 1, 500, 0, true},
        RangeCase{"plain_one_number", kRegn, "A1", 42, 42, 0, kRegn, "A", 142, 142, 0, true},
        // A1 1..9 gives A11..A19; A 10..19 gives A10..A19.
        RangeCase{"plain_short_numbers", kRegn, "A1", 1, 9, 0, kRegn, "A", 10, 19, 0, true},
        RangeCase{"plain_numbers_apart", kRegn, "A1", 1, 9, 0, kRegn, "A", 20, 99, 0, false},
        RangeCase{"plain_letters_after_the_prefix", kRegn, "C", 1, 999, 0, kRegn, "CB", 1, 500,
                  0, false},
        // A prefix keeps a blank inside it, so "A 1" never reads like "A1".
        RangeCase{"plain_prefix_with_a_blank", kRegn, "A 1", 1, 99, 0, kRegn, "A", 100, 199, 0,
                  false},
        RangeCase{"plain_without_prefix", kRegn, "", 1000, 1999, 0, kRegn, "1", 1, 999, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The runs of a range's texts of one length, first and last: every text of the range lies in
// one of them, and every text of a run's length that starts with the book part, goes on in
// digits and lies between its first and last (by character codes) is one of the range's.
TEST(ReceiptTextRangeSpans, CoverEveryTextOfTheRangeAndNoOther)
{
    struct Case
    {
        const char *name;
        Kind kind;
        const char *book;
        qint64 start, end;
        int width;
        std::vector<std::pair<const char *, const char *>> spans;
    };
    const Case cases[] = {
        {"one_length", kRegn, "AB", 101, 200, 0, {{"AB101", "AB200"}}},
        {"plain_digits_of_three_lengths", kRegn, "", 5, 100, 0, {{"5", "9"}, {"10", "99"}, {"100", "100"}}},
        {"prefix_kept_trimmed", kRegn, " A B ", 9, 10, 0, {{"A B9", "A B9"}, {"A B10", "A B10"}}},
        {"in_the_books_width", kCard, "A1", 1, 100, 3, {{"A1001", "A1100"}}},
        {"past_the_width_in_own_digits", kCard, "A1", 1, 1500, 3, {{"A1001", "A1999"}, {"A11000", "A11500"}}},
        {"blanks_of_a_book_number_dropped", kCard, "C 1", 7, 7, 2, {{"C107", "C107"}}},
        {"end_below_start", kCard, "A1", 10, 9, 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReceiptText::Range range = rangeOf(c.kind, c.book, c.start, c.end, c.width);
        QList<std::pair<QString, QString>> got;
        for (const ReceiptText::Range::Span &span : range.spans()) {
            EXPECT_EQ(span.first.size(), span.length);
            EXPECT_EQ(span.last.size(), span.length);
            got.append({span.first, span.last});
        }
        QList<std::pair<QString, QString>> expected;
        for (const auto &[first, last] : c.spans)
            expected.append({QString::fromLatin1(first), QString::fromLatin1(last)});
        EXPECT_EQ(got, expected);
    }
}

} // namespace
} // namespace qeb::app
