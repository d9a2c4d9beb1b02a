// SPDX-License-Identifier: LicenseRef-QEB
// Code words, master lists, descriptions, fees and penalties, small tax tables and the three
// small maintenance writes.
#include "vehiclerecord/records/RegistrationLookupGateway.h"

#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// A null description read as text is the caller's error, as reading it would be.
QString requireText(const db::Recordset &rs, const QString &field)
{
    // The callers test for a missing row first and answer it with a placeholder text, so an error
    // from here means that the row exists but its description is null.
    if (rs.isNull(field))
        throw db::DbError(QStringLiteral("Invalid use of Null"));
    return rs.text(field);
}

// Raises a null as an error, as requireText() does, because the callers return 0 for a missing
// row: a null a_fees, tamt or fine_amt read as 0 would look like a charge that does not exist.
double requireNumber(const db::Recordset &rs, const QString &field)
{
    if (rs.isNull(field))
        throw db::DbError(QStringLiteral("Invalid use of Null"));
    return rs.number(field);
}

/// The keyed reads of the code words: the table, the compared column, how the rows are
/// ordered, and whether the value is the number argument.
struct CodeWord
{
    // The names are put into the SQL text as they are, since a table or column name cannot be
    // bound as a parameter. They must come from these constants and not from a caller.
    const char *table;
    const char *column; ///< empty: every row
    // Empty leaves the row order to the database. It must not be a null pointer, because
    // getSingleDetails() reads its first character.
    const char *orderBy;
    // True binds param1 and compares it through codeValue(); false binds textParam1 against the
    // bare column.
    bool numeric;
};

const QHash<QString, CodeWord> &codeWords()
{
    static const QHash<QString, CodeWord> words{
        {QStringLiteral("DLR"), {"dealer", "dealer_cd", "", true}},
        {QStringLiteral("OSDLR"), {"tmp_regn_dtl", "regn_no", "", false}},
        {QStringLiteral("IMDLR"), {"import_veh", "regn_no", "", false}},
        {QStringLiteral("PADD"), {"add_hist", "regn_no", "from_dt", false}},
        {QStringLiteral("OLDSTNO"), {"other_stat_veh", "new_regn_no", "", false}},
        {QStringLiteral("REPDTL"), {"veh_conversion", "new_regn_no", "", false}},
        {QStringLiteral("CHKTMPRGN"), {"temp_owner", "chasi_no", "", false}},
        {QStringLiteral("GTTAXDTL"), {"rd_tax", "r_reg_no", "recp_dt", false}},
        {QStringLiteral("GTNOCDTL"), {"noc", "regn_no", "", false}},
        {QStringLiteral("GTTRLAXL"), {"trailer", "regn_no", "", false}},
        {QStringLiteral("GTVEHAXL"), {"axle", "regn_no", "", false}},
        {QStringLiteral("GTRCSURR"), {"rc_surr", "regn_no", "", false}},
        {QStringLiteral("GTRCCANC"), {"rc_cancel", "regn_no", "", false}},
        {QStringLiteral("GTTRDCERT"), {"trade_cert", "cert_no", "", false}},
        {QStringLiteral("GTSERIDTL"), {"up_mast", "seri", "", false}},
        {QStringLiteral("GTBLKVEH"), {"block_veh", "", "", false}},
        {QStringLiteral("GTREREG"), {"pvt_re_regn", "regn_no", "", false}},
        {QStringLiteral("GTVIADTLS"), {"via_master", "code", "", false}},
        {QStringLiteral("GTPUCC"), {"pucc_veh", "regn_no", "", false}},
        {QStringLiteral("GTVEHOTH"), {"comveh", "regn_no", "", false}},
        {QStringLiteral("EXARMY"), {"ex_army_veh", "regn_no", "", false}},
        {QStringLiteral("BODYTYPE"), {"bd_type", "code", "", false}},
        {QStringLiteral("STATE"), {"state_cd", "code", "", false}},
        {QStringLiteral("SIDETRLR"), {"side_trailer", "link_regn_no", "", false}},
    };
    return words;
}

} // namespace

