// SPDX-License-Identifier: LicenseRef-QEB
// The office's database as the central systems may hold it, each shape made from the demo
// database by one change: which log-ins the two logons let in, and what a refusal says.
#include "tests/shell/ShellFixture.h"

#include "app/StoredSettings.h"
#include "app/clsDBConnect.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "shell/SingleInstance.h"
#include "shell/frmLogon.h"
#include "shell/frmLogonPelorin.h"

#include <QScopeGuard>
#include <QUuid>

#include <functional>
#include <memory>

using qeb::ui::MessageKind;
using qeb::ui::MessageRecorder;

namespace qeb::test {
namespace {

/// One shape of the office's database.
struct Shape
{
    const char *name;
    /// Run by the superuser on the demo database: {licence} the licence system's log-in,
    /// {vehicle} the vehicle system's, {report} a report log-in, {db} the database.
    const char *setUp;
    bool kept; ///< whether every log-in is let in; otherwise each is refused
    /// Where refused: what the box's details name as the change.
    const char *change = "";
};

const Shape kShapes[] = {
    {"demo", "", true},
    // The licence system's log-in owns its schema and its tables, the program's own tables in
    // that schema aside, and grants the program's role what it reads and writes there.
    {"licence",
     "ALTER SCHEMA pelorin OWNER TO {licence};"
     "DO $$ DECLARE t record; BEGIN FOR t IN SELECT c.relname FROM pg_catalog.pg_class c"
     " WHERE c.relnamespace OPERATOR(pg_catalog.=) 'pelorin'::pg_catalog.regnamespace"
     " AND c.relkind OPERATOR(pg_catalog.=) 'r' AND NOT pg_catalog.starts_with(c.relname, 'tpx_')"
     " LOOP"
     " EXECUTE pg_catalog.format('ALTER TABLE pelorin.%I OWNER TO {licence}', t.relname);"
     " EXECUTE pg_catalog.format('GRANT SELECT, INSERT, UPDATE, DELETE ON pelorin.%I TO qeb',"
     " t.relname); END LOOP; END $$",
     true},
    // The vehicle system's log-in owns the central vehicle tables of public (the office heading
    // the licence system's log-in reads aside: the roles are the server's, and what it may do
    // in this database counts where the demo's licence log-in logs on to another).
    {"vehicle",
     "DO $$ DECLARE t record; BEGIN FOR t IN SELECT c.relname FROM pg_catalog.pg_class c"
     " WHERE c.relnamespace OPERATOR(pg_catalog.=) 'public'::pg_catalog.regnamespace"
     " AND c.relkind OPERATOR(pg_catalog.=) 'r' AND NOT pg_catalog.starts_with(c.relname, 'tpx_')"
     " AND c.relname OPERATOR(pg_catalog.<>) 'print_head' LOOP"
     " EXECUTE pg_catalog.format('ALTER TABLE public.%I OWNER TO {vehicle}', t.relname);"
     " EXECUTE pg_catalog.format('GRANT SELECT, INSERT, UPDATE, DELETE ON public.%I TO qeb',"
     " t.relname); END LOOP; END $$",
     true},
    // The program's role owns the database, and nobody else owns or creates anything.
    {"owned by the program's role", "ALTER DATABASE {db} OWNER TO qeb", true},
    {"with a report log-in",
     "GRANT CONNECT ON DATABASE {db} TO {report};"
     "GRANT SELECT ON public.owner, public.users, public.tax_clear, public.print_head"
     " TO {report}",
     true},
    {"where everybody may create in public", "GRANT CREATE ON SCHEMA public TO PUBLIC", false,
     "REVOKE CREATE ON SCHEMA public FROM PUBLIC"},
};

class LogonShapes : public ShellFixture, public testing::WithParamInterface<Shape>
{
};

std::string shapeName(const testing::TestParamInfo<Shape> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
}

// Each log-in logs on twice through its logon, as an office does: the program's own through
// the vehicle logon; the demo's licence log-in, the licence system's log-in made for the shape
// (a role of its own, since the server's roles are shared by every database) and a clerk's
// log-in that owns nothing through the licence-only logon. Let in, the second logon shows
// nothing; refused, the box says so and its details name what decided it and what to change.
TEST_P(LogonShapes, EachLogInIsLetInOrRefusedWithItsCause)
{
    const Shape &shape = GetParam();
    const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(10);
    const QString password = QStringLiteral("Pw-6s");
    const QString licence = QStringLiteral("t_licence_") + unique;
    const QString vehicle = QStringLiteral("t_vehicle_") + unique;
    const QString report = QStringLiteral("t_report_") + unique;
    const QString clerk = QStringLiteral("t_clerk_") + unique;
    // The licence-only logon's upkeep keeps the fee heads, the card fee and the menu catalogue,
    // and its main window reads the office heading.
    const QString licenceRights = QStringLiteral(
        "GRANT CONNECT ON DATABASE %1 TO %2;"
        "GRANT SELECT, INSERT, UPDATE, DELETE ON public.tpx_misc_cd, public.tpx_menu_master TO %2;"
        "GRANT SELECT, UPDATE ON public.tpx_cardfeesmaster TO %2;"
        "GRANT SELECT ON public.print_head TO %2;");
    for (const QString &role : {licence, vehicle, report, clerk})
        db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, password));
    const auto dropRoles = qScopeGuard([&] {
        for (const QString &role : {licence, vehicle, report, clerk})
            db.adminExec(
                QStringLiteral("REASSIGN OWNED BY %1 TO postgres; DROP OWNED BY %1; DROP ROLE %1")
                    .arg(role));
    });
    db.adminExec(QString(licenceRights).arg(db.name(), licence)
                 + QString(licenceRights).arg(db.name(), clerk)
                 + QStringLiteral("GRANT SELECT, INSERT, UPDATE ON public.tpx_cardowner TO %1")
                       .arg(clerk));
    if (*shape.setUp)
        db.adminExec(QString::fromLatin1(shape.setUp)
                         .replace(QStringLiteral("{licence}"), licence)
                         .replace(QStringLiteral("{vehicle}"), vehicle)
                         .replace(QStringLiteral("{report}"), report)
                         .replace(QStringLiteral("{db}"), db.name()));
    db::cnnMain().close();

