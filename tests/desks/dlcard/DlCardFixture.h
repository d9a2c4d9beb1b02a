// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/RenderedDocument.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard::test {

/// Shows @p window and makes it the active one, so focus moves as typed.
bool showActive(QWidget *window);
/// The control @p name of @p window; fails the test when missing.
template <typename Widget>
Widget *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<Widget *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

/// A fresh demo database with the program's own licence tables, the
/// program's connection open on it, CASHIER1 logged on with a running
/// licence book A1 at 42 of 100, messages recorded, every preview recorded
/// instead of shown and every print job recorded and written as a PDF file in
/// the print folder.
class DlCardFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a statement on the program's connection.
    void exec(const QString &sql, const QVariantList &params = {});
    db::Recordset query(const QString &sql, const QVariantList &params = {});
    QVariant scalar(const QString &sql, const QVariantList &params = {});

    /// Runs @p body on @p count threads at once, each on its own connection to
    /// the test database and told its index; an error out of a thread fails
    /// the test.
    void atOnce(int count, const std::function<void(db::Connection &, int)> &body);

    /// The texts of the recorded messages, oldest first.
    QStringList messageTexts() const;
    /// The files the print jobs wrote, by name.
    QStringList printedFiles() const;

    qeb::test::TestDatabase m_db;
    ui::MessageRecorder m_messages;
    QTemporaryDir m_printDir;
    /// The previews asked for, oldest first, and their window titles.
    std::vector<report::RenderedDocument> m_documents;
    QStringList m_documentTitles;
    /// The pages of every print job, oldest first.
    std::vector<report::RenderedDocument> m_printed;
};

} // namespace qeb::dlcard::test
