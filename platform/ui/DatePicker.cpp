// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/DatePicker.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qeb::ui {

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isDigit()) {
        const QLineEdit *edit = lineEdit();
        if (edit->hasSelectedText() && edit->selectedText() == edit->text()) {
            setSelectedSection(sectionAt(0));
        } else {
            const Section section = currentSection();
            const int full = section == YearSection ? 4 : 2;
            const bool selectedWhole =
                edit->hasSelectedText() && edit->selectedText() == sectionText(section);
            if (!selectedWhole && (edit->hasSelectedText() || sectionText(section).size() >= full))
                setSelectedSection(section);
        }
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace qeb::ui
