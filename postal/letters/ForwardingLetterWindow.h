// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCloseEvent;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace qeb::postal {

/**
 * @brief What the letter windows of RCs, licences and permits share (the forwarding letters
 * and the reprint of a returned card's letter): the number frame Frame1 above the buttons,
 * Print and Exit (and Allow Reprint in the reprint windows), Esc that does nothing and no focus
 * colour. Each window adds its number box and prints its own letter.
 */
class ForwardingLetterWindow : public ui::Form
{
    Q_OBJECT

protected:
    /// What closing the window does to the main window's status text.
    enum class OnClose { LeavesStatus, PutsMenuStatusBack };

    /// The buttons addButtons() made; reprint is null in a first-letter window.
    struct Buttons
    {
        QPushButton *print = nullptr;
        QPushButton *reprint = nullptr;
        QPushButton *exit = nullptr;
    };

    ForwardingLetterWindow(const QString &name, const QString &title, OnClose onClose,
                           QWidget *parent);

    /// The frame Frame1 under @p caption, first in the window's column.
    QGroupBox *addNumberFrame(const QString &caption);
    /// What a number box takes.
    enum class Number { Other, Receipt };
    /// The number box @p name after its caption Label1 (@p caption) in the first row of
    /// @p frame; typed letters become capitals. A receipt number's box takes what a receipt
    /// box takes (app::makeReceiptBox).
    QLineEdit *addNumberBox(QGroupBox *frame, const QString &name, const QString &caption,
                            Number number = Number::Other);
    /// Print (@p printName, "&Print..."), whose click runs printLetter(), and Exit ("&Exit"),
    /// which closes the window; where @p reprintCaption is given also cmdReprint, whose click
    /// runs allowReprint(). The window lays them out.
    Buttons addButtons(const QString &printName, const QString &reprintCaption = {});
    /// The column of the window: the number frame, then what the window adds.
    QVBoxLayout *column() const { return m_column; }
    /// A box has its trimmed text selected when it takes the focus, with no colour of its own.
    void selectTrimmedTextOnFocus();
    /// Enter moves on from @p box only; elsewhere it only presses a focused button.
    void moveOnFromOnly(QWidget *box);

    virtual void printLetter() = 0;
    virtual void allowReprint() {}

    void closeEvent(QCloseEvent *event) override;

private:
    OnClose m_onClose;
    QVBoxLayout *m_column = nullptr;
};

} // namespace qeb::postal
