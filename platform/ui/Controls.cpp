// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/Controls.h"

#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace qeb::ui {

// Makes and styles the common controls of a window, so that captions, boxes and button rows are
// built alike. The larger helpers rest on the smaller ones: addBox() and addRowBox() use
// addCaption() and makeReadOnly(), and buttonFrame() wraps buttonRow(). New widgets belong to the
// parent passed in or, for the grid helpers, to the widget that holds the grid.
QLabel *addCaption(QWidget *parent, const QString &caption, const QString &name)
{
    auto *label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *addBox(QGridLayout *grid, int row, int column, const QString &name,
                  const QString &caption, bool readOnly, int columnSpan, const QString &labelName)
{
    // The grid must already be set on a widget; otherwise there is no parent to give the caption
    // and box.
    QWidget *parent = grid->parentWidget();
    if (!caption.isEmpty())
        grid->addWidget(addCaption(parent, caption, labelName), row * 2, column, 1, columnSpan);
    auto *box = named(new QLineEdit(parent), name);
    if (readOnly) {
        makeReadOnly(box);
        box->setAlignment(Qt::AlignCenter);
    }
    // Row 2 puts the caption in grid row 4 and the box in 5. Without a caption the box keeps its
    // row, so neighbouring boxes stay aligned.
    grid->addWidget(box, row * 2 + 1, column, 1, columnSpan);
    return box;
}

QLineEdit *addRowBox(QGridLayout *grid, int row, const QString &name, const QString &caption,
                     bool readOnly, int column, const QString &labelName)
{
    QWidget *parent = grid->parentWidget();
    grid->addWidget(addCaption(parent, caption, labelName), row, column);
    auto *box = named(new QLineEdit(parent), name);
    if (readOnly)
        makeReadOnly(box);
    // Each pair fills two grid columns, so a second pair in the same row starts at column 2.
    grid->addWidget(box, row, column + 1);
    return box;
}

void makeReadOnly(QLineEdit *box)
{
    box->setReadOnly(true);
}

void makeDisplayOnly(QLineEdit *box)
{
    box->setEnabled(false);
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E0E0E0; }"));
}

void fitCapitals(QLineEdit *box, int chars)
{
    // Measured in the box's font at this moment, so set the font first.
    const int text = box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('N')));
    box->setMinimumWidth(text + 16);
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons)
{
    // Made without a parent: the caller has to install it, as buttonFrame() does.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

QFrame *buttonFrame(QWidget *parent, const QList<QPushButton *> &buttons, const QString &name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    // Installing the layout also makes the frame the parent of the buttons.
    frame->setLayout(buttonRow(buttons));
    return frame;
}

void fillBackground(QWidget *window, const QColor &colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    // A child widget does not paint its palette background by itself without this.
    window->setAutoFillBackground(true);
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    // Labels draw their text with WindowText and line edits with Text, so both are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

void chainTabOrder(const QList<QWidget *> &widgets)
{
    // The pairs must be linked front to back; a list of fewer than two widgets changes nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

} // namespace qeb::ui
