// SPDX-License-Identifier: LicenseRef-QEB
// A window opens at least as large as its description gives its own area, both ways, and wide
// enough for a window manager to show its caption whole.
#include "platform/ui/Form.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

namespace qeb::ui::test {
namespace {

/// A window whose layout asks for little room.
class SmallWindow : public Form
{
public:
    explicit SmallWindow(const QString &title)
    {
        setWindowTitle(title);
        (new QVBoxLayout(this))->addWidget(new QLabel(QStringLiteral("No:"), this));
    }
};

TEST(WindowWidth, AWindowOpensAsLargeAsItsDescriptionGives)
{
    SmallWindow window(QStringLiteral("RC"));
    window.setDescribedSize(6870, 2400);
    window.show();
    const QSize described(WindowRegistry::twipsToPixels(6870, window.logicalDpiX()),
                          WindowRegistry::twipsToPixels(2400, window.logicalDpiY()));
    EXPECT_GE(window.width(), described.width());
    EXPECT_GE(window.height(), described.height());
    // The operator may still make it smaller than that.
    EXPECT_LT(window.minimumWidth(), described.width());
    EXPECT_LT(window.minimumHeight(), described.height());
}

TEST(WindowWidth, AWindowOfFixedSizeStaysFixedAtTheDescribedSize)
{
    SmallWindow window(QStringLiteral("RC"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.setDescribedSize(6870, 2400);
    window.show();
    const int height = WindowRegistry::twipsToPixels(2400, window.logicalDpiY());
    EXPECT_GE(window.width(), WindowRegistry::twipsToPixels(6870, window.logicalDpiX()));
    EXPECT_GE(window.height(), height);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // Its rows stay together, in the middle of the height.
    const QLabel *label = window.findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    const int above = label->geometry().top();
    const int below = window.height() - label->geometry().bottom();
    EXPECT_LE(std::abs(above - below), 2);
}

TEST(WindowWidth, AWindowOpensWideEnoughForItsCaption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics title(font);
    const QString caption = QStringLiteral("Receipt Cancel (Misc. Collection)");
    SmallWindow window(QStringLiteral("Misc"));
    window.show();
    ASSERT_LT(window.width(), title.horizontalAdvance(caption));
    // The caption the menu item gives it while it is open.
    window.setMenuCaption(caption);
    EXPECT_GE(window.width(), titleBarWidth(caption));
    EXPECT_GT(titleBarWidth(caption), title.horizontalAdvance(caption) + title.height());

    SmallWindow opened(caption);
    opened.show();
    EXPECT_GE(opened.width(), titleBarWidth(caption));
}

} // namespace
} // namespace qeb::ui::test
