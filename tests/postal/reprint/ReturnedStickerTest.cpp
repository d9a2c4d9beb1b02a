// SPDX-License-Identifier: LicenseRef-QEB
// The returned-card sticker reprint: which cards it takes, the window's runs of each kind,
// reprint serials over a new year.
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "postal/common/ManualLicenceSchema.h"
#include "postal/log/StickerRun.h"
#include "postal/reprint/PostalReprintStickerGateway.h"
#include "postal/reprint/frmDLActivationAddrTokenRep.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/Messages.h"
#include "tests/postal/StickerWindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSysInfo>
#include <QTest>

#include <vector>

namespace qeb::postal::test {
namespace {

// Checks the returned-card reprint at two levels: the gateway's candidate list and the sticker run
// are called directly, and the window is driven by clicks and keys. A card moves from candidate to
// reprint row and drops out of the list until its data changes, so many tests depend on what an
// earlier run logged. The fixture class first cuts the returned cards and reprint rows down to the
// number series below. The last test looks at captions and frames of both sticker windows and
// prints nothing.
const char *const kOwnSeries =
    "(ref_no LIKE 'DK023%' OR ref_no LIKE 'PMT/DK/23%' OR ref_no LIKE 'DV07 M23%')";

/// Stands in for the boxes while it lives: answers every question @p yes and notes whether
/// Print and the kind list could be used while each box was up.
class StateAtEachBox : public ui::MessageSink
{
public:
    // The sink is swapped in by the last member initialiser, when the widgets and the answer are
    // already set. The sink it replaces is kept for the destructor, so an object must live in a
    // block that ends before the test reads the usual message record again.
    StateAtEachBox(QWidget *print, QWidget *list, bool yes)
        : m_print(print), m_list(list), m_yes(yes), m_previous(ui::Messages::setSink(this))
    {
    }
    ~StateAtEachBox() override { ui::Messages::setSink(m_previous); }
    // A copy would put the previous sink back a second time, possibly while the original is still
    // in use.
    StateAtEachBox(const StateAtEachBox &) = delete;
    StateAtEachBox &operator=(const StateAtEachBox &) = delete;

