// SPDX-License-Identifier: LicenseRef-QEB
// Every window the menu names opens through the window registry once every area has
// registered its windows, as the program does at start-up.
#include "main/ProgramWindows.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace qeb::shell::test {
namespace {

class ProgramWindows : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        registerProgramWindows();
    }
};

TEST_F(ProgramWindows, EveryWindowTheMenuNamesOpensThroughTheRegistry)
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    const QStringList names = MenuCatalogue::instance().windowNames();
    ASSERT_FALSE(names.isEmpty());
    QStringList failures;
    for (const QString &name : names) {
        if (!registry.isRegistered(name)) {
            failures << name + QStringLiteral(": not registered");
            continue;
        }
        m_messages.clear();
        try {
            QWidget *window = registry.showModeless(name);
            if (!window) {
                failures << name + QStringLiteral(": opened nothing ")
                                + messageTexts().join(QLatin1Char('|'));
                continue;
            }
            if (window->objectName() != name)
                failures << name + QStringLiteral(": opened ") + window->objectName();
            delete window;
        } catch (const std::exception &error) {
            failures << name + QStringLiteral(": ") + QString::fromUtf8(error.what());
        }
        QApplication::processEvents();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << names.size()
                                    << " windows:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace qeb::shell::test