RegistrationLookupGateway::RegistrationLookupGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// Leaves both conversions to the database: a version that is no number, or a date that to_date()
// rejects, fails the insert and comes back as a failure Outcome rather than as an exception.
Outcome RegistrationLookupGateway::UpdateCommonParameters(const QString &version, const QString &srvDate)
{
    try {
        db::Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_kord_version (ver, ver_start_dt)"
                                  " VALUES (CAST(? AS numeric), to_date(?, 'dd/mm/yyyy'))"),
                   {version, srvDate});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// The list numbers are a contract with the callers, so a new list needs a new number. Lists
// without an ORDER BY, such as 1 or 3, come in no promised order.
db::Recordset RegistrationLookupGateway::SelectFromMasters(int masType, int manuCode)
{
    switch (masType) {
    case 1: return read(QStringLiteral("SELECT * FROM regn_type"));
    case 2: return read(QStringLiteral("SELECT dealer_cd, dealer FROM dealer ORDER BY dealer"));
    case 3: return read(QStringLiteral("SELECT * FROM fuel"));
    case 4: return read(QStringLiteral("SELECT * FROM pincode_master"));
    case 5: return read(QStringLiteral("SELECT * FROM maker ORDER BY m_name"));
    case 6: return read(QStringLiteral("SELECT * FROM owcatg"));
    case 7: return read(QStringLiteral("SELECT * FROM country ORDER BY country"));
    case 8: return read(QStringLiteral("SELECT * FROM state_cd"));
    case 9: return read(QStringLiteral("SELECT * FROM qual_mast"));
    case 10: return read(QStringLiteral("SELECT * FROM bd_type ORDER BY code"));
    case 11: return read(QStringLiteral("SELECT * FROM iccode"));
    case 12: return read(QStringLiteral("SELECT * FROM instyp"));
    case 13:
        // A maker code of 0, the default, has no special meaning here as it has in list 20: it is
        // compared like another code.
        return read(QStringLiteral("SELECT model_name FROM models WHERE %1 = ? ORDER BY model_name")
                        .arg(codeValue(QStringLiteral("code"))),
                    {manuCode});
    case 14: return read(QStringLiteral("SELECT * FROM vhclass_cd ORDER BY cl_desc"));
    case 15: return read(QStringLiteral("SELECT * FROM owcode ORDER BY code"));
    case 16: return read(QStringLiteral("SELECT DISTINCT seri FROM up_mast"));
    case 17: return read(QStringLiteral("SELECT * FROM transaction_mast"));
    case 18: return read(QStringLiteral("SELECT * FROM bank ORDER BY bnk_dscp"));
    case 19: return read(QStringLiteral("SELECT * FROM gd_pmt_region"));
    case 20:
        // The class is bound twice to test lvh_class and uvh_class, both ends included: class 12
        // gets a permit type with the limits 10 and 12, but not one with 13 and 20. With 0 the
        // range test is left out.
        if (manuCode != 0)
            return read(QStringLiteral("SELECT * FROM pmt_mast WHERE lvh_class <= ? AND uvh_class >= ?"
                                       " ORDER BY pdesc"),
                        {manuCode, manuCode});
        return read(QStringLiteral("SELECT * FROM pmt_mast ORDER BY pdesc"));
    case 21: return read(QStringLiteral("SELECT * FROM domain ORDER BY domain"));
    case 22: return read(QStringLiteral("SELECT * FROM pmt_category ORDER BY cdesc"));
    case 23: return read(QStringLiteral("SELECT * FROM paction ORDER BY pdesc"));
    case 24: return read(QStringLiteral("SELECT * FROM service_type ORDER BY sdesc"));
    case 25: return read(QStringLiteral("SELECT * FROM route_master"));
    case 26: return read(QStringLiteral("SELECT * FROM up_mast ORDER BY cat"));
    default: return noRows();
    }
}

