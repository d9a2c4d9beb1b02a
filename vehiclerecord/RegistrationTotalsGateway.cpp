// SPDX-License-Identifier: LicenseRef-QEB
// Day totals, account statements, the register of vehicles and the smart-card staging row.
#include "vehiclerecord/RegistrationTotalsGateway.h"

#include "vehiclerecord/checks/clsCheck.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

// Totals counter receipts by revenue head, lists accounts, tax lines and registered vehicles, and
// stages smart-card rows. The two text reports share headSums, which reads seven sums in one
// statement, and take the non-cash tax amounts from ClsTaxSlab. The other reports build a
// parameterised SELECT and hand back its recordset. Days are half-open ranges, so a receipt with a
// time of day still falls on its day. A bad date throws from the text reports, gives a closed
// recordset from getTotalComp and PrintVehReg, and matches no rows in the PrintAcc statements.
const QString kCrLf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");

/// [day, day + 1) of a date text; a text that is no date is the caller's error.
db::Params requireWholeDay(const QString &text)
{
    const QDate d = day(text);
    if (!d.isValid())
        throw std::runtime_error(QStringLiteral("%1 is not a date.").arg(text).toStdString());
    // For 05-03-2020 this gives 05-03-2020 and 06-03-2020, used as >= the first and < the second,
    // so a receipt at 23:59 counts and one at the next midnight does not.
    return {d, d.addDays(1)};
}

/// The sums of the day by head, each head one aggregate over its receipt-day index, in one
/// statement. NULL amounts count as 0, so a line without a fine still counts its fee.
struct HeadSums
{
    // The order of the fields is the order of the heads list in headSums, since the result is
    // filled by position. A new head must go into the same place in both.
    qint64 acc = 0, tax = 0, fit = 0, pass = 0, goods = 0, dl = 0, cancelled = 0;
};

// Throws on a text that is no date. With alwaysByUser set, the cashier condition stays even for an
// empty user; otherwise an empty user drops it and the sums cover all cashiers.
HeadSums headSums(db::Connection &cnn, const QString &rcptDt, const QString &user, bool alwaysByUser)
{
    const db::Params range = requireWholeDay(rcptDt);
    const bool byUser = alwaysByUser || !user.isEmpty();
    // Table and column names are joined into the text, which is fine only because they are
    // literals in this function; the day and the cashier are bound. The cashier column differs by
    // table: deal_cd in some, dl_cd in the two permit tables.
    const auto head = [&](const char *table, const char *amount, const char *cashier) {
        return QStringLiteral("(SELECT coalesce(sum(coalesce(%2, 0) + coalesce(fine, 0)), 0) FROM %1"
                              " WHERE recp_dt >= ? AND recp_dt < ?%3)")
            .arg(QLatin1String(table), QLatin1String(amount),
                 byUser ? QStringLiteral(" AND %1 = ?").arg(QLatin1String(cashier)) : QString());
    };
    const QStringList heads{head("account", "fees", "deal_cd"),    head("rd_tax", "tax_amt", "deal_cd"),
                            head("fitness_fee", "fees", "deal_cd"), head("pmtfee", "amount", "dl_cd"),
                            head("goods_pmtfee", "amount", "dl_cd"), head("dl_fee_data", "amount", "deal_cd"),
                            head("account_cancel", "fees", "deal_cd")};
    // The placeholders repeat once per head, so the values must repeat in the same order: from,
    // next day and, if filtered, the cashier. Seven heads take 14 values without a cashier and 21
    // with one.
    db::Params params;
    for (int i = 0; i < heads.size(); ++i) {
        params << range;
        if (byUser)
            params << user;
    }
    const db::Recordset rs = cnn.query(QStringLiteral("SELECT ") + heads.join(QStringLiteral(", ")), params);
    // Rounds once per head, after the database has summed. Two amounts of 10.40 give 20.80 and so
    // 21, where rounding each line first would give 20.
    const auto whole = [&](int column) { return qint64(app::roundHalfEven(rs.value(column).toDouble())); };
    return {whole(0), whole(1), whole(2), whole(3), whole(4), whole(5), whole(6)};
}

} // namespace

