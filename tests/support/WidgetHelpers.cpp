// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>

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

} // namespace qeb::test
