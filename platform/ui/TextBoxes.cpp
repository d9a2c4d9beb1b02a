// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/TextBoxes.h"

#include "platform/ui/Refusals.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qeb::ui {

namespace {

/// Letters shown and read as capitals; with Blanks::Refused a blank is not taken.
class UpperCaseValidator : public RefusingValidator
{
public:
    UpperCaseValidator(QLineEdit *box, Blanks blanks)
        : RefusingValidator(box, QStringLiteral("No blank is taken here."))
        , m_blanks(blanks)
    {
    }

protected:
    bool takes(char32_t c) const override
    {
        // A tab or a no-break space pasted is a blank too.
        return m_blanks == Blanks::Taken || !QChar::isSpace(c);
    }
    void adjust(QString &input) const override
    {
        // Converting character by character keeps the length, so positions in the text still hold:
        // "ß" stays one character, where QString::toUpper() would make it "SS".
        for (QChar &c : input)
            c = c.toUpper();
    }

private:
    Blanks m_blanks;
};

class DigitsValidator : public RefusingValidator
{
public:
    explicit DigitsValidator(QLineEdit *box)
        : RefusingValidator(box, QStringLiteral("Only the digits 0 to 9 are taken here."))
    {
    }

protected:
    // The range is compared directly because QChar::isDigit() would also accept the digits of
    // other scripts.
    bool takes(char32_t c) const override { return c >= U'0' && c <= U'9'; }
};

class AmountValidator : public RefusingValidator
{
public:
    explicit AmountValidator(QLineEdit *box)
        : RefusingValidator(box, QStringLiteral("Only the digits 0 to 9 and the decimal point are taken here."))
    {
    }

protected:
    // Each character is judged alone, so "1.2.3" passes here. The point is fixed whatever the
    // locale, and a comma is refused.
    bool takes(char32_t c) const override { return (c >= U'0' && c <= U'9') || c == U'.'; }
};

// Catches a key press before the box handles it and inserts the capital itself. Pasting and
// setText() do not come as such single-letter presses, so they pass by untouched.
class TypedCapitals : public QObject
{
public:
    explicit TypedCapitals(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // Ctrl+V and its kind are the box's own keys, whatever text they carry.
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            // Only a to z are converted; a typed "é" goes on to the box as it is. The read-only
            // check is needed because insert() is a call from code, which a read-only box does not
            // stop.
            if (!command && text.size() == 1 && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z')
                && !m_box->isReadOnly()) {
                // insert() works at the cursor and replaces the selection, as typing does;
                // setText() would move the cursor to the end.
                m_box->insert(text.toUpper());
                // The press ends here, otherwise the box would add the small letter as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_box;
};

} // namespace

void makeTypedLettersCapital(QLineEdit *box)
{
    // The box owns the filter as its parent, so no pointer is kept.
    new TypedCapitals(box);
}

void makeUpperCase(QLineEdit *box, Blanks blanks)
{
    replaceValidator(box, new UpperCaseValidator(box, blanks));
    // Setting the same text again passes it through the new validator, so letters already there
    // become capitals; this must follow replaceValidator(). It also clears the undo history and
    // puts the cursor at the end.
    box->setText(box->text());
}

void makeDigitsOnly(QLineEdit *box, int maxLength)
{
    replaceValidator(box, new DigitsValidator(box));
    // A text already longer is cut to the limit: "12345" with a maxLength of 3 becomes "123".
    if (maxLength > 0)
        box->setMaxLength(maxLength);
}

void makeAmountBox(QLineEdit *box)
{
    replaceValidator(box, new AmountValidator(box));
}

void keepWideEnoughFor(QLineEdit *box, const QString &widest)
{
    // As QLineEdit sizes itself: the text, two pixels either side, its text margins, its frame.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    const int text = box->fontMetrics().horizontalAdvance(widest) + 4 + margins.left()
                     + margins.right() + 2;
    const QSize size = box->style()->sizeFromContents(
        QStyle::CT_LineEdit, &option, QSize(text, box->fontMetrics().height()), box);
    // The width is worked out once, from the present font, style and text margins. Set those
    // first, and call again if they change.
    box->setMinimumWidth(size.width());
}

// "SMITH" padded to ten characters gets its first five selected. A text of blanks alone selects
// nothing.
void selectTrimmedText(QLineEdit *box)
{
    // A masked box counts its prompt characters, as its shown text holds them.
    box->setSelection(0, int(box->displayText().trimmed().size()));
}

bool typesCharacter(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    // Backspace needs its own case: the character it carries is a control character, which the
    // printable test below would turn down.
    case Qt::Key_Backspace:
        return true;
    default:
        // Arrow and modifier keys carry no text, so emptiness is tested before at(0) is read. A
        // space counts as printable.
        return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

} // namespace qeb::ui
