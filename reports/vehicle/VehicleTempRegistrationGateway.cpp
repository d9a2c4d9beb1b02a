// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleTempRegistrationGateway.h"

#include "app/OfficeHeading.h"

namespace qeb::vehicle {

namespace {

// Reads the temporary-registration tables through the caller's connection and keeps no state
// between calls. The day queries share one form, from the first day up to but not including the
// day after the last, so stamped rows of the last day are found. Plain lists of marks or receipt
// numbers come out through this helper, which takes the first value of each row as text in row
// order, and gives an empty list for no rows. certificate() is the exception in shape: it gathers
// several reads into one struct and stops early when the registration or its fee is absent.
QStringList firstColumn(const db::Recordset &rows)
{
    QStringList texts;
    for (const db::Recordset::Row &row : rows.rows())
        texts << row.value(0).toString();
    return texts;
}

/// The receipt numbers of @p table that @p user cancelled on @p day (by @p dayColumn).
QStringList cancelledOf(db::Connection &cnn, const QString &table, const QString &dayColumn,
                        const QDate &day, const QString &user)
{
    // Table and column names cannot be bound, so they are placed in the text and have to come from
    // literals; the days and the user are bound. The column is a parameter because the two
    // cancellation tables are dated by different columns.
    return firstColumn(cnn.query(QStringLiteral("SELECT receipt_no FROM rto.%1 WHERE %2 >= ?"
                                                " AND %2 < ? AND usr_cd = ?")
                                     .arg(table, dayColumn),
                                 {day, day.addDays(1), user}));
}

} // namespace

// The WHERE condition has to stay the same as in receiptedCount(), so that the count agrees with
// the rows listed.
db::Recordset VehicleTempRegistrationGateway::receipted(db::Connection &cnn, const QDate &from,
                                                        const QDate &to)
{
    return cnn.query(QStringLiteral("SELECT reg_no, owner_nm, receipt_no, receipt_dt, chesis_no,"
                                    " engin_no FROM rto.temp_registration"
                                    " WHERE receipt_dt >= ? AND receipt_dt < ?"
                                    // Registration marks in plain character order, blanks
                                    // counted, whatever the server's collation.
                                    " ORDER BY receipt_dt, reg_no COLLATE \"C\""),
                     {from, to.addDays(1)});
}

// Lets the database count, so the number is known without fetching the rows.
qint64 VehicleTempRegistrationGateway::receiptedCount(db::Connection &cnn, const QDate &from,
                                                      const QDate &to)
{
    return cnn.scalar(QStringLiteral("SELECT count(*) FROM rto.temp_registration"
                                     " WHERE receipt_dt >= ? AND receipt_dt < ?"),
                      {from, to.addDays(1)})
        .toLongLong();
}

// Reads the registration table alone, without the code tables or the fee, so certificate() can
// still return nothing for a mark listed here.
QStringList VehicleTempRegistrationGateway::marks(db::Connection &cnn, const QDate &day)
{
    return firstColumn(cnn.query(QStringLiteral("SELECT reg_no FROM rto.temp_registration"
                                                " WHERE receipt_dt >= ? AND receipt_dt < ?"),
                                 {day, day.addDays(1)}));
}

// Reads in the order of what is indispensable: the registration, then its fee, then the dealer tax
// and the heading. The first two end the call when they are missing; the last two merely leave 0
// or an empty text.
std::optional<VehicleTempRegistrationGateway::Certificate>
VehicleTempRegistrationGateway::certificate(db::Connection &cnn, const QString &mark)
{
    Certificate c;
    // The five inner joins require a row for each code. A code held twice would multiply the
    // registration, so LIMIT 1 keeps a single row. logdt is the database's time at the moment of
    // reading, cut to the second. taxamt sums seven amounts with NULL as 0 and leaves out the
    // dealer tax, which is returned separately in dealerTax.
    c.row = cnn.query(
        QStringLiteral(
            "SELECT a.reg_no, a.owner_nm, a.fhm_nm, a.prm_addr1, a.prm_addr2, a.prm_addr3,"
            " a.reg_to_dt, a.seats, a.chesis_no, a.engin_no, date_trunc('second', localtimestamp) AS logdt,"
            " coalesce(a.hp_name, 'NOT APPLICABLE') AS fnm, a.to_rto,"
            " to_char(a.reg_dt, 'DD/MM/YYYY') AS regdt, a.year_manu, a.receipt_no,"
            " to_char(a.receipt_dt, 'DD/MM/YYYY') AS recp_dt,"
            " coalesce(a.tax_amnt, 0) + coalesce(a.ptax_amnt, 0) + coalesce(a.atax_amnt, 0)"
            " + coalesce(a.patax_amnt, 0) + coalesce(a.actax_amnt, 0)"
            " + coalesce(a.pactax_amnt, 0) + coalesce(a.service_fee, 0) AS taxamt,"
            " a.ld_wt, a.un_wt, b.descr AS body, c.color AS coln, d.descr AS makern,"
            " e.descr AS veh_descr, f.descr AS class_descr"
            " FROM rto.temp_registration a"
            " JOIN rto.body_cd b ON a.body_cd = b.body_cd"
            " JOIN rto.color_cd c ON a.col_cd = c.col_cd"
            " JOIN rto.maker_cd d ON a.maker_cd = d.maker_cd"
            " JOIN rto.v_code e ON a.veh_cd = e.veh_cd"
            " JOIN rto.v_class_cd f ON a.veh_class = f.veh_class"
            " WHERE a.reg_no = ? LIMIT 1"),
        {mark});
    if (c.row.isEmpty())
        return std::nullopt;
    // With several 'NR' fees the earliest by log_dt is taken, and receipt_no settles a tie, so
    // repeated prints show the same receipt. The fee adds amount, penalty and service fee with
    // NULL as 0: 200, NULL and 20 give 220.
    const db::Recordset fee = cnn.query(
        QStringLiteral("SELECT receipt_no, to_char(log_dt, 'DD/MM/YYYY') AS rrcpt_dt,"
                       " coalesce(amnt, 0) + coalesce(penalty, 0) + coalesce(service_fee, 0) AS reg_fees"
                       " FROM rto.reg_account WHERE reg_no = ? AND ops_cd = 'NR'"
                       " ORDER BY log_dt, receipt_no LIMIT 1"),
        {mark});
    // The registration has been found at this point, but without a fee receipt it is dropped as a
    // whole.
    if (fee.isEmpty())
        return std::nullopt;
    c.feeReceipt = fee.text(QStringLiteral("receipt_no"));
    // Already formatted as text by the query, so no date conversion happens here.
    c.feeDate = fee.text(QStringLiteral("rrcpt_dt"));
    c.fee = fee.number(QStringLiteral("reg_fees"));
    // Every dealer-tax row of the registration was realised, as the day's certificates and the
    // tax collection count them; the first of several would print an amount chosen by chance.
    c.dealerTax = cnn.scalar(QStringLiteral("SELECT coalesce(sum(dealer_tax), 0) FROM rto.dealer_tax"
                                            " WHERE reg_no = ?"),
                             {mark})
                      .toDouble();
    // A missing heading row does not stop the certificate; head2 then stays empty.
    if (const std::optional<app::PrintHead> head = app::readPrintHead(cnn, 1))
        c.head2 = head->head2;
    return c;
}

// Takes the user's fee rows whatever their ops_cd, while certificate() accepts 'NR' alone. The
// total repeats the three coalesced amounts, because SQL does not let a select list refer to its
// own aliases; a new amount has to be added in both places.
db::Recordset VehicleTempRegistrationGateway::feeReceipts(db::Connection &cnn, const QDate &day,
                                                          const QString &user)
{
    return cnn.query(
        QStringLiteral("SELECT reg_no, receipt_no, coalesce(amnt, 0) AS amnt1,"
                       " coalesce(penalty, 0) AS penalty1, coalesce(service_fee, 0) AS service_fee1,"
                       " coalesce(amnt, 0) + coalesce(penalty, 0) + coalesce(service_fee, 0) AS totamt"
                       " FROM rto.reg_account WHERE log_dt >= ? AND log_dt < ? AND usr_cd = ?"),
        {day, day.addDays(1), user});
}

// Cancelled fee receipts are read from a table of their own and are dated by log_dt, like the fees
// in feeReceipts().
QStringList VehicleTempRegistrationGateway::cancelledFees(db::Connection &cnn, const QDate &day,
                                                          const QString &user)
{
    return cancelledOf(cnn, QStringLiteral("cancel_reg_account"), QStringLiteral("log_dt"), day,
                       user);
}

// The dealer tax is matched by receipt number here, while certificate() sums it by registration
// mark. The summing subquery returns one row even when nothing matches, and its NULL then becomes
// 0. A receipt with a tax of 1000, a service fee of 50 and dealer-tax rows of 300 and 200 shows
// 500 as dealertax and 1550 as rcptamt.
db::Recordset VehicleTempRegistrationGateway::taxReceipts(db::Connection &cnn, const QDate &day,
                                                          const QString &user)
{
    // A receipt's dealer tax is the sum of its dealer-tax rows, so the receipt is one line
    // and its tax counts once however many rows the dealer-tax table holds for it.
    return cnn.query(
        QStringLiteral(
            "SELECT a.reg_no, a.receipt_no, coalesce(a.tax_amnt, 0) AS tax_amnt1,"
            " coalesce(a.ptax_amnt, 0) AS ptax_amnt1, coalesce(a.atax_amnt, 0) AS atax_amnt1,"
            " coalesce(a.patax_amnt, 0) AS patax_amnt1, coalesce(a.actax_amnt, 0) AS actax_amnt1,"
            " coalesce(a.pactax_amnt, 0) AS pactax_amnt1,"
            " coalesce(a.service_fee, 0) AS service_fee1, coalesce(b.dealer_tax, 0) AS dealertax,"
            " coalesce(a.tax_amnt, 0) + coalesce(a.ptax_amnt, 0) + coalesce(a.atax_amnt, 0)"
            " + coalesce(a.patax_amnt, 0) + coalesce(a.actax_amnt, 0) + coalesce(a.pactax_amnt, 0)"
            " + coalesce(a.service_fee, 0) + coalesce(b.dealer_tax, 0) AS rcptamt"
            " FROM rto.temp_registration a LEFT JOIN LATERAL"
            " (SELECT sum(d.dealer_tax) AS dealer_tax FROM rto.dealer_tax d"
            " WHERE d.receipt_no = a.receipt_no) b ON true"
            " WHERE a.receipt_dt >= ? AND a.receipt_dt < ? AND a.usr_cd = ?"),
        {day, day.addDays(1), user});
}

// The counterpart for tax receipts, dated by receipt_dt as in taxReceipts(), not by log_dt.
QStringList VehicleTempRegistrationGateway::cancelledTaxes(db::Connection &cnn, const QDate &day,
                                                           const QString &user)
{
    return cancelledOf(cnn, QStringLiteral("cancl_tkn"), QStringLiteral("receipt_dt"), day, user);
}

} // namespace qeb::vehicle
