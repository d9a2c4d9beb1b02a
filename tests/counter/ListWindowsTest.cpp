// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Globals.h"
#include "app/Today.h"
#include "counter/CounterPictureGateway.h"
#include "counter/CounterWindows.h"
#include "counter/PictureStoreWindow.h"
#include "counter/frmBlock15YrsVeh.h"
#include "counter/frmUploadCsvFilePl.h"
#include "platform/ui/FileChoice.h"
#include "platform/ui/Form.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "platform/ui/Messages.h"
#include "tests/counter/CounterFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace qeb::counter::test {
namespace {

using Kind = ui::MessageKind;

// Drives the counter's windows by their controls: the pollution list upload, the blocking of old
// vehicles and the picture store. The tests open a window, click and type as a user would, then
// compare its widgets, the last message and the rows in the database. ChosenFiles answers in place
// of the file dialog, so a file has to be chosen before Browse is clicked. The session user has to
// be set before the pollution window is opened, which openAs does. The first test stands apart and
// compares the window registry with the menu.
TEST(CounterWindows, AreRegisteredByTheirNames)
{
    registerCounterWindows();
    const QStringList menu = shell::MenuCatalogue::instance().windowNames();
    for (const char *name : {"frmUpdBody", "frmMviCheckform", "frmSaleIntimationEntr",
                             "frmRCReprint", "frmAudioVideoClearance", "frmHSRPExempt",
                             "frmUploadCsvFilePl", "frmBlock15YrsVeh", "Form1", "frmRecpStatus",
                             "frmNewVehRpt", "frmRCview", "frmFitnessInfo", "frmDuplicateTax",
                             "frmHSRPStatus"}) {
        const QString window = QString::fromLatin1(name);
        // A window missing from the registry is reported by name and the loop goes on, so one run
        // shows them all.
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(window)) << name;
        // The block, the picture store and the plate status are opened by name only.
        EXPECT_EQ(menu.contains(window), window != QLatin1String("frmBlock15YrsVeh")
                                             && window != QLatin1String("Form1")
                                             && window != QLatin1String("frmHSRPStatus"))
            << name;
    }
}

/// Files the window is given as if chosen in the file dialog.
class ChosenFiles
{
public:
    ChosenFiles() { ui::setFileChoiceStandIn([this] { return m_next; }); }
    ~ChosenFiles() { ui::setFileChoiceStandIn({}); }
    /// Writes @p bytes as @p name and makes it the next file chosen; returns its path.
    QString choose(const QString &name, const QByteArray &bytes)
    {
        m_next = m_dir.filePath(name);
        // The name may hold a folder, as in "march lists/onlyheader.csv"; opening the file for
        // writing would fail if that folder did not exist.
        QDir().mkpath(QFileInfo(m_next).path());
        // The file is closed when this local goes out of scope, so its bytes are on disk before
        // the caller clicks Browse.
        QFile file(m_next);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return m_next;
    }
    // An empty path is what the window gets when the user cancels the dialog.
    void cancel() { m_next.clear(); }

private:
    QTemporaryDir m_dir;
    QString m_next;
};

// Opens the pollution window as a given user and wraps its two buttons, its list and the number of
// type 9 complaints, by which the tests tell whether an upload wrote anything.
class PollutionWindow : public CounterFixture
{
protected:
    void openAs(const QString &user)
    {
        // The user is set before the window is built, because whether the deal code field shows
        // depends on who is logged on.
        app::globals().strCurrentUser = user;
        open(new frmUploadCsvFilePl);
    }
    void browse() { qeb::test::clickThroughWindow(child<QPushButton>("cmdBrowse")); }
    void upload() { qeb::test::clickThroughWindow(child<QPushButton>("cmdUploadData")); }
    ui::ReportListView *list() { return child<ui::ReportListView>("lvwShowReport"); }
    qint64 complaints()
    {
        return count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE complain_type = 9"));
    }

    ChosenFiles m_files;
};

