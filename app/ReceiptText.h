// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::app {

/**
 * @brief The text that names one receipt of a receipt book: the book's part, then the
 * number. How the text is made, kept, shown, printed and read back, and whether two books'
 * texts can ever meet, is decided here and nowhere else.
 *
 * The program's receipt books (TPX_CARDUSERRECEIPT and its licence twin) give the book
 * number without its blanks, then the number in the book's width, that of its trimmed END_NO
 * ("CB02" ending at 0500, number 42: CB020042). The vehicle system's registration books
 * (RCPTNO_MAST) give the trimmed prefix, then the number in plain digits (AB1001); their texts
 * are the vehicle system's own, so they keep a blank inside a prefix.
 */
class ReceiptText
{
public:
    /// The forms in which one receipt's text is kept, shown and printed.
    enum class Form {
        Stored,            ///< CB020042: what the desks store and print; the RC side shows it
        LicenceSpaced,     ///< CB02 0042: the licence books' current number as the menu keeps it
        Skipped,           ///< CB02 0042: a number skipped at the RC receipt skip, as its row keeps it
        ArrearPrinted,     ///< GACB020042: the arrear tax receipt's paper
        ReprintPrinted,    ///< CB020042 (Reprinted): a card receipt printed again
        RevokedForReprint, ///< CB020042\R: a card sent back to the vendor, in the print queue
        Sortable,          ///< AB00000000000000001001: a registration receipt ordered by number
    };

    /// The digits of the number in Form::Sortable.
    static constexpr int kSortableDigits = 20;

    /// The mark in front of the arrear tax receipt's printed number.
    static constexpr char kArrearMark[] = "GA";

    /// Whose book a receipt text comes from, which decides when two texts are the same.
    enum class Books {
        Program,      ///< the program's receipt books: TPX_CARDUSERRECEIPT and its licence twin
        Registration, ///< the vehicle system's registration books (RCPTNO_MAST)
    };

    /**
     * @brief The one rule of when two receipt texts are the same receipt: when their compared
     * texts are equal. Every check that weighs a receipt text against another or against a
     * book, every look-up by a typed number and the index made for them at connect read texts
     * this way, and no other.
     *
     * A blank is a character of Unicode's white space (a tab, a line break, a no-break space
     * and the other spaces), and only those; a letter is read in capitals only from a to z.
     * comparedInSql() reads the same characters the same way, whatever the server's locale.
     *
     * The program's books: a look-up finds the stored receipt by what a paper, a list or the
     * menu shows of it and by what a clerk types, so the text is trimmed, its blanks are dropped
     * ("CB02 0042", as the skip row and the licence menu write it), its letters a to z are read
     * in capitals ("cb020042", and a book row an older client kept in small letters; "ß" stays
     * as it is), and the arrear paper's "GA" in front is dropped where more follows it
     * ("GACB020042"). A book whose number begins with those letters is read the same way, so
     * its receipts and the arrear papers of another book's are one text, which the masters
     * never let two books give.
     *
     * The registration books: the vehicle system keeps and finds its texts as they stand, so
     * a text is only trimmed of its blanks; a blank inside a prefix and the case of its letters
     * count, and no paper of theirs carries the mark.
     *
     * The leading zeros a desk drops make no other text, but name the same number of one book:
     * Range::kept() reads a book's numbers in both forms.
     */
    static QString compared(const QString &text, Books books);
    /// compared() of @p column as an SQL expression, for a statement that compares many rows
    /// and for the index that serves it: the same characters dropped, trimmed and read in
    /// capitals, each named by its code, never by the server's locale.
    static QString comparedInSql(const QString &column, Books books);
    /// The blanks of compared() as a bracket expression of the server's regular expressions, each
    /// character by its code, so a statement holds no character beyond ASCII.
    static QString blanksInSql();
    /// Whether @p a and @p b are one receipt's text: compared() gives one text of both.
    static bool same(const QString &a, const QString &b, Books books)
    {
        return compared(a, books) == compared(b, books);
    }

    /// The characters the server counts in @p text (length()), which compares them: a
    /// character beyond the first plane is one.
    static qsizetype lengthInSql(const QString &text) { return text.toUcs4().size(); }

    /**
     * @brief A receipt number typed or pasted as a box takes it: each blank (a tab, a no-break
     * space pasted from a spreadsheet or a web page ...) a plain blank, nothing else changed.
     * A receipt text holds printable ASCII alone (refusedCharacter()).
     */
    static QString withPlainBlanks(const QString &typed);
    /// The first character of @p text that no receipt number holds: one beyond printable ASCII,
    /// the plain blank to "~" (a letter beyond A to Z, a tab or another blank, a control
    /// character, a mark of another script); nothing when there is none. The numbers of other
    /// offices may hold any printable mark ("OB/77", "KA-5"). A box makes its blanks plain first
    /// (withPlainBlanks()).
    static std::optional<char32_t> refusedCharacter(const QString &text);
    /// Whether a receipt number holds @p c: printable ASCII, the plain blank to "~".
    static bool holds(char32_t c) { return c >= 0x20 && c <= 0x7E; }
    /// The sentence saying what a receipt number holds, as a box or a save says it.
    static QString whatItHolds();
    /// What a save says of a receipt number holding @p refused.
    static QString refusal(char32_t refused);

