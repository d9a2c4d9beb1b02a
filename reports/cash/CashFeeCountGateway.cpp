// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashFeeCountGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"

namespace qeb::cash {

namespace {

/// What one line counts: rows (or distinct values) of a table whose date column lies in the
/// range. A licence table is named with %1, the licence schema.
struct Count
{
    // The SELECT expression. count(DISTINCT recp_no) is used where several rows can share a
    // number: a receipt with three fee lines counts once, and rows with a null number aren't
    // counted.
    const char *what;
    // Goes into the SQL text as it stands, after counts() has put the schema in place of %1.
    const char *table;
    // Rows with a null date match no range and aren't counted.
    const char *dateColumn;
    // An extra SQL condition, or nullptr for none. It is appended with AND, so one containing OR
    // needs its own parentheses.
    const char *condition;
    // Must be true for each table named with %1: it makes counts() leave the query out when there
    // is no schema to put there.
    bool licence;
};

// In the order of CashFeeCountGateway::lines().
const Count kCounts[] = {
    {"count(DISTINCT recp_no)", "account", "recp_dt", "pur_cd NOT IN (99, 100)", false},
    {"count(*)", "fitness_fee", "recp_dt", nullptr, false},
    {"count(*)", "rd_tax", "recp_dt", nullptr, false},
    {"count(*)", "tpx_cardowner", "card_fees_dt", nullptr, false},
    {"count(*)", "tpx_cumm_print", "print_dt", nullptr, false},
    {"count(DISTINCT inchallanno)", "%1.inward", "infedt", nullptr, true},
    {"count(*)", "%1.tpx_40", "user_dt", nullptr, true},
    {"count(*)", "%1.tpx_dl_handover", "lot_dt", nullptr, true},
    {"count(*)", "tpx_arrear_tax_collection", "arrear_dt", nullptr, false},
    {"count(*)", "tpx_enforcement_trans", "receipt_dt", nullptr, false},
    {"count(*)", "tpx_misc_account", "receipt_dt", nullptr, false},
    {"count(*)", "verify_dtls", "verified_on", "pur_cd = 11", false},
    {"count(*)", "rd_tax_cancel", "cancel_dt", nullptr, false},
    {"count(*)", "tpx_arrear_tax_collection", "arrear_dt", "cancel = 'C'", false},
    {"count(*)", "account_cancel", "can_dt", nullptr, false},
    {"count(*)", "tpx_enforcement_receipt_cancel", "cancel_dt", nullptr, false},
    {"count(*)", "tpx_cardowner", "card_fees_dt", "cancel = 'C'", false},
    {"count(*)", "pmtfee", "recp_dt", nullptr, false},
    {"count(*)", "pmtfee_cancel", "can_dt", nullptr, false},
    {"count(*)", "pmt_print", "prn_date", nullptr, false},
};

} // namespace

// Line i here belongs to entry i of kCounts and text i of counts(), so the two tables must change
// together. Position makes the link, not the number in the printed caption: the Misc. Cancel line
// is the 14th but prints as 15, and Enforcement Cancel is the 16th but prints as 14. The list is
// built once, and the returned reference stays valid while the program runs.
const std::vector<CashFeeCountGateway::Line> &CashFeeCountGateway::lines()
{
    static const std::vector<Line> all = {
        {"txtFeeRcpt", "RC Fee  Receipt :", "1. Fee  Receipt "},
        {"txtFitness_feeRcpt", "Fitness_fee receipt :", "2. Fitness_fee receipt "},
        {"txtTaxToken", "Tax Token :", "3. Tax Token "},
        {"txtFeeforRCcardRcpt", "Fee for RC_card received :", "4. Fee for RC_card received "},
        {"txtRCcardRcpt", "RC_card received :", "5. RC_card received "},
        {"txtDlFeeRcpt", "DL Fee Receipt :", "6. DL Fee Receipt "},
        {"txtFeeforDLcardRcpt", "Fee for DL Card received :", "7. Fee for DL Card received "},
        {"txtDLcardRcpt", "DL Card Received :", "8. DL Card Received "},
        {"txtMiscRcpt", "Misc. Receipt :", "9. Misc. Receipt "},
        {"txtFeeforEnf", "Fees for enforcement :", "10. Fees for enforcement "},
        {"txtMiscCollection", "Misc. Collection :", "11. Misc. Collection "},
        {"txtFitnessCertificate", "Fitness Certificate :", "12. Fitness Certificate "},
        {"txtTaxCancel", "Tax Cancel :", "13. Tax Cancel"},
        {"txtMISCcancel", "Misc. Cancel :", "15. Misc. Cancel "},
        {"txtFeeCancel", "Fee Cancel :", "16. Fee Cancel "},
        {"txtEnfCancel", "Enforcement Cancel :", "14. Enforcement Cancel"},
        {"txtRCPrintCancel", "RC Print Cancel :", "17. RC Print Cancel"},
        {"txtPermitFee", "Permit Fee :", "18. Permit Fee"},
        {"txtPermitFeeCancel", "Permit Fee Cancel :", "19. Permit Fee Cancel"},
        {"txtPermit", "Permit :", "20. Permit"},
    };
    return all;
}

CashFeeCountGateway::CashFeeCountGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QStringList CashFeeCountGateway::counts(const QDate &from, const QDate &to, const QString &dlSchema)
{
    // A name of blanks only becomes empty here and so means no licence schema.
    const QString schema = dlSchema.trimmed();
    // A schema name can't be bound as a parameter and goes into the SQL text, so it is checked
    // before any statement is built.
    if (!schema.isEmpty() && !db::isValidSchemaName(schema))
        throw db::DbError(QStringLiteral("The licence schema name is not valid."));
    // One round trip: each count is a column of one row.
    QStringList columns;
    // The placeholders are positional: the dates must be added in the order of the columns that
    // use them. With a schema that makes 40 values for 20 counts, without one 34 for 17.
    db::Params params;
    for (size_t i = 0; i < std::size(kCounts); ++i) {
        const Count &c = kCounts[i];
        if (c.licence && schema.isEmpty()) {
            // The column is kept as NULL so that c0 to c19 have no gap and the reading loop needs
            // no special case. It has no placeholders, hence no dates are added.
            columns << QStringLiteral("NULL AS c%1").arg(i);
            continue;
        }
        // The range is half open, its end being the day after the last: for 1 to 3 March it is >=
        // 1 March and < 4 March, so a row stamped 3 March 17:30 still counts.
        QString where = QStringLiteral("%1 >= ? AND %1 < ?").arg(QLatin1String(c.dateColumn));
        if (c.condition)
            where += QStringLiteral(" AND ") + QString::fromLatin1(c.condition);
        // The first arg() fills %1 to %3 in one pass and the second puts the index in %4. The
        // table's own %1 has to be replaced before that, or the second call would fill it with the
        // index.
        columns << QStringLiteral("(SELECT %1 FROM %2 WHERE %3) AS c%4")
                       .arg(QLatin1String(c.what), QString::fromLatin1(c.table).replace(QStringLiteral("%1"), schema),
                            where)
                       .arg(i);
        params << from << to.addDays(1);
    }
    const db::Recordset row =
        m_cnn.query(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")), params);
    QStringList texts;
    for (size_t i = 0; i < std::size(kCounts); ++i)
        texts << row.text(QStringLiteral("c%1").arg(i));
    // Index 7 is the eighth line, the licence cards handed over, which shows "0" where the other
    // two licence lines stay empty. The index is fixed, so it must follow if kCounts is reordered.
    if (schema.isEmpty())
        texts[7] = QStringLiteral("0");
    return texts;
}

} // namespace qeb::cash
