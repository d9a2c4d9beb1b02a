// SPDX-License-Identifier: LicenseRef-QEB
// The arrear tax desk walked as a cashier: every refusal with its message, the weeks
// charged, Print with its receipt, the book's last number, and Print refused when the
// case was collected meanwhile.
#include "tests/desks/tax/TaxFixture.h"

#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/frmArrearTax.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <ostream>

namespace qeb::tax::test {
namespace {

// Works the arrear tax window through its own boxes and buttons and checks each outcome in several
// places: the boxes, the recorded messages, the printed documents and the tables. A test types a
// vehicle number into Text1, which runs the look-up and fills the results, and then presses
// cmdPrint, which collects the case and prints. Tests that change a table between those two steps
// show that Print goes back to the database and does not rely on what the window holds. The
// fixture's starting point matters throughout: CASHIER1's book CB02 stands at 0042 and ends at
// 0500.
class ArrearDeskWindow : public TaxFixture
{
protected:
    frmArrearTax *openDesk() { return open(new frmArrearTax); }
    QString box(const char *name) { return child(name)->text(); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QString receiptLabel() { return child<QLabel>("lblRcptNo")->text(); }
};

// One vehicle number and the message its look-up must give. The text is compared character by
// character, so the double blanks, the spelling and the trailing blank in the table below are part
// of what is checked.
struct RefusalCase
{
    const char *regNo;
    const char *message;
};

// googletest finds this through the argument's namespace, so it has to stay beside RefusalCase.
// Without it a failing case would be reported as the raw bytes of two pointers instead of the
// vehicle number.
void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << '"' << c.regNo << '"';
}

// WithParamInterface adds only the parameter. The window fixture already brings googletest's Test
// class, and TestWithParam would bring it in a second time.
class ArrearDeskRefusals : public ArrearDeskWindow,
                           public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ArrearDeskRefusals, KeepTheCashierInTheVehicleBox)
{
    openDesk();
    type("Text1", QString::fromLatin1(GetParam().regNo));
    // Asserted, since the lines below read the last message. Exactly one also means that the
    // refusal was not followed by a second notice.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QString::fromLatin1(GetParam().message));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    // After a refusal the cursor is back in the vehicle box, and Print stays disabled because no
    // case is on screen that could be collected.
    EXPECT_EQ(focused(), child("Text1"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(box("Text3"), QString());
}

// The cases are named by position, Case0 to Case6, because a registration number holds blanks and
// googletest does not accept those in a test name. Adding a row at the end keeps the existing
// names.
INSTANTIATE_TEST_SUITE_P(
    Demo, ArrearDeskRefusals,
    ::testing::Values(
        RefusalCase{"DT01  0099", "Arrear Of Tax Not Due."},
        RefusalCase{"DT01  0007", "Arrear of Tax  Has Already Been Paid!!!"},
        RefusalCase{"DT01  0008", "Vehicle Catagory(Code) Does Not Exist!!!"},
        RefusalCase{"DT01  0009", "Please Define The Basis For The Vech. Catagory "},
        RefusalCase{"DT01  0010", "There Is No Such Vehicle No. Please Check.!!!"},
        RefusalCase{"DT01  0011",
                    "Please Define The Tax Rate (Arrear) For The Vech. Catagory GOODS VEHICLE!"},
        RefusalCase{"DT01  0012", "Please Contact The Taxing Officer (Tax-To Is  Null) !!!"}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

// The amount is the weeks times the weekly rate: DT01  0002 owes 1 x 50 = 50, DT01  0003 owes 2 x
// 50 = 100 and DT01  0005 owes 3 x 120 = 360.
TEST_F(ArrearDeskWindow, WeeksRunFromTheFifteenthOfSeptember2003)
{
    openDesk();
    const struct
    {
        const char *regNo;
        const char *weeks;
        const char *amount;
    } cases[] = {{"DT01  0001", "0", "0"},   {"DT01  0002", "1", "50"}, {"DT01  0003", "2", "100"},
                 {"DT01  0004", "2", "100"}, {"DT01  0005", "3", "360"}};
    for (const auto &c : cases) {
        // One window serves all the cases, so each look-up also has to replace the figures the one
        // before it left.
        type("Text1", QString::fromLatin1(c.regNo));
        EXPECT_EQ(box("Text7"), QString::fromLatin1(c.weeks)) << c.regNo;
        EXPECT_EQ(box("Text3"), QString::fromLatin1(c.amount)) << c.regNo;
        EXPECT_TRUE(button("cmdPrint")->isEnabled()) << c.regNo;
    }
    // 15-Sep-2003 itself: the service fee alone.
    type("Text1", QStringLiteral("DT01  0001"));
    // The total is 0 + 40. The last vehicle shown was DT01  0005 with 360 + 40 = 400, so a total
    // that was not worked out again would be seen here.
    EXPECT_EQ(box("Text12"), QStringLiteral("40"));
    EXPECT_EQ(m_messages.count(), 0);
}

// All three spellings must reach the vehicle stored as DT01  0006, with two blanks and four
// digits: letter case is ignored, the blanks are set right and a lone 6 is filled up to 0006.
TEST_F(ArrearDeskWindow, ANumberTypedAsAClerkTypesItFindsTheVehicle)
{
    openDesk();
    // With one blank, none, or blanks around it, the vehicle owes three weeks.
    for (const char *typed : {"dt01 0006", "DT010006", " DT01 6 "}) {
        type("Text1", QString::fromLatin1(typed));
        EXPECT_EQ(box("Text2"), QStringLiteral("CAB SIX")) << typed;
        EXPECT_EQ(box("Text7"), QStringLiteral("3")) << typed;
        // Three weeks at 12.5 make 37.5, the same figures the print test reads for this vehicle.
        EXPECT_EQ(box("Text3"), QStringLiteral("37.5")) << typed;
        EXPECT_TRUE(button("cmdPrint")->isEnabled()) << typed;
    }
    EXPECT_EQ(m_messages.count(), 0);
    // A number that is none is refused, never taken for another vehicle.
    type("Text1", QStringLiteral("DT01 00006"));
    // Five digits do not fit the four of a stored number. Dropping a zero would have found CAB
    // SIX, so the look-up must end in a message and leave Print disabled.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Arrear Of Tax Not Due."));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
}

TEST_F(ArrearDeskWindow, PrintCollectsTheCaseAndPrintsItsReceipt)
{
    openDesk();
    // The label gives the number the next receipt will take, before anything is collected.
    EXPECT_EQ(receiptLabel(), QStringLiteral("Receipt No : 0042"));
    EXPECT_EQ(focused(), child("Text1"));
    type("Text1", QStringLiteral("dt01  0006"));
    // The box itself is rewritten in the stored form, so the cashier sees the number that was
    // looked up.
    EXPECT_EQ(box("Text1"), QStringLiteral("DT01  0006"));
    EXPECT_EQ(box("Text2"), QStringLiteral("CAB SIX"));
    EXPECT_EQ(box("Text9"), QStringLiteral("MOTOR CAB"));
    EXPECT_EQ(box("Text4"), QStringLiteral("S"));
    EXPECT_EQ(box("Text10"), QStringLiteral("4"));
    EXPECT_EQ(box("Text5"), QStringLiteral("01-Apr-2003"));
    EXPECT_EQ(box("Text6"), QStringLiteral("30-Sep-2003"));
    EXPECT_EQ(box("Text7"), QStringLiteral("3"));
    EXPECT_EQ(box("Text8"), QStringLiteral("12.5"));
    EXPECT_EQ(box("Text3"), QStringLiteral("37.5"));
    EXPECT_EQ(box("Text11"), QStringLiteral("0"));
    EXPECT_EQ(box("Text13"), QStringLiteral("40"));
    // 37.5 tax and 40 service fee make 77.5. The window keeps the half; the whole amount appears
    // only on the printed receipt.
    EXPECT_EQ(box("Text12"), QStringLiteral("77.5"));
    // Enter has moved on to Print; Enter there collects.
    ASSERT_EQ(focused(), button("cmdPrint"));
    // keyClick sends the key straight to the button wherever the focus is. The focus check before
    // it is what shows that a cashier's own Enter would arrive here.
    QTest::keyClick(button("cmdPrint"), Qt::Key_Return);

    ASSERT_EQ(m_printed.size(), 1u);
    const QString ten(10, QLatin1Char(' '));
    // The printed number is GA, the book CB02 and the running number 0042. The table keeps it
    // without the GA, as CB020042.
    EXPECT_EQ(printed(lastPrinted(), "lblChallanNo"), QStringLiteral("GACB020042"));
    // Ten blanks and the ten characters of the number make the 20 compared; whatever the token
    // line holds after them is left out.
    EXPECT_EQ(printed(lastPrinted(), "lblTokenNo").left(20), ten + QStringLiteral("GACB020042"));
    EXPECT_EQ(printed(lastPrinted(), "lblRegnNo"), ten + QStringLiteral("DT01  0006"));
    EXPECT_EQ(printed(lastPrinted(), "lblVehNo"), ten + QStringLiteral("DT01  0006"));
    EXPECT_EQ(printed(lastPrinted(), "lblTaxAmt"), QStringLiteral("37.5"));
    EXPECT_EQ(printed(lastPrinted(), "lblServiceCharge"), QStringLiteral("40"));
    // 77.5 is rounded up to 78 for the total and its words, while the tax line above it still
    // prints 37.5.
    EXPECT_EQ(printed(lastPrinted(), "lblTotAmt"),
              QString(29, ' ') + QStringLiteral("78/-\n(in words) Seventy Eight Only"));
    // The printed period starts where the weeks start, on 15-Sep-2003, and not at the 01-Apr-2003
    // shown in Text5.
    EXPECT_TRUE(printed(lastPrinted(), "lblTaxPeriod").contains(QStringLiteral("15-Sep-2003")));
    EXPECT_TRUE(printed(lastPrinted(), "lblTaxPeriod").contains(QStringLiteral("30-Sep-2003")));
    EXPECT_EQ(printed(lastPrinted(), "lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));

    // Every expected value stands in the condition, so a count of 1 proves the whole row at once.
    // The amount is stored as 37.5, not rounded as on the receipt.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0006' AND switch = 'P' AND receipt_no = 'CB020042'"
                                   " AND amount = 37.5 AND penelty = 0 AND service_fee = 40"
                                   " AND usr_cd = 'CASHIER1'")),
              1);
    EXPECT_EQ(bookNumber(), QStringLiteral("0043"));
    // The window is ready for the next vehicle.
    EXPECT_EQ(box("Text1"), QString());
    EXPECT_EQ(box("Text3"), QString());
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(receiptLabel(), QStringLiteral("Receipt No : 0043"));
    EXPECT_EQ(focused(), child("Text1"));
    // Only the print folder's notice was shown.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("saved")));
}

TEST_F(ArrearDeskWindow, AFailedPrintShowsItsErrorAloneAndTheNextNumber)
{
    openDesk();
    type("Text1", QStringLiteral("DT01  0006"));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    // No folder can be created under /proc, so saving the document fails whatever rights the test
    // runs with. It is set after the look-up, so that only the print step is affected.
    qputenv("QEB_PRINT_DIR", "/proc/qeb-no-print-folder");
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdPrint"));
    // The error's text under the exclamation icon, nothing added; the receipt stays saved.
    ASSERT_EQ(m_messages.count(), 1);
    // A failed print carries the exclamation icon, unlike the refusals, which are shown as
    // information.
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Exclamation);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    EXPECT_FALSE(m_messages.last().text.contains(QStringLiteral("CB020042")))
        << m_messages.last().text.toStdString();
    // The collection is stored on its own and a failed print does not undo it. Number 0042 is
    // therefore used up and the label moves on to 0043.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE"
                                   " receipt_no = 'CB020042'")),
              1);
    EXPECT_EQ(receiptLabel(), QStringLiteral("Receipt No : 0043"));
}

