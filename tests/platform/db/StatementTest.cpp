// SPDX-License-Identifier: LicenseRef-QEB
// What a statement's text tells the connection, worked out once: its text for the server and
// its kind, which decides whether it may be prepared and whether it may be sent again after
// the connection was lost under it (a change never may).
#include "platform/db/Statement.h"

#include <gtest/gtest.h>

using qeb::db::Statement;

// Each row of the table is checked through every accessor, and the messages carry the SQL because
// all rows share one test body.
TEST(Statement, KnowsItsTextForTheServerAndItsKind)
{
    const struct
    {
        const char *sql;
        const char *serverText;
        // True in the rows for SELECT, WITH, INSERT, UPDATE and VALUES, whatever their case or a
        // leading bracket; false for transaction, schema, SHOW and LOCK statements.
        bool isData;
        // Independent of isData: a WITH that holds a DELETE is data yet changes something, while
        // SHOW and BEGIN are not data yet change nothing.
        bool changesNothing;
        bool changesSchema;
        bool isCommit;
        bool maySeveral;
    } cases[] = {
        {"SELECT a FROM t WHERE b = ? AND c = '?' AND \"d?\" = ?",
         "SELECT a FROM t WHERE b = $1 AND c = '?' AND \"d?\" = $2", true, true, false, false,
         false},
        {"  (select 1)", "  (select 1)", true, true, false, false, false},
        {"with x AS (DELETE FROM t RETURNING *) SELECT * FROM x",
         "with x AS (DELETE FROM t RETURNING *) SELECT * FROM x", true, false, false, false, false},
        {"INSERT INTO t VALUES (?, 'é')", "INSERT INTO t VALUES ($1, 'é')", true, false, false,
         false, false},
        {"UPDATE t SET a = 1; DELETE FROM u", "UPDATE t SET a = 1; DELETE FROM u", true, false,
         false, false, true},
        {"VALUES (?)", "VALUES ($1)", true, true, false, false, false},
        {"BEGIN", "BEGIN", false, true, false, false, false},
        {"commit", "commit", false, false, false, true, false},
        {"ALTER TABLE t ADD COLUMN x integer", "ALTER TABLE t ADD COLUMN x integer", false, false,
         true, false, false},
        {"DROP TABLE t", "DROP TABLE t", false, false, true, false, false},
        {"SHOW DateStyle", "SHOW DateStyle", false, true, false, false, false},
        {"LOCK TABLE t", "LOCK TABLE t", false, false, false, false, false},
    };
    // Placeholders are numbered in order, but a question mark inside a string literal or a quoted
    // identifier is left alone: in the first row the two bare ones become $1 and $2, and '?' and
    // "d?" stay as they are.
    for (const auto &c : cases) {
        const Statement st(QString::fromUtf8(c.sql));
        EXPECT_EQ(st.sql(), QString::fromUtf8(c.sql));
        EXPECT_EQ(st.serverText(), QByteArray(c.serverText)) << c.sql;
        EXPECT_EQ(st.isData(), c.isData) << c.sql;
        EXPECT_EQ(st.changesNothing(), c.changesNothing) << c.sql;
        EXPECT_EQ(st.changesSchema(), c.changesSchema) << c.sql;
        EXPECT_EQ(st.isCommit(), c.isCommit) << c.sql;
        EXPECT_EQ(st.maySeveral(), c.maySeveral) << c.sql;
    }
}

// The key belongs to the construction, not to the text: two statements made from the same "SELECT
// 1" differ, so equal text alone never gives equal keys.
TEST(Statement, CopiesShareTheKeyAndEveryStatementMadeHasItsOwn)
{
    const QString text = QStringLiteral("SELECT 1");
    const Statement first(text);
    const Statement copy = first;
    const Statement again(text);
    EXPECT_EQ(copy.key(), first.key());
    EXPECT_NE(again.key(), first.key());
}
