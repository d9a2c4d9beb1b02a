// SPDX-License-Identifier: LicenseRef-QEB
// The returned-card entry from the keyboard.
#include "app/Globals.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include <vector>

namespace qeb::postal::test {
namespace {

class CardReturnWindowTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        ASSERT_NE(openWindow("frmCardReturn"), nullptr);
    }
    void choose(const char *name) { qeb::test::clickThroughWindow(child<QRadioButton>(name)); }
    /// Types into @p name and leaves it with Tab, as the operator does.
    void typeAndLeave(const char *name, const QString &text)
    {
        QLineEdit *box = child<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    void returnDate(const QString &text) { child<ui::MaskedDateBox>("mskRtdate")->setText(text); }
    void save() { qeb::test::clickThroughWindow(child<QPushButton>("cmdSave")); }
    QString last() const { return m_messages.messages().isEmpty() ? QString() : m_messages.last().text; }
    QString name() const { return child<QLineEdit>("tb1")->text(); }
    qint64 stored() { return count(QStringLiteral("SELECT count(*) FROM tpx_card_return")); }
};

// The window sets no limit on what is typed: a series of more than six characters and a number
// of more than four digits are left as typed, and a reason too long for its column is refused
// by Save with the database's reason, nothing stored and the boxes kept.
TEST_F(CardReturnWindowTest, TheBoxesTakeAnyLengthAndSaveReportsAReasonTooLong)
{
    for (const char *name : {"txtslno", "txtRecptNo", "tbDlno", "txtregs", "txtNo", "tbOther"})
        EXPECT_EQ(child<QLineEdit>(name)->maxLength(), QLineEdit().maxLength()) << name;
    choose("OptM");
    typeAndLeave("txtregs", QStringLiteral("dk0221x"));
    typeAndLeave("txtNo", QStringLiteral("12345"));
    EXPECT_EQ(child<QLineEdit>("txtregs")->text(), QStringLiteral("DK0221X"));
    EXPECT_EQ(child<QLineEdit>("txtNo")->text(), QStringLiteral("12345"));
    EXPECT_EQ(last(), QStringLiteral("REGN.NO. does not exist ..."));
    // A mistyped number is looked up as typed, never as the vehicle of its digits (DK022 0301
    // is on record).
    typeAndLeave("txtregs", QStringLiteral("dk022"));
    m_messages.clear();
    typeAndLeave("txtNo", QStringLiteral("301A"));
    EXPECT_EQ(child<QLineEdit>("txtNo")->text(), QStringLiteral("301A"));
    EXPECT_EQ(last(), QStringLiteral("REGN.NO. does not exist ..."));
    EXPECT_EQ(name(), QString());

    const qint64 before = stored();
    choose("OptC");
    typeAndLeave("txtslno", QStringLiteral("rc/00/931"));
    typeAndLeave("txtregs", QStringLiteral("dk022"));
    typeAndLeave("txtNo", QStringLiteral("301"));
    ASSERT_EQ(name(), QStringLiteral("ARUP KALITA"));
    returnDate(QStringLiteral("05/01/2026"));
    choose("Opt4");
    const qint64 room =
        columnLength(QStringLiteral("tpx_card_return"), QStringLiteral("reason"));
    const QString reason(int(room) + 1, QLatin1Char('R'));
    QTest::keyClicks(child<QLineEdit>("tbOther"), reason);
    EXPECT_EQ(child<QLineEdit>("tbOther")->text(), reason);
    m_messages.clear();
    save();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(last().startsWith(QStringLiteral("ERROR : "))) << last().toStdString();
    EXPECT_TRUE(last().contains(QStringLiteral("22001"))) << last().toStdString();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(child<QLineEdit>("tbOther")->text(), reason);
    EXPECT_EQ(name(), QStringLiteral("ARUP KALITA"));
}

TEST_F(CardReturnWindowTest, ComputerisedRcByLetterIsSavedOnceForItsReturnDay)
{
    const qint64 before = stored();
    typeAndLeave("txtslno", QStringLiteral("rc/00/999"));
    EXPECT_EQ(last(), QStringLiteral("Serial NO. does not exist."));
    EXPECT_EQ(focused(), child<QWidget>("txtslno"));
    typeAndLeave("txtslno", QStringLiteral("rc/00/931"));
    typeAndLeave("txtregs", QStringLiteral("dk022"));
    typeAndLeave("txtNo", QStringLiteral("301"));
    // The key: the series padded to six, the number to four.
    EXPECT_EQ(child<QLineEdit>("txtregs")->text(), QStringLiteral("DK022 "));
    EXPECT_EQ(child<QLineEdit>("txtNo")->text(), QStringLiteral("0301"));
    EXPECT_EQ(name(), QStringLiteral("ARUP KALITA"));
    EXPECT_EQ(child<QLineEdit>("tbAdd2")->text(), QString());

    save();
    EXPECT_EQ(last(), QStringLiteral("Enter Valid Date."));
    EXPECT_EQ(focused(), child<QWidget>("mskRtdate"));
    returnDate(QStringLiteral("05/01/2026"));
    choose("Opt4");
    save();
    EXPECT_EQ(last(), QStringLiteral("Reason can not be blank."));
    EXPECT_EQ(focused(), child<QWidget>("tbOther"));
    QTest::keyClicks(child<QLineEdit>("tbOther"), QStringLiteral("  Door locked  "));
    save();
    EXPECT_EQ(last(), QStringLiteral("Successfully Saved"));
    EXPECT_EQ(stored(), before + 1);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT ref_no || '|' || reason || '|' || type || '|' || deal_cd"
                                        " FROM tpx_card_return WHERE return_date = DATE '2026-01-05'")),
              QStringLiteral("DK022 0301|Door locked|RC|CASHIER1"));
    // Cleared, kind and letter type kept, reason back on the first.
    EXPECT_TRUE(child<QRadioButton>("optReg")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("OptC")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("opt1")->isChecked());
    EXPECT_EQ(name(), QString());
    EXPECT_TRUE(child<ui::MaskedDateBox>("mskRtdate")->isEmpty());

    // The same card and return day again: refused before the look-up is asked for.
    typeAndLeave("txtslno", QStringLiteral("RC/00/931"));
    typeAndLeave("txtregs", QStringLiteral("DK022"));
    typeAndLeave("txtNo", QStringLiteral("0301"));
    returnDate(QStringLiteral("05/01/2026"));
    save();
    EXPECT_EQ(last(), QStringLiteral("Duplicate Entry ..."));
    EXPECT_EQ(stored(), before + 1);
}