// Resolves a code word in three steps: two words go to RegistrationRecordGateway, the others are
// looked up in codeWords(), and a word found in neither gives an empty result. param1 matters only
// to a numeric word, and textParam2 only to ALLVEH, where it is the date.
db::Recordset RegistrationLookupGateway::getSingleDetails(const QString &strCase, qint64 param1,
                                                const QString &textParam1,
                                                const QString &textParam2)
{
    // ALLVEH and GTCANRCPT filter on a whole day, which the one-column reads of codeWords() cannot
    // express. The record gateway calls back into this method only with DLR, which is answered
    // from the table, so the two classes do not call each other without end.
    if (strCase == QLatin1String("ALLVEH"))
        return RegistrationRecordGateway(m_cnn).getAllVehicle(textParam1, textParam2);
    if (strCase == QLatin1String("GTCANRCPT"))
        return RegistrationRecordGateway(m_cnn).getCancelledRcpt(textParam1);
    const auto it = codeWords().constFind(strCase);
    if (it == codeWords().cend())
        return noRows();
    const CodeWord &w = it.value();
    // For PADD this grows to SELECT * FROM add_hist WHERE regn_no = ? ORDER BY from_dt, with
    // textParam1 bound. GTBLKVEH has no column, so it stays SELECT * FROM block_veh without
    // parameters.
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(w.table));
    db::Params params;
    const QString column = QLatin1String(w.column);
    if (!column.isEmpty()) {
        if (w.numeric) {
            sql += QStringLiteral(" WHERE %1 = ?").arg(codeValue(column));
            params << param1;
        } else {
            sql += QStringLiteral(" WHERE %1 = ?").arg(column);
            params << textParam1;
        }
    }
    if (*w.orderBy)
        sql += QStringLiteral(" ORDER BY %1").arg(QLatin1String(w.orderBy));
    return read(sql, params);
}

QString RegistrationLookupGateway::getMaker(qint64 maker)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT m_code, m_name FROM maker WHERE %1 = ?").arg(codeValue(QStringLiteral("m_code"))),
        {maker});
    if (rs.eof())
        return QStringLiteral("Wrong Code");
    return zeroFilledField(rs, QStringLiteral("m_code")) + QStringLiteral(": ")
           + rs.text(QStringLiteral("m_name"));
}

db::Recordset RegistrationLookupGateway::getAllFeeCodes(int vhClass, const QString &feeScreen)
{
    // show_in is searched as a list with a comma on both sides of each name: screen A_1 is looked
    // for as %,A\_1,% and so does not match a longer name that contains it. The backslash is
    // doubled first; done last, it would also double the ones put before % and _.
    return read(QStringLiteral("SELECT * FROM action WHERE (a_vhcd IS NULL OR a_vhcd = ?)"
                               " AND show_in LIKE ? ESCAPE '\\' ORDER BY a_desc"),
                {vhClass, QStringLiteral("%,") + QString(feeScreen).replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                                                     .replace(QLatin1Char('%'), QLatin1String("\\%"))
                                                     .replace(QLatin1Char('_'), QLatin1String("\\_"))
                              + QStringLiteral(",%")});
}

// Tries the class's own row, then the row whose a_vhcd is null. The second try depends on the row
// and not on the fee: a class row with a null a_fees raises an error and does not fall back.
double RegistrationLookupGateway::getOneFee(int vhClass, int code)
{
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT a_fees FROM action WHERE a_vhcd = ? AND a_code = ?"), {vhClass, code});
    if (rs.eof())
        rs = m_cnn.query(QStringLiteral("SELECT a_fees FROM action WHERE a_code = ? AND a_vhcd IS NULL"),
                         {code});
    if (rs.eof())
        return 0;
    return requireNumber(rs, QStringLiteral("a_fees"));
}

// Joins the pay mode and the fee with a comma, and puts a blank in place of a mode outside YHQM.
// The same SQL serves both tries, first with the category and then with OTH.
QString RegistrationLookupGateway::getVchCatgFee(int purCode, const QString &vchCatg)
{
    const QString sql = QStringLiteral("SELECT * FROM action_vch_catg WHERE pur_cd = ? AND vch_catg = ?");
    db::Recordset rs = m_cnn.query(sql, {purCode, vchCatg});
    if (rs.eof())
        rs = m_cnn.query(sql, {purCode, QStringLiteral("OTH")});
    if (rs.eof())
        return QStringLiteral(" ,0");
    const QString mode = rs.text(QStringLiteral("pay_mode"));
    // The emptiness test has to stand beside contains(), which is true for an empty text; without
    // it an empty mode would give a lone comma instead of a blank and a comma. The match is
    // case-sensitive.
    const QString modePart = !mode.isEmpty() && QStringLiteral("YHQM").contains(mode)
                                 ? mode + QLatin1Char(',')
                                 : QStringLiteral(" ,");
    return modePart + app::valueText(rs.value(QStringLiteral("fees")));
}

