// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmMviCheckform.h"
#include "counter/frmUpdBody.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Refusals.h"
#include "tests/counter/CounterFixture.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qeb::counter::test {
namespace {

using Kind = ui::MessageKind;

// Opens the window anew for each test and drives it through its widgets, found by object name.
// What was saved is read back from the tables, not from the window.
class UpdBodyWindow : public CounterFixture
{
protected:
    void SetUp() override
    {
        CounterFixture::SetUp();
        m_form = open(new frmUpdBody);
    }

    /// Types the registration number as the clerk does and presses Show.
    void showVehicle(const QString &series, const QString &number)
    {
        type("txtregs", series);
        type("txtno", number);
        qeb::test::clickThroughWindow(child<QPushButton>("cmdShow"));
    }
    // Choosing a class must make the window refill its categories, as a clerk's choice does. The
    // assertion ends only this helper, not the test that called it; it keeps an index of -1 from
    // being announced as a choice.
    void pickClass(const QString &item)
    {
        auto *list = child<QComboBox>("cmbvhclass");
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        list->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // helper emits it itself.
        emit list->activated(index);
    }
    // Sets the list without emitting activated. An item the list lacks gives index -1, which
    // leaves nothing chosen.
    void pick(const char *name, const QString &item)
    {
        auto *list = child<QComboBox>(name);
        list->setCurrentIndex(list->findText(item));
    }
    // One text for the columns this window can change, so that a test can compare it with exact
    // values or with the same row read earlier. concat_ws skips nulls: a null column leaves out
    // its field and does not empty the whole text.
    QString ownerRow(const QString &key)
    {
        return scalarText(QStringLiteral("SELECT concat_ws('|', chasi_no, eng_no, body_tp, vh_class,"
                                         " vch_catg, ac_fitted, audio_fitted, video_fitted)"
                                         " FROM owner WHERE regn_no = ?"),
                          {key});
    }

    frmUpdBody *m_form = nullptr;
};

TEST_F(UpdBodyWindow, ShowsAVehicleAndSavesItsCorrection)
{
    // The series is put in capitals and filled with blanks to six characters, the number filled
    // with zeros to four: "dc" and "1" become "DC    " and "0001", together the ten characters of
    // the registration number.
    type("txtregs", QStringLiteral("dc"));
    type("txtno", QStringLiteral("1"));
    EXPECT_EQ(child("txtregs")->text(), QStringLiteral("DC    "));
    EXPECT_EQ(child("txtno")->text(), QStringLiteral("0001"));
    ASSERT_TRUE(child<QPushButton>("cmdShow")->isEnabled());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdShow"));

    // Its fitness rows hold the same numbers: they cannot be changed.
    EXPECT_EQ(child("txtchassis")->text(), QStringLiteral("CHDC00000001"));
    EXPECT_FALSE(child("txtchassis")->isEnabled());
    EXPECT_FALSE(child("txtengin")->isEnabled());
    EXPECT_FALSE(child("txtregs")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdShow")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    // The class and body lists show a code and its name, of which the code alone is stored: "7 :
    // GOODS CARRIER" stands for class 7.
    EXPECT_EQ(child<QComboBox>("cmbvhclass")->currentText(), QStringLiteral("7 : GOODS CARRIER"));
    EXPECT_EQ(child<QComboBox>("cmbvehtype")->currentText(), QStringLiteral("HGV"));
    EXPECT_EQ(child<QComboBox>("cmdbodyty")->currentText(), QStringLiteral("CLB : CLOSED BODY"));
    EXPECT_TRUE(child<QCheckBox>("chkAudio")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkAC")->isChecked());

    // A class shows its own categories, the last one chosen.
    pickClass(QStringLiteral("9 : MOTOR CAB"));
    auto *categories = child<QComboBox>("cmbvehtype");
    // Two categories belong to class 9. The choice moves from HGV, which went with class 7, to LPV
    // without a further pick.
    ASSERT_EQ(categories->count(), 2);
    EXPECT_EQ(categories->currentText(), QStringLiteral("LPV"));
    pick("cmdbodyty", QStringLiteral("SAL : SALOON"));
    child<QCheckBox>("chkAC")->setChecked(true);

    // Another vehicle's row, read before the save, will show that the update kept to the one
    // vehicle.
    const QString other = ownerRow(dc(2));
    // The answer is set before the click because the window asks its question while the click is
    // still being handled.
    m_messages.answer(true);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    // The question and the report of success, and nothing else.
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.messages()[0].kind, Kind::Question);
    EXPECT_EQ(m_messages.messages()[0].title, QStringLiteral("Confirmation :"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Changes Has Been Made Succesfully"));
    // SAL and 9 are the codes from the chosen items, LPV came with the class, and the first Y is
    // the box ticked above. The numbers, the audio Y and the video N are as they were before.
    EXPECT_EQ(ownerRow(dc(1)),
              QStringLiteral("CHDC00000001|ENDC00000001|SAL|9|LPV|Y|Y|N"));
    // The fitness tables keep copies of the class, the category and the body, so one save has to
    // change them together with the owner row.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', chasi_no, vh_class, catg)"
                                        " FROM fitness_fee WHERE f_reg_no = ?"),
                         {dc(1)}),
              QStringLiteral("CHDC00000001|9|LPV"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', vh_class, body_tp, ac_fitted)"
                                        " FROM fitness_info WHERE f_reg_no = ?"),
                         {dc(1)}),
              QStringLiteral("9|SAL|Y"));
    EXPECT_EQ(ownerRow(dc(2)), other);

