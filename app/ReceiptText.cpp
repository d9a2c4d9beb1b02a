// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptText.h"

#include "app/NumberText.h"
#include "platform/ui/Refusals.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace qeb::app {

namespace {

// Receipt numbers are at most 18 digits here, so every value fits a qint64.
constexpr int kMaxReceiptDigits = 18;

qint64 powerOfTen(int digits)
{
    qint64 p = 1;
    for (int i = 0; i < digits; ++i)
        p *= 10;
    return p;
}

/// The blanks of a receipt text, Unicode's white space written out: the program and the server
/// (comparedInSql) drop and trim these characters and no other, whatever the server's locale.
struct BlankRun
{
    char16_t first;
    char16_t last;
};
constexpr BlankRun kBlanks[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

bool isBlank(QChar c)
{
    return std::any_of(std::begin(kBlanks), std::end(kBlanks),
                       [&](const BlankRun &run) { return c.unicode() >= run.first && c.unicode() <= run.last; });
}

} // namespace

QString ReceiptText::blanksInSql()
{
    QString runs;
    const auto code = [](char16_t c) { return QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0')); };
    for (const BlankRun &run : kBlanks)
        runs += run.first == run.last ? code(run.first) : code(run.first) + QLatin1Char('-') + code(run.last);
    return QLatin1Char('[') + runs + QLatin1Char(']');
}

namespace {

QString withoutBlanks(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (!isBlank(c))
            kept += c;
    }
    return kept;
}

QString trimmedOfBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

/// The small letters a to z as capitals; no other character changes, as on the server
/// (comparedInSql: upper() in the collation "C"; in another collation its locale decides).
QString inCapitals(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return text;
}

/// @p digits in at least @p width digits, "0" in front; a longer number is not shortened.
QString digitsInWidth(const QString &digits, int width)
{
    return width > digits.size() ? digits.rightJustified(width, QLatin1Char('0')) : digits;
}

void addOnce(QStringList &texts, const QString &text)
{
    if (!text.isEmpty() && !texts.contains(text))
        texts << text;
}

/// @p text without blanks, in capitals and without the arrear paper's mark in front: what a
/// program's book's text is compared as. @p partOfMore: the text goes on after it (a book part).
QString programCompared(const QString &text, bool partOfMore)
{
    QString compact = inCapitals(withoutBlanks(text));
    const QLatin1String mark(ReceiptText::kArrearMark);
    if (compact.startsWith(mark) && (partOfMore || compact.size() > mark.size()))
        compact.remove(0, mark.size());
    return compact;
}

bool hasBlankBetweenParts(ReceiptText::Form form)
{
    return form == ReceiptText::Form::LicenceSpaced || form == ReceiptText::Form::Skipped;
}

/// A range cut where the count of digits of its texts changes: within a part every number has
/// one width. A number of a book's width is written in that width, one too large for it in its
/// own digits, as a range of plain digits is.
QList<ReceiptText::Range> partsOfOneWidth(const ReceiptText::Range &range)
{
    if (range.width > 0) {
        if (range.width >= kMaxReceiptDigits || range.end < powerOfTen(range.width))
            return {range};
        const qint64 reach = powerOfTen(range.width) - 1;
        QList<ReceiptText::Range> parts;
        if (range.start <= reach)
            parts.append({range.bookPart, range.start, reach, range.width});
        parts += partsOfOneWidth({range.bookPart, std::max(range.start, reach + 1), range.end, 0});
        return parts;
    }
    QList<ReceiptText::Range> parts;
    qint64 low = 0;
    qint64 high = 9;
    for (int width = 1; width <= kMaxReceiptDigits && low <= range.end; ++width) {
        if (range.start <= high) {
            parts.append({range.bookPart, std::max(range.start, low), std::min(range.end, high),
                          width});
        }
        low = high + 1;
        high = high * 10 + 9;
    }
    return parts;
}

/// The numbers of @p a, a part of one width, whose texts are texts of @p b, another: one run of
/// them, or none.
std::optional<std::pair<qint64, qint64>> numbersMeeting(const ReceiptText::Range &a, const ReceiptText::Range &b)
{
    // Equal texts have equal lengths, and the shorter book part must be the start of the
    // longer one, followed by digits only: "A" + "1042" = "A1" + "042".
    if (a.bookPart.size() + a.width != b.bookPart.size() + b.width)
        return std::nullopt;
    const bool aShorter = a.bookPart.size() <= b.bookPart.size();
    const ReceiptText::Range &shortBook = aShorter ? a : b;
    const ReceiptText::Range &longBook = aShorter ? b : a;
    if (!longBook.bookPart.startsWith(shortBook.bookPart) || shortBook.width > kMaxReceiptDigits)
        return std::nullopt;
    const QString extra = longBook.bookPart.mid(shortBook.bookPart.size());
    if (!extra.isEmpty() && !isAsciiDigits(extra))
        return std::nullopt;

    // The long book's number n reads as the short book's number extra * 10^width + n.
    const qint64 base = extra.isEmpty() ? 0 : extra.toLongLong() * powerOfTen(longBook.width);
    const qint64 from = std::max(base + longBook.start, shortBook.start);
    const qint64 to = std::min(base + longBook.end, shortBook.end);
    if (from > to)
        return std::nullopt;
    // In the short book's numbers; the long book's are those less the base.
    return aShorter ? std::pair{from, to} : std::pair{from - base, to - base};
}

bool partsMeet(const ReceiptText::Range &a, const ReceiptText::Range &b)
{
    return numbersMeeting(a, b).has_value();
}

/// @p parts (each of one width) without the numbers whose texts are texts of @p taken.
QList<ReceiptText::Range> without(const QList<ReceiptText::Range> &parts, const ReceiptText::Range &taken)
{
    const QList<ReceiptText::Range> takenParts = partsOfOneWidth(taken);
    QList<ReceiptText::Range> left;
    for (const ReceiptText::Range &part : parts) {
        QList<ReceiptText::Range> pieces{part};
        for (const ReceiptText::Range &other : takenParts) {
            QList<ReceiptText::Range> cut;
            for (const ReceiptText::Range &piece : pieces) {
                const std::optional<std::pair<qint64, qint64>> met = numbersMeeting(piece, other);
                if (!met) {
                    cut << piece;
                    continue;
                }
                if (piece.start < met->first)
                    cut.append({piece.bookPart, piece.start, met->first - 1, piece.width});
                if (met->second < piece.end)
                    cut.append({piece.bookPart, met->second + 1, piece.end, piece.width});
            }
            pieces = cut;
        }
        left += pieces;
    }
    return left;
}

} // namespace

ReceiptText::ReceiptText(QString book, QString number, bool partsKnown)
    : m_book(std::move(book))
    , m_number(std::move(number))
    , m_partsKnown(partsKnown)
{
}

ReceiptText ReceiptText::ofCardBook(const QString &bookNo, qint64 number, int width)
{
    return {withoutBlanks(bookNo), digitsInWidth(QString::number(number), width)};
}

ReceiptText ReceiptText::ofRegistrationBook(const QString &prefix, qint64 number)
{
    return {registrationPrefix(prefix), QString::number(number)};
}

QString ReceiptText::registrationPrefix(const QString &prefix)
{
    return trimmedOfBlanks(prefix);
}

ReceiptText ReceiptText::ofStored(const QString &stored)
{
    return {QString(), trimmedOfBlanks(stored), false};
}

ReceiptText ReceiptText::ofRegistrationStored(const QString &stored)
{
    const QString trimmed = trimmedOfBlanks(stored);
    qsizetype firstDigit = 0;
    while (firstDigit < trimmed.size() && !isAsciiDigits(trimmed.mid(firstDigit, 1)))
        ++firstDigit;
    const QString number = trimmed.mid(firstDigit);
    if (number.isEmpty() || !isAsciiDigits(number))
        return ofStored(trimmed);
    return {trimmed.left(firstDigit), number};
}

QString ReceiptText::text(Form form) const
{
    switch (form) {
    case Form::Stored:
        break;
    case Form::LicenceSpaced:
    case Form::Skipped:
        return m_book.isEmpty() ? m_number : m_book + QLatin1Char(' ') + m_number;
    case Form::ArrearPrinted:
        return QLatin1String(kArrearMark) + text();
    case Form::ReprintPrinted:
        return text() + QStringLiteral(" (Reprinted)");
    case Form::RevokedForReprint:
        return text() + QStringLiteral("\\R");
    case Form::Sortable:
        return m_partsKnown ? m_book + digitsInWidth(m_number, kSortableDigits) : m_number;
    }
    return m_book + m_number;
}

QString ReceiptText::sortableInSql(const QString &column)
{
    const QString t = QStringLiteral("btrim(%1)").arg(column);
    return QStringLiteral("(CASE WHEN %1 ~ '^[^0-9]*[0-9]+$' THEN substring(%1 FROM '^[^0-9]*')"
                          " || lpad(substring(%1 FROM '[0-9]+$'),"
                          " greatest(%2, length(substring(%1 FROM '[0-9]+$'))), '0')"
                          " ELSE %1 END)")
        .arg(t, QString::number(kSortableDigits));
}

QString ReceiptText::compared(const QString &text, Books books)
{
    return books == Books::Program ? programCompared(text, false) : trimmedOfBlanks(text);
}

QString ReceiptText::comparedInSql(const QString &column, Books books)
{
    // Neither the server's \s nor btrim() nor upper() in the database's collation: each follows
    // the server's locale or reads other characters than compared() does. upper() in the
    // collation "C" changes a to z alone, whatever the locale, at a fraction of the cost of
    // translate(), which the server walks character by character; the text then takes the
    // database's collation again, so that a statement or an index that wants the texts in the
    // collation "C" says so itself.
    const QString blanks = blanksInSql();
    if (books == Books::Registration)
        return QStringLiteral("regexp_replace(%1, '^%2+|%2+$', '', 'g')").arg(column, blanks);
    // As programCompared(): blanks out, capitals, the mark off the front where more follows.
    return QStringLiteral("regexp_replace(upper(regexp_replace(%1, '%2+', '', 'g') COLLATE \"C\") COLLATE \"default\","
                          " '^%3(.)', '\\1')")
        .arg(column, blanks, QLatin1String(kArrearMark));
}

QString ReceiptText::withPlainBlanks(const QString &typed)
{
    QString plain = typed;
    for (QChar &c : plain) {
        if (isBlank(c))
            c = QLatin1Char(' ');
    }
    return plain;
}

std::optional<char32_t> ReceiptText::refusedCharacter(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (!holds(c))
            return c;
    }
    return std::nullopt;
}

