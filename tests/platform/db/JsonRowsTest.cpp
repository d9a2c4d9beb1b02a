// SPDX-License-Identifier: LicenseRef-QEB
// Rows sent as one JSON value come back from json_to_recordset exactly as bound values
// would be stored: quotes and backslashes intact, an empty text as NULL.
#include "platform/db/Connection.h"
#include "platform/db/JsonRows.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace qeb::db;
using qeb::test::TestDatabase;

namespace {

// Binds four rows as a single JSON parameter, lets the server unpack them into typed columns, and
// steps through the result in the order of the input.
TEST(JsonRows, RowsComeBackAsBoundValuesWouldBeStored)
{
    TestDatabase db{false};
    Connection cnn{QStringLiteral("json")};
    db.connect(cnn);
    // Row 2 holds a null string and an invalid variant, row 3 an empty string and a zero, so that
    // missing and merely empty values are told apart.
    const QList<QVariantList> rows = {
        {1, QStringLiteral("O'Brien \"Jr\" \\ 5%"), 12.5},
        {2, QString(), QVariant()},
        {3, QStringLiteral(""), 0},
        {4, QStringLiteral("Grüße ₹"), -7},
    };
    // json_to_recordset matches keys to columns by name, so the names given to jsonRows must equal
    // those in the AS list; ORDER BY code fixes the order the checks below rely on.
    Recordset rs = cnn.query(
        QStringLiteral("SELECT code, txt, txt IS NULL AS txt_null, amt, amt IS NULL AS amt_null"
                       " FROM json_to_recordset(?::json) AS r (code numeric, txt varchar,"
                       " amt numeric) ORDER BY code"),
        {jsonRows({QStringLiteral("code"), QStringLiteral("txt"), QStringLiteral("amt")}, rows)});
    ASSERT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.text(QStringLiteral("txt")), QStringLiteral("O'Brien \"Jr\" \\ 5%"));
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("amt")).toDouble(), 12.5);
    rs.moveNext();
    EXPECT_TRUE(rs.value(QStringLiteral("txt_null")).toBool());
    EXPECT_TRUE(rs.value(QStringLiteral("amt_null")).toBool());
    rs.moveNext();
    EXPECT_TRUE(rs.value(QStringLiteral("txt_null")).toBool()) << "an empty text is NULL";
    // The amount 0 must stay a number, though the text beside it becomes NULL.
    EXPECT_FALSE(rs.value(QStringLiteral("amt_null")).toBool());
    rs.moveNext();
    EXPECT_EQ(rs.text(QStringLiteral("txt")), QStringLiteral("Grüße ₹"));
    EXPECT_EQ(rs.value(QStringLiteral("amt")).toInt(), -7);
}

} // namespace
