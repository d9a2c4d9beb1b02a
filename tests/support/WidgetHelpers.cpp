// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/WidgetHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace qeb::test {

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void clickThroughWindow(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

int pointsDrawnIn(QWidget *widget, const QColor &colour)
{
    const QImage shown = widget->grab().toImage();
    int points = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            points += shown.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return points;
}

bool showsWhole(QLineEdit *box, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // The box keeps two pixels free on either side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return box->fontMetrics().horizontalAdvance(text) <= room;
}

QStringList cutHeadings(const QHeaderView *header)
{
    QStringList cut;
    for (int section = 0; header->model() && section < header->count(); ++section) {
        const QString text =
            header->model()->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0
            || text.trimmed().isEmpty())
            continue;
        if (header->sectionSize(section) < header->sectionSizeHint(section))
            cut << QStringLiteral("\"%1\" %2 px of %3")
                       .arg(text)
                       .arg(header->sectionSize(section))
                       .arg(header->sectionSizeHint(section));
    }
    return cut;
}

bool showsStart(QLineEdit *box)
{
    // The box scrolls its text as it paints, so that its cursor shows.
    box->repaint();
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int beforeCursor =
        box->fontMetrics().horizontalAdvance(box->text().left(box->cursorPosition()));
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // Where the first character stands (the cursor's rectangle is centred on the cursor),
    // against where the box starts its text, two pixels in.
    const int firstCharacter = cursor.left() + cursor.width() / 2 - beforeCursor;
    return firstCharacter >= contents.left() + box->textMargins().left() + 2 - 1;
}

::testing::AssertionResult sharedMnemonicMovesFocus(QAbstractButton *first, QAbstractButton *second,
                                                    int letter)
{
    QSignalSpy firstClicks(first, &QAbstractButton::clicked);
    QSignalSpy secondClicks(second, &QAbstractButton::clicked);
    QList<QWidget *> reached;
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(focused(), Qt::Key(letter), Qt::AltModifier);
        QTest::qWait(300); // a mnemonic that clicks does so after its short animation
        reached << focused();
    }
    const bool both = (reached.at(0) == first && reached.at(1) == second)
                      || (reached.at(0) == second && reached.at(1) == first);
    if (both && firstClicks.isEmpty() && secondClicks.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "focus went to " << (reached.at(0) ? reached.at(0)->objectName().toStdString() : "")
           << " then " << (reached.at(1) ? reached.at(1)->objectName().toStdString() : "")
           << "; clicks " << firstClicks.count() << " and " << secondClicks.count();
}

} // namespace qeb::test