    std::vector<std::unique_ptr<QWidget>> windows;
    const auto vehicleLogon = [&](const QString &user, const QString &pass) {
        app::writeRcSettings({db.params().toString(), QStringLiteral("PostgreSQL"), user, pass,
                              QStringLiteral("pelorin")});
        auto *logon = new shell::frmLogon;
        windows.emplace_back(logon);
        return logon->load();
    };
    const auto licenceLogon = [&](const QString &user, const QString &pass) {
        writeSettings();
        app::writeDlSettings(
            {db.params().toString(), QStringLiteral("PostgreSQL"), user, pass, {}});
        auto *logon = new shell::frmLogonPelorin;
        windows.emplace_back(logon);
        return logon->load();
    };
    const struct
    {
        const char *what;
        QString user;
        QString password;
        std::function<bool(const QString &, const QString &)> logon;
    } logIns[] = {
        {"the program's own", TestDatabase::appUser(), TestDatabase::appPassword(), vehicleLogon},
        {"the demo's licence log-in", QStringLiteral("pelorin"), QStringLiteral("pelorin"),
         licenceLogon},
        {"the licence system's log-in", licence, password, licenceLogon},
        {"a clerk's", clerk, password, licenceLogon},
    };
    for (const auto &logIn : logIns) {
        SCOPED_TRACE(logIn.what);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            endCalls = 0;
            messages.clear();
            testing::internal::CaptureStderr();
            const bool loaded = logIn.logon(logIn.user, logIn.password);
            const std::string stderrText = testing::internal::GetCapturedStderr();
            windows.clear();
            shell::releaseSingleInstance();
            if (shape.kept) {
                EXPECT_TRUE(loaded) << stderrText;
                EXPECT_EQ(endCalls, 0);
                if (round == 2)
                    EXPECT_TRUE(messages.messages().isEmpty())
                        << messages.messages().value(0).text.toStdString();
                continue;
            }
            EXPECT_FALSE(loaded);
            ASSERT_EQ(messages.count(), 1);
            const MessageRecorder::Message box = messages.last();
            EXPECT_EQ(box.kind, MessageKind::Critical);
            EXPECT_EQ(box.text, app::privilegedLogInMessage());
            const QString details = messages.lastDetails();
            EXPECT_TRUE(
                details.contains(QStringLiteral("To change: ") + QLatin1String(shape.change)))
                << details.toStdString();
            // Standard error names it too, for whoever looks after the workstation.
            EXPECT_NE(stderrText.find(QLatin1String(shape.change).data()), std::string::npos)
                << stderrText;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OfficeDatabases, LogonShapes, testing::ValuesIn(kShapes), shapeName);

} // namespace
} // namespace qeb::test
