// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/CaptionOverBoxes.h"

#include <QPainter>

namespace qeb::tax {

// Draws each part of one caption at the left edge of its own box, asking partRect() for the place
// at every paint, so a moved box takes its words along without any stored position to refresh.
CaptionOverBoxes::CaptionOverBoxes(const QString &text,
                                   QList<std::pair<QString, QWidget *>> parts, QWidget *parent)
    : QLabel(text, parent)
{
    for (auto &[part, box] : parts)
        m_parts.append({part, box});
}

QRect CaptionOverBoxes::partRect(int index) const
{
    const auto &[part, box] = m_parts.at(index);
    // Both origins are taken in the label's window, so a box must lie inside it: a box at 240 and
    // a label at 200 give 40. A destroyed box reads as null, and its part falls back to 0.
    const int left = box ? box->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x() : 0;
    return {left, 0, fontMetrics().horizontalAdvance(part), height()};
}

void CaptionOverBoxes::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   foregroundRole()));
    for (int i = 0; i < partCount(); ++i)
        painter.drawText(partRect(i), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         m_parts.at(i).first);
}

} // namespace qeb::tax
