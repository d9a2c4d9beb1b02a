// SPDX-License-Identifier: LicenseRef-QEB
// Booking a case: its number (typed or the next suo-moto one), the case row
// and the other-office tax rows written together or not at all.
#include "tests/desks/enforcement/EnfFixture.h"

#include "desks/enforcement/EnfBookingGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/HeldTable.h"

#include <QMutex>
#include <QSet>

#include <atomic>

namespace qeb::enforcement::test {
namespace {

using Booking = EnfBookingGateway;

// Builds a valid case that each test alters in one or two fields. The number is passed through
// untouched, because a blank or empty one is what makes the save draw a suo-moto number, while
// other text is a typed number. Amounts not set here, such as the tax and the fine, are expected
// to reach the row as NULL.
Booking::NewCase newCase(const QString &number)
{
    Booking::NewCase c;
    c.seizureListNo = number;
    c.regnKey = QStringLiteral("DK000 0050");
    c.officer = QStringLiteral("R. DAS");
    c.penalty = 500;
    c.serviceFee = 40;
    // Yesterday, not today, so that a stored date can be told apart from the server's date that an
    // empty field gets.
    c.slDate = QDate::currentDate().addDays(-1);
    c.user = QStringLiteral("CLERK");
    return c;
}

// Builds one row for each tax type the gateway lists, but gives amounts only to RDT (1200 + 300)
// and SPF (50). The other types stay without a total, so a test can check that just two rows are
// stored.
Booking::OtherOffice roadTaxAndSpecialFees()
{
    Booking::OtherOffice other;
    // The outer blanks are deliberate: the stored office name is expected without them.
    other.office = QStringLiteral(" ARTO DARANG ");
    other.tokenNo = QStringLiteral("TK55");
    other.tokenDate = QDate(2024, 3, 1);
    other.taxFrom = QDate(2023, 4, 1);
    other.taxTo = QDate(2024, 3, 31);
    for (const QString &type : Booking::taxTypes()) {
        Booking::TaxRow row;
        row.taxType = type;
        if (type == QLatin1String("RDT")) {
            row.amount = 1200;
            row.penalty = 300;
        } else if (type == QLatin1String("SPF")) {
            row.amount = 50;
        }
        other.rows << row;
    }
    return other;
}

// The tests book through the gateway and then read the tables with plain SQL, so a check does not
// rest on the gateway's own reading.
class Booking_ : public EnfFixture
{
protected:
    // Books on the fixture's own connection. The tests with several desks do not use this helper;
    // they build a gateway on the connection handed to each desk.
    Booking::Result book(const Booking::NewCase &c,
                         const std::optional<Booking::OtherOffice> &other = std::nullopt)
    {
        return Booking(cnn()).book(c, other);
    }
    // Last suo-moto number given out, not the next one. The fixture starts it at 3, so the first
    // suo-moto case booked in a test becomes E4.
    qint64 counter() { return count(QStringLiteral("SELECT slno FROM tpx_enf_slno")); }
};

TEST_F(Booking_, TypedNumberIsTrimmedAndTheCaseIsBookedUnpaidAndUnapproved)
{
    Booking::NewCase c = newCase(QStringLiteral("  SL500 "));
    c.feeAmnt = 0; // typed as 0: stored as 0, not empty
    const Booking::Result r = book(c);
    ASSERT_EQ(r.outcome, Booking::Outcome::Booked);
    EXPECT_EQ(r.enfNo, QStringLiteral("SL500"));
    // Searching for the number without blanks proves the trimmed text was stored, not just
    // returned in the result.
    const db::Recordset row =
        query(QStringLiteral("SELECT * FROM tpx_enforcement_trans WHERE enf_no = 'SL500'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("regn_no")), QStringLiteral("DK000 0050"));
    EXPECT_EQ(row.text(QStringLiteral("payment_stat")), QStringLiteral("N"));
    EXPECT_EQ(row.text(QStringLiteral("approved")), QStringLiteral("N"));
    // The test never sets a category; MVI comes from the officer, R. DAS, looked up during the
    // save.
    EXPECT_EQ(row.text(QStringLiteral("enf_category")), QStringLiteral("MVI"));
    EXPECT_EQ(row.text(QStringLiteral("user_cd")), QStringLiteral("CLERK"));
    EXPECT_EQ(row.number(QStringLiteral("penalty")), 500);
    EXPECT_EQ(row.number(QStringLiteral("service_fee")), 40);
    EXPECT_FALSE(row.isNull(QStringLiteral("fee_amnt")));
    // Amounts not given and everything that belongs to a later payment must be NULL, not 0 or an
    // empty text. Compare the fee above, where a typed 0 is kept as a value.
    for (const char *empty : {"tax_amnt", "fine", "tax_fr", "fees_head", "receipt_no",
                              "receipt_dt", "cashier_cd", "used", "transaction_fee"})
        EXPECT_TRUE(row.isNull(QLatin1String(empty))) << empty;
    EXPECT_EQ(row.date(QStringLiteral("sl_date")), QDate::currentDate().addDays(-1));
    EXPECT_EQ(counter(), 3) << "a typed number leaves the suo-moto counter alone";
}

TEST_F(Booking_, SuoMotoCaseTakesTheNextNumberAndAnEmptySeizureDateIsToday)
{
    // The counter is moved to 41 so that the expected number, 41 + 1 = 42, cannot come from the
    // fixture's start value. The letter is set to a wrong one to show that the save writes E back
    // and does not build the number from what it finds.
    exec(QStringLiteral("UPDATE tpx_enf_slno SET slno = 41, alpha = 'X'"));
    // A number of blanks only counts as empty after trimming, so this is a suo-moto case.
    Booking::NewCase c = newCase(QStringLiteral("   "));
    c.slDate = QDate();
    const Booking::Result r = book(c);
    ASSERT_EQ(r.outcome, Booking::Outcome::Booked);
    EXPECT_EQ(r.enfNo, QStringLiteral("E42"));
    EXPECT_EQ(counter(), 42);
    EXPECT_EQ(scalar(QStringLiteral("SELECT alpha FROM tpx_enf_slno")).toString(),
              QStringLiteral("E"));
    // The date is compared with the server's day, not the workstation's, since the two clocks can
    // differ.
    EXPECT_EQ(scalar(QStringLiteral("SELECT sl_date FROM tpx_enforcement_trans"
                                    " WHERE enf_no = 'E42'"))
                  .toDate(),
              cnn().serverToday());
}

TEST_F(Booking_, AFailedSaveGivesTheSuoMotoNumberBack)
{
    exec(QStringLiteral("UPDATE tpx_enf_slno SET slno = 41"));
    Booking::OtherOffice other = roadTaxAndSpecialFees();
    // The case itself is valid, so the save breaks only at the other-office rows. That makes the
    // test cover undoing work already done for the number.
    other.office = QString(60, QLatin1Char('X')); // wider than the column
    EXPECT_THROW(book(newCase({}), other), db::DbError);
    // Still 41, not 42: the counter step is rolled back with the rest, so the next suo-moto save
    // can use E42 and no gap is left in the series.
    EXPECT_EQ(counter(), 41);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no = 'E42'")),
              0);
}

TEST_F(Booking_, ATakenNumberKeepsNothing)
{
    // E4 is the next suo-moto number; SL101 is a demo case.
    exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, payment_stat)"
                        " VALUES ('E4', 'DK000 0001', 'N')"));
    // The refusal comes back as an outcome, not an exception, and still carries the number that
    // clashed.
    const Booking::Result suo = book(newCase({}), roadTaxAndSpecialFees());
    EXPECT_EQ(suo.outcome, Booking::Outcome::SuoMotoNumberTaken);
    EXPECT_EQ(suo.enfNo, QStringLiteral("E4"));
    // The refused save did not use up a number. The counter stays at 3, so a repeated save would
    // meet E4 again until that row is gone.
    EXPECT_EQ(counter(), 3);