TEST_F(ArrearDeskWindow, TheBooksLastNumberClosesItAndTheNextPrintIsRefused)
{
    // Set before the window opens, because the window already shows the book's number at that
    // point.
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '0500'"
                        " WHERE book_no = 'CB02'"));
    openDesk();
    type("Text1", QStringLiteral("DT01  0002"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(m_printed.size(), 1u);
    // The book's last number, 0500, is still issued. Only afterwards does the label fall to 0,
    // which stands for no number left.
    EXPECT_EQ(printed(lastPrinted(), "lblChallanNo"), QStringLiteral("GACB020500"));
    EXPECT_EQ(receiptLabel(), QStringLiteral("Receipt No : 0"));

    m_messages.clear();
    type("Text1", QStringLiteral("DT01  0003"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    // The look-up of DT01  0003 gives no message even without a usable book; the single message
    // comes from Print.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Receipt book not alloted/finished. Ask for new receipt book."));
    EXPECT_EQ(m_printed.size(), 1u);
    // A switch of NULL marks a case not yet collected, so the refusal left the case open for a
    // later print.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND switch IS NULL")),
              1);
}

TEST_F(ArrearDeskWindow, PrintRefusedWhenTheCounterClosedOrTheCaseWasCollectedMeanwhile)
{
    openDesk();
    type("Text1", QStringLiteral("DT01  0005"));
    // The counter is closed after the look-up, so Print has to read the parameter itself to notice
    // it.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 7777"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax Counter is Not Opened."));
    // The closed counter says nothing against the case, so the figures stay and Print can be
    // pressed again. The second click below depends on this.
    EXPECT_TRUE(button("cmdPrint")->isEnabled());

    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'Y' WHERE param_cd = 7777"));
    // Another cashier collects the case over a second connection at the same figures, 360, 0 and
    // 40. Nothing but the collection itself can then be the reason for the refusal.
    atOnce(1, [](db::Connection &other, int) {
        TaxArrearDeskGateway(other).collect(
            {QStringLiteral("DT01  0005"), 360, 0, 40, QStringLiteral("CASHIER2")});
    });
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Arrear of Tax  Has Already Been Paid!!!"));
    EXPECT_TRUE(m_printed.empty());
    // The refused print takes no number from CASHIER1's book, and the row below still names
    // CASHIER2 as the one who collected.
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    EXPECT_EQ(text(QStringLiteral("SELECT usr_cd FROM tpx_tax_arrear WHERE reg_no ="
                                  " 'DT01  0005'")),
              QStringLiteral("CASHIER2"));
    // This time Print is disabled, because the case on screen can no longer be collected.
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
}

TEST_F(ArrearDeskWindow, PrintRefusesFiguresOrACaseChangedSinceTheLookUp)
{
    openDesk();
    type("Text1", QStringLiteral("DT01  0005"));
    ASSERT_EQ(box("Text3"), QStringLiteral("360"));
    // The rate is corrected while the figures are on screen: they are not taken, and the
    // window shows what would be taken now.
    exec(QStringLiteral("UPDATE tpx_tax_arrear_rate SET rate = 130 WHERE veh_cd = 'GV'"
                        " AND llimit = '3001'"));
    ASSERT_EQ(focused(), button("cmdPrint"));
    QTest::keyClick(button("cmdPrint"), Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("The arrear has been changed since it was shown. Check the amounts"
                             " and print again."));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    // The refusal has looked the case up again: 3 weeks x 130 = 390, and with the fee of 40 the
    // total is 430.
    EXPECT_EQ(box("Text8"), QStringLiteral("130"));
    EXPECT_EQ(box("Text3"), QStringLiteral("390"));
    EXPECT_EQ(box("Text12"), QStringLiteral("430"));
    // Print stays enabled, so that the cashier can check the new figures and take them with a
    // second press.
    ASSERT_TRUE(button("cmdPrint")->isEnabled());

    // Its rate then removed: refused with the look-up's own message.
    exec(QStringLiteral("DELETE FROM tpx_tax_arrear_rate WHERE veh_cd = 'GV' AND llimit = '3001'"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Please Define The Tax Rate (Arrear) For The Vech. Catagory GOODS"
                             " VEHICLE!"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_EQ(focused(), child("Text1"));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(bookNumber(), QStringLiteral("0042"));
    // Neither refusal wrote to the case: its switch and amount are both still NULL.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0005' AND switch IS NULL AND amount IS NULL")),
              1);
}

TEST_F(ArrearDeskWindow, EditingTheNumberEmptiesTheResults)
{
    openDesk();
    type("Text1", QStringLiteral("DT01  0002"));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());
    // The look-up moved the focus on to Print, so it is brought back to the vehicle box before the
    // key is sent.
    child("Text1")->setFocus();
    // A single deleted character is enough. The results belonged to the whole number, and keeping
    // them would let Print collect a vehicle other than the one in the box.
    QTest::keyClick(child("Text1"), Qt::Key_Backspace);
    EXPECT_EQ(box("Text3"), QString());
    EXPECT_EQ(box("Text2"), QString());
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    // Clear empties the vehicle box too.
    type("Text1", QStringLiteral("DT01  0002"));
    qeb::test::clickThroughWindow(button("Command2"));
    EXPECT_EQ(box("Text1"), QString());
    EXPECT_EQ(focused(), child("Text1"));
    // The case without a period end clears the window.
    type("Text1", QStringLiteral("DT01  0012"));
    // For this refusal the vehicle number goes as well, so it cannot simply be corrected in place.
    EXPECT_EQ(box("Text1"), QString());
}

} // namespace
} // namespace qeb::tax::test
