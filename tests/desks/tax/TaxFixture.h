// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace qeb::tax::test {

/// A fresh demo database on the program's connection with CASHIER1 logged on
/// (running book CB02 at 0042 of 0500), messages recorded, print jobs and
/// previews recorded instead of printed or shown.
class TaxFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prints.isValid());
        qputenv("QEB_PRINT_DIR", m_prints.path().toLocal8Bit());
        m_db.connect(db::cnnMain());
        app::resetGlobals();
        app::globals().strCurrentUser = QStringLiteral("CASHIER1");
        app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE");
        report::Report::setPrintRecorder(
            [this](const report::RenderedDocument &doc, const QString &) {
                m_printed.push_back(doc);
            });
        report::Report::setPreviewRecorder([this](const report::PreviewRequest &request) {
            m_previews.push_back(request);
        });
    }
    void TearDown() override
    {
        report::Report::setPrintRecorder({});
        report::Report::setPreviewRecorder({});
        qunsetenv("QEB_PRINT_DIR");
        db::cnnMain().close();
        app::resetGlobals();
    }

    db::Connection &cnn() { return db::cnnMain(); }
    int exec(const QString &sql, const db::Params &params = {})
    {
        return cnn().exec(sql, params);
    }
    QVariant scalar(const QString &sql, const db::Params &params = {})
    {
        return cnn().scalar(sql, params);
    }
    QString text(const QString &sql, const db::Params &params = {})
    {
        return scalar(sql, params).toString();
    }
    qint64 count(const QString &sql, const db::Params &params = {})
    {
        return scalar(sql, params).toLongLong();
    }
    /// CURRENT_NO of CASHIER1's book CB02.
    QString bookNumber()
    {
        return text(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                   " WHERE book_no = 'CB02'"));
    }

    /// Runs @p body on @p threads threads at once, each on its own connection;
    /// an error out of a thread fails the test.
    void atOnce(int threads, const std::function<void(db::Connection &, int)> &body)
    {
        std::vector<std::thread> running;
        for (int i = 0; i < threads; ++i) {
            running.emplace_back([this, &body, i] {
                try {
                    db::Connection connection(QStringLiteral("tax-thread-%1").arg(i));
                    m_db.connect(connection);
                    body(connection, i);
                    connection.close();
                } catch (const std::exception &e) {
                    ADD_FAILURE() << "thread " << i << ": " << e.what();
                }
            });
        }
        for (std::thread &t : running)
            t.join();
    }

    qeb::test::TestDatabase m_db;
    ui::MessageRecorder m_messages;
    QTemporaryDir m_prints;
    std::vector<report::RenderedDocument> m_printed;
    std::vector<report::PreviewRequest> m_previews;
};

} // namespace qeb::tax::test
