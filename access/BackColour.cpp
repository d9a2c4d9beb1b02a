// SPDX-License-Identifier: LicenseRef-QEB
#include "access/BackColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace qeb::access {

// Changes only the Window role in a copy of the palette; auto-fill is needed for a child widget to
// paint it.
void paintWindowBackColour(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x6A, 0xA6, 0x9A));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace qeb::access
