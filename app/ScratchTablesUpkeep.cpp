// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ScratchTablesUpkeep.h"

#include "app/Guarded.h"
#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qeb::app {

namespace {

struct Scratch
{
    const char *table;
    /// Columns a table that exists may lack; none: only a missing table counts.
    QStringList columns;
    /// What makes the table; none for columns of an office's table.
    QStringList create;
    /// What gives an existing table the missing columns.
    QStringList widen;
    /// For the failure's message.
    const char *what;
    /// A text column that, where the table has it, must hold at least @c least characters;
    /// @c widen makes it so. None where the table's columns are only to exist.
    const char *textColumn = nullptr;
    int least = 0;
};

/// The column holds texts of @p least characters (a text without a limit does).
bool holds(const ColumnType &type, int least)
{
    const bool text = type.dataType == QLatin1String("varchar")
                      || type.dataType == QLatin1String("bpchar")
                      || type.dataType == QLatin1String("text");
    return text && (type.length == 0 || type.length >= least);
}

const QList<Scratch> &scratches()
{
    static const QList<Scratch> list{
        // Each workstation's cash report preparation is kept apart from the others'.
        {"tpx_daily_rep",
         {QStringLiteral("prep_usr"), QStringLiteral("prep_ws")},
         {},
         {QStringLiteral("ALTER TABLE tpx_daily_rep ADD COLUMN IF NOT EXISTS prep_usr varchar(50),"
                         " ADD COLUMN IF NOT EXISTS prep_ws varchar(100)")},
         "the columns PREP_USR and PREP_WS of TPX_DAILY_REP"},
        // Every preparation writes two-letter section codes; an office's table may keep the
        // section narrower.
        {"tpx_daily_rep",
         {},
         {},
         {QStringLiteral("ALTER TABLE tpx_daily_rep ALTER COLUMN sec TYPE varchar(2)")},
         "the column SEC of TPX_DAILY_REP",
         "sec",
         2},
        // A sticker run's stickers not yet printed, per run, user and workstation, so that two
        // workstations never wipe or print each other's run.
        {"tpx_postal_sticker_pending",
         {},
         {QStringLiteral("CREATE TABLE tpx_postal_sticker_pending (run_kind varchar(20) NOT NULL,"
                         " usr varchar(20) NOT NULL, workstation varchar(64) NOT NULL,"
                         " no_rec integer NOT NULL, memo_no varchar(20), ref_no varchar(20),"
                         " o_name varchar(60), add1 varchar(60), add2 varchar(60),"
                         " add3 varchar(60), pincd varchar(10), address varchar(400),"
                         " PRIMARY KEY (run_kind, usr, workstation, no_rec))")},
         {},
         "the table TPX_POSTAL_STICKER_PENDING"},
        // Every account statement in one table, by the user it is for and the workstation that
        // built it. A table of that name left by an older client (its all-cashier statement)
        // gets the two columns; its rows belong to no build.
        {"prnacct",
         {QStringLiteral("stmt_usr"), QStringLiteral("stmt_ws")},
         {QStringLiteral("CREATE TABLE prnacct (stmt_usr varchar(35) NOT NULL,"
                         " stmt_ws varchar(100) NOT NULL, slno varchar(7), rcptno varchar(50),"
                         " regnno varchar(25), chasino varchar(55), fee numeric(7,0),"
                         " fine numeric(7,0), surcharge numeric(7,0) DEFAULT 0,"
                         " oname varchar(55), pur_cd numeric(5,0), transname varchar(70),"
                         " vhclass varchar(60), dd_det varchar(150), fullrcptno varchar(50),"
                         " deal_cd varchar(35))"),
          QStringLiteral("CREATE INDEX prnacct_build_idx ON prnacct (stmt_usr, stmt_ws,"
                         " fullrcptno)")},
         {QStringLiteral("ALTER TABLE prnacct ADD COLUMN IF NOT EXISTS stmt_usr varchar(35),"
                         " ADD COLUMN IF NOT EXISTS stmt_ws varchar(100)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS prnacct_build_idx ON prnacct (stmt_usr,"
                         " stmt_ws, fullrcptno)")},
         "the table PRNACCT"},
    };
    return list;
}

/// The statements that bring @p s up to date; none when it is.
QStringList missing(const Scratch &s, const SchemaCatalogue &catalogue)
{
    const QString table = QLatin1String(s.table);
    // Columns of an office's table that is missing: their statement fails and says so (the
    // table's first entry; a column to widen has nothing to widen then).
    if (!catalogue.hasTable(QString(), table))
        return s.textColumn ? QStringList() : s.create.isEmpty() ? s.widen : s.create;
    for (const QString &column : s.columns) {
        if (!catalogue.column(QString(), table, column))
            return s.widen;
    }
    // A column the table lacks is not made: only one there is widened.
    if (s.textColumn) {
        const auto type = catalogue.column(QString(), table, QLatin1String(s.textColumn));
        if (type && !holds(*type, s.least))
            return s.widen;
    }
    return {};
}

} // namespace

QStringList scratchTables()
{
    QStringList tables;
    for (const Scratch &s : scratches())
        tables << QLatin1String(s.table);
    return tables;
}

QList<UpkeepResult> createScratchTables(db::Connection &cnn)
{
    try {
        return createScratchTables(cnn, SchemaCatalogue::read(cnn, scratchTables()));
    } catch (const std::exception &e) {
        return {UpkeepResult{false, errorText(e), QStringLiteral("the look-up of the tables")}};
    }
}

QList<UpkeepResult> createScratchTables(db::Connection &cnn, const SchemaCatalogue &catalogue)
{
    QList<UpkeepResult> failed;
    for (const Scratch &s : scratches()) {
        const QStringList statements = missing(s, catalogue);
        if (statements.isEmpty())
            continue;
        try {
            db::Transaction tx(cnn);
            for (const QString &sql : statements)
                cnn.exec(sql);
            tx.commit();
        } catch (const db::DbError &e) {
            failed << UpkeepResult{false, e.message(), QLatin1String(s.what)};
        } catch (const std::exception &e) {
            failed << UpkeepResult{false, errorText(e), QLatin1String(s.what)};
        }
    }
    return failed;
}

} // namespace qeb::app