TEST_F(CardReturnWindowTest, AMismatchClearsTheCardFoundBefore)
{
    typeAndLeave("txtslno", QStringLiteral("RC/00/931"));
    typeAndLeave("txtregs", QStringLiteral("DK022"));
    typeAndLeave("txtNo", QStringLiteral("301"));
    EXPECT_EQ(name(), QStringLiteral("ARUP KALITA"));
    typeAndLeave("txtNo", QStringLiteral("302"));
    EXPECT_EQ(last(), QStringLiteral("Serial NO. and Registration NO. Mismatch ..."));
    EXPECT_EQ(focused(), child<QWidget>("txtregs"));
    EXPECT_EQ(name(), QString());
    returnDate(QStringLiteral("06/01/2026"));
    save();
    EXPECT_EQ(last(), QStringLiteral("Invalid Operation."));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_card_return WHERE ref_no = 'DK022 0302'")), 0);
}

TEST_F(CardReturnWindowTest, ManualLookUpsOfEachKindAndTheirRefusals)
{
    choose("OptM");
    EXPECT_FALSE(child<QLineEdit>("txtslno")->isEnabled());
    struct Case
    {
        const char *kind;
        const char *box;
        QString number;
        QString name;
        QString missing;
    };
    const std::vector<Case> cases = {
        {"optReg", "txtNo", QStringLiteral("101"), QStringLiteral("ROSE D'SOUZA"),
         QStringLiteral("REGN.NO. does not exist ...")},
        {"optRecpt", "txtRecptNo", QStringLiteral("pmt/dk/2203"), QStringLiteral("BINU GOGOI"),
         QStringLiteral("PERMIT NO. does not exist ...")},
        {"optdl", "tbDlno", QStringLiteral("dv07 20225220101"), QStringLiteral("RAHUL D'COSTA"),
         QStringLiteral("DL NO. does not exist ...")},
    };
    // Each kind's refusal comes first: a missing permit holds the focus in its box, so the
    // next option could not be clicked after it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        choose(c.kind);
        if (std::string(c.kind) == "optReg")
            typeAndLeave("txtregs", QStringLiteral("DK022"));
        typeAndLeave(c.box, c.number + QStringLiteral("9"));
        EXPECT_EQ(last(), c.missing);
        EXPECT_EQ(name(), QString());
        typeAndLeave(c.box, c.number);
        EXPECT_EQ(name(), c.name);
        returnDate(QStringLiteral("07/01/2026"));
        m_messages.clear();
        save();
        EXPECT_EQ(last(), QStringLiteral("Successfully Saved"));  // no serial asked for
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_card_return WHERE return_date = DATE '2026-01-07'"
                                   " AND type IN ('RC', 'PMT', 'DL')")),
              3);
}

