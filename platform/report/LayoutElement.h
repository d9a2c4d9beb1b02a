// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <Qt>

namespace qeb::report {

enum class ElementKind { Label, TextBox, Line, Rectangle, RoundedRectangle, Image };

/// What a text box shows when it has no plain field: a function over the
/// rows of its group (group footer) or of the whole report (report footer).
enum class Aggregate { None, Sum, Count, Min, Max };

struct ElementFont
{
    QString family = QStringLiteral("Arial");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// One control of a section, placed in twips from the section's top left.
struct LayoutElement
{
    ElementKind kind = ElementKind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    /// For a line: the vertical extent (0 for a horizontal rule).
    int height = 0;
    /// Label text; may hold %p, %P, %d, %t.
    QString caption;
    /// Text box: the column shown, or the column the function runs over.
    QString field;
    Aggregate function = Aggregate::None;
    ElementFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = true;
    /// Grows downward when its text needs more lines, moving what lies below it.
    bool grows = false;
    bool visible = true;
    bool border = false;
    /// Number ("0.00", "#,##0") or date ("dd.MM.yyyy") format of the value.
    QString format;
    /// Pen width of lines, shapes and borders, in twips.
    int lineWidth = 15;
    /// Corner radius of a rounded rectangle, in twips.
    int cornerRadius = 144;
    /// Image source: a resource (":/...") or a file path.
    QString image;

    bool isText() const { return kind == ElementKind::Label || kind == ElementKind::TextBox; }
};

} // namespace qeb::report