RegistrationTotalsGateway::RegistrationTotalsGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// Checks the date before PrepareDL, so a bad text throws before any preparation is run. The
// licence sum depends on that preparation, which is why headSums comes after it.
QString RegistrationTotalsGateway::getDayTotal(const QString &rcptDt, const QString &userName)
{
    const QDate paid = day(rcptDt);
    // The licence-fee rows of the cashier's day are prepared before they are summed.
    requireWholeDay(rcptDt);
    clsCheck(m_cnn).PrepareDL(userName, rcptDt, rcptDt);
    // Always the one cashier's rows: an empty name finds none (the engine's sums would take an
    // empty name for the whole office).
    const HeadSums sums = headSums(m_cnn, rcptDt, userName, true);
    ClsTaxSlab engine(m_cnn);
    // An empty name must not reach the engine, which would answer for the whole office while the
    // sums above are those of no cashier. The zero keeps both sides consistent.
    const auto instruments = [&](const char *type) {
        return userName.isEmpty() ? 0
                                  : engine.GetTotOtherThanCashAmt(userName, rcptDt, rcptDt, QLatin1String(type));
    };
    const qint64 draft = instruments("D");
    const qint64 cheque = instruments("Q");
    const qint64 otherOffice = instruments("O");
    const qint64 other = instruments("L");
    // Tax is stored as one total, so its cash part is what remains after the other instruments.
    // With tax 1000, draft 300, cheque 200 and nothing else, 500 was paid in cash.
    const qint64 taxCash = sums.tax - draft - cheque - otherOffice - other;
    const qint64 acc = sums.acc + sums.fit + sums.pass + sums.dl;
    // The non-tax heads in acc are taken as cash in full. With acc 650 and the 500 of tax cash
    // above, the report prints 1150/-.
    const qint64 cash = acc + taxCash;

    const QString cashier = userName.trimmed();
    // The trimmed name is used for both the heading and the length of the underline, so stray
    // spaces do not lengthen it: a name of 5 letters gives 54 signs.
    return QStringLiteral("TODAY (") + dayText(paid) + QStringLiteral(") COLLECTION / CANCELLED AMOUNT BY USER : ")
           + cashier.toUpper() + kCrLf + QString(49 + cashier.size(), QLatin1Char('=')) + kCrLf + kCrLf
           + QStringLiteral("Cash") + kTab + kTab + QStringLiteral("Draft") + kTab + kTab + QStringLiteral("Cheque")
           + kTab + kTab + QStringLiteral("Cancelled") + kCrLf + QStringLiteral("===") + kTab + kTab
           + QStringLiteral("===") + kTab + kTab + QStringLiteral("=====") + kTab + kTab + QStringLiteral("======")
           + kCrLf + kCrLf + QString::number(cash) + QStringLiteral("/-") + kTab + kTab + QString::number(draft)
           + QStringLiteral("/-") + kTab + kTab + QString::number(cheque) + QStringLiteral("/-") + kTab + kTab
           + QString::number(sums.cancelled) + QStringLiteral("/-") + kCrLf + kCrLf;
}

