// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/LayoutElement.h"

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace qeb::report {

/// One thing placed on a page: a text, line, shape or image, in twips from
/// the page's top left corner.
struct PlacedItem
{
    ElementKind kind = ElementKind::Label;
    /// Page number, counted from 1.
    int page = 0;
    QString section;
    QString name;
    QRect rect;
    /// The text as printed (tokens replaced, value formatted).
    QString text;
    int font = -1;
    int image = -1;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = true;
    /// Text drawn outside its box is cut off unless the box grew to it.
    bool clip = true;
    /// A word wider than the box is broken where the box ends (DrawnText::drawnText()).
    bool breaksWords = false;
    bool border = false;
    int lineWidth = 15;
    int cornerRadius = 0;

    /// Puts anything on paper: a text box or label only with a text or a border.
    bool prints() const
    {
        if (kind == ElementKind::Label || kind == ElementKind::TextBox)
            return border || !text.isEmpty();
        return true;
    }

    int left() const { return rect.left(); }
    int top() const { return rect.top(); }
    int width() const { return rect.width(); }
    int height() const { return rect.height(); }
};

/// A report laid out onto pages: what the painter draws and what tests
/// read. Holds no reference to the report it came from, so it is also the
/// snapshot a preview shows.
class RenderedDocument
{
public:
    QString title;
    /// Width and height of the preview window's own area in twips; 0: the preview's own.
    int windowWidth = 0;
    int windowHeight = 0;
    /// Paper size in twips, in the orientation printed.
    QSize pageSize;
    /// The page's margins in twips: what they leave of the paper is the page's body, which
    /// holds everything printed.
    QMargins margins;
    bool landscape = false;
    /// The scale every page prints at: below 1 for a report wider than its page's body, which
    /// prints shrunk into it across, its pages laid out as much taller so that they fill the
    /// body down. A page that still reaches past its body shrinks further
    /// (ReportPainter::fitFactor).
    double scale = 1.0;
    int pageCount = 0;
    std::vector<PlacedItem> items;
    /// Fonts with their pixel size in twips.
    QVector<QFont> fonts;
    QVector<QImage> images;

    /// The first placed element with this name (case ignored), on any page.
    std::optional<PlacedItem> find(const QString &name) const;
    /// The element with this name on one page.
    std::optional<PlacedItem> find(const QString &name, int page) const;
    /// Every placement of the element, in page order (a detail text box
    /// has one per row).
    std::vector<PlacedItem> findAll(const QString &name) const;
    /// The texts of a page, top to bottom and left to right.
    QStringList texts(int page) const;
    /// Every text of a page joined by line feeds, for quick checks.
    QString pageText(int page) const;
};

} // namespace qeb::report