    // The widgets are read at the moment the box would be on screen, which catches a lock that is
    // gone again once the click returns. The text is trimmed, so expected strings must be written
    // without blanks at their ends.
    bool show(ui::MessageKind, const QString &, const QString &text) override
    {
        states << QStringLiteral("%1: print %2, list %3")
                      .arg(text.trimmed(), m_print->isEnabled() ? QStringLiteral("on")
                                                                : QStringLiteral("off"),
                           m_list->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        return m_yes;
    }
    QStringList states;

private:
    QWidget *m_print;
    QWidget *m_list;
    bool m_yes;
    ui::MessageSink *m_previous;
};

class ReturnedStickerTest : public StickerWindowFixture
{
protected:
    void SetUp() override
    {
        // The deletes below narrow down what the base fixture has set up, so the base must run
        // first.
        StickerWindowFixture::SetUp();
        // Only this area's returned cards and reprint rows count.
        exec(QStringLiteral("DELETE FROM tpx_card_return WHERE NOT %1").arg(kOwnSeries));
        // The brackets inside kOwnSeries make NOT cover the three patterns together; without them
        // it would apply to the first one alone and the tests' own rows would be deleted.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE flag = 'R' AND NOT %1")
                 .arg(kOwnSeries));
    }
    // Goes straight to the gateway on the main connection, so candidates can be checked without
    // opening a window, and each call reads the tables afresh.
    QVector<Sticker> candidates(const QString &type)
    {
        return PostalReprintStickerGateway(db::cnnMain())
            .returnedCards(type, manualLicenceSchema());
    }
    /// "number|memo" of each candidate of @p type.
    QStringList taken(const QString &type)
    {
        // A card with letters of two receipts gives two entries with different memo numbers, as
        // DK023 0104 does below. The bar also marks the end of the number for searches in this
        // list.
        QStringList list;
        for (const Sticker &s : candidates(type))
            list << s.refNo + QLatin1Char('|') + s.memoNo;
        return list;
    }
    /// Reprints @p stickers as the window's run does, on this workstation.
    void reprint(const QString &type, const QVector<Sticker> &stickers)
    {
        // A copy of the window's kind, given the type and a name suffix such as -DL. The type
        // decides which serial sequence the run draws from.
        StickerRunKind kind = dlActivationAddrTokenRep().kind;
        kind.type = type;
        kind.name += QLatin1Char('-') + type;
        StickerRun run(db::cnnMain(), kind, QStringLiteral("CASHIER1"), QSysInfo::machineHostName());
        run.start(stickers);
        // The body is empty because the call does the work: each pass reports one sheet as
        // printed, and the loop ends when no sheet is left. Stopping earlier would leave stickers
        // of the run without a finished reprint.
        while (run.printNext([](const StickerSheet &) { return print::PrintResult::printed(); })) {
        }
    }
    void choose(const char *kind)
    {
        auto *list = child<QComboBox>("cboReturnType");
        // A text that is not in the list gives index -1, which clears the choice, so a misspelt
        // kind shows up as a refused print and not as an error here.
        list->setCurrentIndex(list->findText(QString::fromLatin1(kind)));
    }
};

// First compares the candidates of the three kinds with fixed lists, then makes one card of each
// kind fail the conditions in turn, and last compares the address text built for the stickers.
TEST_F(ReturnedStickerTest, TakesCardsReturnedOnceWithALetterLessThoseReprintedAsTheyStand)
{
    // 0102 came back twice, 0103 has no letter, 0105 and M2302 and PMT/DK/2302 are reprinted
    // with the data they hold today; 0104 has letters of two receipts; 0106 moved after its
    // reprint.
    EXPECT_EQ(taken(kTypeRc), (QStringList{"DK023 0101|PS230101", "DK023 0104|PS230104",
                                           "DK023 0104|PS230114", "DK023 0106|PS230106"}));
    EXPECT_EQ(taken(kTypeDl), QStringList{"DV07 M2301|52391"});
    EXPECT_EQ(taken(kTypePmt), QStringList{"PMT/DK/2301|PQ230107"});

    // Of each kind: a second return, of whatever kind, or no letter leaves the card out.
    struct Case
    {
        QString type;
        QString number;
        const char *secondKind;
    };
    // The licence gets a second return entered as RC, which shows that returns are counted by
    // number and not by kind.
    const std::vector<Case> cases = {{kTypeRc, QStringLiteral("DK023 0101"), "RC"},
                                     {kTypeDl, QStringLiteral("DV07 M2301"), "RC"},
                                     {kTypePmt, QStringLiteral("PMT/DK/2301"), "PMT"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        // The bar is part of the search text, so a longer number that merely starts with this one
        // can't match.
        const auto has = [&] { return !taken(c.type).filter(c.number + QLatin1Char('|')).isEmpty(); };
        ASSERT_TRUE(has());
        // Today's date marks the added return, so the delete below can remove it and leave the
        // card's first return in place.
        exec(QStringLiteral("INSERT INTO tpx_card_return (ref_no, type, return_date)"
                            " VALUES (?, ?, current_date)"),
             {c.number, QString::fromLatin1(c.secondKind)});
        EXPECT_FALSE(has());
        exec(QStringLiteral("DELETE FROM tpx_card_return WHERE ref_no = ? AND return_date = current_date"),
             {c.number});
        // The card must be back before the letter is tested; otherwise the next check could pass
        // because of the second return.
        ASSERT_TRUE(has());
        // Renaming the reference takes the letters away without losing their data, and the rename
        // back restores them for the checks that follow.
        exec(QStringLiteral("UPDATE tpx_postal_letter SET ref_no = 'GONE' WHERE ref_no = ?"), {c.number});
        EXPECT_FALSE(has());
        exec(QStringLiteral("UPDATE tpx_postal_letter SET ref_no = ? WHERE ref_no = 'GONE'"), {c.number});
    }

    // The address blocks: licences carry the father's name and the phone, the others end in a
    // line feed; a missing line stays empty.
    const std::vector<std::pair<QString, QString>> blocks = {
        {kTypeRc, QStringLiteral(" \nDK023 0101\nANJALI BORA\nHOUSE 11\nWARD 3\nKELMORE-781021\n")},
        {kTypePmt, QStringLiteral(" \nPMT/DK/2301\nKIRAN ROY\nHOUSE 17\n\nDURAPUR-781027\n")},
    };
    for (const auto &[type, block] : blocks)
        EXPECT_EQ(candidates(type).front().address, block) << type.toStdString();
    // The empty line after FLAT 21 is the missing address line, kept so that the lines below it
    // don't move up. The block opens with a blank and a line feed because the serial is put in
    // front of it on the sheet.
    const Sticker licence = candidates(kTypeDl).front();
    EXPECT_EQ(licence.address, QStringLiteral(" \nDV07 M2301\nLATA MISRA\nRAM MISRA\nFLAT 21\n\n"
                                              "KELMORE-781031\nPhone: 9864000231"));
    EXPECT_EQ(licence.add3, QStringLiteral("KELMORE"));
}

// Each case goes through one cycle: the card is a candidate, its reprint removes it, then a change
// to the underlying record brings it back or does not.
TEST_F(ReturnedStickerTest, AReprintedCardComesBackAfterAChangeAPermitNever)
{
    struct Case
    {
        QString type;
        QString number;
        QString change;
        bool back;
    };
    // The order matters for the two DK023 0101 cases: the second can start because the first one's
    // address change has made the card a candidate again. Between them they show that a new name
    // counts as much as a new address.
    const std::vector<Case> cases = {
        {kTypeRc, QStringLiteral("DK023 0101"),
         QStringLiteral("UPDATE owner SET add2 = 'WARD 30' WHERE regn_no = 'DK023 0101'"), true},
        {kTypeRc, QStringLiteral("DK023 0101"),
         QStringLiteral("UPDATE owner SET o_name = 'ANJALI BORA DAS' WHERE regn_no = 'DK023 0101'"),
         true},
        {kTypeDl, QStringLiteral("DV07 M2301"),
         QStringLiteral("UPDATE pelorinkms.ddlicense SET dlpadd1 = 'FLAT 99' WHERE dlno = 'DV07 M2301'"),
         true},
        {kTypePmt, QStringLiteral("PMT/DK/2301"),
         QStringLiteral("UPDATE owner SET add1 = 'HOUSE 99' WHERE regn_no = 'DK023 0107'"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change.toStdString());
        const auto has = [&] {
            for (const Sticker &s : candidates(c.type))
                if (s.refNo == c.number)
                    return true;
            return false;
        };
        ASSERT_TRUE(has());
        // Takes each candidate with this number, since a card with several letters would stay
        // listed if one of its stickers were not reprinted.
        QVector<Sticker> one;
        for (const Sticker &s : candidates(c.type))
            if (s.refNo == c.number)
                one << s;
        reprint(c.type, one);
        EXPECT_FALSE(has());
        exec(c.change);
        // For the permit the expected answer is false: it stays out although the owner row was
        // changed after the reprint.
        EXPECT_EQ(has(), c.back);
    }
}

// One window serves the three kinds in turn, so this also shows that a finished run leaves nothing
// behind that disturbs the next kind.
TEST_F(ReturnedStickerTest, EachKindPrintsItsCardsAsReprintRows)
{
    // Reprint numbers restart with the year. A last number of 6 logged three days ago gives 7 in
    // the same year, but 1 when those three days cross the new year, so the test holds on any day
    // it is run.
    const auto firstNumber = [this](int logged, const QDate &day) {
        return day.year() == m_today.year() ? logged + 1 : 1;
    };
    struct Case
    {
        const char *kind;
        QString type;
        QStringList numbers;
        int first;
        QString text1;
    };
    // RC and DL were last reprinted last year: this year's first run starts at 1. The permit
    // reprint of three days ago (R1/6) goes on.
    const std::vector<Case> cases = {
        {"RC", kTypeRc,
         {"DK023 0101", "DK023 0104", "DK023 0104", "DK023 0106"}, 1,
         QStringLiteral("No: RC/%1/R1/1   \nDK023 0101\nANJALI BORA\nHOUSE 11\nWARD 3\nKELMORE-781021\n")
             .arg(m_yy)},
        {"DL", kTypeDl, {"DV07 M2301"}, 1,
         QStringLiteral("No: DL/%1/R1/1   \nDV07 M2301\nLATA MISRA\nRAM MISRA\nFLAT 21\n\n"
                        "KELMORE-781031\nPhone: 9864000231")
             .arg(m_yy)},
        {"Permit", kTypePmt, {"PMT/DK/2301"}, firstNumber(6, m_today.addDays(-3)), {}},
    };
    ASSERT_NE(openWindow("frmDLActivationAddrTokenRep"), nullptr);
    EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("Re-Print Postal Address Sticker As On Date"));
    // No kind is preselected, so the user has to choose before printing.
    EXPECT_EQ(child<QComboBox>("cboReturnType")->currentIndex(), -1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.kind);
        // Messages are cleared for each kind, while the printed sheets pile up over the loop; that
        // is why sheet i belongs to case i.
        m_messages.clear();
        choose(c.kind);
        // The answer has to be set before the click, because the question is asked inside it.
        m_messages.answer(true);
        clickPrint();
        ASSERT_EQ(m_printed.size(), i + 1);
        EXPECT_EQ(questions(), QStringList{question(1)});
        // An empty text1 means that the sticker text is not compared, as for the permit, whose
        // number depends on the day.
        if (!c.text1.isEmpty()) {
            EXPECT_EQ(box(i, 1, "Text1"), c.text1);
        }
        QStringList expected;
        // One serial per letter and not per card: the four RC stickers take R1/1 to R1/4, with
        // DK023 0104 using two of them.
        for (int k = 0; k < c.numbers.size(); ++k)
            expected << QStringLiteral("%1/%2/R1/%3").arg(c.type, m_yy).arg(c.first + k);
        EXPECT_EQ(serials(QStringLiteral("type = ? AND flag = 'R' AND print_date = ?"
                                         " AND print_by = 'CASHIER1'"),
                          {c.type, m_today}),
                  expected);
        // The memo number of the card's letter goes unchanged into the reprint row.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter r WHERE r.flag = 'R'"
                                       " AND r.print_date = ? AND r.type = ? AND EXISTS (SELECT 1"
                                       " FROM tpx_postal_letter l WHERE l.ref_no = r.ref_no"
                                       " AND l.memo_no = r.memo_no AND l.flag = 'N')"),
                        {m_today, c.type}),
                  c.numbers.size());
        // After the last sheet the long opening caption is replaced by the short one, the page
        // count is back at 0 and both controls can be used.
        EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("Print"));
        EXPECT_TRUE(button("cmdPrint")->isEnabled());
        EXPECT_TRUE(child<QComboBox>("cboReturnType")->isEnabled());
        EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("0"));
        // Reprinted as they stand: the next run of the kind finds nothing.
        {
            StateAtEachBox boxes(printButton(), child<QComboBox>("cboReturnType"), true);
            clickPrint();
            EXPECT_EQ(boxes.states,
                      QStringList{QStringLiteral("No Data Found.: print off, list off")});
        }
        // Checked after the box is gone: the lock seen while it was up must also be lifted when
        // the run found nothing.
        EXPECT_TRUE(button("cmdPrint")->isEnabled());
        EXPECT_TRUE(child<QComboBox>("cboReturnType")->isEnabled());
    }
}

