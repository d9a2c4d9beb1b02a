// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/MaskedDateBox.h"

#include "platform/ui/Refusals.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace qeb::ui {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
const QString kTakes = QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here.");

/// Whether a date box takes @p c: a digit, or the separator, which moves past it.
bool isDateCharacter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'/';
}
} // namespace

QAction *MaskedDateBox::pasteAction(const QMenu *menu)
{
    // The standard menu names its actions only by their captions, in the toolkit's words.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return action;
    }
    return nullptr;
}

MaskedDateBox::MaskedDateBox(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

bool MaskedDateBox::isEmpty() const
{
    const QString shown = displayText();
    return std::none_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); });
}

bool MaskedDateBox::isValidDate() const
{
    return date().isValid();
}

QDate MaskedDateBox::date() const
{
    // The shown text has a blank mark in every position not typed, so a partial date fails.
    return QDate::fromString(displayText(), kFormat);
}

void MaskedDateBox::setDate(const QDate &date)
{
    if (date.isValid())
        setText(date.toString(kFormat));
    else
        clear();
}

bool MaskedDateBox::takes(const QString &offered)
{
    return !refusesText(this, offered, isDateCharacter, kTakes);
}

void MaskedDateBox::pasteTaken()
{
    if (!isReadOnly() && takes(QGuiApplication::clipboard()->text()))
        paste();
}

void MaskedDateBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && refusesKey(this, event, isDateCharacter, kTakes)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskedDateBox::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction *paste = pasteAction(menu.get())) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, &MaskedDateBox::pasteTaken);
    }
    menu->exec(event->globalPos());
}

void MaskedDateBox::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText() && !takes(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

} // namespace qeb::ui