// A permit that does not exist puts the focus back into its box, however the box is left.
TEST_F(CardReturnWindowTest, AMissingPermitKeepsTheFocusInItsBox)
{
    choose("OptM");
    choose("optRecpt");
    auto *permit = child<QLineEdit>("txtRecptNo");
    typeAndLeave("txtRecptNo", QStringLiteral("pmt/dk/22039"));
    EXPECT_EQ(last(), QStringLiteral("PERMIT NO. does not exist ..."));
    EXPECT_EQ(focused(), permit);
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QWidget>("mskRtdate"));
    EXPECT_EQ(last(), QStringLiteral("PERMIT NO. does not exist ..."));
    EXPECT_EQ(focused(), permit);
}

// The manual permit box refuses every number its look-up cannot find, the empty box too, and
// the window has no key that closes it: Exit, clicked through the window, still closes it,
// without the look-up, while Clear stays held back by the refusal.
TEST_F(CardReturnWindowTest, ExitClosesFromAPermitBoxItsLookUpRefuses)
{
    choose("OptM");
    choose("optRecpt");
    auto *permit = child<QLineEdit>("txtRecptNo");
    permit->setFocus();
    for (const QString &typed : {QStringLiteral("pmt/dk/22039"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        permit->clear();
        QTest::keyClicks(permit, typed);
        m_messages.clear();
        qeb::test::clickThroughWindow(child<QWidget>("cmdclear"));
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("PERMIT NO. does not exist ...")});
        EXPECT_EQ(focused(), permit);
    }
    // The window goes once it is closed.
    const QPointer<QWidget> window(m_window.get());
    qeb::test::clickThroughWindow(child<QWidget>("cmdExit"));
    EXPECT_TRUE(!window || !window->isVisible());
    if (!window)
        (void)m_window.release();
    EXPECT_EQ(m_messages.count(), 1);
}

// With a computerised letter a permit that does not go with the serial moves the focus to
// the serial box and lets the permit box go: Exit, clicked through the window, runs that
// match as every control does, and its next click closes the window. The skip of the manual
// letter goes when the letter type changes back.
TEST_F(CardReturnWindowTest, ExitRunsTheComputerisedPermitMatch)
{
    choose("OptM");
    choose("OptC");
    choose("optRecpt");
    auto *permit = child<QLineEdit>("txtRecptNo");
    permit->setFocus();
    QTest::keyClicks(permit, QStringLiteral("PMT/DK/2203"));
    m_messages.clear();
    const QPointer<QWidget> window(m_window.get());
    qeb::test::clickThroughWindow(child<QWidget>("cmdExit"));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Serial NO. and Permit NO. Mismatch ...")});
    const bool stayed = window && window->isVisible();
    EXPECT_TRUE(stayed);
    if (stayed) {
        EXPECT_EQ(focused(), child<QWidget>("txtslno"));
        qeb::test::clickThroughWindow(child<QWidget>("cmdExit"));
    }
    EXPECT_TRUE(!window || !window->isVisible());
    if (!window)
        (void)m_window.release();
    EXPECT_EQ(m_messages.count(), 1);
}

// A look-up that only tells what it did not find lets the box go, and the option clicked
// takes the focus: one not chosen yet is chosen, its handling run; the kind already chosen
// stays, and what is typed stays with it.
TEST_F(CardReturnWindowTest, AnOptionClickedAfterANotFoundLookUp)
{
    choose("OptM");
    typeAndLeave("txtregs", QStringLiteral("ZZ99"));
    auto *number = child<QLineEdit>("txtNo");
    number->setFocus();
    QTest::keyClicks(number, QStringLiteral("12"));
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QWidget>("optReg"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("REGN.NO. does not exist ...")});
    EXPECT_EQ(focused(), child<QWidget>("optReg"));
    EXPECT_EQ(child<QLineEdit>("txtregs")->text(), QStringLiteral("ZZ99  "));
    EXPECT_EQ(number->text(), QStringLiteral("0012"));

    number->setFocus();
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QWidget>("Opt4"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("REGN.NO. does not exist ...")});
    EXPECT_TRUE(child<QRadioButton>("Opt4")->isChecked());
    EXPECT_TRUE(child<QWidget>("tbOther")->isVisible());
    EXPECT_EQ(focused(), child<QWidget>("tbOther"));
}