    // Back to entry: empty boxes, full lists with nothing chosen, focus in the series box.
    EXPECT_TRUE(child("txtregs")->text().isEmpty());
    EXPECT_TRUE(child("txtchassis")->text().isEmpty());
    EXPECT_FALSE(child<QCheckBox>("chkAudio")->isChecked());
    // The list held two items while class 9 was chosen; it is now as long as the whole table
    // again.
    EXPECT_EQ(child<QComboBox>("cmbvehtype")->count(),
              count(QStringLiteral("SELECT count(*) FROM vehmap_tab")));
    EXPECT_EQ(child<QComboBox>("cmbvhclass")->currentIndex(), -1);
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(focused(), child("txtregs"));
}

// The boxes are filled by hand for vehicle 3 after vehicle 2 was shown and cleared. Save has to
// stay off, since no Show has loaded the vehicle those boxes name.
TEST_F(UpdBodyWindow, SavesOnlyTheVehicleShown)
{
    showVehicle(QStringLiteral("DC"), QStringLiteral("2"));
    // Unlike vehicle 1 above, this one's numbers may be changed.
    EXPECT_TRUE(child("txtchassis")->isEnabled());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdClear"));

    // Typed after Clear, the numbers of another vehicle cannot be saved without a Show.
    const QString before = ownerRow(dc(3));
    type("txtregs", QStringLiteral("DC"));
    type("txtno", QStringLiteral("3"));
    type("txtchassis", QStringLiteral("OTHERCHASSIS"), Qt::Key_Tab);
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(ownerRow(dc(3)), before);
    EXPECT_EQ(m_messages.count(), 0);
}

// The number box takes digits alone and the chassis and engine boxes no blank; each says at the
// box what it refused, typed or pasted, and takes it back once a character it takes is typed or
// the box is left; Enter still moves on.
TEST_F(UpdBodyWindow, TheNumberAndChassisBoxesSayWhatTheyRefused)
{
    type("txtregs", QStringLiteral("dc"));
    // With Key_unknown the focus stays in the box. A key that leaves it would take the refusal
    // back before it could be read.
    type("txtno", QStringLiteral("2a"), Qt::Key_unknown);
    EXPECT_EQ(child("txtno")->text(), QStringLiteral("2"));
    EXPECT_EQ(ui::refusalSaid(child("txtno")),
              QStringLiteral("Only the digits 0 to 9 are taken here. \"a\" was not taken."));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(ui::refusalSaid(child("txtno")), QString());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdShow"));
    ASSERT_TRUE(child("txtchassis")->isEnabled());

    // The letters are put in capitals and only the blank is dropped: "ch9 " leaves "CH9".
    type("txtchassis", QStringLiteral("ch9 "), Qt::Key_unknown);
    EXPECT_EQ(child("txtchassis")->text(), QStringLiteral("CH9"));
    EXPECT_EQ(ui::refusalSaid(child("txtchassis")),
              QStringLiteral("No blank is taken here. A blank was not taken."));
    QTest::keyClicks(focused(), QStringLiteral("x"));
    EXPECT_EQ(ui::refusalSaid(child("txtchassis")), QString());
    // A no-break space looks like a blank but is another character, U+00A0, and must be refused as
    // well. The paste is refused as a whole: the box keeps "CH9X" and takes neither AB nor CD.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("AB\u00A0CD"));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(child("txtchassis")->text(), QStringLiteral("CH9X"));
    EXPECT_EQ(ui::refusalSaid(child("txtchassis")),
              QString::fromUtf8("No blank is taken here. \"AB CD\" was not taken: it holds a no-break space (U+00A0)."));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtengin"));
    EXPECT_EQ(ui::refusalSaid(child("txtchassis")), QString());
    EXPECT_EQ(m_messages.count(), 0);
}

