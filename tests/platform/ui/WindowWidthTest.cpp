// SPDX-License-Identifier: LicenseRef-QEB
// A window opens at least as wide as its description gives its own area, and wide enough for
// a window manager to show its caption whole.
#include "platform/ui/Form.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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

TEST(WindowWidth, AWindowOpensAsWideAsItsDescriptionGives)
{
    SmallWindow window(QStringLiteral("RC"));
    window.setDescribedWidth(6870);
    window.show();
    EXPECT_GE(window.width(), WindowRegistry::twipsToPixels(6870, window.logicalDpiX()));
    // The operator may still make it narrower than that.
    EXPECT_LT(window.minimumWidth(), WindowRegistry::twipsToPixels(6870, window.logicalDpiX()));
}

TEST(WindowWidth, AWindowOfFixedSizeStaysFixedAtTheDescribedWidth)
{
    SmallWindow window(QStringLiteral("RC"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.setDescribedWidth(6870);
    window.show();
    EXPECT_GE(window.width(), WindowRegistry::twipsToPixels(6870, window.logicalDpiX()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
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
