// SPDX-License-Identifier: LicenseRef-QEB
// Reads of the vehicle, owner, insurance and fee records, and of the new-registration steps.
#include "vehiclerecord/records/RegistrationRecordGateway.h"

#include "app/LookedUpText.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/records/RegistrationLookupGateway.h"
#include "platform/db/Connection.h"

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// [day, day + 1) of a date text, NULLs when it is no date: a whole day of a timestamp column.
db::Params wholeDay(const QString &text)
{
    const QDate d = day(text);
    // A comparison with NULL is never true, so a text that is no date makes the read find no rows
    // instead of failing.
    if (!d.isValid())
        return {QVariant(), QVariant()};
    // The upper end is the next midnight and is compared with <, so 23:59:59 on the day is in and
    // 00:00 of the next day is out. A test for equality would find midnight alone.
    return {d, d.addDays(1)};
}

} // namespace

RegistrationRecordGateway::RegistrationRecordGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

db::Recordset RegistrationRecordGateway::getOneDealerDetail(qint64 dealerCode)
{
    // The dealer read is kept in the lookup gateway's table of code words. DLR is its numeric
    // word, so the code goes in as param1 and not as text.
    return RegistrationLookupGateway(m_cnn).getSingleDetails(QStringLiteral("DLR"), dealerCode);
}

db::Recordset RegistrationRecordGateway::getOsDealerDetail(const QString &regnNo)
{
    return read(QStringLiteral("SELECT * FROM tmp_regn_dtl WHERE regn_no = ?"), {regnNo});
}

db::Recordset RegistrationRecordGateway::getImDealerDetail(const QString &regnNo)
{
    return read(QStringLiteral("SELECT * FROM import_veh WHERE regn_no = ?"), {regnNo});
}

db::Recordset RegistrationRecordGateway::getAllPrevAddress(const QString &regnNo)
{
    // Reads the same rows as code word PADD, but without its ORDER BY from_dt; a caller that needs
    // the addresses in date order has to use PADD or sort them.
    return read(QStringLiteral("SELECT * FROM add_hist WHERE regn_no = ?"), {regnNo});
}

