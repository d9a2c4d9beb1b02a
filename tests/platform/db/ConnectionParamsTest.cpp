// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/ConnectionParams.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"

#include <gtest/gtest.h>

using namespace qeb::db;

// Checks how connection settings are read from and written to key=value text, and which strings
// pass as a schema name. fromString is judged by the fields it fills, by reading back what
// toString wrote and by its defaults. The schema names run through one parameterised test that
// holds isValidSchemaName and qualifiedName to the same verdict, so the two must change together.
TEST(ConnectionParams, ParsesKeysAndQuotedValues)
{
    const auto p = ConnectionParams::fromString(
        QStringLiteral("host='/var/run/my pg' port = 6543 dbname=o\\'k unknown=1"));
    EXPECT_EQ(p.host, QStringLiteral("/var/run/my pg"));
    EXPECT_EQ(p.port, 6543);
    EXPECT_EQ(p.database, QStringLiteral("o\\'k"));
}

TEST(ConnectionParams, RoundTripsThroughText)
{
    ConnectionParams p;
    // The blank here and the quote in the database name would break a bare value, so toString has
    // to write them in a form that fromString can undo.
    p.host = QStringLiteral("/tmp/a b");
    p.port = 5433;
    p.database = QStringLiteral("it's");
    const auto back = ConnectionParams::fromString(p.toString());
    EXPECT_EQ(back.host, p.host);
    EXPECT_EQ(back.port, p.port);
    EXPECT_EQ(back.database, p.database);
}

TEST(ConnectionParams, MissingPortDefaults)
{
    EXPECT_EQ(ConnectionParams::fromString(QStringLiteral("host=x dbname=y")).port, 5432);
    EXPECT_TRUE(ConnectionParams::fromString(QString()).isEmpty());
}

struct SchemaCase
{
    const char *name;
    bool valid;
};

class SchemaNameTest : public ::testing::TestWithParam<SchemaCase>
{
};

TEST_P(SchemaNameTest, OnlyPlainIdentifiersPass)
{
    const SchemaCase c = GetParam();
    EXPECT_EQ(isValidSchemaName(QString::fromLatin1(c.name)), c.valid) << c.name;
    // The empty name is tested against isValidSchemaName alone; the throw is asserted for the
    // other bad names.
    if (c.valid) {
        EXPECT_EQ(qualifiedName(QString::fromLatin1(c.name), QStringLiteral("T")),
                  QString::fromLatin1(c.name) + QStringLiteral(".T"));
    } else if (*c.name) {
        EXPECT_THROW(qualifiedName(QString::fromLatin1(c.name), QStringLiteral("T")), DbError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SchemaNameTest,
    ::testing::Values(SchemaCase{"pelorin", true}, SchemaCase{"_Dl2", true},
                      SchemaCase{"", false}, SchemaCase{"2dl", false},
                      SchemaCase{"dl.x", false}, SchemaCase{"dl;drop table users", false},
                      SchemaCase{"dl\"", false}, SchemaCase{"dl x", false}),
    [](const ::testing::TestParamInfo<SchemaCase> &info) {
        // Test names take letters, digits and underscores, so the index stands in for the raw
        // name: "2dl" becomes invalid_3.
        return std::string(info.param.valid ? "valid_" : "invalid_") + std::to_string(info.index);
    });