// Each case starts from a cleared window, shows a vehicle and, if one was found, tries to save it.
// The refusal must name what is wrong and put the focus on the widget where it can be put right.
TEST_F(UpdBodyWindow, RefusesWithTheFocusOnTheBoxToMend)
{
    struct Case
    {
        const char *series;
        const char *number;
        const char *emptied; ///< box emptied after Show, or nullptr
        const char *message;
        // Object name of the widget that must have the focus afterwards; it may be a list as well
        // as a text box.
        const char *focus;
    };
    const Case cases[] = {
        {"ZZ", "9999", nullptr, "There Is No Such Registration No. Please Check It !!!",
         "txtregs"},
        {"DC", "2", "txtengin", "Please Insert The Engin No.", "txtengin"},
        // DK000 0001's body type is no code of the list.
        {"DK000", "1", nullptr, "Please Select The Body Type", "cmdbodyty"},
    };
    // Changed before any Show, so that the third case loads the unlisted code from the table.
    exec(QStringLiteral("UPDATE owner SET body_tp = 'OPEN' WHERE regn_no = 'DK000 0001'"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // After a Show the series box is locked, so the next vehicle can be typed only after
        // Clear.
        qeb::test::clickThroughWindow(child<QPushButton>("cmdClear"));
        m_messages.clear();
        showVehicle(QString::fromLatin1(c.series), QString::fromLatin1(c.number));
        if (c.emptied)
            type(c.emptied, QString(), Qt::Key_Tab);
        // The series box still open means that Show found no vehicle, so its own message is the
        // one to check. Otherwise the box is locked and the refusal has to come from Save.
        if (child("txtregs")->isEnabled()) {
            EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        } else {
            m_messages.answer(true);
            qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
            EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        }
        EXPECT_EQ(m_messages.last().kind, Kind::Information);
        EXPECT_EQ(m_messages.last().title, ui::kApplicationTitle);
        EXPECT_EQ(focused(), child<QWidget>(c.focus));
    }

    // A class with no code in the table is reported after the confirmation; No changes nothing.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdClear"));
    // No item of the class list has the code 77, so the window shows this vehicle without a class
    // to save.
    exec(QStringLiteral("UPDATE owner SET vh_class = '77' WHERE regn_no = ?"), {dc(2)});
    showVehicle(QStringLiteral("DC"), QStringLiteral("2"));
    const QString before = ownerRow(dc(2));
    // After No the question is still the last message: the save stopped there and did not go on to
    // check the class. After Yes the check is made and refuses.
    m_messages.answer(false);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().kind, Kind::Question);
    m_messages.answer(true);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Select The Vehicle Class"));
    EXPECT_EQ(ownerRow(dc(2)), before);
}

// A vehicle removed between Show and Save: the save is refused, nothing is written and the
// window keeps what it shows.
TEST_F(UpdBodyWindow, AVehicleRemovedAfterShowIsRefusedAndNothingIsWritten)
{
    showVehicle(QStringLiteral("DC"), QStringLiteral("1"));
    ASSERT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    // The window now holds values that differ from the stored ones, so a save that reached the
    // fitness tables would show in them.
    pickClass(QStringLiteral("9 : MOTOR CAB"));
    child<QCheckBox>("chkAC")->setChecked(true);
    // Deleted straight in the table, as another desk might do it; the window still shows the
    // vehicle.
    exec(QStringLiteral("DELETE FROM owner WHERE regn_no = ?"), {dc(1)});
    // Both snapshots are taken after the deletion, so whatever the deletion itself changed is not
    // mistaken for the work of the save.
    const QStringList fee = snapshot(QStringLiteral("fitness_fee"));
    const QStringList info = snapshot(QStringLiteral("fitness_info"));

    m_messages.clear();
    m_messages.answer(true);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    // The question comes first, so the missing row is reported only once the clerk has confirmed.
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There Is No Such Registration No. Please Check It !!!"));
    EXPECT_EQ(m_messages.last().kind, Kind::Information);
    EXPECT_EQ(snapshot(QStringLiteral("fitness_fee")), fee);
    EXPECT_EQ(snapshot(QStringLiteral("fitness_info")), info);
    EXPECT_EQ(child<QComboBox>("cmbvhclass")->currentText(), QStringLiteral("9 : MOTOR CAB"));
    EXPECT_TRUE(child<QCheckBox>("chkAC")->isChecked());
    EXPECT_FALSE(child("txtregs")->isEnabled());
}

