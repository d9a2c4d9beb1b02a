// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryComparisonGateway.h"
#include "enquiry/EnquiryOwnerSearchGateway.h"
#include "enquiry/EnquirySeriesGateway.h"
#include "enquiry/EnquiryVehicleHistoryGateway.h"
#include "platform/db/DbError.h"
#include "tests/enquiry/OwnerEnquiryFixture.h"

#include <utility>

namespace qeb::enquiry::test {
namespace {

// Runs the enquiry gateways against the demo rows of a real database. Each fixture holds one
// gateway on the shared main connection; a test calls it with keys built by dv and turns the
// records into plain lists, one column at a time, to compare them. Searches over whole tables are
// first cut down to the demo series. Tests that need rows of their own delete them before writing,
// so that leftovers of a broken run do no harm, and again at the end.
QStringList recordColumn(db::Recordset rs, const QString &name)
{
    QStringList values;
    // Starting from the first row lets a caller read several columns of one recordset in turn,
    // wherever its cursor stood before.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values << rs.text(name);
    return values;
}

using Search = EnquiryOwnerSearchGateway::Search;

class OwnerSearch : public OwnerEnquiryFixture
{
protected:
    // Built with the fixture object, before SetUp runs, so cnn() must already be usable at that
    // time.
    EnquiryOwnerSearchGateway m_gateway{cnn()};

