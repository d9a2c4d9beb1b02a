// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/VehicleQueryWindows.h"
#include "tests/support/WindowFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace qeb::vehicle::test {

/// The demo database with the DV15 vehicles, the query windows registered, and readers of the
/// last preview.
class VehicleQueryFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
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

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QDate today() { return db::cnnMain().serverToday(); }

    const report::RenderedDocument &shown() const { return m_previews.back().document; }
    QString printed(const char *name) const
    {
        const auto item = shown().find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<missing>");
    }
    QStringList column(const char *name) const
    {
        QStringList texts;
        for (const auto &item : shown().findAll(QString::fromLatin1(name)))
            texts << item.text;
        return texts;
    }
    double columnSum(const char *name) const
    {
        double sum = 0;
        for (const QString &text : column(name))
            sum += text.toDouble();
        return sum;
    }
    /// Clicks @p name and expects exactly one message with @p text (and @p title), the focus
    /// on @p focus when given, and no preview.
    void expectRefusal(const char *name, const QString &text, const char *focus,
                       const QString &title = QStringLiteral("QEB"))
    {
        m_messages.clear();
        const size_t previews = m_previews.size();
        button(name)->click();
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
