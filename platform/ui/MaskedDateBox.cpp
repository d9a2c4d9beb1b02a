// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/MaskedDateBox.h"

namespace qeb::ui {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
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

} // namespace qeb::ui
