// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptText.h"

#include "app/NumberText.h"

#include <QList>

#include <algorithm>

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

QString withoutBlanks(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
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
    QString compact = withoutBlanks(text).toUpper();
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

bool partsMeet(const ReceiptText::Range &a, const ReceiptText::Range &b)
{
    // Equal texts have equal lengths, and the shorter book part must be the start of the
    // longer one, followed by digits only: "A" + "1042" = "A1" + "042".
    if (a.bookPart.size() + a.width != b.bookPart.size() + b.width)
        return false;
    const bool aShorter = a.bookPart.size() <= b.bookPart.size();
    const ReceiptText::Range &shortBook = aShorter ? a : b;
    const ReceiptText::Range &longBook = aShorter ? b : a;
    if (!longBook.bookPart.startsWith(shortBook.bookPart) || shortBook.width > kMaxReceiptDigits)
        return false;
    const QString extra = longBook.bookPart.mid(shortBook.bookPart.size());
    if (!extra.isEmpty() && !isAsciiDigits(extra))
        return false;

    // The long book's number n reads as the short book's number extra * 10^width + n.
    const qint64 base = extra.isEmpty() ? 0 : extra.toLongLong() * powerOfTen(longBook.width);
    return std::max(base + longBook.start, shortBook.start)
           <= std::min(base + longBook.end, shortBook.end);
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
    return prefix.trimmed();
}

ReceiptText ReceiptText::ofStored(const QString &stored)
{
    return {QString(), stored.trimmed(), false};
}

ReceiptText ReceiptText::ofRegistrationStored(const QString &stored)
{
    const QString trimmed = stored.trimmed();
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
    return books == Books::Program ? programCompared(text, false) : text.trimmed();
}

QString ReceiptText::comparedInSql(const QString &column, Books books)
{
    if (books == Books::Registration)
        return QStringLiteral("btrim(%1)").arg(column);
    // As programCompared(): blanks out, capitals, the mark off the front where more follows.
    return QStringLiteral("regexp_replace(upper(regexp_replace(%1, '\\s', '', 'g')), '^%2(.)', '\\1')")
        .arg(column, QLatin1String(kArrearMark));
}

QStringList ReceiptText::readBack(const QString &typed, Form kept)
{
    const QString trimmed = typed.trimmed();
    const QString compact = withoutBlanks(trimmed).toUpper();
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
    const QString kept = text.trimmed();
    if (kept.isEmpty() || !isAsciiDigits(kept.right(1)))
        return false;
    const qint64 last = kept.right(1).toLongLong();
    return canMeet(*this, Range{kept.chopped(1), last, last, 1});
}

ReceiptText::Range ReceiptText::Range::given(Books books) const
{
    Range compared = *this;
    compared.bookPart = books == Books::Program ? programCompared(bookPart, true) : bookPart.trimmed();
    return compared;
}

QList<ReceiptText::Range> ReceiptText::Range::kept(Books books) const
{
    const Range inWidth = given(books);
    if (books == Books::Registration || inWidth.width <= 1)
        return {inWidth};
    Range plain = inWidth;
    plain.width = 0;
    return {inWidth, plain};
}

bool ReceiptText::Range::names(const QString &text, Books books) const
{
    const QString read = compared(text, books);
    const QList<Range> forms = kept(books);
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
        spans.append({first.size(), first,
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
