// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"
#include "reports/licence/LicenceWindows.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WidgetHelpers.h"

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"

#include <QPushButton>
#include <QTest>

#include <initializer_list>

namespace qeb::licence::test {

/// The demo database with the program's own licence tables, the licence windows registered,
/// the licence letters limited to this area's series (16...), and helpers to read printouts.
class LicenceFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
        ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
        // Other areas' licence letters would move the day of the first letter.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'DL'"
                            " AND memo_no NOT LIKE '160%'"));
        registerLicenceWindows();
    }

    QString schema() const { return m_db.dlSchema(); }
    /// A second schema of licence tables, @p tables copied from the demo's, for settings that
    /// name another schema than the demo's.
    void copyLicenceSchema(const QString &name, std::initializer_list<const char *> tables)
    {
        m_db.adminExec(QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %2")
                           .arg(name, qeb::test::TestDatabase::appUser()));
        for (const char *table : tables)
            exec(QStringLiteral("CREATE TABLE %1.%2 AS SELECT * FROM %3.%2")
                     .arg(name, QString::fromLatin1(table), schema()));
    }
    QDate today() { return db::cnnMain().serverToday(); }
    /// The anchor day of the demo licences.
    QDate anchor() { return today().addDays(-200); }
    static QString digits(const QDate &day) { return day.toString(QStringLiteral("ddMMyyyy")); }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    /// Opens the window registered as @p name, shown and active.
    void openWindow(const char *name)
    {
        // A modeless window is shown once per name: close the previous one first.
        m_window.reset();
        m_window.reset(ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name)));
        ASSERT_NE(m_window, nullptr);
        ASSERT_TRUE(activate(m_window.get()));
    }
    /// Clicks @p name and expects exactly one message @p text, the focus on @p focus
    /// (nullptr: not checked) and no preview.
    void expectRefusal(const char *name, const QString &text, const char *focus,
                       ui::MessageKind kind = ui::MessageKind::Information)
    {
        m_messages.clear();
        const size_t previews = m_previews.size();
        qeb::test::clickThroughWindow(button(name));
        ASSERT_EQ(m_messages.count(), 1) << text.toStdString();
        EXPECT_EQ(m_messages.last().text, text);
        EXPECT_EQ(m_messages.last().kind, kind);
        EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
        if (focus) {
            EXPECT_EQ(focused(), child<QWidget>(focus)) << text.toStdString();
        }
        EXPECT_EQ(m_previews.size(), previews);
    }
    /// A from and a to date typed, the refusal a button then shows and the box it focuses.
    struct DateCase
    {
        QString from;
        QString to;
        const char *text;
        const char *focus;
    };
    /// Types each case's dates into @p fromBox and @p toBox, then expects its refusal from each
    /// of @p buttons.
    void expectDateRefusals(const char *fromBox, const char *toBox,
                            std::initializer_list<DateCase> cases,
                            std::initializer_list<const char *> buttons)
    {
        for (const DateCase &c : cases) {
            SCOPED_TRACE(c.text);
            typeDate(fromBox, c.from);
            typeDate(toBox, c.to);
            for (const char *name : buttons)
                expectRefusal(name, QString::fromLatin1(c.text), c.focus);
        }
    }
    ui::ReportListView *list(const char *name) const { return child<ui::ReportListView>(name); }
    /// Row @p row of a list as "a|b|c".
    QString row(const char *name, int row) const
    {
        QStringList cells;
        ui::ReportListView *l = list(name);
        for (int c = 0; c < l->columnCount(); ++c)
            cells << l->text(row, c);
        return cells.join(QLatin1Char('|'));
    }
    static QString dl(int n) { return QStringLiteral("DV16 2016%1").arg(n, 7, 10, QLatin1Char('0')); }
    /// The classes of a notice's class line (a blank, then the classes joined by ", "), which
    /// come in no order the notice sets, sorted to compare; any other text stays whole.
    static QStringList classesOf(const QString &line)
    {
        if (!line.startsWith(QLatin1Char(' ')))
            return {line};
        QStringList classes = line.mid(1).split(QStringLiteral(", "));
        classes.sort();
        return classes;
    }
};

} // namespace qeb::licence::test
