// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/WidgetHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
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

void openAndCloseList(QComboBox *box)
{
    box->showPopup();
    box->hidePopup();
    // The offscreen platform makes the list's own window the active one, later, as its events
    // come in; on screen the window of the box stays active throughout.
    QCoreApplication::processEvents();
    showActive(box->window());
}

namespace {

/// Where the mouse presses @p control: a tick box or option on its mark, else its centre.
QPoint pressPoint(QWidget *control)
{
    const bool option = qobject_cast<QRadioButton *>(control) != nullptr;
    if (!option && !qobject_cast<QCheckBox *>(control))
        return control->rect().center();
    QStyleOptionButton look;
    look.initFrom(control);
    const auto mark = option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return control->style()->subElementRect(mark, &look, control).center();
}

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

/// The mouse @p action with @p button at @p at, a point of @p control, as the windowing system
/// delivers it: through the control's window.
void mouseThroughWindow(QTest::MouseAction action, QWidget *control, Qt::MouseButton button,
                        QPoint at)
{
    QWidget *window = control->window();
    ASSERT_TRUE(window->isVisible() && window->windowHandle())
        << nameOf(control).toStdString() << ": its window " << nameOf(window).toStdString()
        << " is not shown";
    ASSERT_TRUE(control->isVisible()) << nameOf(control).toStdString() << " is hidden";
    const QPoint inWindow = control->mapTo(window, at);
    // The press goes to whatever the operator sees there.
    QWidget *under = window->childAt(inWindow);
    ASSERT_TRUE(under == control || control->isAncestorOf(under) || (!under && control == window))
        << nameOf(control).toStdString() << " is covered there by " << nameOf(under).toStdString();
    // A click on a window that no modal one blocks makes it the active window first, as the
    // window manager does; at once, since waiting would run the timers a test queued to
    // answer what the click opens.
    const QWidget *modal = QApplication::activeModalWidget();
    if (window != QApplication::activeWindow() && (!modal || modal == window)) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(window->isActiveWindow()) << nameOf(window).toStdString() << " did not activate";
    }
    QWindow *handle = window->windowHandle();
    switch (action) {
    case QTest::MousePress:
        QTest::mousePress(handle, button, {}, inWindow);
        break;
    case QTest::MouseRelease:
        QTest::mouseRelease(handle, button, {}, inWindow);
        break;
    case QTest::MouseDClick:
        QTest::mouseDClick(handle, button, {}, inWindow);
        break;
    default:
        QTest::mouseClick(handle, button, {}, inWindow);
        break;
    }
}

} // namespace

void clickThroughWindow(QWidget *control)
{
    ASSERT_NE(control, nullptr) << "no control to click";
    mouseThroughWindow(QTest::MouseClick, control, Qt::LeftButton, pressPoint(control));
}

void clickThroughWindow(QWidget *control, QPoint at)
{
    ASSERT_NE(control, nullptr) << "no control to click";
    mouseThroughWindow(QTest::MouseClick, control, Qt::LeftButton, at);
}

void clickRowThroughWindow(QAbstractItemView *view, const QModelIndex &index)
{
    ASSERT_NE(view, nullptr) << "no list to click";
    ASSERT_TRUE(index.isValid()) << "no row to click";
    view->scrollTo(index);
    clickThroughWindow(view->viewport(), view->visualRect(index).center());
}

void doubleClickThroughWindow(QWidget *control, QPoint at)
{
    ASSERT_NE(control, nullptr) << "no control to double-click";
    mouseThroughWindow(QTest::MouseDClick, control, Qt::LeftButton, at);
}

void pressThroughWindow(QWidget *control, Qt::MouseButton button)
{
    ASSERT_NE(control, nullptr) << "no control to press";
    mouseThroughWindow(QTest::MousePress, control, button, pressPoint(control));
}

void releaseThroughWindow(QWidget *control, Qt::MouseButton button)
{
    ASSERT_NE(control, nullptr) << "no control to release";
    mouseThroughWindow(QTest::MouseRelease, control, button, pressPoint(control));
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
