// SPDX-License-Identifier: LicenseRef-QEB
// The temporary registrations: the list of a period, the certificate and its composed texts,
// and a user's fee and tax receipts of a day.
#include "tests/reports/vehicle/VehicleQueryFixture.h"

#include "app/DayText.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "reports/vehicle/TempRegistrationReport.h"
#include "reports/vehicle/frmUserWiseReport.h"
#include "tests/support/WidgetHelpers.h"

#include <QDateEdit>
#include <QLocale>

namespace qeb::vehicle::test {
namespace {

// Checks the temporary registrations from the period list through the certificate to a user's
// daily receipts, mostly for this one day. The window tests type or set a date, press the report
// button and read the latest recorded preview, while the composed texts are also tested directly
// through static functions, without a window. Previews add up within a test, so the expected sizes
// grow with each printout and a refusal must leave them unchanged. In the certificate window the
// date box has to be left before a mark can be picked, because leaving it fills the list of marks.
const QDate kMay10(1994, 5, 10);

using TempRegistration = VehicleQueryFixture;

TEST_F(TempRegistration, ListOfAPeriodCountsItsRows)
{
    openWindow("frmTempDtRpt");
    EXPECT_EQ(child<QDateEdit>("DTPicker1")->date(), today());
    child<QDateEdit>("DTPicker1")->setDate(kMay10);
    // The end is set one day before the start, 9 May against 10 May, so the order check refuses
    // before anything is read.
    child<QDateEdit>("DTPicker2")->setDate(kMay10.addDays(-1));
    expectRefusal("cmdShow", QStringLiteral("TO_DATE  can  not  be  less  than  FROM_DATE...."),
                  nullptr, QString(ui::kApplicationTitle));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // Start and end on the same day form a valid period and cover that whole day, both
    // registrations included.
    child<QDateEdit>("DTPicker2")->setDate(kMay10);
    qeb::test::clickThroughWindow(button("cmdShow"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    // The registration stamped 14:00 on the last day counts.
    EXPECT_EQ(column("REG_NO"), (QStringList{QStringLiteral("DV15T1"), QStringLiteral("DV15T2")}));
    EXPECT_EQ(printed("lblTot"), QStringLiteral("2"));
    EXPECT_EQ(printed("lblFrDt"), QStringLiteral("10.05.1994"));
    // One more day brings in one more registration, 2 becoming 3. The total is compared with the
    // number of printed lines first and with the literal afterwards.
    child<QDateEdit>("DTPicker2")->setDate(QDate(1994, 5, 11));
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(printed("lblTot"), QString::number(column("REG_NO").size()));
    EXPECT_EQ(printed("lblTot"), QStringLiteral("3"));
    child<QDateEdit>("DTPicker1")->setDate(QDate(1990, 1, 1));
    child<QDateEdit>("DTPicker2")->setDate(QDate(1990, 1, 1));
    // A period without registrations ends in a message.
    expectRefusal("cmdShow", QStringLiteral("Data Not Found."), nullptr, QString(ui::kApplicationTitle));
}

// The pickers show 10-May-1994 and take a date typed as digits.
TEST_F(TempRegistration, ListPickersShowTheMonthByName)
{
    openWindow("frmTempDtRpt");
    for (const char *name : {"DTPicker1", "DTPicker2"})
        EXPECT_EQ(child<QDateEdit>(name)->text(), app::toDayText(today())) << name;
    child<QDateEdit>("DTPicker1")->setFocus();
    // The eight digits replace day, month and year in turn, although the box shows the month by
    // name: 10051994 becomes 10-May-1994.
    QTest::keyClicks(child<QDateEdit>("DTPicker1"), QStringLiteral("10051994"));
    EXPECT_EQ(child<QDateEdit>("DTPicker1")->date(), kMay10);
    EXPECT_EQ(child<QDateEdit>("DTPicker1")->text(), QStringLiteral("10-May-1994"));
}

// Calls the text functions directly with chosen values, so the edge cases of wording, suffix and
// padding need no rows in the database.
TEST(TempCertificateTexts, ComposedAsPrinted)
{
    // The day has two digits and an English suffix: 1, 22, 3 and 31 take st, nd, rd and st, while
    // 11 and 13 take th despite their last digits. The month is padded to nine characters, so
    // "September" runs straight into the year and "May" is followed by six blanks.
    const struct
    {
        QDate day;
        const char *end;
    } validity[] = {{QDate(1994, 6, 1), "valid until the 01st day of June     1994."},
                    {QDate(1994, 9, 22), "valid until the 22nd day of September1994."},
                    {QDate(1994, 5, 3), "valid until the 03rd day of May      1994."},
                    {QDate(1994, 5, 11), "valid until the 11th day of May      1994."},
                    {QDate(1994, 5, 13), "valid until the 13th day of May      1994."},
                    {QDate(1994, 12, 31), "valid until the 31st day of December 1994."},
                    // No last day: day, month and year print empty.
                    {QDate(), "valid until the  day of ."}};
    for (const auto &v : validity) {
        // The opening words and the ending are checked apart, so a failure tells whether the fixed
        // wording or the date is at fault.
        const QString text = TempRegistrationReport::validityText(v.day);
        EXPECT_TRUE(text.startsWith(QStringLiteral(
            "Under the provisions of section 43 of the Motor Vehicles Act, 1988 the vehicle "
            "described above has been temporarily  registered by me and")));
        EXPECT_TRUE(text.endsWith(QLatin1String(v.end))) << text.toStdString();
    }
    // Tax and dealer tax are printed as one sum, 1200.5 + 300 = 1500.5, without a padded second
    // decimal. The fee follows in a sentence of its own after a line break.
    EXPECT_EQ(TempRegistrationReport::taxAndFeeText(1200.5, 300, QStringLiteral("T1"),
                                                    QStringLiteral("10/05/1994"), 240,
                                                    QStringLiteral("F1"), QStringLiteral("11/05/1994")),
              QStringLiteral("Tax, Addnl. Tax & Dealer Tax ( amounting Rs. 1500.5 ) as applicable is"
                             " realised vide receipt no T1 dated 10/05/1994.\r\nFees for Registration"
                             " ( amounting Rs. 240 ) as applicable is realised  vide receipt no F1"
                             " dated 11/05/1994."));
    // A dealer tax of 0 leaves 1200 + 0 = 1200, printed without a decimal point.
    EXPECT_TRUE(TempRegistrationReport::taxAndFeeText(1200, 0, {}, {}, 0, {}, {})
                    .startsWith(QStringLiteral("Tax, Addnl. Tax & Dealer Tax ( amounting Rs. 1200 )")));
    // Without cancelled receipts the whole line is empty, heading included; otherwise the numbers
    // follow the user, joined by commas.
    EXPECT_TRUE(TempRegistrationReport::cancelledLine(QStringLiteral("U"), {}).isEmpty());
    EXPECT_EQ(TempRegistrationReport::cancelledLine(QStringLiteral("U1"),
                                                    {QStringLiteral("101"), QStringLiteral("105")}),
              QStringLiteral("CANCELLED RECEIPTS FOR USER U1 :101,105"));
}

// The composed texts stand left-aligned, as every text of the certificate but the headings.
TEST_F(TempRegistration, CertificateTextsAreLeftAligned)
{
    openWindow("frmTempRegCertificate");
    type("txtReportDt", QStringLiteral("10051994"), Qt::Key_Tab);
    auto *marks = child<QComboBox>("cmbRegnNo");
    // findText gives -1 for a mark that is not in the list, which would leave none selected. The
    // preview count after the press catches that, and its failure text shows the messages.
    marks->setCurrentIndex(marks->findText(QStringLiteral("DV15T1")));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    for (const char *name : {"lblLab1", "lblLab2", "lblLab3"}) {
        const auto text = shown().find(QString::fromLatin1(name));
        ASSERT_TRUE(text) << name;
        // The alignment also carries vertical flags; the mask removes them so that just the
        // horizontal part is compared.
        EXPECT_EQ(text->alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << name;
    }
}

TEST_F(TempRegistration, CertificateOfAPickedOrTypedMark)
{
    openWindow("frmTempRegCertificate");
    EXPECT_EQ(focused(), child<QWidget>("txtReportDt"));
    // Leaving the empty box already counts as an invalid date, with no report asked for.
    QTest::keyClick(child("txtReportDt"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Invalid date"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Temp Reg Certificate"));

    // A valid date without registrations is a different case from an invalid one: it has its own
    // message, and the marks stay disabled.
    type("txtReportDt", QStringLiteral("01011990"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No records found for the give date"));
    auto *marks = child<QComboBox>("cmbRegnNo");
    EXPECT_FALSE(marks->isEnabled());

    type("txtReportDt", QStringLiteral("10051994"), Qt::Key_Tab);
    ASSERT_TRUE(marks->isEnabled());
    ASSERT_EQ(marks->count(), 2);
    marks->setCurrentIndex(marks->findText(QStringLiteral("DV15T1")));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::Modeless);
    EXPECT_EQ(shown().pageCount, 1) << "one certificate fills one page";
    EXPECT_TRUE(printed("lblLab1").endsWith(QStringLiteral("01st day of June     1994.")));
    // The printed certificate repeats the sum tested above, 1500.5 with the dealer tax of 300
    // included, now with the amounts and receipt numbers read from the tables.
    EXPECT_TRUE(printed("lblLab2").startsWith(
        QStringLiteral("Tax, Addnl. Tax & Dealer Tax ( amounting Rs. 1500.5 ) as applicable is"
                       " realised vide receipt no QTT001 dated 10/05/1994.")));
    EXPECT_TRUE(printed("lblLab2").endsWith(
        QStringLiteral("( amounting Rs. 240 ) as applicable is realised  vide receipt no QTF001"
                       " dated 10/05/1994.")));
    const QString todayText = QLocale::c().toString(today(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(printed("lblLab3"),
              QStringLiteral("The Vehicle stands registered temporarily under Hypothecation/Lease"
                             " with QF FINANCE LTD For permanent registration the vehicle is to"
                             " report to the R.A. RTO RIVERSIDE Date : ")
                  + todayText + QStringLiteral(" Registering Authority K. M. S. Tarnford."));
    // The heading is compared with the table it comes from and not with a literal, so a change of
    // the stored heading does not break the test.
    EXPECT_EQ(printed("lblPagelbl2"),
              scalarText(QStringLiteral("SELECT head2 FROM print_head WHERE sno = 1 LIMIT 1")));
    EXPECT_EQ(printed("class_descr"), QStringLiteral("MOTOR CAR"));

    // Typed by hand (in capitals): a mark without dealer tax or financier; one without a
    // registration fee prints nothing.
    marks->setFocus();
    marks->setEditText(QString());
    QTest::keyClicks(marks->lineEdit(), QStringLiteral("dv15t2"));
    EXPECT_EQ(marks->currentText(), QStringLiteral("DV15T2"));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_TRUE(printed("lblLab1").endsWith(QStringLiteral("22nd day of September1994.")));
    // The end date is removed after the mark has been printed once. The next press prints the
    // empty date, so the certificate is read anew for each press and not kept from the one before.
    exec(QStringLiteral("UPDATE rto.temp_registration SET reg_to_dt = NULL WHERE reg_no = 'DV15T2'"));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 3u);
    EXPECT_TRUE(printed("lblLab1").endsWith(QStringLiteral(" valid until the  day of .")))
        << printed("lblLab1").toStdString();
    EXPECT_TRUE(printed("lblLab2").contains(QStringLiteral("( amounting Rs. 1200 )")));
    EXPECT_TRUE(printed("lblLab3").contains(QStringLiteral("Lease with NOT APPLICABLE For")));
    // Of two registration fees the earliest taken is printed, as the day's certificates
    // print it, whichever row the table gives first.
    exec(QStringLiteral("INSERT INTO rto.reg_account (reg_no, receipt_no, log_dt, usr_cd, amnt,"
                        " penalty, service_fee, ops_cd) VALUES ('DV15T2', 'QTF000',"
                        " timestamp '1994-05-09 10:00', 'DVQ2', 100, 0, 40, 'NR')"));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 4u);
    EXPECT_TRUE(printed("lblLab2").endsWith(
        QStringLiteral("( amounting Rs. 140 ) as applicable is realised  vide receipt no QTF000"
                       " dated 09/05/1994.")))
        << printed("lblLab2").toStdString();
    marks->setEditText(QStringLiteral("DV15T3"));
    expectRefusal("cmdReport", QStringLiteral("Record not found for this Reg. No. "), nullptr,
                  QStringLiteral("Temp Reg Certificate"));
    marks->setEditText(QString());
    // An empty mark and a mark without a record are refused in different words and under different
    // titles, so both are spelled out in full.
    expectRefusal("cmdReport", QStringLiteral("Select Registration No. "), nullptr,
                  QStringLiteral("Temp Regn. Certificate"));

    // Leaving the date box empties the list and with it a mark typed in its box, as Clear does.
    marks->setEditText(QStringLiteral("DV15T2"));
    type("txtReportDt", QStringLiteral("10051994"), Qt::Key_Tab);
    EXPECT_EQ(marks->count(), 2);
    EXPECT_EQ(marks->currentText(), QString());
    marks->setEditText(QStringLiteral("DV15T2"));
    // Four digits are no date. The box is left all the same, and the marks read for the earlier
    // date must not stay behind it.
    type("txtReportDt", QStringLiteral("0101"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Invalid date"));
    EXPECT_EQ(marks->count(), 0);
    EXPECT_EQ(marks->currentText(), QString());
}

TEST_F(TempRegistration, UserWiseFeeAndTaxReports)
{
    // Opens a new window for one kind of report and sets the day. StrRepo goes in before the
    // window is opened, and the fixture's open is called through this because the lambda has the
    // same name.
    auto open = [this](const char *mode) {
        auto *window = new frmUserWiseReport;
        window->StrRepo = QString::fromLatin1(mode);
        this->open(window);
        child<QDateEdit>("DTReportDt")->setDate(kMay10);
    };
    open("UserWiseFeeColl");
    EXPECT_EQ(child<QDateEdit>("DTReportDt")->text(), QStringLiteral("10-May-1994"));
    expectRefusal("cmdReport", QStringLiteral("Enter User ID"), nullptr,
                  QStringLiteral("Temp Tax Collection"));
    // The blanks around the user ID do not keep his receipts from being found. The fee report
    // prints the ID as typed, blanks included, whereas the tax report further down prints it
    // trimmed in its cancelled line.
    child<QComboBox>("cmbUser")->setEditText(QStringLiteral(" DVQ1 "));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::Modeless);
    EXPECT_EQ(column("RECEIPT_NO"), (QStringList{QStringLiteral("QTF001"), QStringLiteral("QTF002")}));
    EXPECT_EQ(column("totAmt"), (QStringList{QStringLiteral("240.00"), QStringLiteral("200.00")}));
    // The total adds the two receipts: 240.00 + 200.00 = 440.00.
    EXPECT_EQ(printed("lblTotal"), QStringLiteral("440.00"));
    EXPECT_EQ(printed("lblCancelledRcpt"),
              QStringLiteral("CANCELLED RECEIPTS FOR USER  DVQ1  :QTF101,QTF105"));
    EXPECT_EQ(printed("lblUser"), QStringLiteral(" DVQ1 "));
    EXPECT_EQ(printed("lblRcptDate"), QStringLiteral("10-May-1994"));

    child<QComboBox>("cmbUser")->setEditText(QStringLiteral("NOBODY"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Record not found for this User ID NOBODY"));
    // An unknown user gets the message and a printout as well, with the total 0.00 and no
    // cancelled line.
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printed("lblTotal"), QStringLiteral("0.00"));
    EXPECT_TRUE(printed("lblCancelledRcpt").isEmpty());

    open("UserWiseTaxColl");
    child<QComboBox>("cmbUser")->setEditText(QStringLiteral(" DVQ1 "));
    qeb::test::clickThroughWindow(button("cmdReport"));
    ASSERT_EQ(m_previews.size(), 3u);
    EXPECT_EQ(column("dealerTax"), (QStringList{QStringLiteral("300.00"), QStringLiteral("0.00")}));
    // The receipt amount already includes the dealer tax, 300.00 of the 1500.50. The total is
    // therefore 1500.50 + 1200.00 = 2700.50 and not 3000.50.
    EXPECT_EQ(column("RcptAmt"), (QStringList{QStringLiteral("1500.50"), QStringLiteral("1200.00")}));
    EXPECT_EQ(printed("lblTotal"), QStringLiteral("2700.50"));
    EXPECT_EQ(printed("lblCancelledRcpt"), QStringLiteral("CANCELLED RECEIPTS FOR USER DVQ1 :QTT101"));
    EXPECT_EQ(printed("lblReportDate"), QStringLiteral("10-May-1994"));

    // A mode that is neither of the two makes the button do nothing: no message appears and the
    // previews stay at three.
    open("Other");
    child<QComboBox>("cmbUser")->setEditText(QStringLiteral("DVQ1"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdReport"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(m_previews.size(), 3u);
}

// The receipts and the cancelled receipts of the two collection reports come as the tables
// give them: a receipt entered last, whose time ties with another and whose number sorts
// first, is not moved to the top.
TEST_F(TempRegistration, UserWiseReceiptsComeAsTheTablesGiveThem)
{
    exec(QStringLiteral("INSERT INTO rto.reg_account (reg_no, receipt_no, log_dt, usr_cd, amnt,"
                        " penalty, service_fee, ops_cd) VALUES ('DV15T3', 'QTF000',"
                        " timestamp '1994-05-10 11:00', 'DVQ1', 50, 0, 0, 'RN')"));
    exec(QStringLiteral("INSERT INTO rto.temp_registration (reg_no, receipt_no, receipt_dt, usr_cd,"
                        " tax_amnt) VALUES ('DV15T0', 'QTT000', timestamp '1994-05-10 09:00',"
                        " 'DVQ1', 700)"));
    // The cancelled receipts are entered last as well and have numbers that sort before the
    // others. The expected lines still name them at the end, such as QTF101,QTF105,QTF099.
    exec(QStringLiteral("INSERT INTO rto.cancel_reg_account (receipt_no, log_dt, usr_cd)"
                        " VALUES ('QTF099', timestamp '1994-05-10 13:00', 'DVQ1')"));
    exec(QStringLiteral("INSERT INTO rto.cancl_tkn (receipt_no, receipt_dt, usr_cd)"
                        " VALUES ('QTT099', timestamp '1994-05-10 13:00', 'DVQ1')"));
    const struct
    {
        const char *mode;
        const char *receipts; // in the order the old report sorted them
        const char *cancelled;
    } reports[] = {
        {"UserWiseFeeColl", "QTF000|QTF001|QTF002", "CANCELLED RECEIPTS FOR USER DVQ1 :QTF101,QTF105,QTF099"},
        {"UserWiseTaxColl", "QTT000|QTT001|QTT002", "CANCELLED RECEIPTS FOR USER DVQ1 :QTT101,QTT099"},
    };
    for (const auto &r : reports) {
        SCOPED_TRACE(r.mode);
        auto *window = new frmUserWiseReport;
        window->StrRepo = QString::fromLatin1(r.mode);
        open(window);
        child<QDateEdit>("DTReportDt")->setDate(kMay10);
        child<QComboBox>("cmbUser")->setEditText(QStringLiteral("DVQ1"));
        // The count before the press is kept, because previews of the earlier round stay recorded
        // and this press must add exactly one.
        const size_t previews = m_previews.size();
        qeb::test::clickThroughWindow(button("cmdReport"));
        ASSERT_EQ(m_previews.size(), previews + 1);
        const QStringList receipts = column("RECEIPT_NO");
        QStringList sorted = receipts;
        sorted.sort();
        EXPECT_EQ(sorted.join(QLatin1Char('|')), QLatin1String(r.receipts));
        // The sorted copy proves that the right receipts are there; this line proves that the
        // printout did not sort them by number.
        EXPECT_NE(receipts, sorted);
        EXPECT_EQ(printed("lblCancelledRcpt"), QLatin1String(r.cancelled));
    }
}

} // namespace
} // namespace qeb::vehicle::test