TEST_F(CardReturnWindowTest, ComputerisedPermitAndLicenceMatchTheirLetters)
{
    choose("optRecpt");
    typeAndLeave("txtslno", QStringLiteral("PMT/00/932"));
    typeAndLeave("txtRecptNo", QStringLiteral("PMT/DK/2203"));
    EXPECT_EQ(last(), QStringLiteral("Serial NO. and Permit NO. Mismatch ..."));
    EXPECT_EQ(focused(), child<QWidget>("txtslno"));
    typeAndLeave("txtRecptNo", QStringLiteral("PMT/DK/2202"));
    EXPECT_EQ(name(), QStringLiteral("BINU GOGOI"));

    returnDate(QStringLiteral("08/01/2026"));
    choose("optRecpt");  // the permit choice keeps the date
    EXPECT_FALSE(child<ui::MaskedDateBox>("mskRtdate")->isEmpty());
    choose("optdl");     // the others clear it
    EXPECT_TRUE(child<ui::MaskedDateBox>("mskRtdate")->isEmpty());
    typeAndLeave("txtslno", QStringLiteral("DL/00/933"));
    typeAndLeave("tbDlno", QStringLiteral("DV07 20225220101"));
    EXPECT_EQ(last(), QStringLiteral("Serial NO. and DL NO. Mismatch."));
    EXPECT_EQ(focused(), child<QWidget>("tbDlno"));
    typeAndLeave("tbDlno", QStringLiteral("DV07 20225220201"));
    EXPECT_EQ(name(), QStringLiteral("MINU HAZARIKA"));
}

TEST_F(CardReturnWindowTest, AFailingRegistrationLookUpShowsOnlyTheFixedText)
{
    typeAndLeave("txtslno", QStringLiteral("RC/00/931"));
    typeAndLeave("txtregs", QStringLiteral("DK022"));
    m_db.adminExec(QStringLiteral("ALTER TABLE tpx_postal_letter RENAME TO tpx_postal_letter_gone"));
    const auto before = m_messages.messages().size();
    typeAndLeave("txtNo", QStringLiteral("301"));
    // One box, without the database's own words.
    ASSERT_EQ(m_messages.messages().size(), before + 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QString(ui::kApplicationTitle));
    EXPECT_EQ(last(), QStringLiteral(" Just Click To Overcome System Message  !!!"));
    EXPECT_EQ(name(), QString());
}

// A card found, then its series edited without the look-up running again: Save stores
// nothing, so no row names a card other than the one the boxes show.
TEST_F(CardReturnWindowTest, EditingTheSeriesAfterTheLookUpForgetsTheCard)
{
    const qint64 before = stored();
    typeAndLeave("txtslno", QStringLiteral("RC/00/931"));
    typeAndLeave("txtregs", QStringLiteral("DK022"));
    typeAndLeave("txtNo", QStringLiteral("301"));
    ASSERT_EQ(name(), QStringLiteral("ARUP KALITA"));
    returnDate(QStringLiteral("07/01/2026"));
    QLineEdit *series = child<QLineEdit>("txtregs");
    series->setFocus();
    series->end(false);
    QTest::keyClick(series, Qt::Key_Backspace);
    click("cmdSave");
    EXPECT_EQ(last(), QStringLiteral("Invalid Operation."));
    EXPECT_EQ(name(), QString());
    EXPECT_EQ(stored(), before);
}

// A half-typed return date keeps the focus, Exit's click included, until it is completed or
// cleared.
TEST_F(CardReturnWindowTest, AHalfTypedDateHoldsExitUntilCleared)
{
    typeDate("mskRtdate", QStringLiteral("12"));
    click("cmdExit");
    EXPECT_EQ(last(), QStringLiteral("Please Insert A Valid Date. ! "));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(focused(), child<QWidget>("mskRtdate"));
    typeDate("mskRtdate", QString());
    // The window goes once it is closed.
    const QPointer<QWidget> window(m_window.get());
    click("cmdExit");
    EXPECT_TRUE(!window || !window->isVisible());
    if (!window)
        (void)m_window.release();
}

TEST_F(CardReturnWindowTest, LicenceKindNeedsALicenceSchema)
{
    app::globals().strDlSchema.clear();
    typeAndLeave("txtslno", QStringLiteral("RC/00/931"));
    choose("optdl");
    EXPECT_EQ(last(), QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    EXPECT_TRUE(child<QRadioButton>("optReg")->isChecked());
    EXPECT_TRUE(child<QWidget>("frameRegNo")->isVisible());
    EXPECT_FALSE(child<QWidget>("frameDL")->isVisible());
    EXPECT_EQ(child<QLineEdit>("txtslno")->text(), QString());
}

} // namespace
} // namespace qeb::postal::test
