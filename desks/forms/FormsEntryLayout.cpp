// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsEntryLayout.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::forms {

// Builds the parts that entry windows have in common. A window first fills its grid with boxes,
// then passes the grid to layOutEntry, which sets it above the button frame and hands the buttons
// back. Only Exit is connected here, so the caller must connect Save and Cancel itself.
QLineEdit *addNumberBox(QGridLayout *grid, int row, const QString &name, const QString &caption,
                        const QString &labelName, int digits)
{
    QLineEdit *box = ui::addRowBox(grid, row, name, caption, false, 0, labelName);
    ui::makeDigitsOnly(box, digits);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

EntryButtons layOutEntry(QWidget *window, QGridLayout *grid)
{
    EntryButtons buttons{
        ui::addButton(window, QStringLiteral("cmdSave"), QStringLiteral("&Save")),
        ui::addButton(window, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel")),
        ui::addButton(window, QStringLiteral("cmdExit"), QStringLiteral("&Exit"))};
    // Constructing the layout with the window installs it there, so the window must not have a
    // layout yet.
    auto *layout = new QVBoxLayout(window);
    layout->addLayout(grid);
    layout->addWidget(ui::buttonFrame(window, {buttons.save, buttons.cancel, buttons.exit}));
    QObject::connect(buttons.exit, &QPushButton::clicked, window, &QWidget::close);
    return buttons;
}

} // namespace qeb::forms