// Unlike getDayTotal, an empty name here means the whole office, both in headSums and in the
// engine's sums. Throws on a bad date, before the engine is asked.
QString RegistrationTotalsGateway::getTotalAccount(const QString &rcptDt, const QString &userName)
{
    const HeadSums s = headSums(m_cnn, rcptDt, userName, false);
    ClsTaxSlab engine(m_cnn);
    const qint64 draft = engine.GetTotOtherThanCashAmt(userName, rcptDt, rcptDt, QStringLiteral("D"));
    const qint64 cheque = engine.GetTotOtherThanCashAmt(userName, rcptDt, rcptDt, QStringLiteral("Q"));
    const qint64 taxCash = s.tax - draft - cheque;
    // Adds the whole tax, not its cash part, because draft and cheque are already inside it.
    // Cancelled receipts are printed as their own line and do not change this total.
    const qint64 total = s.acc + s.fit + s.goods + s.pass + s.dl + s.tax;
    return QStringLiteral("Total revenue collected against REGISTRATION:       Rs. ") + QString::number(s.acc)
           + kCrLf + kCrLf + QStringLiteral("Total revenue collected against ROAD TAX:           Rs. ")
           + QString::number(s.tax) + kCrLf + kCrLf + kTab + kTab + QStringLiteral("By Cash  :   Rs.")
           + QString::number(taxCash) + kCrLf + kTab + kTab + QStringLiteral("By Draft :   Rs.")
           + QString::number(draft) + kCrLf + kTab + kTab + QStringLiteral("By Cheque:   Rs.")
           + QString::number(cheque) + kCrLf + kCrLf
           + QStringLiteral("Total revenue collected against FITNESS:            Rs. ") + QString::number(s.fit)
           + kCrLf + kCrLf + QStringLiteral("Total revenue collected against GOODS PERMIT:       Rs. ")
           + QString::number(s.goods) + kCrLf + kCrLf
           + QStringLiteral("Total revenue collected against PASSENGER PERMIT:   Rs. ") + QString::number(s.pass)
           + kCrLf + kCrLf + QStringLiteral("Total revenue collected against DRIVING LICENSE:    Rs. ")
           + QString::number(s.dl) + kCrLf + kCrLf
           + QStringLiteral("Total cash receipts cancelled (Registration):       Rs. ") + QString::number(s.cancelled)
           + kCrLf + kCrLf + QStringLiteral("Total revenue collected:   Rs. ") + QString::number(total);
}

