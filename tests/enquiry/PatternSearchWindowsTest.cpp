// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ValueText.h"
#include "enquiry/EnquiryOwnerSearchGateway.h"
#include "enquiry/OwnerEnquiryWindows.h"
#include "enquiry/frmAddressInfo.h"
#include "enquiry/frmEngineInfo.h"
#include "enquiry/frmNameInfo.h"
#include "enquiry/frmSr_Ch_Eng.h"
#include "enquiry/frmindate.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "shell/frmMainMenu.h"
#include "tests/enquiry/OwnerEnquiryFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <string>

namespace qeb::enquiry::test {
namespace {

using Kind = ui::MessageKind;

/// Every window the vehicle and owner enquiries register.
const char *const kOwnerEnquiryWindows[] = {
    "frmindate",       "frmEngineInfo",  "frmNameInfo",   "frmAddressInfo",  "frmSr_Ch_Eng",
    "frmOwnerOld",     "frmOwner",       "frmQueryOwner", "frmVehTrackDtls", "frmRegNoTracker",
    "frmReAssingDtls", "frmReplaceDtls", "frmOwnDtls",    "frmNOCinf",       "frmTaxDtls",
};

TEST(OwnerEnquiryWindows, AreRegisteredAndAllButTheComparisonAreOnTheMenu)
{
    registerOwnerEnquiryWindows();
    const QStringList menu = shell::MenuCatalogue::instance().windowNames();
    for (const char *name : kOwnerEnquiryWindows) {
        const QString window = QString::fromLatin1(name);
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(window)) << name;
        EXPECT_EQ(menu.contains(window), window != QLatin1String("frmQueryOwner")) << name;
    }
}

class OwnerWindowWidths : public OwnerEnquiryFixture
{
};

// No window opens wider than the main window.
TEST_F(OwnerWindowWidths, EveryOwnerEnquiryOpensWithinTheMainWindowsWidth)
{
    registerOwnerEnquiryWindows();
    for (const char *name : kOwnerEnquiryWindows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> window(
            ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name)));
        ASSERT_NE(window, nullptr);
        EXPECT_LE(window->frameGeometry().width(), shell::frmMainMenu::openingSize().width());
        window->close();
    }
}

// The keys of every vehicle and owner enquiry: no box is coloured as it takes the focus, and
// Esc closes none of them.
TEST_F(OwnerWindowWidths, EveryOwnerEnquiryKeepsItsKeys)
{
    registerOwnerEnquiryWindows();
    for (const char *name : kOwnerEnquiryWindows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> window(
            ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name)));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(activate(window.get()));
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            box->setFocus();
            EXPECT_NE(box->palette().color(QPalette::Base), ui::Form::defaultFocusColour())
                << box->objectName().toStdString();
        }
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        window->close();
    }
}

// The boxes whose descriptions say they select no text as they take the focus keep their text
// unselected on Tab and Shift+Tab too, where a text box would select it all; the change-data
// number box still empties the panel as it is entered.
TEST_F(OwnerWindowWidths, BoxesThatSelectNothingOnTakingTheFocus)
{
    registerOwnerEnquiryWindows();
    struct Case
    {
        const char *window;
        const char *box;
        const char *after; ///< the control Shift+Tab comes back from
    };
    for (const Case &c : {Case{"frmNameInfo", "txtName", "ListView1"},
                          Case{"frmOwner", "txtRegnNo", "cmdSearch"},
                          Case{"frmOwnDtls", "txtRegn", "cmdGO"}}) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> window(
            ui::WindowRegistry::instance().showModeless(QString::fromLatin1(c.window)));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(activate(window.get()));
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(c.box));
        ASSERT_NE(control, nullptr);
        auto *combo = qobject_cast<QComboBox *>(control);
        QLineEdit *box = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(control);
        ASSERT_NE(box, nullptr);
        box->setText(QStringLiteral("DV01  0001"));
        if (c.window == std::string("frmOwner"))
            window->findChild<QTextEdit *>(QStringLiteral("txtOwnerAdmin"))->setText(QStringLiteral("x"));
        QWidget *after = window->findChild<QWidget *>(QString::fromLatin1(c.after));
        ASSERT_NE(after, nullptr);
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(focused() == control || focused() == box) << focused()->objectName().toStdString();
        EXPECT_FALSE(box->hasSelectedText());
        EXPECT_EQ(box->text(), QStringLiteral("DV01  0001"));
        if (c.window == std::string("frmOwner"))
            EXPECT_TRUE(window->findChild<QTextEdit *>(QStringLiteral("txtOwnerAdmin"))->toPlainText().isEmpty());
        window->close();
    }
}

