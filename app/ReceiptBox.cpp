// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBox.h"

#include "app/ReceiptText.h"
#include "platform/ui/Refusals.h"

#include <QLineEdit>

namespace qeb::app {

namespace {

class ReceiptValidator : public ui::RefusingValidator
{
public:
    ReceiptValidator(QLineEdit *box, ReceiptLetters letters)
        : RefusingValidator(box, ReceiptText::whatItHolds())
        , m_letters(letters)
    {
    }

protected:
    bool takes(char32_t c) const override { return ReceiptText::holds(c); }

    // A text set by code that holds a character not taken stays, and is refused where it
    // would be kept.
    void adjust(QString &input) const override
    {
        input = ReceiptText::withPlainBlanks(input);
        if (m_letters == ReceiptLetters::Capitals) {
            for (QChar &c : input) {
                if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                    c = c.toUpper();
            }
        }
    }

private:
    ReceiptLetters m_letters;
};

} // namespace

void makeReceiptBox(QLineEdit *box, ReceiptLetters letters)
{
    ui::replaceValidator(box, new ReceiptValidator(box, letters));
    box->setText(box->text());
}

} // namespace qeb::app
