// SPDX-License-Identifier: LicenseRef-QEB
// The four printouts of the status enquiries, read from their rendered pages.
#include "enquiry/EnquiryFareMeterGateway.h"
#include "enquiry/FareMeterReport.h"
#include "enquiry/NewRegnReceiptReport.h"
#include "enquiry/EnquiryNewRegnReceiptGateway.h"
#include "enquiry/RcActivationReport.h"
#include "enquiry/SmartCardActivationReport.h"
#include "platform/report/RenderedDocument.h"
#include "tests/enquiry/StatusFixture.h"

namespace qeb::enquiry::test {
namespace {

using StatusReports = StatusFixture;

/// The printed texts of the boxes @p names, one row per detail line, in print order.
TextRows printedRows(const report::RenderedDocument &doc, const QStringList &names)
{
    // One column per name, in the order the caller gives them, so a row's cells follow that order
    // and not the place of the boxes on the page: the activation test asks for Text6 before Text5
    // and finds the count at index 5.
    std::vector<std::vector<report::PlacedItem>> columns;
    for (const QString &name : names)
        columns.push_back(doc.findAll(name));
    TextRows rows;
    // The first named box sets the number of rows. Put a box there that prints on each detail
    // line, as further texts of the other boxes are left out; the list of names must not be empty.
    for (size_t i = 0; i < columns.front().size(); ++i) {
        QStringList row;
        // Texts are matched by their index within the box, not by their place on the page. A box
        // with fewer texts than the first fills up with "<missing>" at the end of its column.
        for (const auto &column : columns)
            row << (i < column.size() ? column.at(i).text : QStringLiteral("<missing>"));
        rows << row;
    }
    return rows;
}

// Fills the report for two days, compares each line with the expected one and then adds the counts
// up again, so that a wrong total shows up even where the expected table was changed along with
// it.
TEST_F(StatusReports, RegistrationCardActivationsTotalPerPairAndBatch)
{
    // Must come before the fill: the expected lines are the whole printout, and one more
    // activation in the two days would change both lines and totals.
    onlyOwnRows(QStringLiteral("rc_ia_to_be"), QStringLiteral("rcpt_no"));
    const auto printout = SmartCardActivationReport::fill(
        cnn(), SmartCardActivationReport::Cards::Registration, daysAgo(1400), daysAgo(1399),
        m_db.dlSchema(), QStringLiteral("THE OFFICE"));
    // An assertion that ends the test, because the next line dereferences the result.
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    const TextRows rows =
        printedRows(doc, {"Text1", "Text2", "Text3", "Text4", "Text6", "Text5"});
    // The printout gives the purpose's text and not its code, so the expected lines take the text
    // from the same helper.
    const QString renewal = purpose(20);
    const QString transfer = purpose(39);
    // Purpose 'XX' is no code and is not counted; the activation at 23:30 on the last day is.
    const TextRows expected{
        {"DSB0001", "P01", "R DAS", "S BORA", renewal, "2"},
        {"DSB0001", "P01", "R DAS", "S BORA", transfer, "1"},
        {"", "", " ", " ", " Total", "3"},
        {"DSB0001", "P02", "T NATH", "U DUTTA", renewal, "1"},
        {"DSB0001", "P02", "T NATH", "U DUTTA", transfer, "2"},
        {"", "", " ", " ", " Total", "3"},
        {"", "", "", "", "Grand Total", "6"},
        {"DSB0002", "P03", "R DAS", "T NATH", renewal, "1"},
        {"", "", " ", " ", " Total", "1"},
        {"", "", "", "", "Grand Total", "1"},
    };
    // The loop below indexes the expected lines by the printed ones, so unequal lengths have to
    // end the test here.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Trimming the joined line forgives blanks at its two ends but none inside. In a total
        // line the join starts with '|', so the blank before "Total" is compared too.
        EXPECT_EQ(rows.at(i).mid(1).join('|').trimmed(), expected.at(i).mid(1).join('|').trimmed());
        // The batch number is compared apart from the rest, so blanks around it do not matter.
        EXPECT_EQ(rows.at(i).at(0).trimmed(), expected.at(i).at(0).trimmed());
    }
    // Each total equals the lines it follows.
    int pairSum = 0;
    // pairSum gathers detail lines up to the next " Total", batchSum gathers those totals up to
    // the next "Grand Total". For DSB0001 that is 2+1=3 and 1+2=3, together 6; both then restart
    // at 0 for DSB0002.
    int batchSum = 0;
    for (const QStringList &row : rows) {
        const int n = row.at(5).toInt();
        // The leading blank is part of the printed caption. Without it a total would be taken for
        // a detail line and added to pairSum.
        if (row.at(4) == QLatin1String(" Total")) {
            EXPECT_EQ(n, pairSum);
            batchSum += n;
            pairSum = 0;
        } else if (row.at(4) == QLatin1String("Grand Total")) {
            EXPECT_EQ(n, batchSum);
            batchSum = 0;
        } else {
            pairSum += n;
        }
    }
    EXPECT_EQ(printed(doc, "lblRC_DL"), QStringLiteral("For RC"));
    EXPECT_EQ(printed(doc, "lblRTOName"), QStringLiteral("THE OFFICE"));
    EXPECT_EQ(printed(doc, "lblPurpose"), QStringLiteral("Purpose"));
    EXPECT_TRUE(printed(doc, "lblDateRange").startsWith(QStringLiteral("From ")));
}

// The same report filled for the other kind of card: its lines carry no purpose, its heading
// changes, and a period that runs backwards gives no printout at all.
TEST_F(StatusReports, LicenceCardActivationsHaveNoPurposeNorTotals)
{
    const auto printout = SmartCardActivationReport::fill(
        cnn(), SmartCardActivationReport::Cards::Licence, daysAgo(1400), daysAgo(1400),
        m_db.dlSchema(), QStringLiteral("THE OFFICE"));
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    TextRows rows;
    // The table is not cut down to the test's own rows here, so the batch prefix picks them out;
    // Text1 has to stay first for that.
    for (const QStringList &row : printedRows(doc, {"Text1", "Text2", "Text6", "Text5"})) {
        if (row.at(0).startsWith(QLatin1String("DLB")))
            rows << row;
    }
    // The purpose box still prints, holding a single blank, while the count stands in the last
    // cell.
    EXPECT_EQ(rows, (TextRows{{"DLB01", "Q1", " ", "2"}, {"DLB01", "Q2", " ", "1"}}));
    // The purpose heading is absent from the page, not merely printed empty.
    EXPECT_FALSE(doc.find(QStringLiteral("lblPurpose")).has_value());
    EXPECT_EQ(printed(doc, "lblRC_DL"), QStringLiteral("For DL"));
    EXPECT_FALSE(SmartCardActivationReport::fill(cnn(), SmartCardActivationReport::Cards::Licence,
                                                 daysAgo(1399), daysAgo(1400), m_db.dlSchema(),
                                                 QString())
                     .has_value());
}

// Counts per batch and pair without splitting by purpose. P01 counts 4 here and 3 in the report
// per purpose over the same two days, so the two reports do not count the same rows and their
// figures need not agree.
TEST_F(StatusReports, ActivationByBatchTotalsItsLinesInFiguresAndWords)
{
    onlyOwnRows(QStringLiteral("rc_ia_to_be"), QStringLiteral("rcpt_no"));
    const auto printout =
        RcActivationReport::fill(cnn(), daysAgo(1400), daysAgo(1399), QStringLiteral("OFFICE"));
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    const TextRows rows = printedRows(doc, {"DRTOBATCHNO", "DRTOPAIRNO", "COUNTTOTAL"});
    // A pair whose only row has no vehicle counts 0.
    EXPECT_EQ(rows, (TextRows{{"DSB0001", "P01", "4"},
                              {"DSB0001", "P02", "3"},
                              {"DSB0002", "P03", "1"},
                              {"DSB0002", "P04", "0"}}));
    int sum = 0;
    for (const QStringList &row : rows)
        sum += row.at(2).toInt();
    // The lines give 4+3+1+0=8, so the figure must read " 8" with its leading blank, and the words
    // must say eight.
    EXPECT_EQ(printed(doc, "lblTotalCount"), QStringLiteral(" %1").arg(sum));
    EXPECT_EQ(printed(doc, "lblInWord"), QStringLiteral("(Eight Only )"));
    // Both text helpers are static and need no printout, so a number of two words can be tried
    // without rows for it.
    EXPECT_EQ(RcActivationReport::totalText(57), QStringLiteral(" 57"));
    EXPECT_EQ(RcActivationReport::totalWords(57), QStringLiteral("(Fifty Seven Only )"));
    EXPECT_FALSE(RcActivationReport::fill(cnn(), daysAgo(1399), daysAgo(1400), QString())
                     .has_value());
}

// The certificate is one sentence built from the vehicle's earlier and its newer meter. The second
// half adds another earlier check to show that the number of sentences follows the rows found.
TEST_F(StatusReports, MeterCertificateNamesTheOldAndTheNewMeter)
{
    EnquiryFareMeterGateway meters(cnn());
    const auto printout = FareMeterReport::fill(meters, ds(10));
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    const auto texts = doc.findAll(QStringLiteral("lblPrintMatter"));
    // Exactly one text is required before front() is read.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front().text,
              QStringLiteral("OLD METER NO. FM-OLD-0077 OF VEHICLE NO. DS    0010 REPLACED BY NEW"
                             " DIGITAL METER WITH THERMAL PRINTER NO. FM-NEW-0101 ON ")
                  + shown(1100, QTime(10, 0))
                  + QStringLiteral(" AS PER ORDER OF HON'BLE HIGH COURT, TARNFORD IN W.P NO 1520"
                                   " OF 2010"));
    // Two earlier checks on the latest day print the text twice.
    exec(QStringLiteral("INSERT INTO fitness_past (f_reg_no, fare_mtr_no, fit_chk_dt)"
                        " VALUES ('DS    0010', 'FM-OLD-0078', current_date - 1190)"));
    // Filled again after the insert, as the new row has to be there when the report reads its
    // data.
    EXPECT_EQ(FareMeterReport::fill(meters, ds(10))->render()
                  .findAll(QStringLiteral("lblPrintMatter")).size(),
              2u);
}