    const Booking::Result typed = book(newCase(QStringLiteral("SL101")), roadTaxAndSpecialFees());
    EXPECT_EQ(typed.outcome, Booking::Outcome::NumberTaken);
    // Both attempts passed other-office tax with totals, so rows under either number would mean
    // that the tax was written although the case was refused.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enf_oth_rto_tax"
                                   " WHERE sizr_lst_no IN ('E4', 'SL101')")),
              0);
    // The new case carries DK000 0050, so finding DK000 0031 shows that the booked case was not
    // overwritten.
    EXPECT_EQ(scalar(QStringLiteral("SELECT regn_no FROM tpx_enforcement_trans"
                                    " WHERE enf_no = 'SL101'"))
                  .toString(),
              QStringLiteral("DK000 0031"));
}

TEST_F(Booking_, WithoutTheCounterRowASuoMotoSaveFailsAndATypedOnePasses)
{
    // A typed number does not depend on the counter row, so only the suo-moto save may fail when
    // that row is missing.
    exec(QStringLiteral("DELETE FROM tpx_enf_slno"));
    EXPECT_THROW(book(newCase({})), db::DbError);
    EXPECT_EQ(book(newCase(QStringLiteral("SL501"))).outcome, Booking::Outcome::Booked);
}

TEST_F(Booking_, OfficerCategoryIsLookedUpAtSaving)
{
    struct Case { const char *officer; QVariant category; };
    // An officer who is not found does not stop the booking: the category stays NULL and the
    // officer's name is stored as typed. The last entry differs from R. DAS only in letter case
    // and finds nothing, so the lookup is case-sensitive.
    const Case cases[] = {{"P. BORA", QStringLiteral("POLICE")},
                          {"K. NATH", QStringLiteral("NG")},
                          {"NOBODY", QVariant()},
                          {"r. das", QVariant()}};
    // Each round needs a number of its own, SL600 to SL603; a repeated one would be refused as
    // taken.
    int n = 600;
    for (const Case &k : cases) {
        Booking::NewCase c = newCase(QStringLiteral("SL%1").arg(n++));
        c.officer = QString::fromLatin1(k.officer);
        ASSERT_EQ(book(c).outcome, Booking::Outcome::Booked);
        const QVariant stored = scalar(
            QStringLiteral("SELECT enf_category FROM tpx_enforcement_trans WHERE enf_no = ?"),
            {c.seizureListNo});
        // NULL is checked apart from the text, because a NULL variant also turns into an empty
        // string and would hide the difference.
        EXPECT_EQ(stored.isNull(), k.category.isNull()) << k.officer;
        if (!k.category.isNull()) {
            EXPECT_EQ(stored.toString(), k.category.toString()) << k.officer;
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT enf_officer FROM tpx_enforcement_trans"
                                        " WHERE enf_no = ?"),
                         {c.seizureListNo})
                      .toString(),
                  c.officer);
    }
}