// Follows one run over two sheets and then a second run, to show that the numbers go on over a
// page break as well as from run to run.
TEST_F(ReturnedStickerTest, TheFirstRunOfANewYearNumbersOnAcrossPagesAndRuns)
{
    // Twelve more returned licences, thirteen in all: two sheets. The licences' last reprint (R1/14) was
    // last year.
    exec(QStringLiteral(
        "WITH s AS (SELECT g, 'DV07 M23' || lpad(g::text, 2, '0') AS dlno FROM generate_series(10, 21) g),"
        " l AS (INSERT INTO pelorinkms.ddlicense (dlno, dlname, dlpadd1, dlpadd3, dlppincd)"
        "  SELECT dlno, 'HOLDER ' || g, 'FLAT ' || g, 'KELMORE', '781050' FROM s),"
        " r AS (INSERT INTO tpx_card_return (ref_no, type, return_date)"
        "  SELECT dlno, 'DL', current_date - 5 FROM s)"
        " INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, o_name, add1,"
        "  add3, pincd, flag)"
        " SELECT 'DL/00/' || (960 + g), 'DL', (52300 + g)::text, dlno, DATE '2000-06-08',"
        "  'HOLDER ' || g, 'FLAT ' || g, 'KELMORE', '781050', 'N' FROM s"));
    ASSERT_NE(openWindow("frmDLActivationAddrTokenRep"), nullptr);
    choose("DL");
    m_messages.answer(true);
    // From the keyboard: Enter on Print for each sheet, the focus staying on Print.
    enterOnPrint();
    // Thirteen stickers need two sheets, so the question is asked for two, and after the first
    // sheet the label shows the one that is left.
    EXPECT_EQ(questions(), QStringList{question(2)});
    EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("1"));
    EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("Print Next"));
    EXPECT_EQ(focused(), printButton());
    // The kind of a run with sheets left is locked.
    EXPECT_FALSE(child<QComboBox>("cboReturnType")->isEnabled());
    // Return works here because the focus stayed on Print; this press prints the second sheet and
    // ends the run.
    QTest::keyClick(printButton(), Qt::Key_Return);
    EXPECT_EQ(focused(), printButton());
    ASSERT_EQ(m_printed.size(), 2u);
    // Sheets are counted from 0, so this is the second one. It holds the thirteenth sticker alone:
    // its first place is filled and the next is empty.
    EXPECT_FALSE(box(1, 1, "Text1").isEmpty());
    EXPECT_TRUE(box(1, 1, "Text2").isEmpty());
    EXPECT_TRUE(child<QComboBox>("cboReturnType")->isEnabled());
    QStringList expected;
    // Fourteen numbers cover both runs: the first thirteen are expected now, and the full list
    // after the next run adds one.
    for (int n = 1; n <= 14; ++n)
        expected << QStringLiteral("DL/%1/R1/%2").arg(m_yy).arg(n);
    const QString today = QStringLiteral("type = 'DL' AND flag = 'R' AND print_date = ?");
    EXPECT_EQ(serials(today, {m_today}), expected.mid(0, 13));

    // The next run goes on from this year's numbers.
    exec(QStringLiteral("UPDATE pelorinkms.ddlicense SET dlpadd1 = 'FLAT 77' WHERE dlno = 'DV07 M2310'"));
    // The address change makes DV07 M2310 the single candidate again, so this run adds exactly
    // R1/14.
    m_messages.answer(true);
    clickPrint();
    EXPECT_EQ(serials(today, {m_today}), expected);
}

