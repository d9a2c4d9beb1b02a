// SPDX-License-Identifier: LicenseRef-QEB
#include "app/OwnTablesUpkeep.h"

#include "app/Guarded.h"
#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Transaction.h"

namespace qeb::app {

namespace {

// Creates or alters the tables the program needs, driven by a list of numbered steps that each
// carry a probe and a statement. checkDbObjects() walks the list in order, asks isMissing()
// whether the catalogue still calls for a step, and has createDbObject() run it by number. After a
// step has run, the catalogue is read again, so later probes see the new state. The walk stops at
// the first failure and returns it with the step's name.
enum class Probe {
    Table,       ///< the step runs when the table is missing
    Column,      ///< ... when the column is missing
    NotNullable, ///< ... when the column exists and refuses nulls
};

// One change of the schema and the test that tells whether it is still due. The column is null for
// a Table probe, so it may be read only for the other two kinds.
struct Step
{
    int number;
    bool licence;
    const char *table;
    Probe probe;
    const char *column;
    // Only steps marked as licence have the %1 filled in; in any other step it would reach the
    // database as it stands.
    const char *statement; ///< %1 is the licence schema
};

// The order matters: step 2 can create the table whose column step 12 looks for. The numbers must
// stay unique, because createDbObject() runs the first step that matches and gives number 7 a
// treatment of its own. Steps 10 and 11 add two columns but probe only enf_category, so a table
// that has that column is left alone even if approved is absent.
const Step kSteps[] = {
    {1, false, "tpx_rc_reprint", Probe::Table, nullptr,
     "CREATE TABLE tpx_rc_reprint (regn_no varchar(10) NOT NULL, deal_cd varchar(10) NOT NULL,"
     " prn_date timestamp(0) NOT NULL, recp_no varchar(11) NOT NULL, pur_cd numeric(3) NOT NULL,"
     " reprint_order_by varchar(10) NOT NULL, reprint_order_dt timestamp(0) NOT NULL)"},
    {2, true, "tpx_carduserreceipt_pelorin", Probe::Table, nullptr,
     "CREATE TABLE %1.tpx_carduserreceipt_pelorin (slno numeric(10), usr varchar(50),"
     " book_no varchar(3), status varchar(1), current_no varchar(10), start_no varchar(10),"
     " end_no varchar(10), issue_dt timestamp(0), user_id varchar(50))"},
    {3, true, "tpx_pelorin_acc", Probe::Table, nullptr,
     "CREATE TABLE %1.tpx_pelorin_acc (acc_no varchar(10), fromwhom varchar(100),"
     " totalcard numeric(10), totalfees numeric(30), user_id varchar(50),"
     " user_dt timestamp(0), card_desc varchar(300), cancel varchar(1), reasons varchar(50))"},
    {4, true, "tpx_40", Probe::Table, nullptr,
     "CREATE TABLE %1.tpx_40 (acc_no varchar(10), fromwhom varchar(100), totalcard numeric(10),"
     " totalfees numeric(30), user_id varchar(30), user_dt timestamp(0), app_no varchar(10),"
     " dl_name varchar(50), dl_number varchar(20))"},
    {5, true, "tpx_dl_handover", Probe::Table, nullptr,
     "CREATE TABLE %1.tpx_dl_handover (lot_no varchar(15), lot_dt timestamp(0),"
     " app_no varchar(15), dl_no varchar(35), dl_name varchar(50), collectby varchar(10))"},
    {6, true, "tpx_cardfeesmaster_pelorin", Probe::Table, nullptr,
     "CREATE TABLE %1.tpx_cardfeesmaster_pelorin (slno numeric(10) NULL,"
     " fees_desc varchar(50) NULL, fees_amt numeric(10) NULL, amt_word varchar(50) NULL,"
     " status varchar(10) NULL, user_id varchar(50) NULL, user_dt timestamp(0) NULL)"},
    {7, false, "tpx_receipt_cert_slno", Probe::Table, nullptr,
     "CREATE TABLE tpx_receipt_cert_slno (prefix varchar(20) NOT NULL,"
     " curr_no numeric(10) NOT NULL)"},
    {8, false, "tpx_enf_oth_rto_tax", Probe::Table, nullptr,
     "CREATE TABLE tpx_enf_oth_rto_tax (rtoname varchar(50) NOT NULL,"
     " token_no varchar(11) NOT NULL, token_dt timestamp(0) NOT NULL,"
     " tax_to timestamp(0) NOT NULL, tax_fr timestamp(0) NOT NULL,"
     " amnt numeric(10,2) DEFAULT 0, prvdiffamt numeric(10,2) DEFAULT 0,"
     " exmp numeric(10,2) DEFAULT 0, taxrebet numeric(10,2) DEFAULT 0,"
     " taxsrchrg numeric(10,2) DEFAULT 0, taxpen numeric(10,2) DEFAULT 0, taxtype char(3),"
     " sizr_lst_no varchar(10) NOT NULL, op_date timestamp(0) NOT NULL)"},
    {9, false, "tpx_enf_officer", Probe::Column, "present",
     "ALTER TABLE tpx_enf_officer ADD COLUMN present char(1) DEFAULT 'Y' NOT NULL"},
    {10, false, "tpx_enforcement_receipt_cancel", Probe::Column, "enf_category",
     "ALTER TABLE tpx_enforcement_receipt_cancel ADD COLUMN enf_category varchar(10),"
     " ADD COLUMN approved varchar(1)"},
    {11, false, "tpx_enforcement_trans", Probe::Column, "enf_category",
     "ALTER TABLE tpx_enforcement_trans ADD COLUMN enf_category varchar(10),"
     " ADD COLUMN approved varchar(1)"},
    {12, true, "tpx_carduserreceipt_pelorin", Probe::Column, "user_id",
     "ALTER TABLE %1.tpx_carduserreceipt_pelorin RENAME COLUMN usr_id TO user_id"},
    {13, false, "hsrp_ex", Probe::Table, nullptr,
     "CREATE TABLE hsrp_ex (regn_no varchar(10) NOT NULL, dt_export timestamp(0) NOT NULL,"
     " exp_file_no varchar(50) NOT NULL, exp_by varchar(20) NOT NULL,"
     " remarks varchar(100) NOT NULL, deal_cd varchar(10) NOT NULL,"
     " op_dt timestamp(0) NOT NULL, CONSTRAINT pk_hsrp_ex PRIMARY KEY (regn_no, dt_export))"},
    {14, false, "tpx_refusal_account", Probe::Table, nullptr,
     "CREATE TABLE tpx_refusal_account (state_cd varchar(2) NOT NULL,"
     " rto_cd numeric(3) NOT NULL, regn_no varchar(10) NOT NULL,"
     " no_of_complain numeric(4) NOT NULL, deal_cd varchar(10) NOT NULL,"
     " receipt_no varchar(15) NOT NULL, op_dt timestamp(0) NOT NULL, fine numeric(10) NOT NULL,"
     " service_fee numeric(10) NOT NULL, transaction_fee numeric(10) NOT NULL,"
     " CONSTRAINT pk_ref_acc PRIMARY KEY (state_cd, regn_no, receipt_no))"},
    {15, false, "tpx_enforcement_receipt_cancel", Probe::NotNullable, "cancel_dt",
     "ALTER TABLE tpx_enforcement_receipt_cancel ALTER COLUMN cancel_dt DROP NOT NULL"},
    {16, false, "tpx_enforcement_receipt_cancel", Probe::NotNullable, "cancel_by",
     "ALTER TABLE tpx_enforcement_receipt_cancel ALTER COLUMN cancel_by DROP NOT NULL"},
    {17, false, "tpx_enforcement_receipt_cancel", Probe::NotNullable, "reason",
     "ALTER TABLE tpx_enforcement_receipt_cancel ALTER COLUMN reason DROP NOT NULL"},
};

// Answers from the catalogue alone, without a query, so the answer is as fresh as the catalogue
// passed in. True means the step's statement should run.
bool isMissing(const Step &step, const SchemaCatalogue &catalogue, const QString &schema)
{
    const QString table = QLatin1String(step.table);
    switch (step.probe) {
    case Probe::Table:
        return !catalogue.hasTable(schema, table);
    case Probe::Column:
        return !catalogue.column(schema, table, QLatin1String(step.column)).has_value();
    case Probe::NotNullable: {
        const auto column = catalogue.column(schema, table, QLatin1String(step.column));
        // A column that does not exist gives false: there is no NOT NULL to drop, so the step is
        // passed over.
        return column && !column->nullable;
    }
    }
    return false;
}

// The text a failure is reported under: step 9 reads "step 9, the column TPX_ENF_OFFICER.PRESENT".
QString stepName(const Step &step)
{
    const QString table = QString::fromLatin1(step.table).toUpper();
    if (step.probe == Probe::Table)
        return QStringLiteral("step %1, the table %2").arg(step.number).arg(table);
    return QStringLiteral("step %1, the column %2.%3")
        .arg(step.number)
        .arg(table, QString::fromLatin1(step.column).toUpper());
}

} // namespace

QStringList ownTables()
{
    QStringList tables;
    for (const Step &step : kSteps) {
        // Several steps can share a table: steps 10, 15, 16 and 17 name the same one, and so do 2
        // and 12. The 17 steps thus give 13 names.
        if (!tables.contains(QLatin1String(step.table)))
            tables << QLatin1String(step.table);
    }
    return tables;
}

// Runs one step's statement without asking whether it is due; that is the caller's part. A number
// not in the list does nothing and raises no error.
void createDbObject(db::Connection &cnn, int step, const QString &dlSchema)
{
    for (const Step &s : kSteps) {
        if (s.number != step)
            continue;
        QString sql = QLatin1String(s.statement);
        if (s.licence) {
            // The name comes from the settings: nothing but a plain identifier goes in.
            const QString schema = dlSchema.trimmed();
            // A schema name cannot be bound as a parameter the way the values of the INSERT are,
            // so it becomes part of the SQL text. An empty or malformed name throws here, before
            // anything is sent.
            if (!db::isValidSchemaName(schema))
                throw db::DbError(QStringLiteral("The licence schema name is not valid."));
            // With the schema "pelorin", step 4 begins "CREATE TABLE pelorin.tpx_40".
            sql = sql.arg(schema);
        }
        if (step == 7) {
            // The numbering row comes with the table or not at all.
            db::Transaction tx(cnn);
            // PostgreSQL can roll back a CREATE TABLE, so a failing INSERT need not leave an empty
            // table. Such a table would pass the probe at the next check and never get its row.
            cnn.exec(sql);
            cnn.exec(QStringLiteral("INSERT INTO tpx_receipt_cert_slno (prefix, curr_no)"
                                    " VALUES (?, ?)"),
                     {QStringLiteral("ENF/RCPT/CER/"), 1});
            tx.commit();
        } else {
            cnn.exec(sql);
        }
        // Leaves the loop once the matching step has run.
        return;
    }
}

UpkeepResult checkDbObjects(db::Connection &cnn, const QString &dlSchema)
{
    try {
        // The names are looked up in both the program's own schema and the licence schema. A
        // failure of this first read is returned as a result, like the failures of the steps.
        return checkDbObjects(cnn, dlSchema,
                              SchemaCatalogue::read(cnn, ownTables(), dlSchema.trimmed()));
    } catch (const std::exception &e) {
        return {false, errorText(e),
                QStringLiteral("the look-up of the tables")};
    }
}

UpkeepResult checkDbObjects(db::Connection &cnn, const QString &dlSchema,
                            const SchemaCatalogue &catalogue)
{
    const QString schema = dlSchema.trimmed();
    QString step;
    try {
        // A copy, since the caller's catalogue is constant and this one is replaced after each
        // step that runs.
        SchemaCatalogue current = catalogue;
        for (const Step &s : kSteps) {
            // Without a licence schema, steps 2 to 6 and 12 are left out and the others still run.
            // A name that is set but malformed is not skipped: createDbObject() refuses it once a
            // licence step is due.
            if (s.licence && schema.isEmpty())
                continue;
            if (!isMissing(s, current, s.licence ? schema : QString()))
                continue;
            // Named before it runs, so the catch blocks below can say which step failed.
            step = stepName(s);
            createDbObject(cnn, s.number, schema);
            // What a step creates can settle a later one (a new receipt-book table already
            // has user_id), so look again.
            step = QStringLiteral("the look-up of the tables");
            // Read again only after a step has run, so a schema that is already complete costs no
            // further query.
            current = SchemaCatalogue::read(cnn, ownTables(), schema);
        }
    } catch (const db::DbError &e) {
        // The steps after the failing one are not tried. Nothing here undoes those before it, and
        // a later call probes from the first step again.
        return {false, e.message(), step};
    } catch (const std::exception &e) {
        return {false, errorText(e), step};
    }
    // A default result has ok set to true: nothing was due, or what was due has run.
    return {};
}

} // namespace qeb::app