TEST_F(Booking_, OtherOfficeRowsWithATotalAreWrittenWithTheCase)
{
    const Booking::Result r = book(newCase(QStringLiteral("SL700")), roadTaxAndSpecialFees());
    ASSERT_EQ(r.outcome, Booking::Outcome::Booked);
    // Sorted by tax type so that RDT is the first row and SPF the second, whatever order they were
    // inserted in.
    const db::Recordset rows = query(QStringLiteral(
        "SELECT * FROM tpx_enf_oth_rto_tax WHERE sizr_lst_no = 'SL700' ORDER BY taxtype"));
    // Two rows for a list with one entry per tax type: entries without a total are left out.
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.text(QStringLiteral("taxtype")), QStringLiteral("RDT"));
    EXPECT_EQ(rows.number(QStringLiteral("amnt")), 1200);
    EXPECT_EQ(rows.number(QStringLiteral("taxpen")), 300);
    EXPECT_EQ(rows.text(QStringLiteral("rtoname")), QStringLiteral("ARTO DARANG"));
    EXPECT_EQ(rows.text(QStringLiteral("token_no")), QStringLiteral("TK55"));
    EXPECT_EQ(rows.date(QStringLiteral("token_dt")), QDate(2024, 3, 1));
    EXPECT_EQ(rows.date(QStringLiteral("tax_fr")), QDate(2023, 4, 1));
    EXPECT_EQ(rows.date(QStringLiteral("tax_to")), QDate(2024, 3, 31));
    // The test passes no such date; the save fills in the server's day.
    EXPECT_EQ(rows.date(QStringLiteral("op_date")), cnn().serverToday());
    // The recordset is const and moving on changes its position, so the second row is read through
    // a copy.
    auto second = rows;
    second.moveNext();
    EXPECT_EQ(second.text(QStringLiteral("taxtype")), QStringLiteral("SPF"));
    EXPECT_EQ(second.number(QStringLiteral("amnt")), 50);
    EXPECT_EQ(second.number(QStringLiteral("taxpen")), 0);
}

TEST_F(Booking_, ANumberTooLongForTheOtherOfficeRowsFailsTheWholeSave)
{
    // The case table takes 11 characters but the other-office table does not. The limit therefore
    // applies only when other-office tax is saved along with the case.
    const QString number = QStringLiteral("SL12345678X"); // 11 characters
    EXPECT_THROW(book(newCase(number), roadTaxAndSpecialFees()), db::DbError);
    // The case row would have fitted by itself; its absence shows that the failure of the tax rows
    // takes the case with it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans WHERE enf_no = ?"),
                    {number}),
              0);
    // Without other-office tax the same number is booked.
    EXPECT_EQ(book(newCase(number)).outcome, Booking::Outcome::Booked);
}

