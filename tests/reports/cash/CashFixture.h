// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageRecorder.h"
#include "reports/cash/CashWindows.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qeb::cash::test {

/// The past day of the report tests' collections.
inline const QDate kDay(2020, 3, 10);

/// A fresh demo database on cnnMain as the program's connect leaves it, a logged-on cashier,
/// a message recorder and a preview recorder.
class CashFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prints.isValid());
        qputenv("QEB_PRINT_DIR", m_prints.path().toLocal8Bit());
        m_db.connect(db::cnnMain());
        ASSERT_TRUE(app::updateMasterData(db::cnnMain()).ok);
        ASSERT_TRUE(app::checkDbObjects(db::cnnMain(), qeb::test::TestDatabase::dlSchema()).ok);
        app::resetGlobals();
        app::globals().strCurrentUser = QStringLiteral("CASHIER1");
        app::globals().strDlSchema = qeb::test::TestDatabase::dlSchema().toUpper();
        app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE");
        registerCashReportWindows();
        report::Report::setPreviewRecorder([this](const report::PreviewRequest &request) {
            m_previews.push_back(request);
        });
    }
    void TearDown() override
    {
        m_window.reset();
        report::Report::setPreviewRecorder({});
        db::cnnMain().close();
        qunsetenv("QEB_PRINT_DIR");
    }

    template<typename W> W *open(W *window)
    {
        m_window.reset(window);
        EXPECT_TRUE(qeb::test::showActive(window));
        return window;
    }
    template<typename T = QWidget> T *child(const char *name) const
    {
        auto *w = m_window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void setDate(const char *name, const QDate &day) { child<QDateEdit>(name)->setDate(day); }
    void choose(const char *name, const QString &text)
    {
        child<QComboBox>(name)->setEditText(text);
    }

    /// Runs @p sql; several statements separated by ";" run one after the other.
    void exec(const QString &sql, const db::Params &params = {})
    {
        if (!params.isEmpty()) {
            db::cnnMain().exec(sql, params);
            return;
        }
        for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            db::cnnMain().exec(statement);
    }
    QVariant scalar(const QString &sql, const db::Params &params = {})
    {
        return db::cnnMain().scalar(sql, params);
    }

    /// The document of the last preview.
    const report::RenderedDocument &shown() const { return m_previews.back().document; }
    QString printed(const char *name) const
    {
        const auto item = shown().find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<missing>");
    }
    /// The sum of the printed values of a detail text box over every line.
    double columnSum(const char *name) const
    {
        double sum = 0;
        for (const auto &item : shown().findAll(QString::fromLatin1(name)))
            sum += item.text.toDouble();
        return sum;
    }

    QDate today() { return db::cnnMain().serverToday(); }

    qeb::test::TestDatabase m_db;
    ui::MessageRecorder m_messages;
    QTemporaryDir m_prints;
    std::unique_ptr<QWidget> m_window;
    std::vector<report::PreviewRequest> m_previews;
};

} // namespace qeb::cash::test
