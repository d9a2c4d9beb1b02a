// SPDX-License-Identifier: LicenseRef-QEB
// Returned cards: look-ups by letter and by card, the registration key, and one save
// per card and return day.
#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "postal/returns/PostalCardReturnGateway.h"
#include "tests/support/HeldTable.h"
#include "tests/support/WindowFixture.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <vector>

namespace qeb::postal::test::cardreturn {
namespace {

using Kind = PostalCardReturnGateway::Kind;

// Runs the returned-card gateway straight against the test database, without its window: look-ups
// of a letter by serial, of the card a letter carries and of an owner's address, then saving. The
// look-ups lean on rows already in the test data, while the second test writes its own and repeats
// the save from two connections, with and without a unique index, so the one-row rule has to hold
// in the gateway too. Both tests take a gateway on the main connection with the licence schema;
// the two workers build theirs on the connection they are handed.
class CardReturnTest : public qeb::test::WindowFixture
{
protected:
    PostalCardReturnGateway gateway()
    {
        return PostalCardReturnGateway(db::cnnMain(), app::licenceSchema());
    }
};

TEST_F(CardReturnTest, LooksUpByLetterAndByCard)
{
    PostalCardReturnGateway g = gateway();
    // Blanks around the serial must not hide a letter that is on record.
    EXPECT_TRUE(g.serialExists(QStringLiteral(" RC/00/931 ")));
    EXPECT_FALSE(g.serialExists(QStringLiteral("RC/00/999")));
    EXPECT_TRUE(g.matches(QStringLiteral("RC/00/931"), QStringLiteral("DK022 0301")));
    EXPECT_FALSE(g.matches(QStringLiteral("RC/00/931"), QStringLiteral("DK022 0302")));
    // An empty card number is no wildcard: it matches no letter.
    EXPECT_FALSE(g.matches(QStringLiteral("PMT/00/932"), QString()));

    const auto letter = g.letterAddress(QStringLiteral("RC/00/931"), QStringLiteral("DK022 0301"));
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->name, QStringLiteral("ARUP KALITA"));
    EXPECT_EQ(letter->add2, QString());  // NULL shows empty
    EXPECT_EQ(letter->city, QStringLiteral("KELMORE"));

    struct Case
    {
        Kind kind;
        QString ref;
        QString name;
    };
    const std::vector<Case> cases = {
        {Kind::Rc, QStringLiteral("DK022 0101"), QStringLiteral("ROSE D'SOUZA")},
        {Kind::Permit, QStringLiteral(" PMT/DK/2203 "), QStringLiteral("BINU GOGOI")},
        {Kind::Dl, QStringLiteral("DV07 20225220101"), QStringLiteral("RAHUL D'COSTA")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ref.toStdString());
        const auto found = g.ownerAddress(c.kind, c.ref);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, c.name);
        // Text added behind a number that was just found must find nothing, so the whole number is
        // compared and not its beginning.
        EXPECT_FALSE(g.ownerAddress(c.kind, c.ref + QStringLiteral("X")));
    }
    // Without a schema name the licence look-up throws instead of returning an empty result, which
    // a caller would take for an unknown licence.
    EXPECT_THROW(
        PostalCardReturnGateway(db::cnnMain(), QString()).ownerAddress(Kind::Dl, cases[2].ref),
        db::DbError);
}

TEST_F(CardReturnTest, OneCardAndReturnDayIsStoredOnceEvenFromTwoConnections)
{
    const QDate day(2026, 1, 5);
    PostalCardReturnGateway g = gateway();
    EXPECT_EQ(g.save(Kind::Rc, QStringLiteral("DK022 0301"), QStringLiteral("Addresse Left"),
                     QStringLiteral("CASHIER1"), day),
              PostalCardReturnGateway::Refusal::None);
    EXPECT_TRUE(g.isDuplicate(QStringLiteral("DK022 0301"), day));
    // Whatever the kind, the card and day are taken.
    EXPECT_EQ(g.save(Kind::Dl, QStringLiteral("DK022 0301"), QStringLiteral("x"),
                     QStringLiteral("CASHIER1"), day),
              PostalCardReturnGateway::Refusal::Duplicate);
    // The next day is a new pair, so the same card is accepted again.
    EXPECT_EQ(g.save(Kind::Rc, QStringLiteral("DK022 0301"), QStringLiteral("Addresse Left"),
                     QStringLiteral("CASHIER1"), day.addDays(1)),
              PostalCardReturnGateway::Refusal::None);
    // Filtering on the first day gives the row of the first save. Its type is still RC, so the
    // refused licence save changed nothing, and edate is the server's own date, not the return
    // date passed in.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT type || '|' || deal_cd || '|' || edate FROM"
                                        " tpx_card_return WHERE return_date = ?"),
                         {day}),
              QStringLiteral("RC|CASHIER1|") + db::cnnMain().serverToday().toString(Qt::ISODate));

    // Two workstations save one card and day at once, both past the window's test: it is
    // stored once, whether or not the office's table keeps the pair unique.
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed ? "with the key" : "without the key");
        // The first pass creates the index that the second one drops, so true has to come before
        // false.
        if (keyed)
            exec(QStringLiteral("CREATE UNIQUE INDEX tpx_card_return_ref_date_key"
                                " ON tpx_card_return (ref_no, return_date)"));
        else
            exec(QStringLiteral("DROP INDEX tpx_card_return_ref_date_key"));
        // Both passes use the same day, so each needs its own card: the row left by the first pass
        // would make both workers of the second one duplicates.
        const QString card = keyed ? QStringLiteral("PMT/DK/2201") : QStringLiteral("PMT/DK/2202");
        std::atomic<int> stored{0};
        qeb::test::whileTableHeld(m_db, QStringLiteral("tpx_card_return"), 2,
                                  [&](db::Connection &cnn, int) {
            if (PostalCardReturnGateway(cnn, QString())
                    .save(Kind::Permit, card, QStringLiteral("Addresse Left"),
                          QStringLiteral("CASHIER1"), day)
                == PostalCardReturnGateway::Refusal::None)
                ++stored;
        });
        // The answers and the rows are checked separately: a worker told None without a row of its
        // own would show only in this count.
        EXPECT_EQ(stored.load(), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_card_return WHERE ref_no = ?"),
                        {card}),
                  1);
    }
    EXPECT_EQ(PostalCardReturnGateway::message(PostalCardReturnGateway::Refusal::Duplicate),
              QStringLiteral("Duplicate Entry ..."));
}

} // namespace
} // namespace qeb::postal::test::cardreturn
