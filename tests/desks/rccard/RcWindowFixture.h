// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace qeb::rccard::test {

/// Whether @p box shows @p text whole, without cutting either end.
inline bool showsWhole(QLineEdit *box, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // The box keeps two pixels free on either side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return box->fontMetrics().horizontalAdvance(text) <= room;
}

/// A demo database on the program's connection, a logged-on cashier, a
/// message recorder, a print folder and a print recorder, for walking a
/// window as its operator.
class RcWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(db::cnnMain());
        app::resetGlobals();
        app::globals().strCurrentUser = QStringLiteral("CASHIER1");
        app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE KELMORE");
        ASSERT_TRUE(m_prints.isValid());
        qputenv("QEB_PRINT_DIR", m_prints.path().toLocal8Bit());
        report::Report::setPrintRecorder(
            [this](const report::RenderedDocument &doc, const QString &) {
                m_printed.push_back(doc);
            });
    }
    void TearDown() override
    {
        m_window.reset();
        report::Report::setPrintRecorder({});
        qunsetenv("QEB_PRINT_DIR");
        db::cnnMain().close();
    }

    /// Shows @p window and makes it the active one.
    template <typename W> W *open(W *window)
    {
        m_window.reset(window);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    template <typename T = QLineEdit> T *child(const char *name)
    {
        auto *w = m_window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    /// Types @p text into the box @p name (after emptying it) and presses @p key.
    void type(const char *name, const QString &text, Qt::Key key = Qt::Key_Return)
    {
        QLineEdit *box = child(name);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    /// The pages of the last print job (empty when nothing was printed).
    report::RenderedDocument lastPrinted() const
    {
        return m_printed.empty() ? report::RenderedDocument() : m_printed.back();
    }

    qint64 count(const QString &sql, const db::Params &params = {})
    {
        return db::cnnMain().scalar(sql, params).toLongLong();
    }
    QString scalarText(const QString &sql, const db::Params &params = {})
    {
        return db::cnnMain().scalar(sql, params).toString();
    }

    qeb::test::TestDatabase m_db;
    ui::MessageRecorder m_messages;
    QTemporaryDir m_prints;
    std::unique_ptr<QWidget> m_window;
    /// The pages of every print job, oldest first.
    std::vector<report::RenderedDocument> m_printed;
};

} // namespace qeb::rccard::test