// Esc only moves the focus to the Exit button; the window closes when that button is pressed.
TEST_F(UpdBodyWindow, EscGoesToExitAndAClassPickBeforeAShowIsAnError)
{
    child("txtregs")->setFocus();
    QTest::keyClick(child("txtregs"), Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
    EXPECT_TRUE(m_form->isVisible());

    // No vehicle has been shown in this window yet. The pick ends in an error message and leaves
    // the category list empty.
    pickClass(QStringLiteral("7 : GOODS CARRIER"));
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Operation is not allowed when the object is closed."));
    EXPECT_EQ(child<QComboBox>("cmbvehtype")->count(), 0);

    // It has to exist before Exit is pressed, as the window's closing text is read from its status
    // line.
    qeb::test::MainWindowStandIn mainWindow;
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

// Opens the window that finds a vehicle by its fitness receipt and corrects the name and the
// chassis number. The receipt box is locked while a vehicle can be saved and open again after a
// successful save.
class MviCheckWindow : public CounterFixture
{
protected:
    void SetUp() override
    {
        CounterFixture::SetUp();
        m_form = open(new frmMviCheckform);
    }
    /// Types @p name and @p chassis into their boxes and presses Save.
    void saveTyped(const QString &name, const QString &chassis)
    {
        type("txtName", name, Qt::Key_Tab);
        type("txtChasisNo", chassis, Qt::Key_Tab);
        // Cleared after the typing and before the click, so that a test counts the messages of the
        // save alone.
        m_messages.clear();
        qeb::test::clickThroughWindow(child<QPushButton>("cmdsave"));
    }
    /// The name and chassis number of @p regnNo's owner row, joined by "|".
    QString ownerNameAndChassis(const QString &regnNo)
    {
        // Joined with ||, which gives null as soon as one side is null, so this helper suits only
        // rows that have both values.
        return scalarText(QStringLiteral("SELECT o_name || '|' || chasi_no FROM owner WHERE regn_no = ?"),
                          {regnNo});
    }

    frmMviCheckform *m_form = nullptr;
};

TEST_F(MviCheckWindow, CorrectsAVehicleTheInspectorHasNotChecked)
{
    // A vehicle already checked is still shown, but Save stays off and the receipt box stays open,
    // so the clerk can go on to another receipt without clearing first.
    type("txtRecptno", QStringLiteral("f0000006"));
    EXPECT_EQ(child("txtRecptno")->text(), QStringLiteral("F0000006"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Chasis Number Can't Be Updated,MVI Already "
                                                     "Checked The Non-Transport Vehicle !!!"));
    EXPECT_EQ(child("txtName")->text(), QStringLiteral("VIKRAM DAS"));
    EXPECT_FALSE(child<QPushButton>("cmdsave")->isEnabled());
    EXPECT_TRUE(child("txtRecptno")->isEnabled());

    type("txtRecptno", QStringLiteral("F9999999"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There's No Such Record Regarding This Receipt No. !!!"));
    EXPECT_EQ(focused(), child("txtRecptno"));

    // The blanks around the number are ignored in the search. The locked box then ties the save to
    // the receipt that was found.
    type("txtRecptno", QStringLiteral(" F0000005 "));
    EXPECT_FALSE(child("txtRecptno")->isEnabled());
    ASSERT_TRUE(child<QPushButton>("cmdsave")->isEnabled());
    EXPECT_EQ(child("txtChasisNo")->text(), QStringLiteral("CHDC00000005"));
    // Typed in small letters with a blank at the end; the name is stored in capitals and without
    // that blank.
    saveTyped(QStringLiteral("uma devi gogoi "), QStringLiteral("CH5NEW"));
    // The whole list is compared: this window reports success without asking for a confirmation
    // first, unlike the body correction.
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("The Changes Has Been Made Successfully. !!!")});
    EXPECT_EQ(ownerNameAndChassis(dc(5)), QStringLiteral("UMA DEVI GOGOI|CH5NEW"));
    // The chassis number is also kept in the fitness row, under another column name, and must
    // change with the owner row.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT f_chasi_no FROM fitness_info WHERE f_reg_no = ?"),
                         {dc(5)}),
              QStringLiteral("CH5NEW"));
    EXPECT_TRUE(child("txtRecptno")->isEnabled());
    EXPECT_TRUE(child("txtRecptno")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>("cmdsave")->isEnabled());
    EXPECT_EQ(focused(), child("txtRecptno"));

    // Esc does not close the window; Exit does, and the main window says where the user is.
    QTest::keyClick(child("txtRecptno"), Qt::Key_Escape);
    EXPECT_TRUE(m_form->isVisible());
    qeb::test::MainWindowStandIn mainWindow;
    qeb::test::clickThroughWindow(child<QPushButton>("cmdexit"));
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum & Pelorin"));
}

