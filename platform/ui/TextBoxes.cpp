// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/TextBoxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace qeb::ui {

namespace {

// A validator may rewrite the text it is given; the box then shows the rewritten text.
class UpperCaseValidator : public QValidator
{
public:
    UpperCaseValidator(Blanks blanks, QObject *parent)
        : QValidator(parent)
        , m_blanks(blanks)
    {
    }

    State validate(QString &input, int &) const override
    {
        if (m_blanks == Blanks::Refused && input.contains(QLatin1Char(' ')))
            return Invalid;
        // Character by character, so the text keeps its length and the cursor its place.
        for (QChar &c : input)
            c = c.toUpper();
        return Acceptable;
    }

private:
    Blanks m_blanks;
};

class DigitsValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (const QChar c : input) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        return Acceptable;
    }
};

void replaceValidator(QLineEdit *box, QValidator *validator)
{
    const QValidator *old = box->validator();
    box->setValidator(validator);
    if (dynamic_cast<const UpperCaseValidator *>(old) || dynamic_cast<const DigitsValidator *>(old))
        delete old;
}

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
            const QString text = static_cast<QKeyEvent *>(event)->text();
            if (text.size() == 1 && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z')
                && !m_box->isReadOnly()) {
                m_box->insert(text.toUpper());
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
    new TypedCapitals(box);
}

void makeUpperCase(QLineEdit *box, Blanks blanks)
{
    replaceValidator(box, new UpperCaseValidator(blanks, box));
    box->setText(box->text());
}

void makeDigitsOnly(QLineEdit *box, int maxLength)
{
    replaceValidator(box, new DigitsValidator(box));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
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
    box->setMinimumWidth(size.width());
}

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
    case Qt::Key_Backspace:
        return true;
    default:
        return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

} // namespace qeb::ui