// The office's case table may keep no unique key on the case number (the test database's
// keeps none): a save refuses a number already booked all the same.
TEST_F(Booking_, ATableWithoutAKeyOnTheCaseNumberBooksAndRefusesAsOneWithIt)
{
    EXPECT_EQ(book(newCase(QStringLiteral("SL800"))).outcome, Booking::Outcome::Booked);
    // This moves the counter from 3 to 4, which is the value the refused save further down must
    // leave in place.
    const Booking::Result suo = book(newCase({}));
    EXPECT_EQ(suo.outcome, Booking::Outcome::Booked);
    EXPECT_EQ(suo.enfNo, QStringLiteral("E4"));

    EXPECT_EQ(book(newCase(QStringLiteral("SL800"))).outcome, Booking::Outcome::NumberTaken);
    // Puts a case on the next number behind the counter's back, so the suo-moto save runs into it.
    exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, payment_stat)"
                        " VALUES ('E5', 'DK000 0001', 'N')"));
    EXPECT_EQ(book(newCase({})).outcome, Booking::Outcome::SuoMotoNumberTaken);
    EXPECT_EQ(counter(), 4) << "a refused suo-moto number is given back";
    // Three rows means one for each number: SL800 and E4 from the bookings and E5 from the insert
    // above. A refused save that still wrote its case would make it four.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no IN ('SL800', 'E4', 'E5')")),
              3);
}

// Two workstations save one typed number at once: the table is held so that both reach
// their check before either inserts. One case is booked, the other refused, key or no key.
TEST_F(Booking_, OneNumberSavedAtTwoDesksAtOnceIsBookedOnce)
{
    // The order matters: the first round adds the key and the second drops that same key, so the
    // drop would fail if the rounds were swapped.
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed ? "with the key" : "without the key");
        if (keyed)
            exec(QStringLiteral("ALTER TABLE tpx_enforcement_trans"
                                " ADD CONSTRAINT tpx_enforcement_trans_pk PRIMARY KEY (enf_no)"));
        else
            exec(QStringLiteral("ALTER TABLE tpx_enforcement_trans"
                                " DROP CONSTRAINT tpx_enforcement_trans_pk"));
        // Each round has its own number; otherwise the case left by the first round would make
        // both desks of the second one be refused.
        const QString number = keyed ? QStringLiteral("SL901") : QStringLiteral("SL902");
        // Both desks count from their own thread, hence atomics.
        std::atomic<int> booked = 0;
        std::atomic<int> taken = 0;
        qeb::test::whileTableHeld(m_db, QStringLiteral("tpx_enforcement_trans"), 2,
                                  [&](db::Connection &connection, int) {
            // A desk that loses must get the NumberTaken outcome even with the key in place; a key
            // violation may not surface as a database error.
            const Booking::Outcome outcome =
                Booking(connection).book(newCase(number), std::nullopt).outcome;
            (outcome == Booking::Outcome::Booked ? booked : taken) += 1;
            EXPECT_TRUE(outcome == Booking::Outcome::Booked
                        || outcome == Booking::Outcome::NumberTaken);
        });
        // Which desk wins is left open. Only the split is fixed: one booked, one refused.
        EXPECT_EQ(booked, 1);
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                       " WHERE enf_no = ?"),
                        {number}),
                  1);
    }
}

TEST_F(Booking_, SuoMotoSavesAtOnceGetDistinctNumbers)
{
    // Six desks with five cases each make 30 bookings, enough for the desks to overlap repeatedly
    // on the one counter row.
    constexpr int kDesks = 6;
    constexpr int kEach = 5;
    QMutex mutex;
    QSet<QString> numbers;
    atOnce(kDesks, [&](db::Connection &connection, int) {
        for (int i = 0; i < kEach; ++i) {
            const Booking::Result r = Booking(connection).book(newCase({}), std::nullopt);
            // A fatal assertion returns only from this function, so a failing desk stops while the
            // others go on; the totals below then fail too.
            ASSERT_EQ(r.outcome, Booking::Outcome::Booked);
            // QSet is not safe for writing from several threads, so the lock covers the insert but
            // not the booking, which has to run in parallel.
            QMutexLocker lock(&mutex);
            numbers << r.enfNo;
        }
    });
    // A set drops duplicates, so 30 entries prove that no number was given out twice.
    EXPECT_EQ(numbers.size(), kDesks * kEach);
    // From a counter of 3 the numbers must be E4 to E33 without a gap, in whatever order the desks
    // got them.
    for (int n = 4; n < 4 + kDesks * kEach; ++n)
        EXPECT_TRUE(numbers.contains(QStringLiteral("E%1").arg(n))) << n;
    EXPECT_EQ(counter(), 3 + kDesks * kEach);
}

} // namespace
} // namespace qeb::enforcement::test