TEST_F(MviCheckWindow, AReceiptWhoseFitnessRowNamesNoRegistrationIsRefused)
{
    // The registration number is the only link from the receipt to an owner row, so without it
    // there is no vehicle to correct.
    exec(QStringLiteral("UPDATE fitness_info SET f_reg_no = NULL WHERE fee_rcpt_no = 'F0000005'"));
    m_messages.clear();
    type("txtRecptno", QStringLiteral("F0000005"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, Kind::Information);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("The Fitness Record Of This Receipt Has No Registration No. !!!"));
    // Nothing to save: the clerk can only type another receipt number.
    EXPECT_FALSE(child<QPushButton>("cmdsave")->isEnabled());
    EXPECT_TRUE(child("txtRecptno")->isEnabled());
    EXPECT_TRUE(child("txtName")->text().isEmpty());
    EXPECT_TRUE(child("txtChasisNo")->text().isEmpty());
}

// The boxes set no limit: a name longer than its column is refused by the database, the save
// ends with the window's fixed text, nothing is written and the window keeps what was typed.
TEST_F(MviCheckWindow, ANameTooLongForItsColumnWritesNothing)
{
    type("txtRecptno", QStringLiteral("F0000005"));
    ASSERT_TRUE(child<QPushButton>("cmdsave")->isEnabled());
    const QString before = ownerNameAndChassis(dc(5));
    // One character more than the column holds, with the length read from the database so that the
    // test follows the column. The letter is a capital, so putting the name in capitals leaves it
    // equal to what the window shows afterwards.
    const QString name(int(columnLength(QStringLiteral("owner"), QStringLiteral("o_name"))) + 1,
                       QLatin1Char('N'));
    saveTyped(name, QStringLiteral("CH5NEW"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    EXPECT_EQ(m_messages.last().text, QStringLiteral(" Just Click To Overcome System Message  !!!"));
    EXPECT_EQ(child("txtName")->text(), name);
    EXPECT_EQ(ownerNameAndChassis(dc(5)), before);
    // The chassis number by itself would have fitted. It must not reach the fitness row when the
    // name is refused.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM fitness_info WHERE f_chasi_no = 'CH5NEW'")), 0);
    EXPECT_TRUE(child<QPushButton>("cmdsave")->isEnabled());
}

// A vehicle whose owner row has no name or chassis number shows them empty and can be given
// them: the correction is what such a vehicle needs.
TEST_F(MviCheckWindow, AnOwnerWithoutNameOrChassisCanBeGivenThem)
{
    exec(QStringLiteral("UPDATE owner SET o_name = NULL, chasi_no = NULL WHERE regn_no = ?"), {dc(5)});
    m_messages.clear();
    type("txtRecptno", QStringLiteral("F0000005"));
    // Opening such a vehicle gives no message at all; null is shown as an empty box and Save is
    // on.
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_TRUE(child("txtName")->text().isEmpty());
    EXPECT_TRUE(child("txtChasisNo")->text().isEmpty());
    ASSERT_TRUE(child<QPushButton>("cmdsave")->isEnabled());
    saveTyped(QStringLiteral("UMA GOGOI"), QStringLiteral("CHDC00000005"));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("The Changes Has Been Made Successfully. !!!")});
    EXPECT_EQ(ownerNameAndChassis(dc(5)), QStringLiteral("UMA GOGOI|CHDC00000005"));
}

TEST_F(MviCheckWindow, AFailedSaveKeepsTheWindowAndWritesNothing)
{
    // The update of the owner row is made to fail. The fitness rows must then equal this snapshot,
    // so that the two tables never disagree on the chassis number.
    const QStringList info = snapshot(QStringLiteral("fitness_info"));
    failOn(QStringLiteral("owner"), QStringLiteral("UPDATE"));
    type("txtRecptno", QStringLiteral("F0000007"));
    type("txtChasisNo", QStringLiteral("CH7NEW"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdsave"));
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    EXPECT_EQ(m_messages.last().text, QStringLiteral(" Just Click To Overcome System Message  !!!"));
    EXPECT_EQ(snapshot(QStringLiteral("fitness_info")), info);
    // What the clerk typed is still there and Save is still on, so the save can be tried again
    // without typing it anew.
    EXPECT_EQ(child("txtChasisNo")->text(), QStringLiteral("CH7NEW"));
    EXPECT_TRUE(child<QPushButton>("cmdsave")->isEnabled());
}

} // namespace
} // namespace qeb::counter::test