QString RegistrationLookupGateway::getFeePaidUpto(const QString &regnNo, int purCd)
{
    // max() without GROUP BY yields one row even when no period matches, so a null value, and not
    // a missing row, means that there is no end date.
    const QVariant upto = m_cnn.scalar(
        QStringLiteral("SELECT max(to_date) FROM account_fee_period WHERE regn_no = ? AND pur_cd = ?"),
        {regnNo, purCd});
    return upto.isNull() ? QString() : app::valueText(upto);
}

QString RegistrationLookupGateway::getVhClass(qint64 vhClass)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT class_cd, cl_desc FROM vhclass_cd WHERE %1 = ?")
            .arg(codeValue(QStringLiteral("class_cd"))),
        {vhClass});
    if (rs.eof())
        return QStringLiteral("XXXXXX");
    return rs.text(QStringLiteral("cl_desc")) + QStringLiteral(": ")
           + zeroFilledField(rs, QStringLiteral("class_cd"));
}

QString RegistrationLookupGateway::getShortDescVhClass(qint64 vhClass)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT cl_small_desc FROM vhclass_cd WHERE %1 = ?")
            .arg(codeValue(QStringLiteral("class_cd"))),
        {vhClass});
    // The two gaps are told apart: a class without a row gives the placeholder, while a row with a
    // null cl_small_desc throws.
    return rs.eof() ? QStringLiteral("XXXXXX") : requireText(rs, QStringLiteral("cl_small_desc"));
}

db::Recordset RegistrationLookupGateway::getVhClassDesc(qint64 vhClass)
{
    return read(QStringLiteral("SELECT * FROM vhclass_cd WHERE %1 = ?").arg(codeValue(QStringLiteral("class_cd"))),
                {vhClass});
}

QString RegistrationLookupGateway::getOwnerCode(qint64 code)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT code, odesc FROM owcode WHERE %1 = ?").arg(codeValue(QStringLiteral("code"))),
        {code});
    if (rs.eof())
        return QStringLiteral("Wrong Code");
    return rs.text(QStringLiteral("code")) + QStringLiteral(": ") + rs.text(QStringLiteral("odesc"));
}

// The code is text here and is bound straight against the column, without the codeValue() of the
// numeric look-ups.
QString RegistrationLookupGateway::getRegnType(const QString &regCode)
{
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT code, regdesc FROM regn_type WHERE code = ?"), {regCode});
    if (rs.eof())
        return QStringLiteral("Wrong Code");
    return rs.text(QStringLiteral("code")) + QStringLiteral(": ") + rs.text(QStringLiteral("regdesc"));
}

db::Recordset RegistrationLookupGateway::getHeadAcct(int purCd)
{
    // The account heads keep their purpose as text.
    return read(QStringLiteral("SELECT * FROM action_head WHERE %1 = ?").arg(codeValue(QStringLiteral("pur_cd"))),
                {purCd});
}

double RegistrationLookupGateway::calcP1Tax(qint64 vhClass)
{
    const db::Recordset rs = m_cnn.query(QStringLiteral("SELECT tamt FROM p1_tax WHERE vh_class = ?"), {vhClass});
    return rs.eof() ? 0 : requireNumber(rs, QStringLiteral("tamt"));
}

// Both limits are included, so 40 seats find a row with lseat 31 and useat 40. Ranges that overlap
// would return several rows, and the choice is then the caller's.
db::Recordset RegistrationLookupGateway::calcPStax(int seat)
{
    return read(QStringLiteral("SELECT * FROM ps_tax WHERE lseat <= ? AND useat >= ?"), {seat, seat});
}

db::Recordset RegistrationLookupGateway::calcGDtax()
{
    return read(QStringLiteral("SELECT * FROM gd_tax"));
}

