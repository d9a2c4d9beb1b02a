// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBox.h"

#include "app/ReceiptText.h"

#include <QLineEdit>
#include <QPointer>
#include <QToolTip>
#include <QValidator>
#include <QVariant>

namespace qeb::app {

namespace {

/// Where a receipt box keeps what it last refused.
constexpr char kRefusalProperty[] = "qebReceiptRefusal";

// A validator may rewrite the text it is given; the box then shows the rewritten text.
class ReceiptValidator : public QValidator
{
public:
    ReceiptValidator(QLineEdit *box, ReceiptLetters letters)
        : QValidator(box)
        , m_box(box)
        , m_letters(letters)
    {
    }

    State validate(QString &input, int &) const override
    {
        // Character by character, so the text keeps its length and the cursor its place.
        input = ReceiptText::withPlainBlanks(input);
        if (const std::optional<char32_t> refused = ReceiptText::refusedCharacter(input)) {
            tell(ReceiptText::refusal(*refused));
            return Invalid;
        }
        if (m_letters == ReceiptLetters::Capitals) {
            for (QChar &c : input) {
                if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                    c = c.toUpper();
            }
        }
        return Acceptable;
    }

private:
    /// Said beside the box while the operator is at work in it; a text set by code that holds
    /// such a character stays, and is refused where it would be kept.
    void tell(const QString &refusal) const
    {
        if (!m_box)
            return;
        m_box->setProperty(kRefusalProperty, refusal);
        if (m_box->hasFocus() && m_box->isVisible())
            QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), refusal, m_box);
    }

    QPointer<QLineEdit> m_box;
    ReceiptLetters m_letters;
};

} // namespace

void makeReceiptBox(QLineEdit *box, ReceiptLetters letters)
{
    box->setValidator(new ReceiptValidator(box, letters));
    box->setProperty(kRefusalProperty, QString());
    box->setText(box->text());
}

QString receiptBoxRefusal(const QLineEdit *box)
{
    return box->property(kRefusalProperty).toString();
}

} // namespace qeb::app
