// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/TitleBar.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace qeb::ui {

int titleBarWidth(const QString &title)
{
    if (title.isEmpty())
        return 0;
    // The platform's title-bar font where it gives one, else the application's.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and each button are about as wide as the bar is high: the icon, three buttons
    // and a margin of the same on either side of the text.
    const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight),
                             metrics.height() * 3 / 2);
    return metrics.horizontalAdvance(title) + 6 * bar;
}

} // namespace qeb::ui
