// SPDX-License-Identifier: LicenseRef-QEB
// Finding the text a table keeps a typed receipt under.
#include "AppDbFixture.h"

#include "app/ReceiptTextLookup.h"
#include "tests/support/QStringPrinter.h"

namespace qeb::test {
namespace {

using app::ReceiptColumn;
using Form = app::ReceiptText::Form;

// Checks the look-up that turns a typed receipt number into the text a table row holds, and the
// SQL form of the sortable number against the C++ one. Each look-up case runs against the same
// five kept rows, first through the call that may find nothing, then through the one that falls
// back to the typed text. The sortable number is computed by both sides from the same text and
// compared, so no expected values are written down.
struct LookupCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    const char *typed;
    ReceiptColumn compared;
    // The forms a row may hold the text in: "CB020040" reaches the row 'CB02 0040' only when
    // Skipped is listed.
    QList<Form> kept;
    // The row's text, or nullopt when no row matches; for a Trimmed column it is expected without
    // the row's outer blanks.
    std::optional<QString> found;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of
// LookupCase.
void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReceiptTextLookup : public AppDbFixture, public ::testing::WithParamInterface<LookupCase>
{
protected:
    ReceiptTextLookup()
        : AppDbFixture(false)
    {
    }

    void SetUp() override
    {
        AppDbFixture::SetUp();
        // A temporary table is visible only to the session that made it, so the look-ups must use
        // this same connection. 'GA10042' and '10042' are both kept so that one typed text has two
        // candidates.
        cnn().exec(QStringLiteral(
            "CREATE TEMP TABLE kept_receipts (receipt_no varchar(20));"
            "INSERT INTO kept_receipts VALUES ('CB020042'), (' A120457 '), ('CB02 0040'),"
            " ('GA10042'), ('10042')"));
    }
};

TEST_P(ReceiptTextLookup, FindsTheLikeliestTextARowHolds)
{
    const LookupCase &c = GetParam();
    EXPECT_EQ(app::findReceiptText(cnn(), QStringLiteral("kept_receipts"),
                                   QStringLiteral("receipt_no"), QString::fromLatin1(c.typed),
                                   c.compared, c.kept),
              c.found);
    // Without a row the later statements look the typed text up, trimmed.
    EXPECT_EQ(app::receiptTextOf(cnn(), QStringLiteral("kept_receipts"),
                                 QStringLiteral("receipt_no"), QString::fromLatin1(c.typed),
                                 c.compared, c.kept),
              c.found.value_or(QString::fromLatin1(c.typed).trimmed()));
}

const QList<Form> kStored{Form::Stored};
const QList<Form> kWithSkips{Form::Stored, Form::Skipped};

INSTANTIATE_TEST_SUITE_P(
    Typed, ReceiptTextLookup,
    ::testing::Values(
        LookupCase{"stored", "CB020042", ReceiptColumn::AsStored, kStored, "CB020042"},
        LookupCase{"blank_and_small_letters", " cb02 0042", ReceiptColumn::AsStored, kStored,
                   "CB020042"},
        LookupCase{"trimmed_column", "A12 0457", ReceiptColumn::Trimmed, kStored, "A120457"},
        LookupCase{"column_as_stored", "A12 0457", ReceiptColumn::AsStored, kStored,
                   std::nullopt},
        LookupCase{"skip_row_not_asked_for", "CB020040", ReceiptColumn::AsStored, kStored,
                   std::nullopt},
        LookupCase{"skip_row", "CB020040", ReceiptColumn::AsStored, kWithSkips, "CB02 0040"},
        LookupCase{"arrear_paper", "GACB020042", ReceiptColumn::AsStored, kStored, "CB020042"},
        // A book "GA1" and the paper of book "1": the text as typed wins.
        LookupCase{"as_typed_first", "GA10042", ReceiptColumn::AsStored, kStored, "GA10042"},
        LookupCase{"nothing_typed", " ", ReceiptColumn::AsStored, kStored, std::nullopt},
        LookupCase{"hostile_text", "X' OR '1'='1", ReceiptColumn::Trimmed, kWithSkips,
                   std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

class ReceiptTextInSql : public AppDbFixture
{
protected:
    ReceiptTextInSql()
        : AppDbFixture(false)
    {
    }
};

// A statement that forms the sortable number of many rows gives what the class gives of each.
TEST_F(ReceiptTextInSql, SortableNumberIsTheClassOwn)
{
    // Covers outer blanks, digits alone, no digits, a letter after the digits, and 21 digits, more
    // than a 64-bit integer holds.
    for (const char *stored : {"AB123", " CB020042 ", "12", "NODIGITS", "AB12C",
                               "X123456789012345678901", "A-7"}) {
        SCOPED_TRACE(stored);
        const QString text = QString::fromLatin1(stored);
        // The column expression is pasted into the statement, while the text itself is bound as a
        // parameter.
        db::Recordset rs = cnn().query(
            QStringLiteral("SELECT %1 FROM (SELECT ?::varchar AS recp_no) AS src")
                .arg(app::ReceiptText::sortableInSql(QStringLiteral("src.recp_no"))),
            {text});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value(0).toString(),
                  app::ReceiptText::ofRegistrationStored(text).text(Form::Sortable));
    }
}

} // namespace
} // namespace qeb::test
