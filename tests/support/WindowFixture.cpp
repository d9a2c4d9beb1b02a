// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/WindowFixture.h"

#include "app/Globals.h"
#include "app/KeptReceipts.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ScratchTablesUpkeep.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/support/Desks.h"
#include "tests/support/PreviewInspection.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace qeb::test {

// Puts the process-wide state a window test leans on in place, drives the open window through
// typed keys and clicks, and reads back what came of it. SetUp() connects m_db to db::cnnMain(),
// and the SQL helpers run on that same connection. The two recorders append to m_previews and
// m_printed, which shown() and lastPrinted() read from the end. A derived SetUp() has to call this
// one before it touches the database, and TearDown() takes the recorders, the print folder
// variable and the connection away again.
void WindowFixture::SetUp()
{
    // A fatal failure here leaves SetUp() at once; GoogleTest then skips the test body but still
    // runs TearDown().
    ASSERT_TRUE(m_printDir.isValid());
    qputenv("QEB_PRINT_DIR", m_printDir.path().toLocal8Bit());
    m_db.connect(db::cnnMain());
    // Comes before the assignments below, which fill in the logged-on cashier on top of the reset
    // values.
    app::resetGlobals();
    // Every case starts as a fresh program does: an earlier case's landscape
    // window would otherwise turn this one's pages.
    print::PageOrientation::set(print::PageOrientation::Portrait);
    app::globals().strCurrentUser = QStringLiteral("CASHIER1");
    app::globals().strDlSchema = TestDatabase::dlSchema();
    app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE");
    // Both recorders capture this, so they must not outlive the fixture object; TearDown()
    // replaces them with empty functions.
    report::Report::setPreviewRecorder(
        [this](const report::PreviewRequest &request) { m_previews.push_back(request); });
    report::Report::setPrintRecorder(
        [this](const report::RenderedDocument &doc, const QString &) { m_printed.push_back(doc); });
}

void WindowFixture::TearDown()
{
    // The window goes first, while the recorders and the connection are still there for whatever
    // its destruction sets off. Left to the destructor of m_window, it would be deleted only after
    // the connection had closed.
    m_window.reset();
    report::Report::setPreviewRecorder({});
    report::Report::setPrintRecorder({});
    qunsetenv("QEB_PRINT_DIR");
    db::cnnMain().close();
    app::resetGlobals();
}

void WindowFixture::type(const char *name, const QString &text, Qt::Key key)
{
    // child() has already recorded the failure, so returning here only avoids the null pointer.
    QLineEdit *box = child(name);
    if (!box)
        return;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    if (key != Qt::Key_unknown)
        QTest::keyClick(box, key);
}

void WindowFixture::typeDate(const char *name, const QString &text, Qt::Key key)
{
    // Differs from type() only in its default key: without one given, no key follows the text and
    // the focus stays in the box.
    type(name, text, key);
}

QString WindowFixture::failEveryPrint()
{
    // A file where the folder should be.
    const QString blocked = m_printDir.filePath(QStringLiteral("not-a-folder"));
    // Opening for writing creates the empty file, and its path then stands where the print folder
    // is expected. It lies in m_printDir, so printedFiles() lists it too from now on.
    QFile file(blocked);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("QEB_PRINT_DIR", blocked.toLocal8Bit());
    return blocked;
}

void WindowFixture::runConnectUpkeep()
{
    const app::UpkeepResult master = app::updateMasterData(db::cnnMain());
    // ASSERT_TRUE leaves only this method; the calling test runs on unless it checks for the
    // failure itself.
    ASSERT_TRUE(master.ok) << master.error.toStdString();
    const app::UpkeepResult own = app::checkDbObjects(db::cnnMain(), TestDatabase::dlSchema());
    ASSERT_TRUE(own.ok) << own.error.toStdString();
    // The two lists are joined and each entry is reported without stopping, so one run shows all
    // the steps that failed.
    for (const app::UpkeepResult &failed : app::createScratchTables(db::cnnMain())
                                                  + app::createKeptReceiptIndexes(db::cnnMain(), TestDatabase::dlSchema()))
        ADD_FAILURE() << failed.step.toStdString() << ": " << failed.error.toStdString();
}

void WindowFixture::click(const char *name)
{
    auto *button = child<QPushButton>(name);
    ASSERT_NE(button, nullptr);
    // Needed because clickThroughWindow() presses a disabled control without failing, and the test
    // would go on as if the click had worked.
    ASSERT_TRUE(button->isEnabled()) << name << " is disabled";
    clickThroughWindow(button);
}

QString WindowFixture::label(const char *name) const
{
    const auto *found = child<QLabel>(name);
    return found ? found->text() : QStringLiteral("<missing>");
}

const report::RenderedDocument &WindowFixture::shown() const
{
    // Static because the method returns a reference, which a local document would leave dangling.
    // The reference into m_previews is also short-lived: a further preview may move the elements.
    static const report::RenderedDocument nothing;
    if (m_previews.empty()) {
        ADD_FAILURE() << "nothing was previewed";
        return nothing;
    }
    return m_previews.back().document;
}