class PatternSearch : public OwnerEnquiryFixture
{
protected:
    OwnerMatchModel *model() { return static_cast<OwnerPatternSearchForm *>(m_window.get())->model(); }

    /// The registration numbers listed, of the enquiries' own series.
    QStringList listed()
    {
        QStringList numbers;
        for (int row = 0; row < model()->rowCount(); ++row)
            numbers << model()->text(row, 0);
        return ownSeries(numbers);
    }
};

TEST_F(PatternSearch, NameBeginsForTheTestAndListsEveryNameContainingIt)
{
    open(new frmNameInfo);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtName"));

    type("txtName", QStringLiteral("qxola"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("ListView1"));
    EXPECT_EQ(listed(), (QStringList{dv("DV01", 1), dv("DV01", 2), dv("DV01", 3), dv("DV01A", 7),
                                     dv("DV01AB", 1), dv("DV01Z", 1)}));
    const int found = EnquiryOwnerSearchGateway(cnn()).count(
        EnquiryOwnerSearchGateway::Search::Name, QStringLiteral("QXOLA"));
    EXPECT_EQ(child("txtTot")->text(), QString::number(found));
    EXPECT_EQ(model()->rowCount(), found);
    // A null address line or city shows as one blank.
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (model()->text(row, 0) == dv("DV01", 2)) {
            EXPECT_EQ(model()->text(row, 5), QStringLiteral(" "));
            EXPECT_EQ(model()->text(row, 2), app::valueText(scalar(QStringLiteral(
                "SELECT regn_dt FROM owner WHERE regn_no = 'DV01  0002'"))));
        }
    }

    // Inside a name but at the start of none: refused, the focus and the list stay.
    type("txtName", QStringLiteral("RINCHI"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Records exist against this given Name..."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Info"));
    EXPECT_EQ(m_messages.last().kind, Kind::Exclamation);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtName"));
    QTest::keyClick(child("txtName"), Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtName"));
    EXPECT_EQ(listed().size(), 6);

    // A quote is searched for as it is; a percent sign is the wildcard it is in LIKE.
    type("txtName", QStringLiteral("O'BRIEN"));
    EXPECT_EQ(listed(), QStringList{dv("DV01", 3)});
    EXPECT_EQ(child("txtTot")->text(), QStringLiteral("1"));
    type("txtName", QStringLiteral("QXOLA 100%"));
    EXPECT_EQ(listed(), QStringList{dv("DV01A", 7)});
    EXPECT_EQ(m_messages.count(), 2);
}

// A search that fails (the register out of reach) shows its error, lets the focus go and
// leaves the list and its count as they were, under the new text.
TEST_F(PatternSearch, AFailedSearchLeavesTheListAsItWas)
{
    open(new frmNameInfo);
    type("txtName", QStringLiteral("qxola"));
    const QStringList before = listed();
    ASSERT_EQ(before.size(), 6);
    const QString count = child("txtTot")->text();
    ASSERT_FALSE(count.isEmpty());

    m_db.adminExec(QStringLiteral("ALTER TABLE owner RENAME TO owner_away"));
    type("txtName", QStringLiteral("RINCHI"));
    m_db.adminExec(QStringLiteral("ALTER TABLE owner_away RENAME TO owner"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("ListView1"));
    EXPECT_EQ(child("txtName")->text(), QStringLiteral("RINCHI"));
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(child("txtTot")->text(), count);
}

// Texts are listed as the register stores them, blanks around them included.
TEST_F(PatternSearch, ListsTextsAsStored)
{
    m_db.adminExec(QStringLiteral("UPDATE owner SET add1 = '  ' || add1 || ' ',"
                                  " city = ' ' || city WHERE regn_no = 'DV01  0001'"));
    const db::Recordset stored = query(QStringLiteral(
        "SELECT add1, city FROM owner WHERE regn_no = 'DV01  0001'"));
    open(new frmNameInfo);
    type("txtName", QStringLiteral("qxola"));
    int row = -1;
    for (int r = 0; r < model()->rowCount(); ++r) {
        if (model()->text(r, 0) == dv("DV01", 1))
            row = r;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(model()->text(row, 3), stored.text(QStringLiteral("add1")));
    EXPECT_EQ(model()->text(row, 5), stored.text(QStringLiteral("city")));
    EXPECT_TRUE(model()->text(row, 3).startsWith(QStringLiteral("  ")));
}

TEST_F(PatternSearch, TheEmptyBoxListsTheRegisterAPageAtATime)
{
    const int total = int(count(QStringLiteral("SELECT count(*) FROM owner WHERE o_name IS NOT NULL")));
    ASSERT_GT(total, OwnerMatchModel::kPageSize);
    OwnerMatchModel pages(EnquiryOwnerSearchGateway::Search::Name, {QStringLiteral("Regn. No.")});
    pages.start(QString());
    EXPECT_EQ(pages.rowCount(), OwnerMatchModel::kPageSize);
    QStringList fetched;
    while (pages.canFetchMore({}))
        pages.fetchMore({});
    for (int row = 0; row < pages.rowCount(); ++row)
        fetched << pages.text(row, 0);
    EXPECT_EQ(fetched.size(), total);
    EXPECT_EQ(fetched.removeDuplicates(), 0);

    // The window lists as it scrolls and counts them all.
    auto *window = open(new frmNameInfo);
    type("txtName", QString());
    EXPECT_EQ(child("txtTot")->text(), QString::number(total));
    window->list()->scrollToBottom();
    QApplication::processEvents();
    for (int scrolls = 0; scrolls < 50 && model()->canFetchMore({}); ++scrolls) {
        window->list()->scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_EQ(model()->rowCount(), total);
}

TEST_F(PatternSearch, ChassisEngineAndAddressSearches)
{
    open(new frmindate);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("cmdupdate"));
    // Tab into the box leaves its text unselected, so what is typed goes after it.
    child("txtchassis_no")->setText(QStringLiteral("CH"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtchassis_no"));
    EXPECT_FALSE(child("txtchassis_no")->hasSelectedText());
    child("txtchassis_no")->clear();
    // Enter does nothing in the chassis box; Tab searches.
    type("txtchassis_no", QStringLiteral("chdv1100dup1"));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtchassis_no"));
    EXPECT_EQ(model()->rowCount(), 0);
    QTest::keyClick(child("txtchassis_no"), Qt::Key_Tab);
    EXPECT_EQ(listed(), (QStringList{dv("DV01", 2), dv("DV01A", 7)}));
    EXPECT_EQ(model()->text(0, 1), QStringLiteral("CHDV1100DUP1"));

    type("txtchassis_no", QStringLiteral("CHDV11%X"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Owner exists against given Chassis no..."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Info"));
    EXPECT_EQ(focused()->objectName(), QStringLiteral("txtchassis_no"));
    EXPECT_EQ(listed().size(), 2);

    open(new frmEngineInfo);
    type("txtEngNo", QStringLiteral("endv11z"));
    EXPECT_EQ(listed(), QStringList{dv("DV01Z", 1)});
    type("txtEngNo", QStringLiteral("ENDV11_X"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Owner exists against given Engine no..."));

    open(new frmAddressInfo);
    type("txtAdd", QStringLiteral("nagar q"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Records exist against this given Address..."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    type("txtAdd", QStringLiteral("qxola nagar"));
    EXPECT_EQ(listed(), QStringList{dv("DV01", 2)});
}

// A search that finds nothing keeps the focus in the box with the text as typed, unselected:
// the next key goes on after it, by Tab, Enter or a click on the list alike.
TEST_F(PatternSearch, ARefusedBoxKeepsItsTextUnselected)
{
    struct Case
    {
        const char *what;
        std::function<ui::Form *()> make;
        const char *box;
        std::function<void(QWidget *)> leave;
    };
    const auto byKey = [](Qt::Key key) {
        return [key](QWidget *window) { QTest::keyClick(window->focusWidget(), key); };
    };
    const auto byClickOnTheList = [](QWidget *window) {
        qeb::test::clickThroughWindow(window->findChild<QWidget *>(QStringLiteral("ListView1")));
    };
    const Case cases[] = {
        {"name, Enter", [] { return new frmNameInfo; }, "txtName", byKey(Qt::Key_Return)},
        {"name, click", [] { return new frmNameInfo; }, "txtName", byClickOnTheList},
        {"engine, Tab", [] { return new frmEngineInfo; }, "txtEngNo", byKey(Qt::Key_Tab)},
        {"address, Enter", [] { return new frmAddressInfo; }, "txtAdd", byKey(Qt::Key_Return)},
        {"chassis, Tab", [] { return new frmindate; }, "txtchassis_no", byKey(Qt::Key_Tab)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form *window = open(c.make());
        m_messages.clear();
        QLineEdit *box = child(c.box);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ZQXW"));
        c.leave(window);
        ASSERT_EQ(m_messages.count(), 1);
        ASSERT_EQ(focused(), box);
        EXPECT_FALSE(box->hasSelectedText());
        QTest::keyClick(focused(), Qt::Key_V);
        EXPECT_EQ(box->text(), QStringLiteral("ZQXWV"));
    }
}

// Letters typed into the three boxes that handle their keys become capitals; text pasted keeps
// its case there and is searched in capitals. The chassis box is upper case whatever comes in.
TEST_F(PatternSearch, PastedTextKeepsItsCaseAndIsSearchedInCapitals)
{
    struct Case
    {
        std::function<ui::Form *()> make;
        const char *box;
        QString pasted;
        QString shown;
        QString found;
    };
    const Case cases[] = {
        {[] { return new frmEngineInfo; }, "txtEngNo", QStringLiteral("endv11z"),
         QStringLiteral("endv11z"), dv("DV01Z", 1)},
        {[] { return new frmAddressInfo; }, "txtAdd", QStringLiteral("qxola nagar"),
         QStringLiteral("qxola nagar"), dv("DV01", 2)},
        {[] { return new frmindate; }, "txtchassis_no", QStringLiteral("chdv1100dup1"),
         QStringLiteral("CHDV1100DUP1"), dv("DV01", 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        open(c.make());
        QLineEdit *box = child(c.box);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ab"));
        EXPECT_EQ(box->text(), QStringLiteral("AB"));
        box->clear();
        QApplication::clipboard()->setText(c.pasted);
        // Ctrl+V as the keyboard sends it: the key with a control character for its text.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(box, &paste);
        EXPECT_EQ(box->text(), c.shown);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(m_messages.messages().isEmpty());
        EXPECT_TRUE(listed().contains(c.found)) << listed().join(QLatin1Char(' ')).toStdString();
    }
}

class Particulars : public OwnerEnquiryFixture
{
protected:
};

TEST_F(Particulars, ByChassisAndByEngineWithTheirMessages)
{
    open(new frmSr_Ch_Eng);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("Option1"));
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(child<QWidget>("Frame3")->isVisible());
    EXPECT_FALSE(child<QWidget>("Frame4")->isVisible());

    // Enter does nothing; leaving the box searches.
    type("txtChasisno", QStringLiteral(" chdv11000001 "));
    EXPECT_EQ(label("lblRegNo"), QString());
    QTest::keyClick(child("txtChasisno"), Qt::Key_Tab);
    EXPECT_EQ(label("lblRegNo"), dv("DV01", 1));
    EXPECT_EQ(label("lblAdd1"), QStringLiteral("OLD ZOO ROAD"));
    EXPECT_EQ(label("lblVhClass"), QStringLiteral("MOTOR CAR"));
    EXPECT_EQ(label("lblHP"), QStringLiteral("82.5"));
    EXPECT_EQ(label("Lblacfitted"), QStringLiteral("Y"));

    // Editing empties every value.
    child("txtChasisno")->setFocus();
    QTest::keyClick(child("txtChasisno"), Qt::Key_X);
    EXPECT_EQ(label("lblRegNo"), QString());
    QTest::keyClick(child("txtChasisno"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("SUCH CHASIS NUMBER DOES NOT EXIT"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("ALWART MESSAGE"));
    EXPECT_EQ(m_messages.last().kind, Kind::Information);

    qeb::test::clickThroughWindow(child<QRadioButton>("Option2"));
    ASSERT_TRUE(child<QRadioButton>("Option2")->isChecked());
    EXPECT_TRUE(child<QWidget>("Frame4")->isVisible());
    // One engine number on two vehicles: one is shown.
    type("txtEngNo", QStringLiteral("ENDV1100DUP1"), Qt::Key_Tab);
    EXPECT_EQ(label("lblRegNo"), dv("DV01", 2));
    EXPECT_EQ(label("lblVhClass"), QStringLiteral("GOODS CARRIER"));
    // No class: its label empty, the particulars shown.
    type("txtEngNo", QStringLiteral("ENDV11AB0001"), Qt::Key_Tab);
    EXPECT_EQ(label("lblRegNo"), dv("DV01AB", 1));
    EXPECT_EQ(label("lblVhClass"), QString());
    EXPECT_EQ(label("lblHP"), QString());
    type("txtEngNo", QStringLiteral("NONE"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("SUCH ENGINE NUMBER DOES NOT EXIT"));
    EXPECT_EQ(m_messages.count(), 2);
}

// A click on Exit through the window runs the search of the box it leaves, which tells what it
// did not find, and then closes the window.
TEST_F(Particulars, ExitClosesAfterTheMessageOfANotFoundSearch)
{
    ui::Form *window = open(new frmSr_Ch_Eng);
    type("txtChasisno", QStringLiteral("NONE"), Qt::Key_unknown);
    qeb::test::clickThroughWindow(child<QPushButton>("Command1"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("SUCH CHASIS NUMBER DOES NOT EXIT")});
    EXPECT_FALSE(window->isVisible());
}

// The particulars show each text as stored, blanks around it included.
TEST_F(Particulars, ShowTextsAsStored)
{
    m_db.adminExec(QStringLiteral("UPDATE owner SET o_name = ' ' || o_name || '  ',"
                                  " padd1 = '  ' || padd1 WHERE chasi_no = 'CHDV11000001'"));
    open(new frmSr_Ch_Eng);
    type("txtChasisno", QStringLiteral("CHDV11000001"), Qt::Key_Tab);
    EXPECT_EQ(label("lblRegNo"), dv("DV01", 1));
    EXPECT_EQ(label("lblAdd1"), QStringLiteral("  OLD ZOO ROAD"));
    EXPECT_TRUE(label("lblOwner").startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(label("lblOwner").endsWith(QStringLiteral("  ")));
}

// An option button that takes the focus is chosen: a click on the engine option through the
// window leaves the chassis box by its search, whose not-found message takes the press, and
// the option is chosen by that first click, its engine box shown.
TEST_F(Particulars, TheOtherOptionIsChosenByTheClickAfterANotFoundSearch)
{
    open(new frmSr_Ch_Eng);
    type("txtChasisno", QStringLiteral("NONE"), Qt::Key_unknown);
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QRadioButton>("Option2"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("SUCH CHASIS NUMBER DOES NOT EXIT")});
    EXPECT_EQ(focused(), child<QWidget>("Option2"));
    EXPECT_TRUE(child<QRadioButton>("Option2")->isChecked());
    EXPECT_TRUE(child<QWidget>("Frame4")->isVisible());
    EXPECT_FALSE(child<QWidget>("Frame3")->isVisible());
    type("txtEngNo", QStringLiteral("ENDV1100DUP1"), Qt::Key_Tab);
    EXPECT_EQ(label("lblRegNo"), dv("DV01", 2));
    EXPECT_EQ(m_messages.count(), 1);
}

} // namespace
} // namespace qeb::enquiry::test