// Lists the body types assigned to a class by UpdateVchAllRegFee(), which writes vh_class to
// bd_type_map as text; the comparison with the number therefore goes through codeValue(). An
// assigned code that bd_type lacks drops out of the join.
db::Recordset RegistrationLookupGateway::getBodyTypeRecord(qint64 vhClass)
{
    return read(QStringLiteral("SELECT bd_type.* FROM bd_type, bd_type_map WHERE %1 = ?"
                               " AND bd_type_map.bd_code = bd_type.code ORDER BY bd_type.bdesc")
                    .arg(codeValue(QStringLiteral("bd_type_map.vh_class"))),
                {vhClass});
}

QString RegistrationLookupGateway::getBdType(const QString &bdType)
{
    const db::Recordset rs = m_cnn.query(QStringLiteral("SELECT bdesc FROM bd_type WHERE code = ?"), {bdType});
    return rs.eof() ? QStringLiteral("Wrong Code") : requireText(rs, QStringLiteral("bdesc"));
}

QString RegistrationLookupGateway::getShortDescBdType(const QString &bdType)
{
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT body_small_desc FROM bd_type WHERE code = ?"), {bdType});
    return rs.eof() ? QStringLiteral("XXXXXX") : requireText(rs, QStringLiteral("body_small_desc"));
}

QString RegistrationLookupGateway::getFuel(qint64 fuel)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT descp FROM fuel WHERE %1 = ?").arg(codeValue(QStringLiteral("code"))), {fuel});
    return rs.eof() ? QStringLiteral("Wrong Code") : requireText(rs, QStringLiteral("descp"));
}

// Unlike the short descriptions of classes and body types, a missing row gives Wrong Code here and
// not XXXXXX, which matters to a caller that tests for the placeholder.
QString RegistrationLookupGateway::getShortDescFuel(qint64 fuel)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT fuel_small_desc FROM fuel WHERE %1 = ?").arg(codeValue(QStringLiteral("code"))),
        {fuel});
    return rs.eof() ? QStringLiteral("Wrong Code") : requireText(rs, QStringLiteral("fuel_small_desc"));
}

QString RegistrationLookupGateway::getFeeDesp(int feeCode, const QString &kind, int vhClass)
{
    if (kind == QLatin1String("R")) {
        // With a class above 0 only a row of that very class counts; there is no second try with
        // the all-class row as in getOneFee(). With 0 the class is not tested, so when a code has
        // rows for several classes the first one returned supplies the text.
        const db::Recordset rs =
            vhClass > 0 ? m_cnn.query(QStringLiteral("SELECT a_code, a_desc FROM action WHERE a_code = ? AND a_vhcd = ?"),
                                      {feeCode, vhClass})
                        : m_cnn.query(QStringLiteral("SELECT a_code, a_desc FROM action WHERE a_code = ?"), {feeCode});
        if (rs.eof())
            return QStringLiteral(" ");
        return zeroFilledField(rs, QStringLiteral("a_code")) + QStringLiteral(": ")
               + rs.text(QStringLiteral("a_desc"));
    }
    if (kind == QLatin1String("P")) {
        const db::Recordset rs =
            m_cnn.query(QStringLiteral("SELECT pur_cd, pdesc FROM paction WHERE pur_cd = ?"), {feeCode});
        if (rs.eof())
            return QStringLiteral(" ");
        return zeroFilledField(rs, QStringLiteral("pur_cd")) + QStringLiteral(": ")
               + rs.text(QStringLiteral("pdesc"));
    }
    return QStringLiteral(" ");
}

db::Recordset RegistrationLookupGateway::getPrintHeads(const QString &printType)
{
    return read(QStringLiteral("SELECT * FROM print_head WHERE pnt_case = ?"), {printType});
}

