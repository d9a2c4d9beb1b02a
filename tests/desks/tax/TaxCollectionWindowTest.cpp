// SPDX-License-Identifier: LicenseRef-QEB
// The lifetime-difference, additional-arrear and miscellaneous desks walked as a cashier,
// with their cancellations, day reports and receipt check.
#include "app/DayText.h"
#include "tests/desks/tax/CollectionFixture.h"

#include "desks/tax/CaptionOverBoxes.h"
#include "desks/tax/frmAddArrTaxRpt.h"
#include "desks/tax/frmDiffLifetimeReport.h"
#include "desks/tax/frmMISCRcptChk.h"
#include "desks/tax/frmReportTAXARREAR.h"
#include "desks/tax/frmTAXARREARCancel.h"
#include "desks/tax/frmArrearAddTax.h"
#include "desks/tax/frmArrearTax.h"
#include "desks/tax/frmTaxModify.h"
#include "desks/tax/frmArrearTaxCollection.h"
#include "desks/tax/frmCancelDiffOneTime2Lifetime.h"
#include "desks/tax/frmLifetimeTax2Wheelers.h"
#include "desks/tax/frmTaxCancel.h"
#include "desks/tax/frmTaxRePrint.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/TcpRelay.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

namespace qeb::tax::test {
namespace {

/// Blanks typed around the series or the number of vehicle DW01 0001, and the boxes padded by
/// their lengths as typed: the key names no vehicle.
struct TypedWithBlanks
{
    const char *series, *number, *shownSeries, *shownNumber;
};

const TypedWithBlanks kTypedWithBlanks[] = {
    {"DW01", " 1", "DW01  ", "00 1"},
    {"DW01", "1 ", "DW01  ", "001 "},
    {"DW01", "  1", "DW01  ", "0  1"},
    {"DW01", " 0001", "DW01  ", " 0001"},
    {" DW01", "1", " DW01 ", "0001"},
    {"DW01   ", "1", "DW01   ", "0001"},
};

class CollectionWindows : public CollectionFixture
{
protected:
    QString box(const char *name) { return child(name)->text(); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    /// A refusal or an error among the messages (the print's own note is information).
    bool hasError() const
    {
        for (const auto &m : m_messages.messages())
            if (m.kind != ui::MessageKind::Information)
                return true;
        return false;
    }
    /// Print job @p index (from 0); fails the test when there were fewer.
    report::RenderedDocument job(size_t index) const
    {
        EXPECT_LT(index, m_printed.size()) << "print jobs";
        return index < m_printed.size() ? m_printed.at(index) : report::RenderedDocument();
    }
    /// Picks @p text in the combo box @p name and leaves it with Enter.
    void pick(const char *name, const QString &text)
    {
        auto *combo = child<QComboBox>(name);
        combo->setFocus();
        QTest::qWait(0);
        combo->setCurrentIndex(combo->findText(text));
        QTest::keyClick(combo, Qt::Key_Return);
        QTest::qWait(0);
    }
    /// The miscellaneous desk, open at the FEES counter with the head "Misc." chosen.
    QWidget *openMiscDeskAtFees()
    {
        QWidget *window = open(new frmArrearTaxCollection);
        pick("cmbCNTR", QStringLiteral("FEES"));
        pick("Combo1", QStringLiteral("Misc."));
        return window;
    }
    /// Types @p series and @p number into the miscellaneous desk, leaving the number box by
    /// @p leaving (Qt::Key_unknown: not left).
    void miscVehicle(const QString &series, const QString &number, Qt::Key leaving)
    {
        type("txtregs", series, Qt::Key_Return);
        type("txtNo", number, leaving);
    }
    void lifetimeNumber(const QString &series, const QString &number)
    {
        type("txtregs", series, Qt::Key_Tab);
        type("txtno", number, Qt::Key_Return);
    }
};

TEST_F(CollectionWindows, LifetimeDeskRefusesWithTheDesksMessages)
{
    open(new frmLifetimeTax2Wheelers);
    const struct
    {
        const char *series, *number, *message;
        ui::MessageKind kind;
    } cases[] = {
        {"dw01", "2", "This is not a two wheeler number.....", ui::MessageKind::Information},
        {"DW01", "3", "Vehicle Number does not exists....", ui::MessageKind::Information},
        {"DW01", "4", "Lifetime Tax already paid for this vehicle number", ui::MessageKind::Information},
        {"DW01", "5", "Lifetime Tax already paid for this vehicle number", ui::MessageKind::Information},
        {"DW01", "7", "No lifetime tax rate is defined for this class, engine size and age.",
         ui::MessageKind::Plain},
    };
    for (const auto &c : cases) {
        // A vehicle that passes first: a refusal must empty its figures and disable Print.
        lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
        ASSERT_TRUE(button("cmdPrint")->isEnabled());
        m_messages.clear();
        lifetimeNumber(QString::fromLatin1(c.series), QString::fromLatin1(c.number));
        ASSERT_GT(m_messages.count(), 0) << c.number;
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().kind, c.kind);
        EXPECT_FALSE(button("cmdPrint")->isEnabled()) << c.number;
        EXPECT_EQ(box("txtAmount"), QString());
    }
    // No clearance at all: nothing said, nothing shown.
    m_messages.clear();
    lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("6"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(box("txtregs"), QStringLiteral("DW01  "));
    EXPECT_EQ(box("txtno"), QStringLiteral("0006"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());

    // A mistyped number is filled as typed and names no vehicle: never vehicle 0001 of its
    // digit, which would pass and be collected for.
    lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    m_messages.clear();
    lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1A"));
    EXPECT_EQ(box("txtno"), QStringLiteral("001A"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Vehicle Number does not exists...."));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(box("txtAmount"), QString());

    // Blanks typed around the series or the number count as characters: each box is padded by
    // its length as typed (any other length stays as typed), and the vehicle's number with a
    // blank too many or too few inside names no vehicle.
    for (const TypedWithBlanks &b : kTypedWithBlanks) {
        SCOPED_TRACE(std::string("\"") + b.series + "\" \"" + b.number + '"');
        lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
        ASSERT_TRUE(button("cmdPrint")->isEnabled());
        m_messages.clear();
        lifetimeNumber(QString::fromLatin1(b.series), QString::fromLatin1(b.number));
        EXPECT_EQ(box("txtregs"), QString::fromLatin1(b.shownSeries));
        EXPECT_EQ(box("txtno"), QString::fromLatin1(b.shownNumber));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("Vehicle Number does not exists...."));
        EXPECT_FALSE(button("cmdPrint")->isEnabled());
    }
    // Blanks a six-character series does not fill are the key's own: the series typed with
    // them finds the vehicle, the key losing only its outer blanks.
    m_messages.clear();
    lifetimeNumber(QStringLiteral("DW01  "), QStringLiteral("1"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
}

// The key is the padded boxes in capitals: a small letter of the number, which the box keeps as
// typed, names the vehicle whose number holds that capital.
TEST_F(CollectionWindows, LifetimeDeskLooksUpTheKeyInCapitals)
{
    addTwoWheeler(QStringLiteral("DW01  001A"));
    open(new frmLifetimeTax2Wheelers);
    lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1a"));
    EXPECT_EQ(box("txtno"), QStringLiteral("001a"));
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(box("txtAmount"), QStringLiteral("1250"));
}

TEST_F(CollectionWindows, LifetimeDeskCollectsAndPrints)
{
    open(new frmLifetimeTax2Wheelers);
    EXPECT_EQ(label("lblRcptNo"), QStringLiteral("Receipt No : 0042"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    lifetimeNumber(QStringLiteral("dw01"), QStringLiteral("1"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(box("txtDifYear"), QStringLiteral("3"));
    EXPECT_EQ(box("txtVehCD"), QStringLiteral("4"));
    EXPECT_EQ(box("txtCC"), QStringLiteral("150"));
    EXPECT_EQ(box("txtClearTo"), QStringLiteral("31-Dec-2034"));
    EXPECT_EQ(box("txtAmount"), QStringLiteral("1250"));
    EXPECT_EQ(box("txtPenaulty"), QStringLiteral("1250"));
    EXPECT_EQ(box("txtServiceFee"), QStringLiteral("40"));
    EXPECT_EQ(box("txtTotal"), QStringLiteral("2540"));
    EXPECT_EQ(box("txtUser"), QStringLiteral("CASHIER1"));
    EXPECT_EQ(box("txtCurrDT"), app::toDayText(today()));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());

    // A registration box edited after the look-up: the vehicle looked up no longer stands
    // until the number box is left again.
    for (const char *edited : {"txtregs", "txtno"}) {
        child(edited)->setFocus();
        QTest::keyClick(child(edited), Qt::Key_Backspace);
        EXPECT_FALSE(button("cmdPrint")->isEnabled()) << edited;
        EXPECT_EQ(box("txtAmount"), QString()) << edited;
        lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
        ASSERT_TRUE(button("cmdPrint")->isEnabled()) << edited;
    }
    qeb::test::clickThroughWindow(button("cmdPrint"));
    // After the commit, before the receipt's own word on where it printed.
    ASSERT_GE(m_messages.count(), 1);
    EXPECT_EQ(m_messages.messages().first().text,
              QStringLiteral("Regn. No DW01  0001 Successfully Updated"));
    EXPECT_EQ(m_messages.messages().first().title, QStringLiteral("Success"));
    EXPECT_FALSE(hasError());
    EXPECT_EQ(box("txtSeq"), QStringLiteral("CB020042"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(job(0), "lblChallanNo"), QStringLiteral("CB020042"));
    EXPECT_TRUE(printed(job(0), "lblTotAmt").contains(QStringLiteral("2540/-")));
    EXPECT_EQ(printed(job(0), "lblExpire"), QStringLiteral("LIFETIME TAX ARREAR"));
    EXPECT_EQ(label("lblRcptNo"), QStringLiteral("Receipt No : 0043"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(focused(), button("Command1"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account WHERE receipt_no ="
                                   " 'CB020042' AND reg_no = 'DW01  0001' AND tax_mode = 'L'")),
              1);

    // With the counter closed since the look-up, Print stores nothing.
    qeb::test::clickThroughWindow(button("Command1"));
    EXPECT_EQ(box("txtAmount"), QString());
    EXPECT_EQ(focused(), child("txtregs"));
    exec(QStringLiteral("UPDATE tpx_misc_account SET reg_no = 'GONE' WHERE receipt_no = 'CB020042'"));
    lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax Counter is Not Opened."));
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));
}

// A look-up before midnight and a save after it: the receipt carries the server's day of the
// save. The session's time zone puts the look-up on another day than the save.
TEST_F(CollectionWindows, LifetimeReceiptIsDatedByTheServerWhenItIsSaved)
{
    open(new frmLifetimeTax2Wheelers);
    const int utcHour =
        scalar(QStringLiteral("SELECT extract(hour FROM now() AT TIME ZONE 'UTC')")).toInt();
    exec(utcHour < 12 ? QStringLiteral("SET TIME ZONE -12") : QStringLiteral("SET TIME ZONE 14"));
    const QDate lookUpDay = today();
    lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(box("txtCurrDT"), app::toDayText(lookUpDay));

    exec(QStringLiteral("SET TIME ZONE 'UTC'"));
    const QDate saveDay = today();
    ASSERT_NE(lookUpDay, saveDay);
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_FALSE(hasError());
    const db::Recordset row = query(QStringLiteral(
        "SELECT receipt_dt, prd_to FROM tpx_misc_account WHERE receipt_no = 'CB020042'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.date(QStringLiteral("receipt_dt")), saveDay);
    EXPECT_EQ(row.date(QStringLiteral("prd_to")), saveDay);
    EXPECT_EQ(box("txtCurrDT"), app::toDayText(saveDay));
}

// What changed between the look-up and Print stops the save with the look-up's own words (no
// word for a clearance gone, as the look-up says none), or the changed figures' text; the
// figures are emptied for another look-up and nothing is taken.
TEST_F(CollectionWindows, LifetimeDeskPrintRefusesWhatTheLookUpWouldRefuseNow)
{
    open(new frmLifetimeTax2Wheelers);
    const struct
    {
        const char *change, *undo, *message;
        ui::MessageKind kind;
    } cases[] = {
        {"UPDATE owner SET vh_class = '7' WHERE regn_no = 'DW01  0001'",
         "UPDATE owner SET vh_class = '4' WHERE regn_no = 'DW01  0001'",
         "This is not a two wheeler number.....", ui::MessageKind::Information},
        {"UPDATE tax_clear SET remark = 'LTT' WHERE regn_no = 'DW01  0001'",
         "UPDATE tax_clear SET remark = NULL WHERE regn_no = 'DW01  0001'",
         "Lifetime Tax already paid for this vehicle number", ui::MessageKind::Information},
        {"UPDATE tpx_lifetime_tax SET veh_cd = '9' WHERE veh_cd = '4'",
         "UPDATE tpx_lifetime_tax SET veh_cd = '4' WHERE veh_cd = '9'",
         "No lifetime tax rate is defined for this class, engine size and age.",
         ui::MessageKind::Plain},
        {"UPDATE tax_clear SET regn_no = 'GONE' WHERE regn_no = 'DW01  0001'",
         "UPDATE tax_clear SET regn_no = 'DW01  0001' WHERE regn_no = 'GONE'", nullptr,
         ui::MessageKind::Information},
        {"UPDATE tpx_lifetime_tax SET rate = 1300 WHERE rate = 1250",
         "UPDATE tpx_lifetime_tax SET rate = 1250 WHERE rate = 1300",
         "The vehicle's details or amounts have changed since it was looked up. Look it up"
         " again.",
         ui::MessageKind::Information},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        lifetimeNumber(QStringLiteral("DW01"), QStringLiteral("1"));
        ASSERT_TRUE(button("cmdPrint")->isEnabled());
        exec(QString::fromLatin1(c.change));
        m_messages.clear();
        qeb::test::clickThroughWindow(button("cmdPrint"));
        if (c.message) {
            ASSERT_GT(m_messages.count(), 0);
            EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
            EXPECT_EQ(m_messages.last().kind, c.kind);
        } else {
            EXPECT_EQ(m_messages.count(), 0);
        }
        EXPECT_FALSE(button("cmdPrint")->isEnabled());
        EXPECT_EQ(box("txtAmount"), QString());
        EXPECT_EQ(focused(), child("txtno"));
        exec(QString::fromLatin1(c.undo));
    }
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_misc_account WHERE reg_no ="
                                   " 'DW01  0001'")),
              0);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT tax_opt FROM owner WHERE regn_no = 'DW01  0001'")),
              QStringLiteral("O"));
}

TEST_F(CollectionWindows, LifetimeCancellationActsOnTheReceiptFound)
{
    open(new frmCancelDiffOneTime2Lifetime);
    EXPECT_FALSE(button("Command1")->isEnabled());
    type("txtno", QStringLiteral("lt000002"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("This vehicle has not paid lifetime Tax....."));
    EXPECT_FALSE(button("Command1")->isEnabled());
    type("txtno", QStringLiteral("lt000001"), Qt::Key_Tab);
    EXPECT_EQ(box("txtregs"), QStringLiteral("DW01  0009"));
    EXPECT_EQ(box("txtName"), QStringLiteral("CANCEL NINE"));
    EXPECT_EQ(box("txtPenalty"), QStringLiteral("312.5"));
    EXPECT_EQ(box("txtUser"), QStringLiteral("CASHIER1"));
    ASSERT_TRUE(button("Command1")->isEnabled());
    EXPECT_EQ(focused(), button("Command1"));
    const int before = m_messages.count();
    qeb::test::clickThroughWindow(button("Command1"));
    EXPECT_EQ(m_messages.count(), before);
    EXPECT_EQ(box("txtregs"), QString());
    EXPECT_FALSE(button("Command1")->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear WHERE receipt_no ="
                                   " 'LT000001' AND penelty = 312.5")),
              1);
    type("txtno", QStringLiteral("LT000001"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Number not found......... "));
}

TEST_F(CollectionWindows, AdditionalDeskRefusesThenCollectsAndPrintsTwice)
{
    open(new frmArrearAddTax);
    EXPECT_EQ(label("lblRcptNo"), QStringLiteral("Receipt No : 0042"));
    const struct
    {
        const char *regNo, *message;
        ui::MessageKind kind;
    } cases[] = {
        {"DX01  0005", "Vehicle not found.", ui::MessageKind::Information},
        {"DX01  0002", "Vehicle is Black listed", ui::MessageKind::Critical},
        {"DX01  0004", "Arrear not due", ui::MessageKind::Critical},
        {"dx01  0003", "Additional Arrear of Tax Already Paid or not due", ui::MessageKind::Critical},
    };
    for (const auto &c : cases) {
        type("txtRegNo", QString::fromLatin1(c.regNo), Qt::Key_Tab);
        ASSERT_GT(m_messages.count(), 0);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().kind, c.kind);
        EXPECT_EQ(focused(), child("txtRegNo")) << c.regNo;
        EXPECT_FALSE(button("cmdPrint")->isEnabled());
        EXPECT_EQ(child<QLabel>("lblBlkLst")->isVisible(),
                  QByteArray(c.regNo) == "DX01  0002");
    }
    type("txtRegNo", QStringLiteral("DX01  0002"), Qt::Key_Tab);
    EXPECT_EQ(label("lblBlkLst"), QStringLiteral("EMITTED EXCESSIVE PL"));

    m_messages.clear();
    type("txtRegNo", QStringLiteral(" dx01  0001"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(box("txtRegNo"), QStringLiteral("DX01  0001"));
    EXPECT_EQ(box("txtPeriodFrom"), QStringLiteral("01-JAN-2003"));
    EXPECT_EQ(box("txtPeriodTo"), QStringLiteral("15-SEP-2003"));
    EXPECT_EQ(box("txtMonth"), QStringLiteral("9"));
    EXPECT_EQ(box("txtAmnt"), QStringLiteral("765"));
    EXPECT_EQ(box("txtPenalty"), QStringLiteral("0"));
    EXPECT_EQ(box("txtServiceFee"), QStringLiteral("40"));
    EXPECT_EQ(box("txtTotal"), QStringLiteral("805"));
    EXPECT_EQ(box("txtValTo"), QStringLiteral("31-MAR-2004"));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_FALSE(hasError());
    ASSERT_EQ(m_printed.size(), 2u);
    for (size_t index : {size_t(0), size_t(1)}) {
        EXPECT_TRUE(printed(job(index), "lblTotAmt").contains(QStringLiteral("805/-")));
        EXPECT_EQ(printed(job(index), "lblChallanNo"), QStringLiteral("CB020042"));
        EXPECT_TRUE(printed(job(index), "lblTaxPeriod").contains(QStringLiteral("01-Jan-2003")));
    }
    EXPECT_EQ(box("txtRcptNo"), QStringLiteral("CB020042"));
    EXPECT_EQ(box("txtRcptDt"), app::toDayText(today()).toUpper());
    EXPECT_EQ(label("lblRcptNo"), QStringLiteral("Receipt No : 0043"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(focused(), button("Command2"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_atax_difference WHERE reg_no ="
                                   " 'DX01  0001' AND receipt_no = 'CB020042'")),
              2);

    // No clearance: the validity box stays empty, Print is enabled.
    qeb::test::clickThroughWindow(button("Command2"));
    type("txtRegNo", QStringLiteral("DX01  0006"), Qt::Key_Tab);
    EXPECT_EQ(box("txtValTo"), QString());
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax Counter is Not Opened."));
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));
}

TEST_F(CollectionWindows, AdditionalDeskOpensWithPrintThatChecksTheEmptyBox)
{
    QWidget *window = open(new frmArrearAddTax);
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    // Towards Print the box is checked first.
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Vehicle not found."));
    EXPECT_EQ(focused(), child("txtRegNo"));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));

    // Clear checks the box it leaves, as Print does; Exit closes from there without the check,
    // which would refuse the empty box (Esc does nothing in this desk).
    m_messages.clear();
    qeb::test::clickThroughWindow(button("Command2"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Vehicle not found."));
    EXPECT_EQ(focused(), child("txtRegNo"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("Command1"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_FALSE(window->isVisible());
}

// The second copy goes to the printer after a failed first one; each failure is shown, the
// first as the receipt print's, the second as the desk's.
TEST_F(CollectionWindows, AdditionalDeskPrintsTheSecondCopyAfterAFailedFirst)
{
    open(new frmArrearAddTax);
    type("txtRegNo", QStringLiteral("DX01  0006"), Qt::Key_Tab);
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    failEveryPrint();
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.messages().at(0).kind, ui::MessageKind::Exclamation);
    EXPECT_EQ(m_messages.messages().at(1).kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.messages().at(0).text, m_messages.messages().at(1).text);
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));
    EXPECT_EQ(box("txtRcptNo"), QStringLiteral("CB020042"));
}

TEST_F(CollectionWindows, AdditionalDeskShowsAComplaintFiledAfterItsCheck)
{
    open(new frmArrearAddTax);
    type("txtRegNo", QStringLiteral("DX01  0006"), Qt::Key_Tab);
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    exec(QStringLiteral("INSERT INTO veh_black_list (regn_no, complain_type, complain,"
                        " complain_dt) VALUES ('DX01  0006', 2, 'Tax Refunded', current_date)"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Vehicle is Black listed"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(child<QLabel>("lblBlkLst")->isVisible());
    EXPECT_EQ(label("lblBlkLst"), QStringLiteral("Tax Refunded"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
}

TEST_F(CollectionWindows, MiscDeskHeadRulesAndAReceiptForAVehicle)
{
    exec(QStringLiteral("INSERT INTO tpx_misc_cd (misc_cd, misc_desc, dept_cd)"
                        " VALUES (49, 'Postal Fee', 'FEES')"));
    open(new frmArrearTaxCollection);
    EXPECT_EQ(label("lblCurRcpt"), QStringLiteral("0042"));
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    // The amount and fine boxes take no more digits than numeric(12,2) holds before its point.
    EXPECT_EQ(child("txtAmount")->maxLength(), 10);
    EXPECT_EQ(child("FINE")->maxLength(), 10);
    pick("cmbCNTR", QStringLiteral("FEES"));
    EXPECT_FALSE(child<QComboBox>("cmbCNTR")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("Combo1")->findText(QStringLiteral("Lamination Fees")) >= 0);
    // No head is taken until the cashier picks one.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentIndex(), -1);
    EXPECT_TRUE(box("slno").isEmpty());

    const struct
    {
        const char *head, *service, *postal, *amount;
        bool amountEnabled;
    } heads[] = {{"Postal Fee", "0", "50", "0", false},
                 {"Lamination Fees", "0", "0", "", true},
                 {"Misc.", "40", "0", "", true}};
    for (const auto &h : heads) {
        child("txtAmount")->setText(QStringLiteral("77"));
        pick("Combo1", QString::fromLatin1(h.head));
        EXPECT_EQ(box("sfee"), QString::fromLatin1(h.service)) << h.head;
        EXPECT_EQ(box("pFee"), QString::fromLatin1(h.postal)) << h.head;
        EXPECT_EQ(box("txtAmount"), QString::fromLatin1(h.amount)) << h.head;
        EXPECT_EQ(child("txtAmount")->isEnabled(), h.amountEnabled) << h.head;
    }
    EXPECT_EQ(box("slno"), QStringLiteral("84"));
    type("txtregs", QStringLiteral("dw01"), Qt::Key_Return);
    type("txtNo", QStringLiteral("1"), Qt::Key_Return);
    EXPECT_EQ(box("txtNo"), QStringLiteral("0001"));
    EXPECT_EQ(box("txtName"), QStringLiteral("LIFETIME ONE"));
    EXPECT_TRUE(button("cmdSave")->isEnabled());

    // Generate's checks, in order.
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Enter The Tax DCR No."));
    EXPECT_EQ(focused(), child("txtDCR"));
    child("txtDCR")->setText(QStringLiteral("dcr/11"));
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Enter The Tax Amount."));
    child("txtAmount")->setText(QStringLiteral("300"));
    auto *from = child<ui::MaskedDateBox>("txttaxfrom");
    auto *to = child<ui::MaskedDateBox>("txtTaxto");
    from->setDate(QDate(2024, 4, 1));
    to->setDate(QDate(2024, 3, 1));
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Date to cannot be earlier than date from."));
    EXPECT_EQ(focused(), static_cast<QWidget *>(to));
    // Leaving the To box with it earlier than From is refused too.
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax From Date can't Exceed To Date. ! "));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(focused(), static_cast<QWidget *>(to));
    to->setDate(QDate(2024, 6, 30));
    type("FINE", QStringLiteral("20"), Qt::Key_Return);
    EXPECT_EQ(box("gt"), QStringLiteral("360"));

    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_FALSE(hasError());
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(job(0), "lblRcptNo"), QStringLiteral("CB020042"));
    EXPECT_EQ(printed(job(0), "lblRegNo"), QStringLiteral("DW01  0001"));
    EXPECT_EQ(printed(job(0), "lblNm"), QStringLiteral("LIFETIME ONE"));
    EXPECT_EQ(printed(job(0), "Label7"), QStringLiteral("DCR/11"));
    EXPECT_EQ(printed(job(0), "Label3"), QStringLiteral("Misc.  From :  01/04/2024   To : 30/06/2024"));
    EXPECT_EQ(printed(job(0), "Label4"), QStringLiteral(" Fine     :: Rs. 20"));
    EXPECT_EQ(printed(job(0), "Label6"), QStringLiteral(" Service Fees:: Rs. 40"));
    EXPECT_EQ(printed(job(0), "Label5"), QStringLiteral(" Total :: Rs. 360"));
    const db::Recordset row = query(QStringLiteral(
        "SELECT * FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no = 'CB020042'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("arrear_regn_no")), QStringLiteral("DW01  0001"));
    EXPECT_EQ(row.number(QStringLiteral("arrear_amount")), 360);
    EXPECT_EQ(row.integer(QStringLiteral("headno")), 84);
    EXPECT_EQ(row.text(QStringLiteral("dept_cd")), QStringLiteral("FEES"));
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));
    // Back to the opening state.
    EXPECT_EQ(label("lblCurRcpt"), QStringLiteral("0043"));
    EXPECT_TRUE(child<QComboBox>("cmbCNTR")->isEnabled());
    EXPECT_EQ(child<QComboBox>("cmbCNTR")->currentIndex(), -1);
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    EXPECT_EQ(box("txtName"), QString());
    EXPECT_EQ(box("slno"), QString()) << "no head number of the last receipt";
}

TEST_F(CollectionWindows, MiscDeskFrameCaptionIsTheStoredOneUntilACounterIsChosen)
{
    open(new frmArrearTaxCollection);
    auto *frame = child<QGroupBox>("Frame1");
    EXPECT_EQ(frame->title(), QStringLiteral("FEES HEAD ") + QString(77, QLatin1Char('-'))
                                  + QStringLiteral("Regn No :"));
    pick("cmbCNTR", QStringLiteral("FEES"));
    EXPECT_EQ(frame->title(), QStringLiteral("FEES HEAD ") + QString(53, QLatin1Char('-'))
                                  + QStringLiteral("Regn No :"));
}

// The one caption of the five amount boxes keeps its text, and each of its words stands over
// its own box.
TEST_F(CollectionWindows, MiscDeskAmountCaptionStandsWordByWordOverItsBoxes)
{
    QWidget *window = open(new frmArrearTaxCollection);
    EXPECT_EQ(label("Label5"),
              QStringLiteral("AMOUNT    FINE    Service Fee Postal Fee     TOTAL :"));
    auto *caption = child<CaptionOverBoxes>("Label5");
    const struct
    {
        const char *word;
        const char *box;
    } parts[] = {{"AMOUNT", "txtAmount"}, {"FINE", "FINE"}, {"Service Fee", "sfee"},
                 {"Postal Fee", "pFee"}, {"TOTAL :", "gt"}};
    ASSERT_EQ(caption->partCount(), int(std::size(parts)));
    for (int i = 0; i < caption->partCount(); ++i) {
        SCOPED_TRACE(parts[i].word);
        EXPECT_EQ(caption->partText(i), QLatin1String(parts[i].word));
        auto *box = child<QWidget>(parts[i].box);
        const QRect word = caption->partRect(i).translated(caption->mapTo(window, QPoint()));
        const QRect under(box->mapTo(window, QPoint()), box->size());
        EXPECT_GE(word.left(), under.left());
        EXPECT_LE(word.right(), under.right());
        EXPECT_LE(word.bottom(), under.top());
    }
}

// Every key typed re-decides Generate by the owner's name, in the name box too; Tab, which
// types nothing, leaves what leaving the box decided.
TEST_F(CollectionWindows, MiscDeskKeysTypedDecideGenerateByTheOwnerName)
{
    open(new frmArrearTaxCollection);
    pick("cmbCNTR", QStringLiteral("FEES"));
    pick("Combo1", QStringLiteral("Misc."));
    ASSERT_TRUE(child("txtName")->isEnabled());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    type("txtName", QStringLiteral("RAVI KUMAR"), Qt::Key_unknown);
    EXPECT_TRUE(button("cmdSave")->isEnabled());

    // At the licence counter there is no name: a key typed in the fine box disables Generate,
    // and leaving the box by Tab enables it again.
    qeb::test::clickThroughWindow(button("cmdClear"));
    pick("cmbCNTR", QStringLiteral("LIC"));
    pick("Combo1", QStringLiteral("IDP"));
    type("txtDCR", QStringLiteral("L/2"), Qt::Key_Tab);
    type("txtAmount", QStringLiteral("500"), Qt::Key_Tab);
    EXPECT_TRUE(button("cmdSave")->isEnabled());
    type("FINE", QStringLiteral("5"), Qt::Key_unknown);
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    QTest::keyClick(child("FINE"), Qt::Key_Tab);
    EXPECT_TRUE(button("cmdSave")->isEnabled());
    EXPECT_EQ(box("gt"), QStringLiteral("545"));
}

TEST_F(CollectionWindows, MiscDeskTakesAmountsItsColumnsStoreAndReportsAReferenceTooLong)
{
    QWidget *window = open(new frmArrearTaxCollection);
    // The main window opens 1000 pixels wide: no desk asks to open wider.
    EXPECT_LE(window->sizeHint().width(), 1000);
    pick("cmbCNTR", QStringLiteral("FEES"));
    pick("Combo1", QStringLiteral("Misc."));
    // The reference box takes any length.
    type("txtDCR", QString(300, QLatin1Char('R')), Qt::Key_Return);
    EXPECT_EQ(box("txtDCR").size(), 300);
    // Amount and fine each fit; their total does not.
    type("txtAmount", QStringLiteral("9999999999"), Qt::Key_Return);
    type("FINE", QStringLiteral("9999999999"), Qt::Key_Return);
    m_messages.clear();
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdSave"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("TOTAL is too large: at most 10 digits before the point."));
    EXPECT_EQ(focused(), child("txtAmount"));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection"
                                   " WHERE arrear_rcpt_no = 'CB020042'")),
              0);
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));

    // A reference longer than varchar(100) is refused by the database: nothing is stored and
    // no receipt number is taken.
    type("txtAmount", QStringLiteral("9999999000"), Qt::Key_Return);
    type("FINE", QStringLiteral("1"), Qt::Key_Return);
    EXPECT_EQ(box("gt"), QStringLiteral("9999999041"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_TRUE(hasError()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection"
                                   " WHERE arrear_rcpt_no = 'CB020042'")),
              0);
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));

    // Within the column the same reference is stored whole.
    type("txtDCR", QString(100, QLatin1Char('R')), Qt::Key_Return);
    type("txtAmount", QStringLiteral("9999999000"), Qt::Key_Return);
    type("FINE", QStringLiteral("1"), Qt::Key_Return);
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_FALSE(hasError()) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("SELECT remarks FROM tpx_arrear_tax_collection"
                                        " WHERE arrear_rcpt_no = 'CB020042'")),
              QString(100, QLatin1Char('R')));
}

TEST_F(CollectionWindows, MiscDeskEscTakesTheFocusToExitFromEveryBox)
{
    QWidget *window = open(new frmArrearTaxCollection);
    // Esc from the counter box, whose leaving also moves the focus to the head box.
    ASSERT_EQ(focused(), child<QComboBox>("cmbCNTR"));
    child<QComboBox>("cmbCNTR")->setCurrentIndex(0);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(focused(), button("cmdExit"));
    EXPECT_TRUE(window->isVisible());
    pick("Combo1", QStringLiteral("Misc."));
    for (const char *name : {"Combo1", "txtregs", "txtAmount"}) {
        child<QWidget>(name)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTest::qWait(0);
        EXPECT_EQ(focused(), button("cmdExit")) << name;
    }
    // The window drops Enter after its Tab: Exit is left, not pressed.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(focused(), button("cmdExit"));
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CollectionWindows, MiscDeskAtTheLicenceCounterAndAfterClear)
{
    open(new frmArrearTaxCollection);
    // A vehicle shown, then Clear: the next receipt carries no vehicle.
    pick("cmbCNTR", QStringLiteral("FEES"));
    pick("Combo1", QStringLiteral("Misc."));
    type("txtregs", QStringLiteral("DW01"), Qt::Key_Return);
    type("txtNo", QStringLiteral("1"), Qt::Key_Return);
    ASSERT_EQ(box("txtName"), QStringLiteral("LIFETIME ONE"));
    qeb::test::clickThroughWindow(button("cmdClear"));
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    type("txtAmount", QStringLiteral("60"), Qt::Key_Return);
    type("FINE", QString(), Qt::Key_Return);
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdSave"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(job(0), "lblRegNo"), QString());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection WHERE"
                                   " arrear_rcpt_no = 'CB020042' AND arrear_regn_no IS NULL"
                                   " AND arrear_amount = 100")),
              1);