QString ReceiptText::whatItHolds()
{
    return QStringLiteral("A receipt number holds only the letters A to Z, digits, blanks and the"
                          " marks of a keyboard (such as / or -).");
}

QString ReceiptText::refusal(char32_t refused)
{
    return ui::refusalText(whatItHolds(), QString(), refused);
}

QStringList ReceiptText::readBack(const QString &typed, Form kept)
{
    const QString trimmed = trimmedOfBlanks(typed);
    const QString compact = inCapitals(withoutBlanks(trimmed));
    // As typed, then as every check compares it: the text as typed first, since a book may
    // itself begin with the mark's letters.
    QStringList stored;
    addOnce(stored, trimmed);
    addOnce(stored, compact);
    addOnce(stored, compared(trimmed, Books::Program));
    if (kept == Form::Stored)
        return stored;

    QStringList texts;
    for (const QString &text : stored) {
        if (!hasBlankBetweenParts(kept)) {
            addOnce(texts, ofStored(text).text(kept));
        } else if (text.contains(QLatin1Char(' '))) {
            addOnce(texts, text); // typed with its blank
        } else {
            for (qsizetype at = 1; at < text.size(); ++at) {
                if (isAsciiDigits(text.mid(at)))
                    addOnce(texts, ReceiptText(text.left(at), text.mid(at)).text(kept));
            }
        }
    }
    return texts;
}