// Changes an existing print type and does not create one: an update that touches 0 rows is refused
// as NotFound before the commit.
Outcome RegistrationLookupGateway::UpdatePrintHeads(const QString &printType, const QString &head1,
                                          const QString &head2, const QString &head3)
{
    try {
        db::Transaction tx(m_cnn);
        // The added blank keeps head1 from being stored empty, while head2 and head3 go in as
        // given.
        if (m_cnn.exec(QStringLiteral("UPDATE print_head SET head1 = ?, head2 = ?, head3 = ? WHERE pnt_case = ?"),
                       {head1 + QLatin1Char(' '), head2, head3, printType})
            == 0)
            return Outcome::refused(Refusal::NotFound, QStringLiteral("There are no print headings %1.").arg(printType));
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

db::Recordset RegistrationLookupGateway::getModelDetails(qint64 model, const QString &modelName)
{
    // The values follow the order of the placeholders, name before model, and not that of the
    // method's arguments.
    return read(QStringLiteral("SELECT * FROM models WHERE model_name = ? AND %1 = ?")
                    .arg(codeValue(QStringLiteral("code"))),
                {modelName, model});
}

db::Recordset RegistrationLookupGateway::getQualifications()
{
    // 9 here and 6 in getOwnerCatgegories() are list numbers of SelectFromMasters() and have to
    // change together with its switch.
    return SelectFromMasters(9);
}

db::Recordset RegistrationLookupGateway::getOwnerCatgegories()
{
    return SelectFromMasters(6);
}

// Replaces rather than merges: the class's rows are deleted from both tables and written again
// from the lists, so an empty list leaves the class with none. One transaction holds all the
// steps, so that a failed insert does not leave the old rows deleted.
Outcome RegistrationLookupGateway::UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg,
                                                      const QStringList &bodyTypes)
{
    try {
        db::Transaction tx(m_cnn);
        m_cnn.exec(QStringLiteral("DELETE FROM vehmap_tab WHERE vh_class = ?"), {vchClass});
        for (const QString &catg : vchCatg)
            m_cnn.exec(QStringLiteral("INSERT INTO vehmap_tab (vh_class, vh_catg) VALUES (?, ?)"),
                       {vchClass, catg});
        // bd_type_map takes the class as text, hence codeValue() in this delete and
        // QString::number() in the insert below, whereas vehmap_tab takes the number itself.
        m_cnn.exec(QStringLiteral("DELETE FROM bd_type_map WHERE %1 = ?").arg(codeValue(QStringLiteral("vh_class"))),
                   {vchClass});
        for (const QString &body : bodyTypes)
            m_cnn.exec(QStringLiteral("INSERT INTO bd_type_map (vh_class, bd_code) VALUES (?, ?)"),
                       {QString::number(vchClass), body});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

double RegistrationLookupGateway::getPenaltyAmt(int purCd, int vhClass, int delayDays, int feeAmt)
{
    // The %1 at the end is filled with LIKE ? or = 'ALL', so the first read takes three values and
    // the second two. BETWEEN includes both day_from and day_upto.
    const QString sql = QStringLiteral(
        "SELECT flat_percent, fine_amt FROM penalty WHERE pur_cd = ? AND ? BETWEEN day_from AND day_upto"
        " AND vch_class %1");
    // vch_class is searched as a comma-separated list: class 7 becomes %,7,%, which matches ,5,7,
    // but not ,17,. The commas around the number are what keep the two apart.
    db::Recordset rs = m_cnn.query(sql.arg(QStringLiteral("LIKE ?")),
                                   {purCd, delayDays, QStringLiteral("%,%1,%").arg(vhClass)});
    if (rs.eof())
        rs = m_cnn.query(sql.arg(QStringLiteral("= 'ALL'")), {purCd, delayDays});
    if (rs.eof())
        return 0;
    const double fine = requireNumber(rs, QStringLiteral("fine_amt"));
    // A % rule takes fine_amt as a percentage of feeAmt: a fee of 500 with a fine_amt of 10 gives
    // 50. With another flat_percent the 10 is returned as it is, whatever the fee.
    if (rs.text(QStringLiteral("flat_percent")) == QLatin1String("%"))
        return feeAmt * fine / 100.0;
    return fine;
}

db::Recordset RegistrationLookupGateway::getComplainTypes()
{
    return read(QStringLiteral("SELECT * FROM black_list_cd ORDER BY complain_desc"));
}

} // namespace qeb::vehiclerecord