    pick("cmbCNTR", QStringLiteral("LIC"));
    EXPECT_FALSE(child("txtregs")->isVisible());
    EXPECT_FALSE(child("txtName")->isVisible());
    EXPECT_EQ(child<QGroupBox>("Frame1")->title(), QStringLiteral("FEES HEAD ----------------"));
    pick("Combo1", QStringLiteral("IDP"));
    type("txtDCR", QStringLiteral("L/1"), Qt::Key_Return);
    type("txtAmount", QStringLiteral("500"), Qt::Key_Return);
    type("FINE", QStringLiteral("10"), Qt::Key_Return);
    EXPECT_EQ(box("gt"), QStringLiteral("550"));
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdSave"));
    ASSERT_EQ(m_printed.size(), 2u);
    EXPECT_EQ(printed(job(1), "lblRcptNo"), QStringLiteral("CB020043"));
    EXPECT_EQ(printed(job(1), "lblRegNo"), QString());
    EXPECT_EQ(printed(job(1), "lblNm"), QString());
    EXPECT_EQ(printed(job(1), "Label6"), QStringLiteral(" Service Fees:: Rs. 40  Postal Fees:: Rs. 0"));
    EXPECT_EQ(printed(job(1), "Label3"), QStringLiteral("IDP  From :  __/__/____   To : __/__/____"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection WHERE"
                                   " arrear_rcpt_no = 'CB020043' AND arrear_regn_no IS NULL"
                                   " AND dept_cd = 'LIC' AND headno = 15")),
              1);

    // Counters closed: nothing written.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 8888"));
    pick("cmbCNTR", QStringLiteral("TAX"));
    pick("Combo1", QStringLiteral("Arrear of Tax"));
    type("txtDCR", QStringLiteral("T/1"), Qt::Key_Return);
    type("txtAmount", QStringLiteral("5"), Qt::Key_Return);
    type("FINE", QString(), Qt::Key_Return);
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Fee Counter is Not Opened."));
    EXPECT_EQ(bookNumber(), QStringLiteral("0044"));
}