TEST_F(PollutionWindow, ListsAndUploadsTheFile)
{
    openAs(QStringLiteral("CLERK1"));
    EXPECT_FALSE(child("txtDealCd")->isVisible());
    EXPECT_FALSE(child<QPushButton>("cmdUploadData")->isEnabled());
    // The test date is listed as the date it was read as, whatever its form in the file.
    m_files.choose(QStringLiteral("list.csv"),
                   "TestDate,V_Plate\r\n01/03/2026,DK000 0002\r\n1-3-2026 10:15,ZZ    9999\r\n");
    browse();
    // Fatal on purpose: the lines below read items 0 and 1, which must exist.
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    // The file has the date before the plate, yet the list shows the plate in column 0 and the
    // date in column 1: columns are found by their heading. Both 01/03/2026 and 1-3-2026 10:15 are
    // read day first and lose their time, giving 01.03.2026.
    EXPECT_EQ(list()->text(0, 1), QStringLiteral("01.03.2026"));
    EXPECT_EQ(list()->text(1, 0), QStringLiteral("ZZ    9999"));
    EXPECT_EQ(list()->text(1, 1), QStringLiteral("01.03.2026"));
    ASSERT_TRUE(child<QPushButton>("cmdUploadData")->isEnabled());

    const qint64 before = complaints();
    upload();
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Data Uploaded Successfully To Database From Csv File"));
    EXPECT_EQ(m_messages.last().kind, Kind::Plain);
    // Two rows were listed but only one is added: DK000 0002 is stored, and ZZ    9999 is not a
    // known vehicle.
    EXPECT_EQ(complaints(), before + 1);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(child<QPushButton>("cmdUploadData")->isEnabled());

    // Chosen again, the unknown vehicle is listed; uploading it writes nothing.
    browse();
    // The same file is still the chosen one. DK000 0002 is now on record and drops out, which
    // leaves ZZ    9999 as the single row.
    EXPECT_EQ(list()->topLevelItemCount(), 1);
    upload();
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Nothing To Upload To Database.Or Registration Number Displayed In "
                             "Grid Does Not Exist In DORUM"));
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    // After an upload that wrote nothing the list keeps its row, unlike the successful upload,
    // which emptied it.
    EXPECT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(complaints(), before + 1);

    // A dialog cancelled changes nothing.
    m_files.cancel();
    browse();
    EXPECT_EQ(list()->topLevelItemCount(), 1);
}

