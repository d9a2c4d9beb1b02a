// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/ComparisonWindowControls.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace qeb::enquiry {

namespace {

/// A scroll area that asks for room for the whole of its panel, where QScrollArea asks for at
/// most 24 lines of text.
class WholePanelScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Works out the size from the panel's own hint plus the frame on both sides: a panel of 500 by
    // 600 with a frame of 1 asks for 502 by 602.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return (widget() ? widget()->sizeHint() : QSize()) + QSize(frame, frame);
    }
};

} // namespace

void setUpComparisonWindow(ui::Form *window, const QString &name)
{
    window->setObjectName(name);
    window->setWindowTitle(QStringLiteral("Compare Data for Transactions  : :"));
    // The selectors reach child frames and labels as well, so these blend into the window, while
    // text boxes keep their own background.
    window->setStyleSheet(QStringLiteral("QDialog, QGroupBox, QLabel { background: %1; }")
                              .arg(QLatin1String(kEnquiryBackground)));
}

// Creates and names the buttons only; the caller places them in a layout and connects their
// clicks.
ComparisonButtons addComparisonButtons(QWidget *window)
{
    ComparisonButtons buttons;
    buttons.search = ui::addButton(window, QStringLiteral("cmdSearch"), QStringLiteral("Go >>"));
    buttons.exit = ui::addButton(window, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    buttons.previous = ui::addButton(window, QStringLiteral("cmdPrev"), QStringLiteral("&Previous"));
    buttons.previous->setToolTip(QStringLiteral("Previous"));
    buttons.next = ui::addButton(window, QStringLiteral("cmdNext"), QStringLiteral("&Next"));
    buttons.next->setToolTip(QStringLiteral("Next"));
    return buttons;
}

QHBoxLayout *stepButtons(QPushButton *previous, QPushButton *next)
{
    // The layout has no parent yet, so the caller must add it to one. The equal stretches at both
    // ends keep the pair centred.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(previous);
    row->addWidget(next);
    row->addStretch();
    return row;
}

QScrollArea *scrollingPanel(QWidget *parent, QWidget *panel)
{
    auto *scroll = new WholePanelScrollArea(parent);
    // Set before the minimum width is worked out below, since that adds the frame width twice.
    scroll->setFrameShape(QFrame::NoFrame);
    // Keeps Tab from stopping on the scroll area itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the panel here.
    scroll->setWidget(panel);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which switches the panel's background filling on.
    panel->setAutoFillBackground(false);
    // Only the rows scroll: the panel keeps its width beside the scroll bar.
    scroll->setMinimumWidth(panel->minimumSizeHint().width()
                            + scroll->verticalScrollBar()->sizeHint().width()
                            + 2 * scroll->frameWidth());
    return scroll;
}

QLabel *dataChangeHeading(QWidget *parent, const QString &name)
{
    auto *heading = ui::named(new QLabel(QStringLiteral("REPORT  ON  REGN.  DATA CHANGE"), parent),
                              name);
    heading->setAlignment(Qt::AlignCenter);
    // Sets no background, so the window's own rule for labels still applies to the heading.
    heading->setStyleSheet(QStringLiteral(
        "QLabel { color: blue; font-family: 'Liberation Sans', Arial; font-size: 12pt;"
        " font-weight: bold; text-decoration: underline; }"));
    return heading;
}

} // namespace qeb::enquiry
