// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/RenderedDocument.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace qeb::ui {
class Form;
}

namespace qeb::test {

/**
 * @brief Owns the window under test as a unique_ptr does, and lets it go when it deletes
 * itself: a window that goes on closing does so once the events after the click that closed
 * it are handled, and is not deleted a second time.
 */
class OwnedWindow
{
public:
    OwnedWindow() = default;
    ~OwnedWindow() { reset(); }
    OwnedWindow(const OwnedWindow &) = delete;
    OwnedWindow &operator=(const OwnedWindow &) = delete;

    void reset(QWidget *window = nullptr)
    {
        QWidget *old = m_window.data();
        m_window = window;
        if (old != window)
            delete old;
    }
    QWidget *release()
    {
        QWidget *window = m_window.data();
        m_window = nullptr;
        return window;
    }
    QWidget *get() const { return m_window.data(); }
    QWidget *operator->() const { return m_window.data(); }
    QWidget &operator*() const { return *m_window; }
    explicit operator bool() const { return !m_window.isNull(); }
    friend bool operator==(const OwnedWindow &owned, std::nullptr_t) { return !owned; }

private:
    QPointer<QWidget> m_window;
};

/**
 * @brief The one fixture of window tests: walk a window as its operator does.
 *
 * Before each test: a fresh demo database (or one of the schema alone) on the program's
 * connection (cnnMain), the globals of a logged-on cashier (CASHIER1, the demo office heading,
 * the demo licence schema), every message box recorded in m_messages, every print job recorded
 * in m_printed and written as a PDF file into a temporary print folder, every preview recorded
 * in m_previews instead of shown. An area's fixture derives from it and adds its own rows in
 * SetUp().
 */
class WindowFixture : public ::testing::Test
{
protected:
    WindowFixture() = default;
    /// On a database of the central schema alone, without the demo rows.
    explicit WindowFixture(TestDatabase::SchemaOnly schemaOnly)
        : m_db(schemaOnly)
    {
    }

    void SetUp() override;
    void TearDown() override;

    /// Takes @p window (the fixture owns it from now on), shows it and makes it the active
    /// window, so focus moves as typed.
    template <typename W>
    W *open(W *window)
    {
        m_window.reset(window);
        EXPECT_TRUE(activate(window));
        return window;
    }

    /// The control @p name of the open window; fails the test when there is none.
    template <typename T = QLineEdit>
    T *child(const char *name) const
    {
        return child<T>(m_window.get(), name);
    }
    /// The control @p name of @p window; fails the test when there is none.
    template <typename T = QLineEdit>
    static T *child(QWidget *window, const char *name)
    {
        T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    /// Types @p text into the box @p name of the open window (after emptying it) and presses
    /// @p key (Qt::Key_unknown: none).
    void type(const char *name, const QString &text, Qt::Key key = Qt::Key_Return);
    /// Types @p text into the masked date box @p name (after emptying it: "" leaves it
    /// blank), then presses @p key unless it is Qt::Key_unknown.
    void typeDate(const char *name, const QString &text, Qt::Key key = Qt::Key_unknown);
    /// Clicks the button @p name of the open window as the mouse does, through the window
    /// (clickThroughWindow()): the focus goes to it first, so the box it leaves is checked.
    /// Fails the test when the button is disabled, hidden or covered.
    void click(const char *name);
    /// The text of the label @p name of the open window.
    QString label(const char *name) const;

    /// The document of the last preview; fails the test (and gives an empty document) when
    /// nothing was previewed.
    const report::RenderedDocument &shown() const;
    /// What the last preview printed for @p name; fails the test when it printed no such
    /// element.
    QString printed(const QString &name) const;
    /// The texts the last preview printed for @p name, line by line.
    QStringList column(const QString &name) const;
    /// The sum of the numbers the last preview printed for @p name.
    double columnSum(const QString &name) const;
    /// The same of any rendered document (a print job, one of several previews); see
    /// tests/support/PreviewInspection.h.
    static QString printed(const report::RenderedDocument &doc, const QString &name);
    static QStringList column(const report::RenderedDocument &doc, const QString &name);
    static double columnSum(const report::RenderedDocument &doc, const QString &name);
    /// Whether the total printed in @p total is the sum of the lines of @p detail.
    static ::testing::AssertionResult totalIsColumnSum(const report::RenderedDocument &doc,
                                                       const QString &total,
                                                       const QString &detail);

    /// Shows @p window and makes it the active one; call it again after a nested modal window
    /// closed. False when it did not become active in time.
    static bool activate(QWidget *window);
    /// The widget that has the keyboard focus.
    static QWidget *focused();

    /// Runs @p step on the next modal window once it shows (queue it before the click that
    /// opens the window).
    static void onNextModal(std::function<void(QWidget *)> step);

    /// Runs @p body on @p count threads at once, each on its own connection to the test
    /// database and told its index; an error out of a thread fails the test.
    void atOnce(int count, const std::function<void(db::Connection &, int)> &body);

    /// The program's upkeep at connect (master data rows, the program's own and scratch tables), for
    /// windows that read what it leaves.
    void runConnectUpkeep();

    /// The caption a menu item hands the window it opens, in tests that open windows by name.
    static QString menuCaption() { return QStringLiteral("Caption From The Menu"); }
    /// Shows the window registered as @p name modeless, as a menu item does with @p caption,
    /// and expects a ui::Form of that name, titled @p caption when one is given. Null when none
    /// opened (the test has failed). The caller closes or deletes it.
    ui::Form *showByName(const QString &name, const QString &caption = {});

    /// Statements on the program's connection, for the test's own rows and checks.
    void exec(const QString &sql, const db::Params &params = {});
    db::Recordset query(const QString &sql, const db::Params &params = {});
    QVariant scalar(const QString &sql, const db::Params &params = {});
    qint64 count(const QString &sql, const db::Params &params = {});
    QString scalarText(const QString &sql, const db::Params &params = {});
    /// Puts the program's session in a time zone whose day is not the workstation's (the two
    /// zones tried are 26 hours apart, so one always is) and returns the server's day; the
    /// test puts the zone back with RESET TIME ZONE.
    QDate serverDayAwayFromTheWorkstations();
    /// The declared character length of @p column of @p table (current schema), 0 when none.
    qint64 columnLength(const QString &table, const QString &column);

    /// The texts of the recorded messages, oldest first.
    QStringList messageTexts() const;
    /// Points the print jobs at a folder that cannot be made, so every job fails from now on;
    /// returns that folder's path, which the jobs' error names.
    QString failEveryPrint();

    /// The pages of the last print job (empty when nothing was printed).
    report::RenderedDocument lastPrinted() const;
    /// The files the print jobs wrote, by name.
    QStringList printedFiles() const;

    TestDatabase m_db;
    ui::MessageRecorder m_messages;
    QTemporaryDir m_printDir;
    OwnedWindow m_window;
    /// The pages of every print job, oldest first.
    std::vector<report::RenderedDocument> m_printed;
    /// Every preview asked for, oldest first.
    std::vector<report::PreviewRequest> m_previews;
};

} // namespace qeb::test