TEST_F(PollutionWindow, RefusesFilesAndRowsItCannotTake)
{
    openAs(QStringLiteral("CLERK1"));
    struct Case
    {
        const char *file;
        QByteArray text;
        const char *message;
    };
    // Built from today's date, so that it agrees with a complaint already on record for DK000
    // 0001; a fixed date would stop matching as the days pass.
    const QString recorded =
        QDate::currentDate().addDays(-10).toString(QStringLiteral("dd/MM/yyyy"));
    const Case cases[] = {
        {"pollution list.csv", "V_Plate,TestDate\n", "File Name Must Not Contain Any Blank "
                                                     "Space.Rename File By Removing Blank "
                                                     "Space.Then Try.It Will Work Again"},
        {"recorded.csv", "V_Plate,TestDate\nDK000 0001," + recorded.toLatin1() + "\n",
         "For This File All Registration Number Has Been Already Uploaded To Database"},
        {"undated.csv", "V_Plate,TestDate\nDK000 0002,01/03/2026\nDK000 0003,\n",
         "Line 3: the test date of DK000 0003 is empty or not a date."},
    };
    const qint64 before = complaints();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        m_files.choose(QString::fromLatin1(c.file), c.text);
        browse();
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, ui::kApplicationTitle);
        // One bad row refuses the whole file: undated.csv also holds a good row for DK000 0002,
        // and that is not listed either.
        EXPECT_EQ(list()->topLevelItemCount(), 0);
        EXPECT_FALSE(child<QPushButton>("cmdUploadData")->isEnabled());
    }
    EXPECT_EQ(complaints(), before);

    // A blank in a folder's name is no refusal.
    m_messages.clear();
    // The path holds a blank only in its folder, so the check must look at the file name alone. A
    // heading without rows passes silently too.
    m_files.choose(QStringLiteral("march lists/onlyheader.csv"), "V_Plate,TestDate\n");
    browse();
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(PollutionWindow, TheSpecialUserTypesTheDealCode)
{
    struct Case
    {
        const char *user;
        bool special;
    };
    // The special user is matched with case: "kms" gets the deal code field and "KMS" does not.
    for (const Case c : {Case{"kms", true}, Case{"KMS", false}}) {
        SCOPED_TRACE(c.user);
        openAs(QString::fromLatin1(c.user));
        EXPECT_EQ(child("txtDealCd")->isVisible(), c.special);
    }

    openAs(QStringLiteral("kms"));
    m_files.choose(QStringLiteral("list.csv"), "V_Plate,TestDate\nDK000 0002,01/03/2026\n");
    browse();
    const qint64 before = complaints();
    upload();
    // With the deal code left empty the upload is refused before anything is written. The field is
    // coloured and the button stays enabled, so the user can fill it in and try again.
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Proper Deal Cd"));
    EXPECT_EQ(child("txtDealCd")->palette().color(QPalette::Base), QColor(255, 128, 128));
    EXPECT_EQ(complaints(), before);
    EXPECT_TRUE(child<QPushButton>("cmdUploadData")->isEnabled());

    // The blanks around the code are typed on purpose: the row is looked for under 'MVI1', so they
    // must be trimmed before storing.
    type("txtDealCd", QStringLiteral(" MVI1 "), Qt::Key_Tab);
    upload();
    // The row carries the code that was typed, not the name of the user logged on.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE complain_type = 9"
                                   " AND regn_no = 'DK000 0002' AND deal_cd = 'MVI1'")),
              1);
}

// Gives the blocking test a suite name of its own; the set-up is the one it inherits.
class OldVehicleWindow : public CounterFixture
{
};

