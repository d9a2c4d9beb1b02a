// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/workstation/Display.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace qeb::workstation {

namespace {

/// The program's own display: the primary screen as the toolkit reports it.
class ScreenDisplay : public Display
{
public:
    // The toolkit gives the size in device-independent pixels, so the ratio turns it into device
    // pixels: 1536 wide at 1.25 gives 1920. Without a primary screen the size is the invalid
    // QSize().
    QSize size() override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {};
        const qreal ratio = screen->devicePixelRatio();
        return {qRound(screen->size().width() * ratio), qRound(screen->size().height() * ratio)};
    }

    int depth() override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->depth() : 0;
    }

    DisplayModeChange change(int, int, int) override { return DisplayModeChange::Refused; }

    void restart() override {}
};

Display *s_displayStandIn = nullptr;

} // namespace

Display &display()
{
    static ScreenDisplay own;
    return s_displayStandIn ? *s_displayStandIn : own;
}

Display *setDisplayStandIn(Display *standIn)
{
    return std::exchange(s_displayStandIn, standIn);
}

} // namespace qeb::workstation