// A receipt carries the vehicle its look-up found and that vehicle's owner, or none: editing a
// registration box drops both until the number box is left again, and a look-up that finds no
// owner takes away the name an earlier look-up filled in (a name typed stays).
TEST_F(CollectionWindows, MiscDeskReceiptCarriesTheVehicleItsLookUpFound)
{
    openMiscDeskAtFees();
    miscVehicle(QStringLiteral("DW01"), QStringLiteral("1"), Qt::Key_Return);
    type("txtDCR", QStringLiteral("R/1"), Qt::Key_Return);
    type("txtAmount", QStringLiteral("60"), Qt::Key_Return);
    ASSERT_EQ(box("txtName"), QStringLiteral("LIFETIME ONE"));

    // The owner row loses its name: looked up again, the name goes and Generate with it.
    exec(QStringLiteral("UPDATE owner SET o_name = NULL WHERE regn_no = 'DW01  0001'"));
    child("txtNo")->setFocus();
    QTest::keyClick(child("txtNo"), Qt::Key_Tab);
    EXPECT_EQ(box("txtName"), QString());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    exec(QStringLiteral("UPDATE owner SET o_name = 'LIFETIME ONE' WHERE regn_no = 'DW01  0001'"));
    child("txtNo")->setFocus();
    QTest::keyClick(child("txtNo"), Qt::Key_Tab);
    ASSERT_EQ(box("txtName"), QStringLiteral("LIFETIME ONE"));

    // The series typed over after the number box was left: no key, no owner, Generate off.
    child("txtregs")->setFocus();
    child("txtregs")->selectAll();
    QTest::keyClicks(child("txtregs"), QStringLiteral("DK000 0001"));
    EXPECT_EQ(box("txtregs"), QStringLiteral("DK000 "));
    EXPECT_EQ(box("txtName"), QString());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    // Leaving the amount box turns Generate on, but nothing is taken for the old vehicle.
    type("txtAmount", QStringLiteral("60"), Qt::Key_Return);
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("The registration number has been changed since it was"
                                         " looked up. Look it up again.")});
    EXPECT_EQ(focused(), child("txtNo"));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));

    // Looked up, the number shown now has no owner; a name the cashier types for it stays.
    type("txtNo", QStringLiteral("9999"), Qt::Key_Return);
    EXPECT_EQ(box("txtName"), QString());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    type("txtName", QStringLiteral("RAVI KUMAR"), Qt::Key_unknown);
    child("txtNo")->setFocus();
    QTest::keyClick(child("txtNo"), Qt::Key_Tab);
    EXPECT_EQ(box("txtName"), QStringLiteral("RAVI KUMAR"));
    type("txtAmount", QStringLiteral("60"), Qt::Key_Return);
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_FALSE(hasError()) << messageTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(job(0), "lblRegNo"), QStringLiteral("DK000 9999"));
    EXPECT_EQ(printed(job(0), "lblNm"), QStringLiteral("RAVI KUMAR"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT arrear_regn_no FROM tpx_arrear_tax_collection"
                                        " WHERE arrear_rcpt_no = 'CB020042'")),
              QStringLiteral("DK000 9999"));
}