ReceiptText::Range ReceiptText::Range::ofCardBook(const QString &bookNo, qint64 start,
                                                  qint64 end, int width)
{
    return {withoutBlanks(bookNo), start, end, width};
}

ReceiptText::Range ReceiptText::Range::ofRegistrationBook(const QString &prefix, qint64 start,
                                                          qint64 end)
{
    return {registrationPrefix(prefix), start, end, 0};
}

bool ReceiptText::Range::holds(const QString &text) const
{
    // The text is read as the range of its last digit alone after the rest of it: the two
    // meet only where the range writes that very text.
    const QString kept = trimmedOfBlanks(text);
    if (kept.isEmpty() || !isAsciiDigits(kept.right(1)))
        return false;
    const qint64 last = kept.right(1).toLongLong();
    return canMeet(*this, Range{kept.chopped(1), last, last, 1});
}

ReceiptText::Range ReceiptText::Range::given(Books books) const
{
    Range compared = *this;
    compared.bookPart = books == Books::Program ? programCompared(bookPart, true) : trimmedOfBlanks(bookPart);
    return compared;
}

QList<ReceiptText::Range> ReceiptText::Range::kept(Books books, const QList<Range> &others) const
{
    const Range inWidth = given(books);
    if (books == Books::Registration || inWidth.width <= 1)
        return {inWidth};
    Range plain = inWidth;
    plain.width = 0;
    // A text another book writes in its own width is that book's receipt: "1242" is number 242
    // of the book 1, not 42 of the book 12 in plain digits. A book of this book number writes
    // this book's numbers.
    QList<Range> plainParts = partsOfOneWidth(plain);
    for (const Range &other : others) {
        const Range otherGiven = other.given(books);
        if (otherGiven.bookPart != inWidth.bookPart && otherGiven.start <= otherGiven.end)
            plainParts = without(plainParts, otherGiven);
    }
    return QList<Range>{inWidth} + plainParts;
}

bool ReceiptText::Range::names(const QString &text, Books books, const QList<Range> &others) const
{
    const QString read = compared(text, books);
    const QList<Range> forms = kept(books, others);
    return std::any_of(forms.begin(), forms.end(), [&](const Range &form) { return form.holds(read); });
}

QList<ReceiptText::Range::Span> ReceiptText::Range::spans() const
{
    QList<Span> spans;
    if (end < start)
        return spans;
    // Within a part every number has the part's digits, so its texts are of one length and
    // their order is that of the numbers.
    for (const Range &part : partsOfOneWidth(*this)) {
        const QString first = bookPart + digitsInWidth(QString::number(part.start), part.width);
        spans.append({lengthInSql(first), first,
                      bookPart + digitsInWidth(QString::number(part.end), part.width)});
    }
    return spans;
}

bool ReceiptText::canMeet(const Range &a, const Range &b)
{
    const QList<Range> aParts = partsOfOneWidth(a);
    const QList<Range> bParts = partsOfOneWidth(b);
    return std::any_of(aParts.begin(), aParts.end(), [&](const Range &aPart) {
        return std::any_of(bParts.begin(), bParts.end(),
                           [&](const Range &bPart) { return partsMeet(aPart, bPart); });
    });
}

} // namespace qeb::app
