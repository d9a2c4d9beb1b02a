// SPDX-License-Identifier: LicenseRef-QEB
// Every window the menu names opens through the window registry once every area has
// registered its windows, as the program does at start-up.
#include "main/ProgramWindows.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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

// No label of any window draws markup, whether it stands in a stored value (the owners'
// names) or is typed into every box: each label the window shows is plain text.
TEST_F(ProgramWindows, NoLabelOfAnyWindowDrawsMarkup)
{
    const QString markup = QStringLiteral("<h1><font color=red>NO DUES</font></h1>");
    exec(QStringLiteral("UPDATE owner SET o_name = ?"), {markup});
    exec(QStringLiteral("UPDATE owner_noc SET o_name = ?"), {markup});
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    QStringList failures;
    for (const QString &name : MenuCatalogue::instance().windowNames()) {
        if (!registry.isRegistered(name))
            continue;
        m_messages.clear();
        std::unique_ptr<QWidget> window;
        try {
            window.reset(registry.showModeless(name));
        } catch (const std::exception &) {
            continue; // opening every window is the test above
        }
        if (!window)
            continue;
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            box->setFocus();
            QTest::keyClicks(box, markup);
        }
        QApplication::processEvents();
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // A label is polished, and so made plain, before it first shows.
            if (!label->isVisible())
                continue;
            const bool guessed = label->textFormat() == Qt::AutoText;
            const bool drawn = label->textFormat() != Qt::PlainText
                               && label->text().contains(QStringLiteral("NO DUES"));
            if (guessed || drawn) {
                failures << QStringLiteral("%1.%2: \"%3\"")
                                .arg(name, label->objectName(), label->text().left(60));
            }
        }
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " labels:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace qeb::shell::test