TEST_F(StatusReports, NewApplicationsPrintTheirApprovalState)
{
    EnquiryNewRegnReceiptGateway receipts(cnn());
    const auto printout = NewRegnReceiptReport::fill(receipts, daysAgo(1300), daysAgo(1300),
                                                     cnn().serverToday(), QStringLiteral("OFFICE"));
    ASSERT_TRUE(printout.has_value());
    const report::RenderedDocument doc = printout->render();
    TextRows rows;
    // Other receipts may fall on the same day, so lines are picked by receipt number, and the
    // serial number is cut off because those other lines shift it.
    for (const QStringList &row :
         printedRows(doc, {"Text1", "Text3", "Text4", "txtHeadTotal"})) {
        if (row.at(1).startsWith(QLatin1String("DS")))
            rows << row.mid(1);
    }
    // A receipt is no unique key in this printout: DS001405 prints twice, under two owner names.
    // The order is not that of the receipts either, as DS001408 comes before DS001406.
    const TextRows expected{
        {"DS001401", "PALLAB GOSWAMI", "Pending/Not Known"},
        {"DS001402", "QUAMRUL ISLAM", "Approved"},
        {"DS001403", "RAJIB BARUA", "Rejected"},
        {"DS001404", "SEEMA RAJKHOWA", "Hsrp Pending"},
        {"DS001405", "TARUN PATHAK", "Disposed"},
        {"DS001408", "PALLAB GOSWAMI", "Pending/Not Known"},
        {"DS001406", "UDAY NOC HOLDER", "Pending/Not Known"},
        {"DS001405", "TARUN PATHAK (EARLIER)", "Disposed"},
    };
    EXPECT_EQ(rows, expected);
    // Numbered in print order.
    const auto numbers = doc.findAll(QStringLiteral("Text1"));
    // Runs over the lines left out above as well, since the numbering covers the whole printout:
    // index 0 must print "1".
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers.at(i).text, QString::number(i + 1));
    EXPECT_EQ(printed(doc, "lblFromDate"), shown(1300));
    EXPECT_EQ(printed(doc, "lblRTOName"), QStringLiteral("OFFICE"));
    // The day after has no new application, and a period without lines gives no printout instead
    // of an empty one.
    EXPECT_FALSE(NewRegnReceiptReport::fill(receipts, daysAgo(1299), daysAgo(1299),
                                            cnn().serverToday(), QString())
                     .has_value());
}

