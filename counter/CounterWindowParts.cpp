// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterWindowParts.h"

#include "app/MainStatus.h"
#include "platform/ui/Form.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QValidator>

namespace qeb::counter {

namespace {

// Small helpers for the counter windows: key settings of a form, a status text on closing, a box
// that takes capitals only, and a file choice. The validator rewrites the input in place, and the
// file choice asks one shared function first, falling back on the dialog while that function is
// empty.
class UpperCaseNoBlanks : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (input.contains(QLatin1Char(' ')))
            return Invalid;
        // Each character maps to one character, so the length and the cursor position stay valid:
        // "or02a" becomes "OR02A".
        for (QChar &c : input)
            c = c.toUpper();
        return Acceptable;
    }
};

std::function<QString()> &fileChooser()
{
    // Starts empty, which chooseFileToOpen() reads as no replacement.
    static std::function<QString()> chooser;
    return chooser;
}

} // namespace

namespace Keys {

void none(ui::Form *window)
{
    window->setEnterMovesFocus(false);
    window->setEscapeCloses(false);
    window->setFocusHighlight(false);
}

void enterMovesEscapeToExit(ui::Form *window, QWidget *exit)
{
    window->setEnterMovesFocus(true);
    window->setEnterClicksFocusedButton(false);
    window->setEscapeFocuses(exit);
    window->setFocusHighlight(false);
}

} // namespace Keys

void statusTextOnClose(QDialog *window, const QString &text)
{
    QObject::connect(window, &QDialog::finished, window, [text] { app::setMainStatusText(text); });
}

void makeUpperCaseWithoutBlanks(QLineEdit *box)
{
    // The box is the validator's parent and deletes it; setValidator() takes no ownership.
    box->setValidator(new UpperCaseNoBlanks(box));
}

QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &filter)
{
    if (fileChooser())
        return fileChooser()();
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

void setFileChooser(std::function<QString()> chooser)
{
    fileChooser() = std::move(chooser);
}

} // namespace qeb::counter