// Exit leaves a box as any other control does: the To box's refusal keeps the window open, and
// the number box's look-up runs.
TEST_F(CollectionWindows, MiscDeskExitRunsTheChecksOfTheBoxItLeaves)
{
    QWidget *window = openMiscDeskAtFees();
    child<ui::MaskedDateBox>("txttaxfrom")->setDate(QDate(2024, 4, 1));
    auto *to = child<ui::MaskedDateBox>("txtTaxto");
    to->setDate(QDate(2024, 3, 1));
    to->setFocus();
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Tax From Date can't Exceed To Date. ! ")});
    EXPECT_EQ(focused(), static_cast<QWidget *>(to));
    EXPECT_TRUE(window->isVisible());

    to->setDate(QDate(2024, 6, 30));
    miscVehicle(QStringLiteral("DW01"), QStringLiteral("1"), Qt::Key_unknown);
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_EQ(box("txtName"), QStringLiteral("LIFETIME ONE"));
    EXPECT_FALSE(window->isVisible());
}

// A receipt whose print fails shows the print's error as it stands; the receipt is saved and
// the desk is ready for the next one.
TEST_F(CollectionWindows, MiscDeskFailedPrintShowsItsError)
{
    openMiscDeskAtFees();
    type("txtDCR", QStringLiteral("R/2"), Qt::Key_Return);
    type("txtAmount", QStringLiteral("60"), Qt::Key_Return);
    const QString folder = failEveryPrint();
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSave"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    EXPECT_TRUE(m_messages.last().text.contains(folder)) << m_messages.last().text.toStdString();
    EXPECT_FALSE(m_messages.last().text.contains(QStringLiteral("CB020042")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_arrear_tax_collection"
                                   " WHERE arrear_rcpt_no = 'CB020042'")),
              1);
    EXPECT_EQ(label("lblCurRcpt"), QStringLiteral("0043"));
}