// The column names of the result depend on the head, for example ratot and rftot for "R" but gtot
// and gfine for its purposes 69 and 70, so callers must read the matching pair. An SQL sum over no
// rows is NULL, and unlike in headSums it is not turned into 0 here.
db::Recordset RegistrationTotalsGateway::getTotalComp(const QString &opt, int purCd, const QString &user,
                                            const QString &dt)
{
    const bool byUser = !user.isEmpty();
    const bool byDay = !dt.isEmpty();
    const QDate d = day(dt);
    if (byDay && !d.isValid())
        return db::Recordset::closed(QStringLiteral("%1 is not a date.").arg(dt));
    // Without a day both dates are invalid, which does no harm because the range is bound only
    // where byDay holds.
    const db::Params range{d, d.addDays(1)};
    // The filters of one head: its cashier column and receipt day, joined to the statement
    // (and followed by @p close where they stand in a subquery).
    const auto filtered = [&](const QString &select, const QString &cashier, const QString &glue,
                              const QString &dayColumn = QStringLiteral("recp_dt"),
                              const QString &close = QString()) {
        QStringList conditions;
        db::Params params;
        if (byUser) {
            conditions << cashier + QStringLiteral(" = ?");
            params << user;
        }
        if (byDay) {
            conditions << QStringLiteral("%1 >= ? AND %1 < ?").arg(dayColumn);
            params << range;
        }
        // Neither glue nor close is added without a condition. This suits selects that are
        // complete by themselves, but a glue that opens a subquery relies on the check further
        // down that a cashier or a day is given.
        if (conditions.isEmpty())
            return read(select);
        return read(select + glue + conditions.join(QStringLiteral(" AND ")) + close, params);
    };
    if (opt == QLatin1String("R")) {
        // Only these two values of purCd have an effect; with another value the sum below covers
        // the remaining purposes together.
        if (purCd == 69 || purCd == 70) {
            QStringList conditions{QStringLiteral("pur_cd = ?")};
            db::Params params{purCd};
            if (byUser) {
                conditions << QStringLiteral("deal_cd = ?");
                params << user;
            }
            if (byDay) {
                conditions << QStringLiteral("recp_dt >= ? AND recp_dt < ?");
                params << range;
            }
            return read(QStringLiteral("SELECT sum(fees) AS gtot, sum(fine) AS gfine FROM account WHERE ")
                            + conditions.join(QStringLiteral(" AND ")),
                        params);
        }
        // The select already has its WHERE, so the filters are joined with AND here and with WHERE
        // for the heads below. Rows whose pur_cd is NULL are left out too, since NOT IN is not
        // true for them.
        return filtered(QStringLiteral("SELECT sum(fees) AS ratot, sum(fine) AS rftot FROM account"
                                       " WHERE pur_cd NOT IN (69, 70)"),
                        QStringLiteral("deal_cd"), QStringLiteral(" AND "));
    }
    if (opt == QLatin1String("F"))
        return filtered(QStringLiteral("SELECT sum(fees) AS fatot, sum(fine) AS fftot FROM fitness_fee"),
                        QStringLiteral("deal_cd"), QStringLiteral(" WHERE "));
    if (opt == QLatin1String("P"))
        return filtered(QStringLiteral("SELECT sum(amount) AS patot, sum(fine) AS pftot FROM pmtfee"),
                        QStringLiteral("dl_cd"), QStringLiteral(" WHERE "));
    // Only the day filters the camp collections; the cashier is ignored. Without a day the whole
    // table is listed in date order.
    if (opt == QLatin1String("CMP")) {
        if (!byDay)
            return read(QStringLiteral("SELECT * FROM camp_coll ORDER BY camp_date"));
        return read(QStringLiteral("SELECT * FROM camp_coll WHERE camp_date >= ? AND camp_date < ?"), range);
    }
    if (!byUser && !byDay)
        return noRows(); // the tax and licence heads are summed only for a cashier or a day
    // A receipt's payment counts once however many tax lines its receipt has: the tax lines
    // (of the cashier and the day) only have to be there.
    const QString taxReceipt =
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM rd_tax t WHERE t.recp_no = p.recp_no AND ");
    // tax_total includes fine and surcharge, so both are taken off: 1200 with a fine of 100 and a
    // surcharge of 50 gives tatot 1050 and tftot 100. The surcharge is reported by "CS". The
    // cashier and day conditions go inside the EXISTS, whose bracket the last argument closes.
    if (opt == QLatin1String("T"))
        return filtered(QStringLiteral("SELECT sum(p.tax_total) - sum(p.fine) - sum(p.surcharge) AS tatot,"
                                       " sum(p.fine) AS tftot FROM rd_taxpaid p"),
                        QStringLiteral("t.deal_cd"), taxReceipt, QStringLiteral("t.recp_dt"),
                        QStringLiteral(")"));
    if (opt == QLatin1String("CS"))
        return filtered(QStringLiteral("SELECT sum(p.surcharge) AS csatot FROM rd_taxpaid p"),
                        QStringLiteral("t.deal_cd"), taxReceipt, QStringLiteral("t.recp_dt"),
                        QStringLiteral(")"));
    if (opt == QLatin1String("DL"))
        return filtered(QStringLiteral("SELECT sum(amount) AS dlatot, sum(fine) AS dlftot FROM dl_fee_data"),
                        QStringLiteral("deal_cd"), QStringLiteral(" WHERE "));
    // An unknown head ends here with no rows, not with an error.
    return noRows();
}

// DISTINCT lists a receipt once per vehicle number even when it has several account lines. For a
// text that is no date the upper bound is NULL, the comparison is never true, and the statement
// comes back empty.
db::Recordset RegistrationTotalsGateway::PrintAccStmt1(const QString &dealCd, const QString &recpDt)
{
    const QDate d = day(recpDt);
    return read(QStringLiteral("SELECT DISTINCT a_reg_no, recp_no FROM account"
                               " WHERE deal_cd = ? AND recp_dt >= ? AND recp_dt < ?"),
                {dealCd, dayOrNull(recpDt), d.isValid() ? QVariant(d.addDays(1)) : QVariant()});
}