db::Recordset RegistrationRecordGateway::getAllPrevOwnerDetails(const QString &regnNo, const QString &rcptNo)
{
    // Without a receipt number the p_owner rows of the vehicle are returned under whatever receipt
    // they were stored.
    if (rcptNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM p_owner WHERE regn_no = ?"), {regnNo});
    return read(QStringLiteral("SELECT * FROM p_owner WHERE regn_no = ? AND rcpt_no = ?"), {regnNo, rcptNo});
}

db::Recordset RegistrationRecordGateway::getAllVehicle(const QString &dealCd, const QString &date)
{
    // Serves code word ALLVEH. The joined list has to stay in placeholder order: dealer, start of
    // the day, start of the next day.
    return read(QStringLiteral("SELECT regn_no FROM owner WHERE deal_cd = ? AND op_dt >= ? AND op_dt < ?"),
                db::Params{dealCd} + wholeDay(date));
}

// Joins the coded columns to their master tables to give texts of the form code, colon,
// description. The joins are inner, so an owner row with a code that one of the five tables lacks
// is not returned at all, and an empty result does not prove that the number is unregistered.
db::Recordset RegistrationRecordGateway::getOwnerDetail(const QString &regNo)
{
    // Quoted aliases such as "ClassDesc" keep their capitals, while PostgreSQL folds unquoted ones
    // to lower case, so removing the quotes would rename the result columns.
    return read(QStringLiteral(
                    "SELECT o.o_name, o.regn_no, o.regn_dt, o.sale_amt, o.seat_cap, o.stand_cap, o.unld_wt,"
                    " o.ld_wt, o.hypo_cd, o.vh_class, o.tax_opt, o.chasi_no,"
                    " concat(o.vh_class, ': ', c.cl_desc) AS \"ClassDesc\", o.pvt_com, o.fit_dt,"
                    " concat(o.fuel, ': ', f.descp) AS \"FuelDesc\","
                    " concat(o.owner_cd, ': ', w.odesc) AS ownercd,"
                    " concat(o.dealer_cd, ': ', d.dealer) AS dealercd,"
                    " concat(o.regn_type, ': ', r.regdesc) AS \"regNoDesc\","
                    " o.body_tp, o.color, o.eng_no, o.no_cyl, o.hp, o.manu_yr, o.manu_mon"
                    " FROM owner o"
                    " JOIN vhclass_cd c ON o.vh_class = c.class_cd"
                    " JOIN fuel f ON o.fuel = f.code"
                    " JOIN dealer d ON o.dealer_cd = d.dealer_cd"
                    " JOIN owcode w ON o.owner_cd = w.code"
                    " JOIN regn_type r ON o.regn_type = r.code"
                    " WHERE o.add1 IS NULL AND o.regn_no = ?"),
                {regNo});
}

db::Recordset RegistrationRecordGateway::getAllOwnerDetails(const QString &regNo, const QString &chasiNo)
{
    // A chassis number takes precedence: regNo is then not looked at, even when both are given.
    if (!chasiNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM owner WHERE chasi_no = ?"), {chasiNo});
    return read(QStringLiteral("SELECT * FROM owner WHERE regn_no = ?"), {regNo});
}

db::Recordset RegistrationRecordGateway::getOwnerMoreThanOne(const QStringList &regNos)
{
    // The whole list goes in as one array parameter, so the SQL text stays the same however many
    // numbers there are.
    return read(QStringLiteral("SELECT * FROM owner WHERE regn_no = ANY (?::text[])"), {textArray(regNos)});
}

db::Recordset RegistrationRecordGateway::CheckDuplicateChassis(const QString &regNo, const QString &chasiNo)
{
    // Without a registration number, a row with this chassis number is already a duplicate. With
    // one, the vehicle's own row has to be left out, or it would be reported as a duplicate of
    // itself.
    if (regNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM owner WHERE chasi_no = ?"), {chasiNo});
    return read(QStringLiteral("SELECT * FROM owner WHERE chasi_no = ? AND regn_no <> ?"), {chasiNo, regNo});
}

db::Recordset RegistrationRecordGateway::getTempOwnerDetails(const QString &regNo, const QString &chasiNo, bool rc)
{
    // With rc set, chasiNo is ignored and the row is widened with account, class, maker and state.
    // A vehicle with several account lines comes back once for each of them, and one without an
    // account line, or with a code that a master table lacks, does not come back.
    if (rc)
        return read(QStringLiteral(
                        "SELECT * FROM temp_owner, account, vhclass_cd, maker, state_cd"
                        " WHERE state_cd.code = temp_owner.state_cd"
                        " AND temp_owner.vh_class = vhclass_cd.class_cd"
                        " AND maker.m_code = temp_owner.maker"
                        " AND account.a_reg_no = temp_owner.tmp_regn_no AND temp_owner.tmp_regn_no = ?"),
                    {regNo});
    if (!chasiNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM temp_owner WHERE chasi_no = ?"), {chasiNo});
    return read(QStringLiteral("SELECT * FROM temp_owner WHERE tmp_regn_no = ?"), {regNo});
}

db::Recordset RegistrationRecordGateway::getTempOwnerFeeDetails(const QString &regNo, const QString &chasiNo)
{
    if (!chasiNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM temp_owner_fee WHERE chasi_no = ?"), {chasiNo});
    return read(QStringLiteral("SELECT * FROM temp_owner_fee WHERE regn_no = ?"), {regNo});
}

namespace {

// Builds the read shared by current and past insurance, so vehins and vehins_hist must both have
// the columns named here. The table name becomes part of the SQL text and has to be a constant, as
// it is in both calls. A policy whose company or type code has no master row is dropped by the
// joins.
QString insuranceRead(const char *table)
{
    return QStringLiteral("SELECT v.regn_no, v.ins_fr, v.ins_to, v.co_cd, v.ins_ty, v.cn_no,"
                          " concat(v.co_cd, ': ', i.cname) AS \"InsCmpny\","
                          " concat(v.ins_ty, ': ', t.tdesc) AS \"Instyp\""
                          " FROM %1 v JOIN iccode i ON v.co_cd = i.code JOIN instyp t ON v.ins_ty = t.code"
                          " WHERE v.regn_no = ?")
        .arg(QLatin1String(table));
}

} // namespace

db::Recordset RegistrationRecordGateway::getInsuranceDetails(const QString &regNo)
{
    return read(insuranceRead("vehins"), {regNo});
}

db::Recordset RegistrationRecordGateway::getPastInsuranceDetails(const QString &regNo)
{
    return read(insuranceRead("vehins_hist"), {regNo});
}

db::Recordset RegistrationRecordGateway::getOldStatVehNo(const QString &newVehNo)
{
    return read(QStringLiteral("SELECT * FROM other_stat_veh WHERE new_regn_no = ?"), {newVehNo});
}

db::Recordset RegistrationRecordGateway::getVehReplDtl(const QString &newVehNo)
{
    return read(QStringLiteral("SELECT * FROM veh_conversion WHERE new_regn_no = ?"), {newVehNo});
}

db::Recordset RegistrationRecordGateway::getTaxDetails(const QString &vehNo)
{
    // No order is set here; code word GTTAXDTL reads the same rows sorted by recp_dt.
    return read(QStringLiteral("SELECT * FROM rd_tax WHERE r_reg_no = ?"), {vehNo});
}

db::Recordset RegistrationRecordGateway::getNocDetails(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM noc WHERE regn_no = ?"), {regNo});
}

db::Recordset RegistrationRecordGateway::getTrAxle(const QString &regnNo)
{
    return read(QStringLiteral("SELECT * FROM trailer WHERE regn_no = ?"), {regnNo});
}

db::Recordset RegistrationRecordGateway::getVehAxle(const QString &regnNo)
{
    return read(QStringLiteral("SELECT * FROM axle WHERE regn_no = ?"), {regnNo});
}

db::Recordset RegistrationRecordGateway::getCancelledRcpt(const QString &canDate)
{
    // Serves code word GTCANRCPT, where the date arrives as textParam1.
    return read(QStringLiteral("SELECT * FROM account_cancel WHERE can_dt >= ? AND can_dt < ?"),
                wholeDay(canDate));
}

db::Recordset RegistrationRecordGateway::getFeeDetail(const QString &regNo, int purCd)
{
    // 0 stands for every purpose; the lines are then sorted by pur_cd.
    if (purCd == 0)
        return read(QStringLiteral("SELECT * FROM account WHERE a_reg_no = ? ORDER BY pur_cd"), {regNo});
    return read(QStringLiteral("SELECT * FROM account WHERE a_reg_no = ? AND pur_cd = ?"), {regNo, purCd});
}

db::Recordset RegistrationRecordGateway::getReceiptDetail(const QString &rcptNo, int purCd)
{
    // The optional purpose test is written once for each half of the UNION, because the halves use
    // different table aliases, a and o.
    const QString purpose = purCd != 0 ? QStringLiteral(" AND a.pur_cd = ?") : QString();
    const QString otherPurpose = purCd != 0 ? QStringLiteral(" AND o.pur_cd = ?") : QString();
    // Values are added in the order of the placeholders in the finished SQL: receipt R1 with
    // purpose 5 gives R1, 5, R1, 5, and with purpose 0 it gives R1, R1.
    db::Params params{rcptNo};
    if (purCd != 0)
        params << purCd;
    params << rcptNo;
    if (purCd != 0)
        params << purCd;
    // A purpose the purposes' table holds under two descriptions lists its line once, under the
    // first; a purpose it lacks leaves its line out.
    return read(QStringLiteral("SELECT DISTINCT a.recp_no, a.recp_dt, a.a_reg_no, a.pur_cd, a.fees, a.flag,"
                               " t.a_desc, 'N' AS \"OtherOffice\""
                               " FROM account a JOIN %3 t ON a.pur_cd = t.pur_cd"
                               " WHERE a.recp_no = ?%1"
                               " UNION SELECT DISTINCT o.off_rcpt_no, o.off_rcpt_dt, o.veh_no, o.pur_cd,"
                               " o.off_rcpt_amt, o.flag, t.a_desc, 'Y'"
                               " FROM oth_off_payment o JOIN %3 t ON o.pur_cd = t.pur_cd"
                               " WHERE o.off_rcpt_no = ?%2")
                    .arg(purpose, otherPurpose, app::purposeDescriptions()),
                params);
}

db::Recordset RegistrationRecordGateway::getPendingReceipts(int purCd)
{
    const QString purpose = purCd != 0 ? QStringLiteral(" AND a.pur_cd = ?") : QString();
    const QString otherPurpose = purCd != 0 ? QStringLiteral(" AND o.pur_cd = ?") : QString();
    // Purpose 5 adds two values, one for each half of the UNION; 0 adds none, as the SQL then has
    // no placeholder.
    db::Params params;
    if (purCd != 0)
        params << purCd << purCd;
    // A null flag is the test for a pending line. Unlike getReceiptDetail(), no column tells the
    // two sources apart, so a line that is equal in both halves comes out of the UNION once.
    return read(QStringLiteral("SELECT DISTINCT a.recp_no, a.a_reg_no, a.pur_cd, a.fees, a.flag, t.a_desc"
                               " FROM account a JOIN %3 t ON a.pur_cd = t.pur_cd"
                               " WHERE a.flag IS NULL%1"
                               " UNION SELECT DISTINCT o.off_rcpt_no, o.veh_no, o.pur_cd, o.off_rcpt_amt,"
                               " o.flag, t.a_desc"
                               " FROM oth_off_payment o JOIN %3 t ON o.pur_cd = t.pur_cd"
                               " WHERE o.flag IS NULL%2")
                    .arg(purpose, otherPurpose, app::purposeDescriptions()),
                params);
}

db::Recordset RegistrationRecordGateway::getAllFeeDetail(const QString &regNo)
{
    // Brings four tables to one set of columns: fitness_fee rows carry 11 and fancy_register rows
    // 60 as pur_cd, and paction is 0 except for pmtfee, where it is fee_pur. UNION merges rows
    // that agree in all columns, so two identical payments are listed once. The ORDER BY sorts the
    // combined rows.
    return read(QStringLiteral(
                    "SELECT fees, fine, pur_cd, recp_no, recp_dt, 0 AS paction FROM account WHERE a_reg_no = ?"
                    " UNION SELECT fees, fine, 11, recp_no, recp_dt, 0 FROM fitness_fee WHERE f_reg_no = ?"
                    " UNION SELECT amount, fine, pcode, recp_no, recp_dt, fee_pur FROM pmtfee WHERE veh_no = ?"
                    " UNION SELECT amount, 0, 60, recp_no, recp_dt, 0 FROM fancy_register WHERE regn_no = ?"
                    " ORDER BY recp_dt"),
                {regNo, regNo, regNo, regNo});
}

db::Recordset RegistrationRecordGateway::getFeeDraft(const QString &rcptNo)
{
    return read(QStringLiteral("SELECT * FROM reg_draft WHERE rcpt_no = ?"), {rcptNo});
}

db::Recordset RegistrationRecordGateway::getNewOwnerVeriFyDtls(const QString &rcptNo, const QString &vehNo)
{
    // The vehicle-only case has to be tested first: with an empty receipt number the combined read
    // below would bind NULL and find nothing for the vehicle.
    if (rcptNo.isEmpty() && !vehNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM verify_dtls WHERE pur_cd = 19 AND regn_no = ?"), {vehNo});
    if (!vehNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = 19 AND regn_no = ?"),
                    {rcptNo, vehNo});
    // An empty receipt number binds as NULL and finds no step.
    return read(QStringLiteral("SELECT * FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = 19"), {rcptNo});
}

// ---- Choice numbers -------------------------------------------------------------------------

db::Recordset RegistrationRecordGateway::findFancy(const QString &recpNo, const QString &regnNo)
{
    // The receipt number decides when it is given; regnNo counts only without it.
    if (!recpNo.isEmpty())
        return read(QStringLiteral("SELECT * FROM fancy_register WHERE recp_no = ?"), {recpNo});
    return read(QStringLiteral("SELECT * FROM fancy_register WHERE regn_no = ?"), {regnNo});
}

} // namespace qeb::vehiclerecord
