// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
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

} // namespace qeb::test
