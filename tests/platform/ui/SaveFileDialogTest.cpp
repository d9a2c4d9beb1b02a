// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/SaveFileDialog.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace qeb::ui {
namespace {

class SaveFileDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile existing(folder.filePath(QStringLiteral("report.xlsx")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier");
    }

    /// Types @p name into a prepared dialog and presses its Save; a question the dialog
    /// asks is answered No and its text kept in m_asked.
    QStringList save(const QString &name)
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        prepareSaveDialog(dialog, QStringLiteral("Workbook (*.xlsx)"), QStringLiteral("xlsx"));
        dialog.setDirectory(folder.path());
        dialog.selectFile(name);
        m_asked.clear();
        QTimer::singleShot(0, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_asked = box->text();
                qeb::test::clickThroughWindow(box->button(QMessageBox::No));
            }
        });
        QMetaObject::invokeMethod(&dialog, "accept"); // Save, as a click does
        return dialog.result() == QDialog::Accepted ? dialog.selectedFiles() : QStringList{};
    }

    QTemporaryDir folder;
    QString m_asked;
};

// The dialog knows the suffix the program writes, so its question before replacing a
// file is asked about that file and not about the name as typed.
TEST_F(SaveFileDialogTest, DialogAsksAboutTheNameWithTheSuffix)
{
    EXPECT_EQ(save(QStringLiteral("report")), QStringList{});
    EXPECT_TRUE(m_asked.startsWith(QStringLiteral("report.xlsx already exists")))
        << m_asked.toStdString();

    EXPECT_EQ(save(QStringLiteral("fresh")),
              QStringList{folder.filePath(QStringLiteral("fresh.xlsx"))});
    EXPECT_TRUE(m_asked.isEmpty()) << m_asked.toStdString();
}

TEST_F(SaveFileDialogTest, SuffixAddedAfterTheDialogAsksBeforeReplacing)
{
    QFile dotted(folder.filePath(QStringLiteral("list 01.04.2024.xlsx")));
    ASSERT_TRUE(dotted.open(QIODevice::WriteOnly));
    dotted.close();
    const QString question =
        QStringLiteral("list 01.04.2024.xlsx already exists.\nDo you want to replace it?");
    const struct
    {
        const char *typed; // in the folder
        int answer;        // -1: no question expected
        const char *chosen; // in the folder; nullptr: nothing
    } cases[] = {
        {"report.xlsx", -1, "report.xlsx"},
        {"REPORT.XLSX", -1, "REPORT.XLSX"},
        {"new 01.04.2024", -1, "new 01.04.2024.xlsx"},
        {"list 01.04.2024", 0, nullptr},
        {"list 01.04.2024", 1, "list 01.04.2024.xlsx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        MessageRecorder recorder;
        if (c.answer >= 0)
            recorder.answer(c.answer == 1);
        const QString chosen =
            savePathWithSuffix(folder.filePath(QString::fromLatin1(c.typed)), QStringLiteral("xlsx"));
        EXPECT_EQ(chosen, c.chosen ? folder.filePath(QString::fromLatin1(c.chosen)) : QString());
        if (c.answer >= 0) {
            ASSERT_EQ(recorder.count(), 1);
            EXPECT_EQ(recorder.last().kind, MessageKind::Question);
            EXPECT_EQ(recorder.last().text, question);
        } else {
            EXPECT_EQ(recorder.count(), 0);
        }
    }
    EXPECT_EQ(savePathWithSuffix({}, QStringLiteral("xlsx")), QString());
}

// The dialog opens in the documents folder, then where a file was last saved; never in the
// folder the program was started from.
TEST_F(SaveFileDialogTest, OpensInTheDocumentsFolderThenInTheLastFolderUsed)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        qputenv("XDG_CONFIG_HOME", configBefore);
    });
    const auto opensIn = [] {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        prepareSaveDialog(dialog, QStringLiteral("Workbook (*.xlsx)"), QStringLiteral("xlsx"));
        return QFileInfo(dialog.directory().absolutePath()).canonicalFilePath();
    };
    const QString documents = QFileInfo(home.filePath(QStringLiteral("Documents"))).canonicalFilePath();
    ASSERT_NE(QFileInfo(QDir::currentPath()).canonicalFilePath(), documents);
    EXPECT_EQ(opensIn(), documents);

    // A file saved in another folder: the next dialog opens there.
    QString shownIn;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownIn = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
        dialog->selectFile(folder.filePath(QStringLiteral("fresh.xlsx")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(askSavePath(nullptr, QStringLiteral("Workbook (*.xlsx)"), QStringLiteral("xlsx")),
              folder.filePath(QStringLiteral("fresh.xlsx")));
    EXPECT_EQ(shownIn, documents);
    EXPECT_EQ(opensIn(), QFileInfo(folder.path()).canonicalFilePath());
}

} // namespace
} // namespace qeb::ui