// The printout's serial numbers are those of the rows as the tables hold them, and the rows
// come in that numbering, not sorted by receipt.
TEST_F(StatusReports, NewApplicationsAreNumberedInTheOrderTheTablesHoldThem)
{
    // The second vehicle goes in first, here and in the receipts below. Table order is thus the
    // reverse of vehicle, receipt and time order, and a sort by one of these would swap the
    // expected lines.
    exec(QStringLiteral(
        "INSERT INTO owner (regn_no, o_name) VALUES ('NZ01  0002', 'SECOND OWNER'),"
        " ('NZ01  0001', 'FIRST OWNER')"));
    exec(QStringLiteral(
        "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees) VALUES"
        " ('NZ000002', 'NZ01  0002', 19, '1995-05-05 11:00', 'CASHIER1', 300),"
        " ('NZ000001', 'NZ01  0001', 19, '1995-05-05 10:00', 'CASHIER1', 300)"));
    EnquiryNewRegnReceiptGateway receipts(cnn());
    const QDate day(1995, 5, 5);
    const auto printout = NewRegnReceiptReport::fill(receipts, day, day, cnn().serverToday(),
                                                     QStringLiteral("OFFICE"));
    ASSERT_TRUE(printout.has_value());
    const TextRows rows = printedRows(printout->render(), {"Text1", "Text3", "Text4"});
    // The serial number belongs to the comparison here: 1 goes to NZ000002, the row inserted
    // first.
    const TextRows expected{{"1", "NZ000002", "SECOND OWNER"}, {"2", "NZ000001", "FIRST OWNER"}};
    EXPECT_EQ(rows, expected);
}

} // namespace
} // namespace qeb::enquiry::test
