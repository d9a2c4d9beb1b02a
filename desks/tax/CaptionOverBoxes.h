// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>

#include <utility>

namespace qeb::tax {

/**
 * @brief One caption label over a row of boxes: its text stays the label's own, but each of
 * its parts is drawn at the left edge of the box it heads, so the words keep over their boxes
 * whatever width the row takes.
 */
class CaptionOverBoxes : public QLabel
{
public:
    /// @p parts are pieces of @p text, in its order, each with the box it stands over.
    CaptionOverBoxes(const QString &text, QList<std::pair<QString, QWidget *>> parts,
                     QWidget *parent);

    int partCount() const { return int(m_parts.size()); }
    QString partText(int index) const { return m_parts.at(index).first; }
    /// Where part @p index is drawn, in the label's coordinates: from its box's left edge, as
    /// wide as its text.
    QRect partRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<std::pair<QString, QPointer<QWidget>>> m_parts;
};

} // namespace qeb::tax