// An empty cashier lists the whole day for all cashiers in no set order; the list of one cashier
// is sorted by a_reg_no. A bad date finds no rows, as in PrintAccStmt1.
db::Recordset RegistrationTotalsGateway::PrintAccStmt2(const QString &dealCd, const QString &recpDt)
{
    const QDate d = day(recpDt);
    const db::Params range{dayOrNull(recpDt), d.isValid() ? QVariant(d.addDays(1)) : QVariant()};
    if (dealCd.isEmpty())
        return read(QStringLiteral("SELECT * FROM account WHERE recp_dt >= ? AND recp_dt < ?"), range);
    // The cashier's placeholder comes first in the text, so the name must be put before the range.
    return read(QStringLiteral("SELECT * FROM account WHERE deal_cd = ? AND recp_dt >= ? AND recp_dt < ?"
                               " ORDER BY a_reg_no"),
                db::Params{dealCd} + range);
}

// The counterpart of PrintAccStmt2 over rd_tax, with the same handling of an empty cashier and a
// bad date, but with no set order in either case.
db::Recordset RegistrationTotalsGateway::PrintAccStmtTax(const QString &dealCd, const QString &recpDt)
{
    const QDate d = day(recpDt);
    const db::Params range{dayOrNull(recpDt), d.isValid() ? QVariant(d.addDays(1)) : QVariant()};
    if (dealCd.isEmpty())
        return read(QStringLiteral("SELECT * FROM rd_tax WHERE recp_dt >= ? AND recp_dt < ?"), range);
    return read(QStringLiteral("SELECT * FROM rd_tax WHERE deal_cd = ? AND recp_dt >= ? AND recp_dt < ?"),
                db::Params{dealCd} + range);
}

db::Recordset RegistrationTotalsGateway::PrintVehReg(QString &fromDt, const QString &toDt, const QString &vhClass,
                                           const QString &regnType, const QString &bodyType,
                                           const QString &fuel, const QString &ownCd, const QString &maker)
{
    // Changes the caller's own string, so the caller can show the start that was really used.
    if (fromDt.isEmpty())
        fromDt = QStringLiteral("01-01-1930");
    const QDate from = day(fromDt);
    if (!from.isValid())
        return db::Recordset::closed(QStringLiteral("%1 is not a date.").arg(fromDt));
    // Both branches below add a WHERE, and the filter loop relies on that when it appends its
    // conditions with AND.
    QString sql = QStringLiteral("SELECT * FROM owner");
    db::Params params;
    if (!toDt.isEmpty()) {
        const QDate to = day(toDt);
        if (!to.isValid())
            return db::Recordset::closed(QStringLiteral("%1 is not a date.").arg(toDt));
        sql += QStringLiteral(" WHERE regn_dt >= ? AND regn_dt < ?"); // the whole To day
        params << from << to.addDays(1);
    } else {
        sql += QStringLiteral(" WHERE regn_dt > ?");
        params << from;
    }
    // The code filters compare numbers with the stored codes' values; in the order class,
    // registration type, body, fuel, owner code, maker.
    struct Filter
    {
        // A reference to the argument of the call, so a Filter must not outlive it.
        const QString &value;
        const char *column;
        bool number;
    };
    const Filter filters[] = {{vhClass, "vh_class", true},  {regnType, "regn_type", false},
                              {bodyType, "body_tp", false}, {fuel, "fuel", true},
                              {ownCd, "owner_cd", true},    {maker, "maker", true}};
    for (const Filter &f : filters) {
        // An empty filter means no restriction, not a search for an empty code.
        if (f.value.isEmpty())
            continue;
        if (!f.number) {
            sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(f.column));
            params << f.value;
            continue;
        }
        bool ok = false;
        // Surrounding spaces are accepted, so " 12 " becomes 12. A value of spaces only is not
        // empty and fails here, which ends the call with a closed recordset before any query is
        // run.
        const qint64 code = f.value.trimmed().toLongLong(&ok);
        if (!ok)
            return db::Recordset::closed(QStringLiteral("%1 is not a number.").arg(f.value));
        // The column name comes from the table above and only the code is bound, so no caller text
        // enters the SQL. The conditions and their values are appended together to keep the
        // placeholders in step.
        sql += QStringLiteral(" AND %1 = ?").arg(codeValue(QLatin1String(f.column)));
        params << code;
    }
    return read(sql + QStringLiteral(" ORDER BY vh_class, body_tp"), params);
}

