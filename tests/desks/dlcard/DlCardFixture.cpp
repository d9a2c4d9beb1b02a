// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/desks/dlcard/DlCardFixture.h"

#include "app/Globals.h"
#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <thread>

namespace qeb::dlcard::test {

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void DlCardFixture::SetUp()
{
    qputenv("QEB_PRINT_DIR", m_printDir.path().toLocal8Bit());
    m_db.connect(db::cnnMain());
    const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
    ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
    app::resetGlobals();
    app::globals().strCurrentUser = QStringLiteral("CASHIER1");
    app::globals().strDlSchema = m_db.dlSchema();
    app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE");
    exec(QStringLiteral("INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr, book_no,"
                        " status, current_no, start_no, end_no, issue_dt, user_id)"
                        " VALUES (1, 'CASHIER1', 'A1', 'R', '42', '1', '100', current_date,"
                        " 'ADMIN')"));
    report::Report::setPreviewRecorder([this](const report::PreviewRequest &request) {
        // Every licence card window previews maximised and modal.
        EXPECT_EQ(request.mode, report::PreviewMode::ModalMaximized);
        m_documents.push_back(request.document);
        m_documentTitles << request.document.title;
    });
    report::Report::setPrintRecorder([this](const report::RenderedDocument &doc, const QString &) {
        m_printed.push_back(doc);
    });
}

void DlCardFixture::TearDown()
{
    report::Report::setPreviewRecorder({});
    report::Report::setPrintRecorder({});
    qunsetenv("QEB_PRINT_DIR");
    db::cnnMain().close();
    app::resetGlobals();
}

void DlCardFixture::exec(const QString &sql, const QVariantList &params)
{
    db::cnnMain().exec(sql, params);
}

db::Recordset DlCardFixture::query(const QString &sql, const QVariantList &params)
{
    return db::cnnMain().query(sql, params);
}

QVariant DlCardFixture::scalar(const QString &sql, const QVariantList &params)
{
    return db::cnnMain().scalar(sql, params);
}

void DlCardFixture::atOnce(int count,
                           const std::function<void(db::Connection &, int)> &body)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([this, &body, i] {
            try {
                db::Connection cnn(QStringLiteral("dlcard-thread-%1").arg(i));
                m_db.connect(cnn);
                body(cnn, i);
                cnn.close();
            } catch (const std::exception &e) {
                ADD_FAILURE() << "thread " << i << ": " << e.what();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
}

QStringList DlCardFixture::printedFiles() const
{
    return QDir(m_printDir.path()).entryList(QDir::Files, QDir::Name);
}

QStringList DlCardFixture::messageTexts() const
{
    QStringList texts;
    for (const ui::MessageRecorder::Message &message : m_messages.messages())
        texts << message.text;
    return texts;
}

} // namespace qeb::dlcard::test
