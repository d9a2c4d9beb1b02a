// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QLineEdit>

class QAction;
class QMenu;

namespace qeb::ui {

/**
 * @brief A date typed as dd/mm/yyyy into the mask "__/__/____".
 *
 * Digits only; the separators stand fixed. clear() (inherited) shows the empty mask again.
 * A character typed, pasted or dropped that is neither a digit nor the separator "/" is not
 * taken, and the box says which (ui::tellRefused), where the mask alone would drop it unsaid.
 */
class MaskedDateBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit MaskedDateBox(QWidget *parent = nullptr);

    /// No digit has been typed.
    bool isEmpty() const;
    /// All eight digits are typed and make a real date.
    bool isValidDate() const;
    /// The typed date; a null QDate unless isValidDate().
    QDate date() const;
    /// Shows @p date; a null or invalid date empties the box.
    void setDate(const QDate &date);
    /// The typed digits with the separators, e.g. "05/01/2024" or "05/01/____".
    QString maskedText() const { return displayText(); }

    /// Pastes the clipboard's text, unless it holds a character the box does not take.
    void pasteTaken();
    /// The Paste of a box's standard menu (createStandardContextMenu()), which the box's own
    /// menu turns to pasteTaken().
    static QAction *pasteAction(const QMenu *menu);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    /// Whether @p offered is taken; says why not.
    bool takes(const QString &offered);
};

} // namespace qeb::ui
