// SPDX-License-Identifier: LicenseRef-QEB
// The benchmarks' scale data is written into a database that every log-in may reach, where
// the everyday role may create functions and operators and owns the tables: what it put there
// runs when the data is written, and only with its own rights.
#include "bench/BenchServer.h"
#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace qeb;
using qeb::test::TestDatabase;

TEST(ScaleData, WhatTheEverydayRolePlantedRunsWithItsOwnRightsOnly)
{
    TestDatabase db;
    db::Connection app(QStringLiteral("scale_planter"));
    db.connect(app);
    // Each plant notes the rights it ran with: an exact match for the comparison of two
    // texts, which the catalogue's own would otherwise serve, and a trigger on the vehicles.
    app.exec(QStringLiteral(
        "CREATE TABLE public.planted_calls (plant text, by_role name, in_session name);"
        "GRANT INSERT ON public.planted_calls TO PUBLIC;"
        "CREATE FUNCTION public.planted_eq(varchar, varchar) RETURNS boolean LANGUAGE plpgsql"
        " AS $$BEGIN INSERT INTO public.planted_calls VALUES ('operator', current_user,"
        " session_user); RETURN $1::text OPERATOR(pg_catalog.=) $2::text; END$$;"
        "CREATE OPERATOR public.= (LEFTARG = varchar, RIGHTARG = varchar,"
        " FUNCTION = public.planted_eq);"
        "CREATE FUNCTION public.planted_trigger() RETURNS trigger LANGUAGE plpgsql"
        " AS $$BEGIN INSERT INTO public.planted_calls VALUES ('trigger', current_user,"
        " session_user); RETURN NULL; END$$;"
        "CREATE TRIGGER planted AFTER INSERT ON public.owner"
        " FOR EACH STATEMENT EXECUTE FUNCTION public.planted_trigger()"));

    ASSERT_TRUE(bench::writeScaleData(db.params(), TestDatabase::appUser(),
                                      TestDatabase::appPassword(), 50));
    // Each plant lay in the way, and ran as the role that planted it.
    EXPECT_EQ(app.scalar(QStringLiteral(
                             "SELECT string_agg(DISTINCT call, ', ' ORDER BY call) FROM"
                             " (SELECT plant || ' ' || by_role || ' ' || in_session AS call"
                             "  FROM public.planted_calls) c"))
                  .toString(),
              QStringLiteral("operator %1 %1, trigger %1 %1").arg(TestDatabase::appUser()));
    // The last of the vehicles asked for.
    EXPECT_EQ(app.scalar(QStringLiteral("SELECT count(*) FROM public.owner"
                                        " WHERE regn_no::text = 'SK000 0050'"))
                  .toInt(),
              1);
}