// With the server gone, a look-up says so and leaves what the cashier typed and the lists.
TEST_F(CollectionWindows, MiscDeskSaysWhenTheServerIsGone)
{
    qeb::test::TcpRelay relay;
    db::cnnMain().close();
    ASSERT_EQ(db::cnnMain().open(relay.params(m_db), qeb::test::TestDatabase::appUser(),
                                 qeb::test::TestDatabase::appPassword()),
              db::OpenStatus::Opened);
    open(new frmArrearTaxCollection);
    pick("cmbCNTR", QStringLiteral("FEES"));
    const int heads = child<QComboBox>("Combo1")->count();
    ASSERT_GT(heads, 0);
    pick("Combo1", QStringLiteral("Misc."));
    type("txtregs", QStringLiteral("DK000"), Qt::Key_Return);
    relay.loseServer(m_db, db::cnnMain());
    m_messages.clear();
    type("txtNo", QStringLiteral("1"), Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.startsWith(
        QStringLiteral("The connection to the database server was lost")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(box("txtregs"), QStringLiteral("DK000 "));
    EXPECT_EQ(box("txtNo"), QStringLiteral("0001"));
    // The error is told as the box is left; Enter goes on as it does after every such step.
    EXPECT_NE(focused(), child("txtNo"));

    // A counter left with the server gone keeps the lists as they were.
    qeb::test::clickThroughWindow(button("cmdClear"));
    const int counters = child<QComboBox>("cmbCNTR")->count();
    m_messages.clear();
    pick("cmbCNTR", QStringLiteral("TAX"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.startsWith(
        QStringLiteral("The connection to the database server was lost")));
    EXPECT_EQ(child<QComboBox>("cmbCNTR")->count(), counters);
    EXPECT_EQ(child<QComboBox>("Combo1")->count(), heads);
}

// A button clicked through the window leaves the box by the box's look-up, as any other control
// does: a refusal keeps the focus in the box and the window open, where Esc still closes it
// without the look-up; a look-up that only tells takes the focus to the button, whose next
// click acts.
TEST_F(CollectionWindows, ExitAndClearRunTheLookUpOfTheBoxTheyLeave)
{
    const struct
    {
        const char *window;
        std::function<QWidget *()> make;
        std::vector<std::pair<const char *, const char *>> typed; ///< the last box keeps the focus
        const char *button;
        const char *message;
        bool refuses;
    } cases[] = {
        {"arrear desk", [] { return new frmArrearTax; }, {{"Text1", "ZZ99 9999"}}, "Command1",
         "Arrear Of Tax Not Due.", true},
        {"arrear desk", [] { return new frmArrearTax; }, {{"Text1", "ZZ99 9999"}}, "Command2",
         "Arrear Of Tax Not Due.", true},
        {"data modification", [] { return new frmTaxModify; }, {{"txtRegNo", "ZZ99 9999"}},
         "cmdExit", "There Is No Such Record!!!", true},
        {"data modification", [] { return new frmTaxModify; }, {{"txtRegNo", "ZZ99 9999"}},
         "cmdCancel", "There Is No Such Record!!!", true},
        {"reprint", [] { return new frmTaxRePrint; }, {{"txtRegNo", "ZZ99 9999"}}, "cmdExit",
         "There Is No Such Record!!!", true},
        {"reprint", [] { return new frmTaxRePrint; }, {{"txtRegNo", "ZZ99 9999"}}, "cmdCancel",
         "There Is No Such Record!!!", true},
        {"cancel", [] { return new frmTaxCancel; }, {{"txtRegNo", "ZZ99 9999"}}, "cmdExit",
         "There Is No Such Record!!!", true},
        {"lifetime desk", [] { return new frmLifetimeTax2Wheelers; },
         {{"txtregs", "ZZ99"}, {"txtno", "9999"}}, "Command4", "Vehicle Number does not exists....",
         false},
        {"lifetime cancel", [] { return new frmCancelDiffOneTime2Lifetime; },
         {{"txtno", "LT999999"}}, "Command4", nullptr, false},
        {"misc cancel", [] { return new frmTAXARREARCancel; }, {{"txtRcptNo", ""}}, "cmdexit",
         "There Is No Such Receipt No./Receipt Already Cancel !!!", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        QWidget *window = open(c.make());
        for (const auto &[name, text] : c.typed)
            type(name, QString::fromLatin1(text), Qt::Key_unknown);
        QWidget *box = child<QWidget>(c.typed.back().first);
        box->setFocus();
        m_messages.clear();
        qeb::test::clickThroughWindow(button(c.button));
        ASSERT_EQ(m_messages.count(), 1);
        if (c.message)
            EXPECT_EQ(m_messages.last().text, QLatin1String(c.message));
        EXPECT_TRUE(window->isVisible());
        if (c.refuses) {
            EXPECT_EQ(focused(), box);
            EXPECT_EQ(child(c.typed.back().first)->text(), QLatin1String(c.typed.back().second));
            QTest::keyClick(focused(), Qt::Key_Escape);
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(m_messages.count(), 1);
            continue;
        }
        EXPECT_EQ(focused(), button(c.button));
        qeb::test::clickThroughWindow(button(c.button));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(m_messages.count(), 1);
    }
}

TEST_F(CollectionWindows, MiscCancellationWindow)
{
    open(new frmTAXARREARCancel);
    // A number not found is only told: Enter moves on as everywhere.
    type("txtRcptNo", QStringLiteral("mx999999"), Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!"));
    EXPECT_EQ(focused(), child("txtRegNo"));
    // A blocked one is refused: the focus stays in the box.
    type("txtRcptNo", QStringLiteral("mx000005"), Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Receipt Has Been Blocked. !!!"));
    EXPECT_EQ(focused(), child("txtRcptNo"));
    type("txtRcptNo", QStringLiteral("mx000002"), Qt::Key_Return);
    EXPECT_EQ(box("txtRegNo"), QStringLiteral("250"));
    qeb::test::clickThroughWindow(button("cmdCancel"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert The Remark !!!"));
    EXPECT_EQ(focused(), child("txtremark"));
    type("txtremark", QStringLiteral("wrong head"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdCancel"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Receipt Has Been Canceled. !!!"));
    EXPECT_EQ(box("txtRcptNo"), QString());
    EXPECT_EQ(box("txtremark"), QString());
    EXPECT_EQ(scalarText(QStringLiteral("SELECT cancel || remarks FROM tpx_arrear_tax_collection"
                                        " WHERE arrear_rcpt_no = 'MX000002'")),
              QStringLiteral("CWRONG HEAD"));
    // After the cancel the focus waits in the emptied box, whose look-up finds nothing: the
    // first click on Exit says so, the second closes the window.
    EXPECT_EQ(focused(), child("txtRcptNo"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdexit"));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!")});
    qeb::test::clickThroughWindow(button("cmdexit"));
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_messages.count(), 1);
}

TEST_F(CollectionWindows, DayReportsOfTheThreeDesks)
{
    qeb::test::MainWindowStandIn mainWindow;
    const QString day = today().toString(QStringLiteral("dd/MM/yyyy"));

    open(new frmDiffLifetimeReport);
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(today());
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblCashCollection"))->text,
              QStringLiteral("1602.5"));
    child<QCheckBox>("chkDet")->setChecked(true);
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(job(0), "lblCashCollection"), QStringLiteral("1602.5"));
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(today().addDays(-1));
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Record On This Date Or User."));

    open(new frmAddArrTaxRpt);
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(today().addDays(-1));
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Check The Date !!!"));
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(today());
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblCashCollection"))->text,
              QStringLiteral("805"));

    open(new frmReportTAXARREAR);
    EXPECT_EQ(child<ui::MaskedDateBox>("mskedrptdt")->date(), today());
    {
        // A half-typed date is refused under the title "QEB", on leaving and at SHOW.
        auto *day = child<ui::MaskedDateBox>("mskedrptdt");
        const QDate shown = day->date();
        day->setFocus();
        day->setText(QStringLiteral("12/"));
        m_messages.clear();
        QTest::keyClick(day, Qt::Key_Tab);
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
        qeb::test::clickThroughWindow(button("cmdShow"));
        ASSERT_EQ(m_messages.count(), 2);
        EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
        day->setDate(shown);
    }
    const size_t previews = m_previews.size();
    // "S&HOW..." and "&Head Wise" both mark H: Alt+H moves between them and runs neither.
    EXPECT_TRUE(qeb::test::sharedMnemonicMovesFocus(button("cmdShow"), button("cmdCounterWise"),
                                                    Qt::Key_H));
    auto *list = child<ui::ReportListView>("ListView1");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(m_previews.size(), previews) << "no head-wise statement";
    qeb::test::clickThroughWindow(button("cmdShow"));
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(list->text(1, 1), QStringLiteral("MX000002"));
    EXPECT_EQ(list->text(1, 2), QStringLiteral(" "));
    EXPECT_EQ(list->text(1, 3), QStringLiteral("IDP"));
    EXPECT_EQ(list->text(1, 4), QStringLiteral("250"));
    EXPECT_EQ(label("lblRecpCNT"), QStringLiteral("Total Receipt : 4"));
    EXPECT_EQ(label("lblCashColl"), QStringLiteral("Total Cash  RS/- 500"));
    EXPECT_EQ(label("lblCancel"), QStringLiteral("CANCELLED :   MX000006,"));
    qeb::test::clickThroughWindow(button("cmdCounterWise"));
    ASSERT_EQ(m_previews.size(), 3u);
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblTotal"))->text, QStringLiteral("500"));
    EXPECT_EQ(m_previews.back().document.find(QStringLiteral("lblDatedon"))->text, day);
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(m_previews.size(), 4u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(today().addDays(-40));
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No data found with for this User and/or Date."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(label("lblRecpCNT"), QString());
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(CollectionWindows, ReceiptCheckByVehicleAndByNumber)
{
    open(new frmMISCRcptChk);
    // Both frames are there, the registration frame covering the receipt frame.
    auto *regFrame = child<QGroupBox>("frameRegNo");
    EXPECT_TRUE(regFrame->isVisible());
    EXPECT_TRUE(child<QGroupBox>("frameRcpt")->isVisible());
    QWidget *onTop = regFrame->parentWidget()->childAt(regFrame->geometry().center());
    EXPECT_TRUE(onTop == regFrame || regFrame->isAncestorOf(onTop));
    EXPECT_TRUE(regFrame->autoFillBackground());
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("REGN.NO. does not exist ..."));
    type("txtregs", QStringLiteral("dw01"), Qt::Key_Tab);
    type("txtNo", QStringLiteral("1"), Qt::Key_Tab);
    EXPECT_EQ(box("txtregs"), QStringLiteral("DW01  "));
    qeb::test::clickThroughWindow(button("cmdShow"));
    auto *list = child<ui::ReportListView>("ListView1");
    ASSERT_EQ(list->topLevelItemCount(), 4);
    const auto line = [list](const char *receipt) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->text(i, 2) == QLatin1String(receipt))
                return i;
        ADD_FAILURE() << receipt << " not listed";
        return 0;
    };
    EXPECT_EQ(list->text(line("MX000004"), 6), QStringLiteral("01.04.2024"));
    EXPECT_EQ(list->text(line("MX000007"), 8), QStringLiteral("CASHIER2"));
    // A mistyped number is filled as typed and names no vehicle, not the vehicle of its digit.
    type("txtNo", QStringLiteral("1A"), Qt::Key_Tab);
    EXPECT_EQ(box("txtNo"), QStringLiteral("001A"));
    m_messages.clear();
    click("cmdShow");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("REGN.NO. does not exist ..."));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Blanks typed around the series or the number count as characters: each box is padded by
    // its length as typed (any other length stays as typed), and the key names no vehicle.
    for (const TypedWithBlanks &b : kTypedWithBlanks) {
        SCOPED_TRACE(std::string("\"") + b.series + "\" \"" + b.number + '"');
        type("txtregs", QString::fromLatin1(b.series), Qt::Key_Tab);
        type("txtNo", QString::fromLatin1(b.number), Qt::Key_Tab);
        EXPECT_EQ(box("txtregs"), QString::fromLatin1(b.shownSeries));
        EXPECT_EQ(box("txtNo"), QString::fromLatin1(b.shownNumber));
        m_messages.clear();
        click("cmdShow");
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("REGN.NO. does not exist ..."));
    }
    type("txtregs", QStringLiteral("DW01"), Qt::Key_Tab);
    type("txtNo", QStringLiteral("1"), Qt::Key_Tab);
    click("cmdShow");
    ASSERT_EQ(list->topLevelItemCount(), 4);
    // Typing in a registration box empties the list; the receipt box does not.
    child("txtNo")->setText(QStringLiteral("0002"));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Edited, the series no longer names the vehicle looked up: SHOW lists nothing of it until
    // the number box is left again.
    child("txtregs")->setFocus();
    QTest::keyClick(child("txtregs"), Qt::Key_Backspace);
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("REGN.NO. does not exist ..."));
    EXPECT_EQ(list->topLevelItemCount(), 0);

    qeb::test::clickThroughWindow(child<QRadioButton>("optRecpt"));
    EXPECT_FALSE(child<QGroupBox>("frameRegNo")->isVisible());
    type("txtRecptNo", QStringLiteral("mx000006"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("RECEIPT NO. does not exist ..."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    child("txtRecptNo")->setText(QStringLiteral(" MX000003 "));
    // Back into the box by Shift+Tab: its text is selected.
    button("cmdShow")->setFocus();
    QTest::keyClick(button("cmdShow"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), child("txtRecptNo"));
    EXPECT_TRUE(child("txtRecptNo")->hasSelectedText());
    qeb::test::clickThroughWindow(button("cmdShow"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->text(0, 5), QStringLiteral("Postal Fee"));
}

} // namespace
} // namespace qeb::tax::test