    // Reads the whole list page by page, giving the last number of one page as the starting point
    // of the next. This needs numbers that are unique and come in a steady order. The page size
    // must be at least 1: with 0 an empty page would not count as short, and back() would be
    // called on an empty list.
    QStringList allPages(Search search, const QString &text, int pageSize)
    {
        QStringList rows;
        QString after;
        for (;;) {
            const QStringList page =
                recordColumn(m_gateway.page(search, text, after, pageSize), QStringLiteral("regn_no"));
            rows << page;
            // A short page is the last one. When the rows fill their pages exactly, one more call
            // is made: 14 rows at 7 a page come as 7, 7 and 0.
            if (page.size() < pageSize)
                return rows;
            after = page.back();
        }
    }
};

TEST_F(OwnerSearch, ContainsTheTextInCapitalsWithItsWildcardsAndQuotesAsTyped)
{
    struct Case
    {
        Search search;
        QString text;
        // What anyMatch answers, kept apart from the list because the two can differ for the same
        // text.
        bool found;
        QStringList own; ///< the demo series' rows of the list
    };
    // The rows of a case stand in the order the pages give them, since the lists are compared
    // exactly: DV01, DV01A, DV01AB, DV01Z.
    const QVector<Case> cases = {
        {Search::Chassis, QStringLiteral("chdv1100dup1"), true,
         {dv("DV01", 2), dv("DV01A", 7)}},
        {Search::Chassis, QStringLiteral("DV11000"), true, {dv("DV01", 1), dv("DV01", 3)}},
        // "%" and "_" are the wildcards of LIKE; a backslash is itself.
        {Search::Chassis, QStringLiteral("%"), true,
         {dv("DV01", 1), dv("DV01", 2), dv("DV01", 3), dv("DV01A", 7), dv("DV01AB", 1),
          dv("DV01Z", 1)}},
        {Search::Chassis, QStringLiteral("CHDV\\11"), false, {}},
        {Search::Engine, QStringLiteral("ENDV11_00001"), true, {dv("DV01", 1), dv("DV01Z", 1)}},
        {Search::Engine, QStringLiteral("ENDV11Z"), true, {dv("DV01Z", 1)}},
        // Begins with: the test finds no name beginning "RINCHI", so no list.
        {Search::Name, QStringLiteral("RINCHI"), false, {dv("DV01", 1)}},
        {Search::Name, QStringLiteral("o'brien"), true, {dv("DV01", 3)}},
        {Search::Name, QStringLiteral("QXOLA 100%"), true, {dv("DV01A", 7)}},
        {Search::Name, QStringLiteral("QXOLA "), true, {dv("DV01", 2), dv("DV01A", 7)}},
        {Search::Name, QStringLiteral("QXOLA_"), true, {dv("DV01", 2), dv("DV01A", 7)}},
        {Search::Address, QStringLiteral("qxola nagar"), true, {dv("DV01", 2)}},
        {Search::Address, QStringLiteral(" QXOLA"), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // This answer is not narrowed to the demo series, so a case expecting false needs a text
        // that no other row of the table matches either.
        EXPECT_EQ(m_gateway.anyMatch(c.search, c.text), c.found);
        // The list is checked even where anyMatch says no. For "RINCHI" it still holds a row, so
        // page matches names more widely than anyMatch does.
        EXPECT_EQ(ownSeries(allPages(c.search, c.text, 50)), c.own);
    }
}

TEST_F(OwnerSearch, PagesFollowEachOtherAndAddUpToTheCount)
{
    // The small page size puts page boundaries inside the list. A row lost or repeated at a
    // boundary would show against the count and against the list read 1000 at a time.
    const QStringList paged = allPages(Search::Name, QString(), 7);
    EXPECT_EQ(paged.size(), m_gateway.count(Search::Name, QString()));
    EXPECT_EQ(paged, allPages(Search::Name, QString(), 1000));
    // The two spellings differ in case on purpose: count has to fold the text just as page does,
    // or the sizes part.
    EXPECT_EQ(m_gateway.count(Search::Name, QStringLiteral("qxola")),
              allPages(Search::Name, QStringLiteral("QXOLA"), 2).size());
    // A lower bound only, because the count covers the whole table and cannot be narrowed to the
    // demo series.
    EXPECT_GE(m_gateway.count(Search::Name, QStringLiteral("QXOLA")), 6);

    db::Recordset first = m_gateway.page(Search::Address, QStringLiteral("QXOLA"), {}, 5);
    ASSERT_EQ(first.recordCount(), 1);
    // Names and their order are both compared, so columns() has to follow the fields of the query
    // exactly.
    EXPECT_EQ(first.fieldNames(), EnquiryOwnerSearchGateway::columns(Search::Address));
    EXPECT_TRUE(first.isNull(QStringLiteral("city")));
}

TEST_F(OwnerSearch, ParticularsOfAnExactTrimmedNumberWithTheClassOfTheVehicle)
{
    // The flag chooses the number searched: true for the chassis, false for the engine. Blanks
    // around the number are dropped before the comparison.
    db::Recordset byChassis = m_gateway.particulars(true, QStringLiteral("  CHDV11000001 "));
    ASSERT_EQ(byChassis.recordCount(), 1);
    EXPECT_EQ(byChassis.text(QStringLiteral("regn_no")), dv("DV01", 1));
    EXPECT_EQ(byChassis.text(QStringLiteral("cl_desc")), QStringLiteral("MOTOR CAR"));
    EXPECT_EQ(byChassis.text(QStringLiteral("padd1")), QStringLiteral("OLD ZOO ROAD"));

    // The same number on two vehicles: one of them, always the same.
    db::Recordset shared = m_gateway.particulars(false, QStringLiteral("ENDV1100DUP1"));
    ASSERT_EQ(shared.recordCount(), 1);
    EXPECT_EQ(shared.text(QStringLiteral("regn_no")), dv("DV01", 2));

    // No class: the particulars all the same.
    db::Recordset noClass = m_gateway.particulars(true, QStringLiteral("CHDV11AB0001"));
    ASSERT_EQ(noClass.recordCount(), 1);
    // A vehicle whose class is not found must still give its row, with the class fields null
    // instead of the row missing.
    EXPECT_TRUE(noClass.isNull(QStringLiteral("cl_desc")));
    EXPECT_TRUE(noClass.isNull(QStringLiteral("hp")));

    // Blanks alone trim to an empty number, which finds nothing rather than vehicles without a
    // chassis number.
    EXPECT_TRUE(m_gateway.particulars(true, QStringLiteral("   ")).isEmpty());
    // Unlike the list search, this look-up does not turn the text into capitals: CHDV11000001 was
    // found above, its small-letter form is not.
    EXPECT_TRUE(m_gateway.particulars(true, QStringLiteral("chdv11000001")).isEmpty());
    EXPECT_TRUE(m_gateway.particulars(false, QStringLiteral("EN'X")).isEmpty());
}

class Comparison : public OwnerEnquiryFixture
{
protected:
    EnquiryComparisonGateway m_gateway{cnn()};
};

TEST_F(Comparison, VersionsKeepRowsOfUnknownUsersAndTheClassOfEachVersion)
{
    db::Recordset owner = m_gateway.owner(dv("DV01A", 7));
    ASSERT_EQ(owner.recordCount(), 1);
    // A dealing user without a user row is named by their code.
    EXPECT_EQ(owner.text(QStringLiteral("comments")), QStringLiteral("GHOST"));
    EXPECT_EQ(owner.text(QStringLiteral("cl_desc")), QStringLiteral("GOODS CARRIER"));
    // Equal counts show that adding the user's name and the class to a version neither drops nor
    // doubles a row, even with the unknown user GHOST.
    EXPECT_EQ(m_gateway.history(dv("DV01A", 7)).recordCount(), m_gateway.historyCount(dv("DV01A", 7)));
    EXPECT_EQ(recordColumn(m_gateway.history(dv("DV01A", 7)), QStringLiteral("comments")),
              QStringList{QStringLiteral("GHOST")});

    db::Recordset history = m_gateway.history(dv("DV01", 1));
    EXPECT_EQ(recordColumn(history, QStringLiteral("reason")),
              (QStringList{QStringLiteral("FIRST ENTRY"), QStringLiteral("ADDRESS CHANGE"),
                           QStringLiteral("MODEL CORRECTED")}));
    // Each version is described by the class it had then, not by the vehicle's present one, so
    // three versions give three different classes.
    EXPECT_EQ(recordColumn(history, QStringLiteral("cl_desc")),
              (QStringList{QStringLiteral("MOTOR CYCLE"), QStringLiteral("JEEP"),
                           QStringLiteral("MOTOR CAR")}));
    EXPECT_EQ(recordColumn(history, QStringLiteral("comments")),
              (QStringList{QStringLiteral("MOHAN SAIKIA"), QStringLiteral("ANIL KUMAR DAS"),
                           QStringLiteral("MOHAN SAIKIA")}));
    EXPECT_EQ(m_gateway.historyCount(dv("DV01", 1)), 3);
    // Stored keys are compared as they are: blanks count.
    EXPECT_EQ(m_gateway.historyCount(QStringLiteral("DV01 0001")), 0);
    EXPECT_TRUE(m_gateway.owner(QString()).isEmpty());
}

TEST_F(Comparison, ChangesOldestFirstWithUnknownAuthorsAndNumbersOfWholeDays)
{
    db::Recordset changes = m_gateway.changes(dv("DV01", 1));
    EXPECT_EQ(recordColumn(changes, QStringLiteral("changedby")),
              (QStringList{QStringLiteral("CLERK1"), QStringLiteral("CLERK1"),
                           QStringLiteral("Unknown")}));
    // The last row, the one of the unknown author, has no time of change; it comes after the dated
    // ones.
    changes.moveLast();
    EXPECT_TRUE(changes.isNull(QStringLiteral("change_on")));

    // The server's date anchors the ranges, so a differing clock on the test machine cannot shift
    // them against the stored days.
    const QDate today = cnn().serverToday();
    // The newest change was made at 10:30 on its day: a range ending that day holds it.
    const QStringList changedThatDay = ownSeries(m_gateway.changedNumbers(
        EnquiryComparisonGateway::Stamp::Change, today.addDays(-10), today.addDays(-10)));
    EXPECT_EQ(changedThatDay, QStringList{dv("DV01", 1)});
    EXPECT_EQ(ownSeries(m_gateway.changedNumbers(EnquiryComparisonGateway::Stamp::Operation,
                                                 today.addDays(-365), today)),
              (QStringList{dv("DV01", 1), dv("DV01A", 7)}));
    // A range whose end lies before its start is empty; the two days are not swapped.
    EXPECT_TRUE(
        m_gateway
            .changedNumbers(EnquiryComparisonGateway::Stamp::Operation, today, today.addDays(-365))
            .isEmpty());
}

class Series : public OwnerEnquiryFixture
{
protected:
    EnquirySeriesGateway m_gateway{cnn()};
};

// A plain TEST without a fixture, since nextSeries is static and needs neither a connection nor
// demo rows.
TEST(NextSeries, CarriesAndEndsWhereNoSeriesFollows)
{
    // Letters are added after the four-character stem and carry like digits: DV01 gets an A, DV01Z
    // becomes DV01AA, DV01AZ becomes DV01BA. DV01ZZ would need a third letter, more than the six
    // characters of a series allow, so it has no successor. The same holds for a text shorter than
    // four characters.
    const QVector<std::pair<QString, std::optional<QString>>> cases = {
        {QStringLiteral("DV01"), QStringLiteral("DV01A")},
        {QStringLiteral("DV01A"), QStringLiteral("DV01B")},
        {QStringLiteral("DV01AB"), QStringLiteral("DV01AC")},
        {QStringLiteral("DV01Z"), QStringLiteral("DV01AA")},
        {QStringLiteral("DV01AZ"), QStringLiteral("DV01BA")},
        {QStringLiteral("DV01ZZ"), std::nullopt},
        // A digit is followed by the next one; 9 by nothing.
        {QStringLiteral("DV012"), QStringLiteral("DV013")},
        {QStringLiteral("DV01A8"), QStringLiteral("DV01A9")},
        {QStringLiteral("DV019"), std::nullopt},
        {QStringLiteral("DV01A9"), std::nullopt},
        {QStringLiteral("DV0"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &[series, next] : cases)
        EXPECT_EQ(EnquirySeriesGateway::nextSeries(series), next) << series.toStdString();
}

TEST_F(Series, CurrentNumberSpecialAndFancyNumbersOfASeries)
{
    EXPECT_TRUE(m_gateway.hasVehicles(QStringLiteral("DV01")));
    EXPECT_TRUE(m_gateway.hasVehicles(QStringLiteral("DV01AB")));
    // The series is not taken as a bare prefix: DV0 has no vehicles although those of DV01 begin
    // with it.
    EXPECT_FALSE(m_gateway.hasVehicles(QStringLiteral("DV0")));
    EXPECT_FALSE(m_gateway.hasVehicles(QString()));

    // A four-character series takes the first row of the series the database gives,
    // whatever its letters.
    const std::optional<QString> dv01 = m_gateway.currentNumber(QStringLiteral("DV01"));
    ASSERT_TRUE(dv01.has_value());
    EXPECT_TRUE((QStringList{"1234", "560", "12", "100"}).contains(*dv01)) << dv01->toStdString();
    EXPECT_EQ(m_gateway.currentNumber(QStringLiteral("DV01A")), QStringLiteral("560"));
    EXPECT_EQ(m_gateway.currentNumber(QStringLiteral("DV01AB")), QStringLiteral("12"));
    // A series may have vehicles and still no current number. That is nullopt, which callers must
    // tell apart from an empty text.
    EXPECT_EQ(m_gateway.currentNumber(QStringLiteral("DV01Z")), std::nullopt);

    EXPECT_EQ(m_gateway.freeSpecialNumbers(QStringLiteral("DV01")),
              (QStringList{dv("DV01", 786), dv("DV01", 999)}));
    EXPECT_EQ(m_gateway.bookedFancyNumbers(QStringLiteral("DV01")),
              (QStringList{dv("DV01", 1), dv("DV01", 777)}));
    EXPECT_EQ(m_gateway.freeSpecialNumbers(QStringLiteral("DV01AA")), QStringList{dv("DV01AA", 1)});
    // Only the series itself counts here: DV01AA and DV01AB have fancy numbers too, yet they stay
    // out of the list for DV01A. fancyNumbersFrom, by contrast, goes by prefix.
    EXPECT_EQ(m_gateway.bookedFancyNumbers(QStringLiteral("DV01A")),
              (QStringList{dv("DV01A", 7), dv("DV01A", 777)}));

    EXPECT_TRUE(m_gateway.isRegistered(dv("DV01", 1)));
    EXPECT_FALSE(m_gateway.isRegistered(dv("DV01", 555)));
}

// The special and fancy numbers of a series come as the database gives them, here in the
// order they were written.
TEST_F(Series, NumbersOfASeriesComeAsTheDatabaseGivesThem)
{
    // The higher number is written first, so a query sorting by number would give 1 before 9 and
    // fail the comparison.
    const QStringList written = {dv("DV95", 9), dv("DV95", 1)};
    // Clears the whole DV95 series in both tables, so no demo row may use that series. No capture
    // is needed because cnn() is static.
    const auto forget = [] {
        for (const char *table : {"block_veh", "fancy_register"})
            cnn().exec(QStringLiteral("DELETE FROM %1 WHERE regn_no LIKE 'DV95%'").arg(QLatin1String(table)));
    };
    forget();
    for (const char *table : {"block_veh", "fancy_register"}) {
        // The table name is put into the text because a bound parameter can stand only for a
        // value; the number itself is bound.
        for (const QString &number : written)
            cnn().exec(QStringLiteral("INSERT INTO %1 (regn_no) VALUES (?)").arg(QLatin1String(table)), {number});
    }
    // EXPECT lets the test go on after a mismatch, so the clean-up at the end still runs; an
    // ASSERT would return before it.
    EXPECT_EQ(m_gateway.freeSpecialNumbers(QStringLiteral("DV95")), written);
    EXPECT_EQ(m_gateway.bookedFancyNumbers(QStringLiteral("DV95")), written);
    forget();
}

TEST_F(Series, RunningSeriesAndFancyNumbersByKeyOrPrefix)
{
    const QStringList running = m_gateway.runningSeries();
    EXPECT_FALSE(running.contains(QStringLiteral("DV01"))) << "a series without letters";
    EXPECT_TRUE(running.contains(QStringLiteral("DV01A")));
    EXPECT_TRUE(running.contains(QStringLiteral("DV01AB")));
    EXPECT_FALSE(running.contains(QStringLiteral("DV01T")));

    // In the order the database gives them.
    QStringList fromDv01a =
        recordColumn(m_gateway.fancyNumbersFrom(QStringLiteral("DV01A")), QStringLiteral("regn_no"));
    // The order is not promised, so both sides are brought into one order and only the contents
    // are compared.
    fromDv01a.sort();
    EXPECT_EQ(fromDv01a,
              (QStringList{dv("DV01A", 7), dv("DV01A", 777), dv("DV01AA", 9), dv("DV01AB", 1)}));
    // The series is the pattern's beginning: a "_" in it stands for any one character.
    EXPECT_EQ(recordColumn(m_gateway.fancyNumbersFrom(QStringLiteral("DV01_A")), QStringLiteral("regn_no")),
              QStringList{dv("DV01AA", 9)});
    // Here the whole key is wanted, with its padding: "DV01A 0777" is found, while "DV01A0777"
    // without the blank is not.
    db::Recordset one = m_gateway.fancyNumber(dv("DV01A", 777));
    ASSERT_EQ(one.recordCount(), 1);
    EXPECT_TRUE(one.isNull(QStringLiteral("amount")));
    EXPECT_TRUE(m_gateway.fancyNumber(QStringLiteral("DV01A0777")).isEmpty());

    // A number booked twice: both bookings as the database gives them, not by fee date.
    const QString twice = dv("DV01Z", 555);
    const auto forget = [&] {
        cnn().exec(QStringLiteral("DELETE FROM fancy_register WHERE regn_no = ?"), {twice});
    };
    forget();
    // The row written first has the later receipt date. A query ordered by rising date would
    // therefore put F11000099 first.
    cnn().exec(QStringLiteral("INSERT INTO fancy_register (regn_no, recp_no, recp_dt) VALUES"
                              " (?, 'F11000098', current_date - 1), (?, 'F11000099', current_date - 9)"),
               {twice, twice});
    EXPECT_EQ(recordColumn(m_gateway.fancyNumber(twice), QStringLiteral("recp_no")),
              (QStringList{QStringLiteral("F11000098"), QStringLiteral("F11000099")}));
    forget();
}

class History : public OwnerEnquiryFixture
{
protected:
    EnquiryVehicleHistoryGateway m_gateway{cnn()};
};

TEST_F(History, ReassignmentAndReplacementFromEitherNumber)
{
    // The flag tells which side the given number is on: true looks it up as the new number, false
    // as the old one.
    db::Recordset byNew = m_gateway.reassignment(true, dv("DV01", 2));
    ASSERT_EQ(byNew.recordCount(), 1);
    EXPECT_EQ(byNew.text(QStringLiteral("old_regn_no")), dv("DV99", 1));
    EXPECT_EQ(m_gateway.reassignment(false, dv("DV99", 2)).text(QStringLiteral("new_regn_no")),
              dv("DV01AB", 1));
    // The number is compared as given. A leading blank makes it another key, whereas particulars
    // and taxClearances trim theirs.
    EXPECT_TRUE(m_gateway.reassignment(true, QStringLiteral(" ") + dv("DV01", 2)).isEmpty());
    // DV01 2 is known as a new number only, so asking for it as an old one must find nothing.
    EXPECT_TRUE(m_gateway.reassignment(false, dv("DV01", 2)).isEmpty());

    db::Recordset replaced = m_gateway.replacement(false, dv("DV98", 1));
    ASSERT_EQ(replaced.recordCount(), 1);
    EXPECT_EQ(replaced.text(QStringLiteral("new_regn_no")), dv("DV01", 3));
    EXPECT_EQ(replaced.text(QStringLiteral("rcpt_no")), QStringLiteral("R11000003"));
    // The new number has no owner row: not found, by either number.
    EXPECT_TRUE(m_gateway.replacement(true, dv("DV01", 9)).isEmpty());
    EXPECT_TRUE(m_gateway.replacement(false, dv("DV98", 2)).isEmpty());
}

TEST_F(History, BlackListNocAndClearances)
{
    db::Recordset entries = m_gateway.blackList(dv("DV01", 1));
    EXPECT_EQ(recordColumn(entries, QStringLiteral("complain_desc")),
              (QStringList{QStringLiteral("THEFT"), QStringLiteral("TAX DEFAULT")}));
    EXPECT_TRUE(m_gateway.blackList(dv("DV01", 2)).isEmpty());

    EXPECT_EQ(m_gateway.nocApproval(dv("DV01", 3)).text(QStringLiteral("verified_by")),
              QStringLiteral("CLERK1"));
    EXPECT_TRUE(m_gateway.nocApproval(dv("DV01Z", 1)).isEmpty());
    EXPECT_EQ(m_gateway.nocOwner(dv("DV01", 3)).text(QStringLiteral("cl_desc")),
              QStringLiteral("MOTOR CAR"));
    const QDate today = cnn().serverToday();
    EXPECT_EQ(m_gateway.taxPaidUpto(dv("DV01", 3)).toDate(), today.addDays(200));
    // Without a tax payment the result is a null value, so callers have to test for it before
    // using it as a date.
    EXPECT_TRUE(m_gateway.taxPaidUpto(dv("DV01Z", 1)).isNull());
    EXPECT_EQ(m_gateway.feeReceipt(dv("DV01", 3)).text(QStringLiteral("recp_no")),
              QStringLiteral("R11000013"));
    db::Recordset certificate = m_gateway.nocCertificate(dv("DV01", 3));
    EXPECT_EQ(certificate.text(QStringLiteral("noc_no")), QStringLiteral("NOC/11/001"));
    EXPECT_TRUE(certificate.isNull(QStringLiteral("stat_to")));

    // Only the outer blanks are dropped. The two between DV01 and 0001 belong to the key and must
    // survive the trimming.
    EXPECT_EQ(recordColumn(m_gateway.taxClearances(QStringLiteral("  ") + dv("DV01", 1) + QStringLiteral(" ")),
                     QStringLiteral("tcr_no")),
              (QStringList{QStringLiteral("TCR/11/3"), QStringLiteral("TCR/11/2"),
                           QStringLiteral("TCR/11/1")}));
    EXPECT_TRUE(m_gateway.taxClearances(QString()).isEmpty());
    // The quotes count as characters of the number sought, so the OR is never read as a condition
    // and no row comes back.
    EXPECT_TRUE(m_gateway.taxClearances(QStringLiteral("DV01' OR ''='")).isEmpty());
}

// The re-assignment, replacement, black-list and NOC look-ups ask for no order: of two rows
// either may be the one shown, and the black list holds both in whatever order the database
// gives them.
TEST_F(History, RowsComeAsTheDatabaseGivesThem)
{
    const QString number = dv("DV97", 1);
    // Each table keeps the number in a column of its own name, so the pairs must match the columns
    // that the inserts below fill with :n.
    const auto forget = [&] {
        for (const auto &[table, column] :
             {std::pair{"re_assign", "new_regn_no"}, std::pair{"veh_conversion", "old_regn_no"},
              std::pair{"veh_black_list", "regn_no"}, std::pair{"verify_dtls", "regn_no"},
              std::pair{"account", "a_reg_no"}, std::pair{"noc", "regn_no"}})
            cnn().exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                           .arg(QLatin1String(table), QLatin1String(column)),
                       {number});
    };
    forget();
    // Every statement writes two rows for one number, the later date first. The replacements point
    // to demo vehicles because a new number without an owner row would not be found.
    const QStringList writes = {
        QStringLiteral("INSERT INTO re_assign (old_regn_no, new_regn_no, op_dt) VALUES"
                       " ('DV96  0001', :n, current_date - 1), ('DV96  0002', :n, current_date - 9)"),
        QStringLiteral("INSERT INTO veh_conversion (old_regn_no, new_regn_no, conv_dt) VALUES"
                       " (:n, 'DV01  0003', current_date - 1), (:n, 'DV01  0001', current_date - 9)"),
        QStringLiteral("INSERT INTO veh_black_list (regn_no, complain_type, complain, complain_dt)"
                       " VALUES (:n, 3, 'LATER', current_date - 1), (:n, 3, 'EARLIER', current_date - 9)"),
        QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag, verified_by,"
                       " verified_on) VALUES (:n, 'R97000002', 1, 'Y', 'LATER', current_date - 1),"
                       " (:n, 'R97000001', 1, 'Y', 'EARLIER', current_date - 9)"),
        QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt) VALUES"
                       " ('R97000002', :n, 1, current_date - 1), ('R97000001', :n, 1, current_date - 9)"),
        QStringLiteral("INSERT INTO noc (regn_no, noc_no, noc_dat) VALUES"
                       " (:n, 'NOC/97/2', current_date - 1), (:n, 'NOC/97/1', current_date - 9)"),
    };
    // The statement is copied, since replace changes the string in place. Every :n becomes the
    // quoted number, which works because the number holds no quote itself.
    for (QString write : writes)
        cnn().exec(write.replace(QStringLiteral(":n"), QLatin1Char('\'') + number + QLatin1Char('\'')));

