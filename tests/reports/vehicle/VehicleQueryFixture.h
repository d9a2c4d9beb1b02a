// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/VehicleQueryWindows.h"
#include "tests/reports/vehicle/VehicleFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>

namespace qeb::vehicle::test {

/// The vehicle fixture with the query windows registered and the office's state set.
class VehicleQueryFixture : public VehicleFixture
{
protected:
    void SetUp() override
    {
        VehicleFixture::SetUp();
        // The main window takes the state from the office heading.
        app::globals().strStateCode = QStringLiteral("DV");
        registerVehicleQueryWindows();
    }

    /// Leaves only the DV15 series (and the DZ15 vehicle beside it) on the register, so counts
    /// over every vehicle are this area's own.
    void keepOnlyOwnVehicles()
    {
        exec(QStringLiteral("DELETE FROM owner WHERE regn_no NOT LIKE 'DV15%' AND regn_no NOT LIKE 'DZ15%'"));
        exec(QStringLiteral("DELETE FROM owner_noc WHERE regn_no NOT LIKE 'DV15%'"));
    }

    void openWindow(const char *name)
    {
        m_window.reset(ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name)));
        ASSERT_NE(m_window, nullptr);
        ASSERT_TRUE(activate(m_window.get()));
    }

    /// Clicks @p name and expects exactly one message with @p text (and @p title), the focus
    /// on @p focus when given, and no preview.
    void expectRefusal(const char *name, const QString &text, const char *focus,
                       const QString &title = QStringLiteral("QEB"))
    {
        m_messages.clear();
        const size_t previews = m_previews.size();
        qeb::test::clickThroughWindow(button(name));
        ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m_messages.last().text, text);
        EXPECT_EQ(m_messages.last().title, title);
        if (focus) {
            EXPECT_EQ(focused(), child<QWidget>(focus)) << focus;
        }
        EXPECT_EQ(m_previews.size(), previews);
    }
};

} // namespace qeb::vehicle::test