// Covers the two ways a click on Print ends without a sheet: no kind chosen, and the question
// answered with no.
TEST_F(ReturnedStickerTest, PrintIsRefusedUntilAKindIsChosen)
{
    ASSERT_NE(openWindow("frmDLActivationAddrTokenRep"), nullptr);
    clickPrint();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Select Return Type.")});
    EXPECT_EQ(focused(), child<QComboBox>("cboReturnType"));
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
    EXPECT_TRUE(m_printed.empty());
    // The refusal comes before a run is started, so no stickers are left pending.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);

    // Enter in the list moves on to Print.
    QTest::keyClick(child<QComboBox>("cboReturnType"), Qt::Key_Return);
    EXPECT_EQ(focused(), printButton());

    // A declined run writes nothing and leaves the window ready; Print and the list are
    // locked while the click asks.
    choose("RC");
    {
        StateAtEachBox boxes(printButton(), child<QComboBox>("cboReturnType"), false);
        enterOnPrint();
        // The recorder trims its text, so the expected question is trimmed too. A single entry
        // also proves that no further box followed the refusal.
        EXPECT_EQ(boxes.states, QStringList{question(1).trimmed() + QStringLiteral(": print off, list off")});
    }
    // Qt takes the focus away from a button that is disabled, and Print was disabled during the
    // question, so this checks that the focus is put back.
    EXPECT_EQ(focused(), printButton());
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE flag = 'R'"
                                   " AND print_date = ?"),
                    {m_today}),
              0);
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cboReturnType")->isEnabled());
}