    // Returns an AssertionResult instead of a bool, so that a failure prints the value that was
    // shown.
    const auto oneOf = [](const QString &shown, const QStringList &rows) {
        return rows.contains(shown) ? testing::AssertionSuccess()
                                    : testing::AssertionFailure() << shown.toStdString();
    };
    EXPECT_TRUE(oneOf(m_gateway.reassignment(true, number).text(QStringLiteral("old_regn_no")),
                      {dv("DV96", 1), dv("DV96", 2)}));
    EXPECT_TRUE(oneOf(m_gateway.replacement(false, number).text(QStringLiteral("new_regn_no")),
                      {dv("DV01", 3), dv("DV01", 1)}));
    QStringList complaints = recordColumn(m_gateway.blackList(number), QStringLiteral("complain"));
    // Both entries must be there, in either order; sorting makes the comparison independent of it.
    complaints.sort();
    EXPECT_EQ(complaints, (QStringList{QStringLiteral("EARLIER"), QStringLiteral("LATER")}));
    EXPECT_TRUE(oneOf(m_gateway.nocApproval(number).text(QStringLiteral("verified_by")),
                      {QStringLiteral("LATER"), QStringLiteral("EARLIER")}));
    EXPECT_TRUE(oneOf(m_gateway.feeReceipt(number).text(QStringLiteral("recp_no")),
                      {QStringLiteral("R97000002"), QStringLiteral("R97000001")}));
    EXPECT_TRUE(oneOf(m_gateway.nocCertificate(number).text(QStringLiteral("noc_no")),
                      {QStringLiteral("NOC/97/2"), QStringLiteral("NOC/97/1")}));
    forget();
}

} // namespace
} // namespace qeb::enquiry::test
