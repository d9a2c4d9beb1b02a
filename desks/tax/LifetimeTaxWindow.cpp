// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/LifetimeTaxWindow.h"

#include "app/ReportWindow.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

// Sets up the common window in two stages: the constructor makes Exit, and layOut() then places
// the boxes and buttons around it. layOut() is meant for one call, since a Qt widget takes a
// single top-level layout.
LifetimeTaxWindow::LifetimeTaxWindow(const QString &name, const QString &title, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    app::handleNamedKeysOnly(*this);
    m_command4 = ui::addButton(this, QStringLiteral("Command4"), QStringLiteral("&Exit"));
    connect(m_command4, &QPushButton::clicked, this, &QWidget::close);
}

void LifetimeTaxWindow::layOut(std::initializer_list<Box> boxes, int perRow, QWidget *note,
                               QList<QPushButton *> buttons)
{
    auto *frame = ui::named(
        new QGroupBox(QStringLiteral("Difference Of One Time And Life Time Tax :"), this),
        QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    int at = 0;
    for (const Box &b : boxes) {
        *b.box = ui::addBox(grid, at / perRow, at % perRow, QString::fromLatin1(b.name),
                            QString::fromLatin1(b.caption), !b.typed);
        ++at;
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    if (note)
        layout->addWidget(note);
    // The list is this function's own copy, so the caller's does not gain Exit.
    buttons << m_command4;
    layout->addWidget(ui::buttonFrame(this, buttons));
}

} // namespace qeb::tax