QString WindowFixture::printed(const QString &name) const
{
    return printed(shown(), name);
}

QStringList WindowFixture::column(const QString &name) const
{
    return column(shown(), name);
}

double WindowFixture::columnSum(const QString &name) const
{
    return columnSum(shown(), name);
}

QString WindowFixture::printed(const report::RenderedDocument &doc, const QString &name)
{
    // The qualified name is needed: a plain printed() would find the members of this class, not
    // the free function.
    return qeb::test::printed(doc, name);
}

QStringList WindowFixture::column(const report::RenderedDocument &doc, const QString &name)
{
    return qeb::test::column(doc, name);
}

double WindowFixture::columnSum(const report::RenderedDocument &doc, const QString &name)
{
    return qeb::test::columnSum(doc, name);
}

::testing::AssertionResult WindowFixture::totalIsColumnSum(const report::RenderedDocument &doc,
                                                           const QString &total,
                                                           const QString &detail)
{
    return qeb::test::totalIsColumnSum(doc, total, detail);
}

bool WindowFixture::activate(QWidget *window)
{
    return showActive(window);
}

QWidget *WindowFixture::focused()
{
    return qeb::test::focused();
}

void WindowFixture::onNextModal(std::function<void(QWidget *)> step)
{
    // The zero timer fires on the next pass of an event loop, which is the modal window's own loop
    // once the click has opened it. A pass before that finds no modal window and fails the test.
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        step(modal);
    });
}

void WindowFixture::atOnce(int count, const std::function<void(db::Connection &, int)> &body)
{
    Desks desks(m_db);
    for (int i = 0; i < count; ++i)
        desks.start(body);
    desks.join();
}

ui::Form *WindowFixture::showByName(const QString &name, const QString &caption)
{
    ui::WindowRegistry::ShowOptions options;
    options.caption = caption;
    QWidget *window = ui::WindowRegistry::instance().showModeless(name, options);
    EXPECT_NE(window, nullptr) << name.toStdString();
    // EXPECT_NE does not stop the method, so the null case has to leave before the window is used.
    if (!window)
        return nullptr;
    EXPECT_EQ(window->objectName(), name);
    if (!caption.isEmpty()) {
        EXPECT_EQ(window->windowTitle(), caption);
    }
    auto *form = qobject_cast<ui::Form *>(window);
    EXPECT_NE(form, nullptr) << name.toStdString();
    // The caller gets null and could not delete a window of another type, so it is deleted here.
    if (!form)
        delete window;
    return form;
}

void WindowFixture::exec(const QString &sql, const db::Params &params)
{
    db::cnnMain().exec(sql, params);
}

qint64 WindowFixture::columnLength(const QString &table, const QString &column)
{
    // max() over no rows gives one row holding NULL, which coalesce turns into 0; a column without
    // a character length gives 0 as well.
    return count(QStringLiteral("SELECT coalesce(max(character_maximum_length), 0)"
                                " FROM information_schema.columns WHERE table_schema ="
                                " current_schema() AND table_name = ? AND column_name = ?"),
                 {table, column});
}

db::Recordset WindowFixture::query(const QString &sql, const db::Params &params)
{
    return db::cnnMain().query(sql, params);
}

QVariant WindowFixture::scalar(const QString &sql, const db::Params &params)
{
    return db::cnnMain().scalar(sql, params);
}

qint64 WindowFixture::count(const QString &sql, const db::Params &params)
{
    // A NULL or non-numeric result also comes back as 0, so 0 alone does not prove that rows were
    // counted.
    return scalar(sql, params).toLongLong();
}

QString WindowFixture::scalarText(const QString &sql, const db::Params &params)
{
    return scalar(sql, params).toString();
}

QDate WindowFixture::serverDayAwayFromTheWorkstations()
{
    const QDate workstation = QDate::currentDate();
    QDate server;
    // The signs in these names are reversed: Etc/GMT-14 is 14 hours ahead of UTC, Etc/GMT+12 is 12
    // behind. With a workstation on UTC at 05:00 on 2 February, the first gives 19:00 the same day
    // and the second 17:00 on 1 February, so the loop ends on the second.
    for (const char *zone : {"Etc/GMT-14", "Etc/GMT+12"}) {
        exec(QStringLiteral("SET TIME ZONE '%1'").arg(QLatin1String(zone)));
        server = scalar(QStringLiteral("SELECT CAST(localtimestamp AS date)")).toDate();
        if (server != workstation)
            break;
    }
    return server;
}

QStringList WindowFixture::messageTexts() const
{
    QStringList texts;
    for (const ui::MessageRecorder::Message &message : m_messages.messages())
        texts << message.text;
    return texts;
}

report::RenderedDocument WindowFixture::lastPrinted() const
{
    // Returned by value, so unlike the reference from shown() it stays valid when further jobs are
    // printed.
    return m_printed.empty() ? report::RenderedDocument() : m_printed.back();
}

QStringList WindowFixture::printedFiles() const
{
    // Sorted by file name, which need not be the order in which the jobs ran.
    return QDir(m_printDir.path()).entryList(QDir::Files, QDir::Name);
}

} // namespace qeb::test
