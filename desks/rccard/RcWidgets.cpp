// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcWidgets.h"

#include "app/Globals.h"
#include "app/ReceiptBooks.h"
#include "desks/rccard/RcDeskErrors.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace qeb::rccard {

// Builds the labels, text boxes, buttons and frames of the RC card windows, so that they share one
// look and naming. The builders give their widgets a Qt parent, which then owns them, and return
// them for the caller to keep or wire up. A small event filter adds the day total that shows while
// a button is held.
QLabel *addCaption(QWidget *parent, const QString &caption, const QString &name)
{
    auto *label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLineEdit *addBox(QGridLayout *grid, int row, int column, const QString &name,
                  const QString &caption, bool readOnly, int columnSpan, const QString &labelName)
{
    // The grid must already belong to a widget, or there is no parent for the label and the box.
    auto *parent = grid->parentWidget();
    if (!caption.isEmpty())
        grid->addWidget(addCaption(parent, caption, labelName), row * 2, column, 1, columnSpan);
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    if (readOnly)
        box->setAlignment(Qt::AlignCenter);
    // A logical row covers two grid rows: row 3 puts its caption in grid row 6 and its box in grid
    // row 7.
    grid->addWidget(box, row * 2 + 1, column, 1, columnSpan);
    return box;
}

void fitCapitals(QLineEdit *box, int chars)
{
    // Measured in the box's present font, so a font change has to come before this call.
    const int text = box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('N')));
    box->setMinimumWidth(text + 16);
}

QLineEdit *addRowBox(QGridLayout *grid, int row, const QString &name, const QString &caption,
                     bool readOnly, int column, const QString &labelName)
{
    auto *parent = grid->parentWidget();
    grid->addWidget(addCaption(parent, caption, labelName), row, column);
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    // Caption and box share one grid row here, so a pair takes two columns; the next pair in the
    // same row starts at column + 2.
    grid->addWidget(box, row, column + 1);
    return box;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog, an auto-default button with the focus would be pressed by Enter.
    button->setAutoDefault(false);
    return button;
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
    // The row has no parent yet; the caller must put it into a layout or a widget, which then owns
    // it.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

QFrame *buttonFrame(QWidget *parent, const QList<QPushButton *> &buttons)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::StyledPanel);
    // Setting the layout also makes the frame the parent of the buttons, whatever parent they were
    // created with.
    frame->setLayout(buttonRow(buttons));
    return frame;
}

namespace {

// Shows the day total from the press of any mouse button on the button to its release.
class DayTotalWhileHeld : public QObject
{
public:
    // The button is the parent, so the filter lives as long as the button. The two labels are
    // merely pointed to and must stay alive while the button receives mouse events.
    DayTotalWhileHeld(QPushButton *button, QLabel *rsLabel, QLabel *amount)
        : QObject(button)
        , m_rsLabel(rsLabel)
        , m_amount(amount)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double-click event in place of the second of two quick presses; without this
        // case that press would show nothing.
        case QEvent::MouseButtonDblClick:
            show();
            break;
        case QEvent::MouseButtonRelease:
            m_amount->clear();
            m_rsLabel->hide();
            break;
        default:
            break;
        }
        // The event is passed on, so the button still reacts to the mouse as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void show()
    {
        // Qt does not support exceptions leaving an event handler, so a failed read is reported
        // here. The total is read before the label is shown, so a failure shows no amount.
        try {
            app::getCardFeeDayTotal();
            m_rsLabel->show();
            m_amount->setText(app::globals().strCardFeeDayTotal);
        } catch (const std::exception &e) {
            showCritical(e);
        }
    }

    QLabel *m_rsLabel;
    QLabel *m_amount;
};

} // namespace

void wireDayTotal(QPushButton *button, QLabel *rsLabel, QLabel *amount)
{
    new DayTotalWhileHeld(button, rsLabel, amount);
}

void chainTabOrder(const QList<QWidget *> &widgets)
{
    // Starts at the second widget and links it to the one before; a list of none or one changes
    // nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

} // namespace qeb::rccard