TEST_F(OldVehicleWindow, CountsThenBlocks)
{
    // Must run before the count, which would otherwise take in old vehicles of other series and
    // not give the expected 2.
    onlyCounterVehiclesOld();
    open(new frmBlock15YrsVeh);
    EXPECT_EQ(child("txtAsOnDate")->text(), app::getServerDateText());
    EXPECT_FALSE(child<QPushButton>("cmdBlock")->isEnabled());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdCount"));
    // The two are DC vehicles 20 and 23, as the query after the blocking confirms.
    EXPECT_EQ(child<QLabel>("lblCount")->text(), QStringLiteral("2"));
    EXPECT_FALSE(child<QPushButton>("cmdCount")->isEnabled());
    // Block becomes available only after a count that found something, and Count is switched off
    // meanwhile.
    ASSERT_TRUE(child<QPushButton>("cmdBlock")->isEnabled());

    qeb::test::clickThroughWindow(child<QPushButton>("cmdBlock"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("As Per Date 15 Yrs2 Vehicles Blocked"));
    // The bar's maximum is the number of vehicles to block, and its value is back at 0 once the
    // run is over.
    EXPECT_EQ(child<QProgressBar>("PBarGl")->maximum(), 2);
    EXPECT_EQ(child<QProgressBar>("PBarGl")->value(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE complain_type = 8"
                                   " AND complain_dt = current_date AND deal_cd = 'CLERK1'"
                                   " AND regn_no IN (?, ?)"),
                    {dc(20), dc(23)}),
              2);
    EXPECT_TRUE(child<QPushButton>("cmdCount")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdBlock")->isEnabled());

    // Nothing is left today: the count stays on Count.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdCount"));
    // The vehicles just blocked are not counted again, so a second run on the same day finds 0 and
    // does not hand over to Block.
    EXPECT_EQ(child<QLabel>("lblCount")->text(), QStringLiteral("0"));
    EXPECT_TRUE(child<QPushButton>("cmdCount")->isEnabled());
}

class PictureWindow : public CounterFixture
{
protected:
    ChosenFiles m_files;
};

TEST_F(PictureWindow, SavesAPictureAndShowsItAgain)
{
    open(new PictureStoreWindow);
    // 300 by 200 pixels at three bytes each make about 180,000 bytes as a BMP, well above the
    // 100,000 asserted below. One plain colour lets a single pixel stand for the picture later.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
    }
    ASSERT_GT(bytes.size(), 100000);
    m_files.choose(QStringLiteral("car.bmp"), bytes);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdBrowse"));
    EXPECT_EQ(child<QLabel>("imgPhoto")->pixmap().size(), QSize(300, 200));

    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Id"));
    // The id is read from its leading digits: "12abc" saves the picture under 12, as the next
    // query shows.
    type("txtId1", QStringLiteral("12abc"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("saved"));
    EXPECT_EQ(count(QStringLiteral("SELECT filelen FROM aimgae WHERE imgid = 12")), bytes.size());

    // The busy pointer shows from the row found, before its chunks are read.
    QStringList chunksRead;
    QStringList readBusy;
    // The tracer sorts statements on the picture table: those with "substring" read chunks, the
    // others go to readBusy. For each it notes the pointer's shape at that moment. It refers to
    // local lists, so it has to be removed before the test ends.
    cnn().setTracer([&](const QString &sql, const db::Params &) {
        if (!sql.contains(QLatin1String("aimgae")))
            return;
        (sql.contains(QLatin1String("substring")) ? chunksRead : readBusy)
            << (QApplication::overrideCursor()
                        && QApplication::overrideCursor()->shape() == Qt::WaitCursor
                    ? QStringLiteral("busy")
                    : QStringLiteral("normal"));
    });
    // 11.5 finds the picture saved as 12, so the id is rounded here and not cut off at the point.
    type("txtId", QStringLiteral("11.5"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGet"));
    EXPECT_TRUE(child<QLabel>("Image1")->isVisible());
    EXPECT_FALSE(child<QLabel>("imgPhoto")->isVisible());
    EXPECT_EQ(child<QLabel>("Image1")->pixmap().toImage().pixel(5, 5), image.pixel(5, 5));
    // Expects one "busy" per chunk that the gateway plans for this length, so a missing or extra
    // read fails as surely as a wrong pointer.
    EXPECT_EQ(chunksRead, QStringList(CounterPictureGateway::chunkSizes(bytes.size()).size(),
                                      QStringLiteral("busy")));
    EXPECT_EQ(readBusy, QStringList{QStringLiteral("normal")}) << "the length is read first";
    // No override pointer may be left behind, or the application would go on looking busy after
    // the read.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // An id without a picture shows nothing and says nothing, and is never busy.
    chunksRead.clear();
    readBusy.clear();
    const int before = m_messages.count();
    type("txtId", QStringLiteral("13"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGet"));
    cnn().setTracer({});
    EXPECT_TRUE(child<QLabel>("Image1")->pixmap().isNull());
    EXPECT_EQ(m_messages.count(), before);
    EXPECT_TRUE(chunksRead.isEmpty());
    // The single entry is the length read; with no row found, no chunk is asked for and the
    // pointer never changes.
    EXPECT_EQ(readBusy, QStringList{QStringLiteral("normal")});

    m_files.choose(QStringLiteral("empty.bmp"), {});
    qeb::test::clickThroughWindow(child<QPushButton>("cmdBrowse"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    // Only the end of the message is compared, because it starts with the path of a temporary
    // folder that differs from run to run.
    EXPECT_TRUE(m_messages.last().text.endsWith(QStringLiteral("empty.bmp empty or not found.")));
}

} // namespace
} // namespace qeb::counter::test