// ---- Smart-card staging -----------------------------------------------------------------------

db::Recordset RegistrationTotalsGateway::getRecordForSmartCard()
{
    // A vehicle leaves this list once UpdateSmartCard_RC_BE_TO_BO has stored a row under its
    // number. A row in rc_ia_to_be holds it back only with status 0 or 1; with another status or
    // NULL the vehicle is still listed.
    return read(QStringLiteral("SELECT v.* FROM verify_dtls v WHERE v.pur_cd = 19 AND v.verified_flag = 'Y'"
                               " AND NOT EXISTS (SELECT 1 FROM rc_be_to_bo b WHERE b.vehregno = v.regn_no)"
                               " AND NOT EXISTS (SELECT 1 FROM rc_ia_to_be i WHERE i.vehregno = v.regn_no"
                               "  AND i.status IN (0, 1))"));
}

Outcome RegistrationTotalsGateway::UpdateSmartCard_RC_BE_TO_BO(const QStringList &regnDtls)
{
    // The order is the contract with the caller: the column at index i takes element i + 1, so
    // VehRegNo comes from element 1 and Status from element 56. Adding a column also means
    // changing the 57 and the 56 below.
    static const char *const columns[] = {
        "VehRegNo",     "RegDate",       "OwnerName",   "Fname",         "CAddress",    "Manufacturer",
        "ModelNo",      "Colour",        "Fuel",        "VehClass",      "BodyType",    "SeatCap",
        "StandCap",     "ManufDate",     "UnladenWt",   "CubicCap",      "WheelBase",   "NoofCylin",
        "OwnerSerial",  "ChasisNo",      "EngineNo",    "TaxPaidUpto",   "RegnValidity", "ApprovingAuth",
        "FinName",      "FinAddress",    "HypoFrom",    "HypoTo",        "NOCNo",       "StateTo",
        "RTOTo",        "NCRBClearNo",   "NOCIssueDt",  "InsCompName",   "CoverPolicyNo", "InsType",
        "InsValidUpto", "PUCCenterCode", "PUCValidUpto", "TaxAmount",    "Fine",        "ExemptRecptNo",
        "PaymentDt",    "TaxValidFrom",  "TaxValidTo",  "Exemption",     "DRTOCode",    "BUFlag",
        "FitValidUpto", "FitInsOfficer", "FitLocation", "GrossVehWt",    "SemiTrailers", "TyreInfo",
        "AxleInfo",     "Status"};
    try {
        db::Transaction tx(m_cnn);
        // Element 0 is not used, so 56 values need a list of at least 57; longer lists are
        // accepted and the rest ignored. The throw is caught below and returned as a failed
        // outcome, before anything is written.
        if (regnDtls.size() < 57)
            throw std::runtime_error("Subscript out of range");
        QStringList names;
        QStringList marks;
        db::Params values;
        for (int i = 0; i < 56; ++i) {
            names << QLatin1String(columns[i]);
            marks << QStringLiteral("?");
            // Values are bound as the texts they came as; nothing is checked or converted here.
            values << regnDtls.at(i + 1);
        }
        m_cnn.exec(QStringLiteral("INSERT INTO rc_be_to_bo (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
        // An exception from the insert skips this commit and reaches the caller as an Outcome, not
        // as a throw.
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

} // namespace qeb::vehiclerecord