    ReceiptText() = default;

    /// Number @p number of the program's book @p bookNo whose numbers have @p width digits.
    static ReceiptText ofCardBook(const QString &bookNo, qint64 number, int width);
    /// Number @p number of the registration book with the prefix @p prefix (empty: none).
    static ReceiptText ofRegistrationBook(const QString &prefix, qint64 number);
    /**
     * @brief The name of the registration book whose row keeps @p prefix: the prefix as its
     * receipts carry it, without the blanks at either end (an older master stored " AB"), a
     * blank inside kept ("A B"); empty for a book without one. Every master's look-up of a
     * book and every draw names a book so, and the master stores it so.
     */
    static QString registrationPrefix(const QString &prefix);
    /// A text as a row keeps it (Form::Stored). Its book and number parts are not known, so
    /// the forms with a blank between the two, and Form::Sortable, give it as it stands.
    static ReceiptText ofStored(const QString &stored);
    /// A registration book's receipt as a row keeps it (AB1001): the prefix is what stands
    /// before the first digit, the number the digits after it. A text that holds no digit, or
    /// anything but digits after its first one, is taken as ofStored() takes it.
    static ReceiptText ofRegistrationStored(const QString &stored);

    /// The number as the text writes it: in the book's width, or in plain digits.
    QString numberPart() const { return m_number; }
    /// The text in @p form.
    QString text(Form form = Form::Stored) const;

    /// The SQL expression that gives, of the stored registration receipt @p column (a column
    /// or expression of the statement), what ofRegistrationStored(...).text(Form::Sortable)
    /// gives: for a statement that forms the number of many rows at once.
    static QString sortableInSql(const QString &column);

    /**
     * @brief The texts under which a receipt number typed, or read off a paper or a list, may
     * be kept in @p kept, the likeliest first.
     *
     * The text as typed (trimmed); without its blanks and in capitals, as the receipt is
     * stored ("cb02 0042" is CB020042); and, when it starts with the arrear receipt's mark, the
     * text behind the mark. For a form with a blank between book and number, every place of
     * that blank in front of digits ("CB020042" may be kept as "CB02 0042").
     */
    static QStringList readBack(const QString &typed, Form kept = Form::Stored);

    /// The numbers start to end of one book, as its receipt texts write them.
    struct Range
    {
        /// Numbers @p start to @p end of the program's book @p bookNo of @p width digits.
        static Range ofCardBook(const QString &bookNo, qint64 start, qint64 end, int width);
        /// Numbers @p start to @p end of the registration book with the prefix @p prefix.
        static Range ofRegistrationBook(const QString &prefix, qint64 start, qint64 end);

        QString bookPart; ///< as the texts carry it in front of the number
        qint64 start = 0;
        qint64 end = 0;
        /// Digits of every number, a larger number in its own digits; 0: plain digits, as many
        /// as each has.
        int width = 0;

        /// Whether @p text (trimmed) is one of the range's texts, as they stand.
        bool holds(const QString &text) const;

        /// The range as its book's desks write its texts, compared(): its book part read as
        /// compared() reads a text. What two books' desks give is weighed in this form.
        Range given(Books books) const;
        /// The forms in which the receipts of the range may be kept, each as compared() reads
        /// it: given(), and for the program's books the numbers in plain digits as well, as
        /// the older desks wrote them (BOOK_NO then the value of CURRENT_NO: "CB0242" is
        /// number 42 of the book CB02 of four digits, as CB020042 is). Those desks wrote a
        /// book's number so once its current number was kept without zeros: its first, which
        /// the masters stored as a value, and every number after a desk that wrote the value
        /// back (the tax, miscellaneous, enforcement, form and licence card desks), so any
        /// number. Only not a text that another of @p others (books as stored, each read
        /// through given()) writes in its own width: that one is the other book's receipt
        /// ("1242" is number 242 of the book 1 of three digits, not 42 of the book 12). The
        /// registration books write plain digits only. A text kept in any of them is one of
        /// the range's.
        QList<Range> kept(Books books, const QList<Range> &others = {}) const;
        /// Whether @p text names one of the range's receipts: compared(), in a form of kept().
        bool names(const QString &text, Books books, const QList<Range> &others = {}) const;

        /// The range's texts of one length, from the first to the last: every text of that
        /// length that starts with the book part and goes on in digits alone, and lies between
        /// the two in the order of the characters' codes, is one of the range's.
        struct Span
        {
            qsizetype length = 0; ///< in characters, as the server counts them (lengthInSql())
            QString first;
            QString last;
        };
        /// The spans that hold every text of the range, shortest texts first.
        QList<Span> spans() const;
    };

    /// Whether a receipt text of one range can equal one of the other ("A1" of width 3 and
    /// "A10" of width 2 both give A1001; "A1" at 42 and "A" at 142 in plain digits, A142).
    /// Two ranges of one book meet where their numbers of one width overlap.
    static bool canMeet(const Range &a, const Range &b);

private:
    ReceiptText(QString book, QString number, bool partsKnown = true);

    QString m_book;   ///< the book's part; empty for a book without one or a stored text
    QString m_number; ///< the number's part; a whole stored text when the parts are not known
    bool m_partsKnown = true;
};

} // namespace qeb::app