// Table-driven: for each window the controls are found by name and compared by caption, by the
// frame that holds them and by being enabled.
TEST_F(ReturnedStickerTest, BothStickerWindowsShowTheirCaptionsInTheirFrames)
{
    struct Control
    {
        const char *name;
        QString caption;
        // Null means that the control stands in no frame, as for the frames listed themselves.
        const char *holder;
    };
    struct Case
    {
        const char *window;
        QString title;
        std::vector<Control> controls;
    };
    const std::vector<Case> cases = {
        {"frmDLActivationAddrTokenRep",
         QStringLiteral("Activation(RC,DL)/Approval(Permit) Date Wise DL Reprint"),
         {{"Frame1", QStringLiteral("Select Return Type And Take Re-Print"), nullptr},
          {"Label1", QStringLiteral("Select Return Type"), "Frame1"},
          {"cboReturnType", QString(), "Frame1"},
          {"PBarGl", QString(), "Frame1"},
          // The page count stands outside the frame.
          {"Label2", QStringLiteral("No of Pages To Be Printed:"), nullptr},
          {"lblNoOfPages", QString(), nullptr},
          {"cmdPrint", QStringLiteral("Re-Print Postal Address Sticker As On Date"), "Frame2"},
          {"cmdExit", QStringLiteral("Exit"), "Frame2"}}},
        {"frmDLActivationAddrToken",
         QStringLiteral("     Activation Date Wise DL Address Sticker Print"),
         {{"Frame1", QStringLiteral("Take Print As On Date"), nullptr},
          {"Label2", QStringLiteral("From Date: "), "Frame1"},
          {"Label3", QStringLiteral("To Date: "), "Frame1"},
          {"Label1", QStringLiteral("No of Pages To Be Printed:"), "Frame1"},
          {"lblNoOfPages", QString(), "Frame1"},
          {"cmdPrint", QStringLiteral("Print Activation Date Wise DL Postal Address"), "Frame2"},
          {"cmdReset", QStringLiteral("Reset"), "Frame2"},
          {"cmdExit", QStringLiteral("Exit"), "Frame2"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *window = openWindow(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), c.title);
        // The reset button belongs to the activation-date window and must be absent from the
        // reprint window.
        EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("cmdReset")) != nullptr,
                  QString::fromLatin1(c.window) == QStringLiteral("frmDLActivationAddrToken"));
        for (const Control &k : c.controls) {
            SCOPED_TRACE(k.name);
            // Searched from this window, because both windows use names such as Frame1, Label1 and
            // cmdPrint for different captions.
            auto *control = window->findChild<QWidget *>(QString::fromLatin1(k.name));
            ASSERT_NE(control, nullptr);
            // Stays null for widgets that are no label, button or group box, such as the kind
            // list. Qt treats a null and an empty string as equal, so their expected caption is
            // QString().
            QString caption;
            if (auto *label = qobject_cast<QLabel *>(control))
                caption = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                caption = button->text();
            else if (auto *frame = qobject_cast<QGroupBox *>(control))
                caption = frame->title();
            EXPECT_EQ(caption, k.caption);
            // The frame that holds it, if any.
            QString holder;
            // Starts at the parent, so a frame is not reported as its own holder, and stops at the
            // window. With nested frames the outermost name would win, since later steps overwrite
            // earlier ones.
            for (QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget())
                if (w->objectName().startsWith(QStringLiteral("Frame")))
                    holder = w->objectName();
            EXPECT_EQ(holder, QString::fromLatin1(k.holder ? k.holder : ""));
            EXPECT_TRUE(control->isEnabled());
        }
    }
}

} // namespace
} // namespace qeb::postal::test
