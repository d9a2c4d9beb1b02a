// SPDX-License-Identifier: LicenseRef-QEB
// The rate masters: slabs, their components, class parameters and the minor masters.
#include "vehiclerecord/tax/TaxSlabMasterGateway.h"


#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSql.h"
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include "app/NumberText.h"

#include <QSet>

#include <limits>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace taxsql;

// Reads and maintains the tables that road tax is priced from, numbering slabs and their
// components from 1 without gaps when rows are deleted. Each write runs in its own transaction and
// reports 1 or -1, or an Outcome that carries the reason. Calls that add or remove slabs or
// components first lock the slab family, because a delete renumbers what follows in up to three
// tables. Parameter rows of a class are written from a caller's list of column names and values,
// so the names are checked against the database before they enter the SQL. Class lists are picked
// by category code or by explicit numbers.
TaxSlabMasterGateway::TaxSlabMasterGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}







namespace {

/// The next number above the largest of a query, 1 when there is none or it cannot be read.
int nextNumber(db::Connection &cnn, const QString &sql, const db::Params &params)
{
    // openRecordset leaves the recordset closed when the read fails, so that case is tested before
    // the row is touched.
    const db::Recordset rs = cnn.openRecordset(sql, params);
    // max() over no rows yields one row with NULL in it, so the first slab of a family gets 1.
    // With 7 as the largest number the answer is 8.
    if (!rs.isOpen() || rs.eof() || rs.isNull(QStringLiteral("maxno")))
        return 1;
    return int(rs.integer(QStringLiteral("maxno"))) + 1;
}

db::Params slabValues(const TaxSlabRow &s)
{
    // The values must stand in exactly the order of slabColumns(), 50 of each, because both the
    // INSERT and the UPDATE match them by position. A new column has to be added at the same place
    // in both lists.
    return {s.taxType, s.routeClass, s.permitType, s.serviceType, s.domain, s.taxMode,
            s.ownership, s.ownerCategory, s.body, s.fuel, s.pvtComm, s.otherCriteria,
            s.lSeat, s.uSeat, s.seatDeduct, s.lHp, s.uHp, s.lCc, s.uCc, s.lUnladenWt,
            s.uUnladenWt, s.lLadenWt, s.uLadenWt, s.lSaleAmt, s.uSaleAmt, s.lVchAge, s.uVchAge,
            s.lFloorArea, s.uFloorArea, s.lRoute, s.uRoute, s.lRouteOneWay, s.uRouteOneWay,
            s.salePercent, s.percentUpto, s.flatRate, s.unitBasis, s.unitNo, s.minTax,
            s.maxTax, s.surcharge1, s.surType1, s.surcharge2, s.surType2, s.rebate,
            s.taxOnVch, s.itemNo, s.dealCd, dateOrEmpty(s.dateFrom), dateOrEmpty(s.dateTo)};
}

const QStringList &slabColumns()
{
    // The key columns vch_type and slab_code are left out: InsertTaxSlab puts them in front, and
    // UpdateTaxSlab needs them in its WHERE clause, not among the columns it sets.
    static const QStringList columns = {
        QStringLiteral("tax_type"),       QStringLiteral("route_class"),
        QStringLiteral("permit_type"),    QStringLiteral("service_type"),
        QStringLiteral("domain"),         QStringLiteral("tax_mode"),
        QStringLiteral("ownership"),      QStringLiteral("ownercategory"),
        QStringLiteral("body"),           QStringLiteral("fuel"),
        QStringLiteral("pvt_comm"),       QStringLiteral("other_criteria"),
        QStringLiteral("l_seat"),         QStringLiteral("u_seat"),
        QStringLiteral("seat_deduct"),    QStringLiteral("l_hp"),
        QStringLiteral("u_hp"),           QStringLiteral("l_cc"),
        QStringLiteral("u_cc"),           QStringLiteral("l_wt"),
        QStringLiteral("u_wt"),           QStringLiteral("l_ldn_wt"),
        QStringLiteral("u_ldn_wt"),       QStringLiteral("l_sale_amt"),
        QStringLiteral("u_sale_amt"),     QStringLiteral("l_vch_age"),
        QStringLiteral("u_vch_age"),      QStringLiteral("l_floor_area"),
        QStringLiteral("u_floor_area"),   QStringLiteral("l_distance_day"),
        QStringLiteral("u_distance_day"), QStringLiteral("l_route_oneway"),
        QStringLiteral("u_route_oneway"), QStringLiteral("sale_percent"),
        QStringLiteral("percent_upto"),   QStringLiteral("flat_rate"),
        QStringLiteral("unit_on"),        QStringLiteral("unit_no"),
        QStringLiteral("min_tax"),        QStringLiteral("max_tax"),
        QStringLiteral("surcharge1"),     QStringLiteral("sur_type1"),
        QStringLiteral("surcharge2"),     QStringLiteral("sur_type2"),
        QStringLiteral("rebate"),         QStringLiteral("tax_on_vch"),
        QStringLiteral("item_no"),        QStringLiteral("deal_cd"),
        QStringLiteral("date_from"),      QStringLiteral("date_to")};
    return columns;
}

QString slabLock(const QString &vchType)
{
    // One lock key per slab family. Inserting or deleting a slab and inserting or deleting a
    // component all use it, so calls that change the numbering of one family share a key and other
    // families are not held up.
    return QStringLiteral("tax_slab:") + vchType;
}

/**
 * Lowers by one every @p column of @p table above @p gap among the rows @p where picks (its
 * parameters first in @p params, then the gap). One number at a time, the lowest first, so each
 * moves into a number already free: an office's key is checked row by row, whatever order the
 * rows are stored in.
 */
void closeGap(db::Connection &cnn, const QString &table, const QString &column,
              const QString &where, const db::Params &params)
{
    // DISTINCT because one number can stand in many rows, such as the components of one slab;
    // those rows must move together. The whole list is read before the first update changes it.
    const db::Recordset above = cnn.query(QStringLiteral("SELECT DISTINCT %2 FROM %1 WHERE %3"
                                                         " AND %2 > ? ORDER BY %2")
                                              .arg(table, column, where),
                                          params);
    // Drops the gap, which is last in the list, and keeps only the values that the where text
    // needs.
    const db::Params picks = params.mid(0, params.size() - 1);
    // With gap 3 and numbers 4 and 5, first 4 becomes 3 and then 5 becomes 4. Starting with 5
    // would collide with the 4 still in place.
    for (const db::Recordset::Row &row : above.rows()) {
        cnn.exec(QStringLiteral("UPDATE %1 SET %2 = %2 - 1 WHERE %3 AND %2 = ?")
                     .arg(table, column, where),
                 picks + db::Params{row.value(0)});
    }
}

Outcome missingComponent(const QString &vchType, int slabCode, int addCode)
{
    // Shared by UpdateAddTaxSlab and DeleteAddTaxSlab, so that a missing component is told apart
    // from a failed statement.
    return Outcome::refused(Refusal::NotFound, QStringLiteral("There is no component %1 of tax slab %2 of %3.")
                                                   .arg(addCode)
                                                   .arg(slabCode)
                                                   .arg(vchType));
}

} // namespace

int TaxSlabMasterGateway::GetSlabNo(const QString &vchType)
{
    // The number is counted within one slab family, so two families can both have a slab 1.
    return nextNumber(m_cnn,
                      QStringLiteral("SELECT max(slab_code) AS maxno FROM tax_slab WHERE vch_type = ?"),
                      {vchType});
}

db::Recordset TaxSlabMasterGateway::GetAllSlabNo(const QString &vchType)
{
    return read(QStringLiteral("SELECT slab_code FROM tax_slab WHERE vch_type = ? ORDER BY slab_code"),
                {vchType});
}

db::Recordset TaxSlabMasterGateway::getTaxSlab(const QString &vchType, int slabNo)
{
    return read(QStringLiteral("SELECT * FROM tax_slab WHERE vch_type = ? AND slab_code = ?"),
                {vchType, slabNo});
}

db::Recordset TaxSlabMasterGateway::GetVchTaxSlab(qint64 vchCode, int taxType)
{
    // The class is searched for inside the slab's list of classes, hence LIKE with a pattern. A
    // tax type of 0 or below leaves that condition out and returns the slabs of all types.
    if (taxType > 0)
        return read(QStringLiteral("SELECT * FROM tax_slab WHERE tax_on_vch LIKE ? ESCAPE '\\'"
                                   " AND tax_type = ? ORDER BY slab_code"),
                    {listPattern(QString::number(vchCode)), taxType});
    return read(QStringLiteral("SELECT * FROM tax_slab WHERE tax_on_vch LIKE ? ESCAPE '\\'"
                               " ORDER BY slab_code"),
                {listPattern(QString::number(vchCode))});
}

int TaxSlabMasterGateway::InsertTaxSlab(const TaxSlabRow &slab)
{
    return inOwnTransaction(m_cnn, [&] {
               // Taken before the insert, so that a new slab does not land among numbers that a
               // delete of the same family is still moving.
               db::lockKey(m_cnn, slabLock(slab.vchType));
               // The two key values come first, as in the column list below. With the 50 from
               // slabValues that makes 52 question marks, counted from the list itself so that
               // they cannot drift apart.
               db::Params params{slab.vchType, slab.slabCode};
               params += slabValues(slab);
               m_cnn.exec(QStringLiteral("INSERT INTO tax_slab (vch_type, slab_code, %1) VALUES (%2)")
                              .arg(slabColumns().join(QStringLiteral(", ")),
                                   placeholders(int(params.size()))),
                          params);
           })
               ? 1
               : -1;
}

int TaxSlabMasterGateway::UpdateTaxSlab(const TaxSlabRow &slab)
{
    return inOwnTransaction(m_cnn, [&] {
               QStringList sets;
               // Every column except the key is set, so the row passed in must be complete; a
               // field left at its default overwrites what was stored.
               for (const QString &column : slabColumns())
                   sets << column + QStringLiteral(" = ?");
               db::Params params = slabValues(slab);
               // The key values belong to the WHERE clause, whose question marks follow all those
               // of the SET list.
               params << slab.vchType << slab.slabCode;
               // An update that matches no row raises no SQL error, so the row count is checked to
               // have a missing slab reported as -1.
               requireRows(m_cnn.exec(QStringLiteral("UPDATE tax_slab SET %1 WHERE vch_type = ? AND slab_code = ?")
                                          .arg(sets.join(QStringLiteral(", "))),
                                      params),
                           QStringLiteral("No tax slab %1 of %2.").arg(slab.slabCode).arg(slab.vchType));
           })
               ? 1
               : -1;
}

int TaxSlabMasterGateway::DeleteTaxSlab(const QString &vchType, int slabCode)
{
    return inOwnTransaction(m_cnn, [&] {
               // Held from before the delete until the renumbering is done, since the two only
               // make sense together.
               db::lockKey(m_cnn, slabLock(vchType));
               const db::Params key{vchType, slabCode};
               int deleted = 0;
               // Components and age rows are removed with their slab. Left behind, they would
               // attach themselves to the next slab once it moved down into this number.
               for (const char *table : {"tax_slab", "tax_slab_add", "tax_slab_age"})
                   deleted += m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE vch_type = ? AND slab_code = ?")
                                             .arg(QLatin1String(table)),
                                         key);
               // A slab that is not there closes no gap.
               requireRows(deleted, QStringLiteral("No tax slab %1 of %2.").arg(slabCode).arg(vchType));
               // All three tables are renumbered alike: when slab 4 becomes 3, its components and
               // age rows follow it. The key list fits closeGap as it is, with the family for the
               // where text and the deleted number as the gap.
               for (const char *table : {"tax_slab", "tax_slab_add", "tax_slab_age"})
                   closeGap(m_cnn, QLatin1String(table), QStringLiteral("slab_code"),
                            QStringLiteral("vch_type = ?"), key);
           })
               ? 1
               : -1;
}

int TaxSlabMasterGateway::GetAddSlabNo(const QString &vchType, int slabNo)
{
    // Components are counted within their slab, so each slab starts again at 1.
    return nextNumber(m_cnn,
                      QStringLiteral("SELECT max(add_code) AS maxno FROM tax_slab_add"
                                     " WHERE vch_type = ? AND slab_code = ?"),
                      {vchType, slabNo});
}

db::Recordset TaxSlabMasterGateway::getAddTaxSlab(const QString &vchType, int slabNo, int addCode)
{
    // Component numbers start at 1, which leaves 0 free to mean all components of the slab, in
    // order.
    if (addCode != 0)
        return read(QStringLiteral("SELECT * FROM tax_slab_add WHERE vch_type = ? AND slab_code = ?"
                                   " AND add_code = ?"),
                    {vchType, slabNo, addCode});
    return read(QStringLiteral("SELECT * FROM tax_slab_add WHERE vch_type = ? AND slab_code = ?"
                               " ORDER BY add_code"),
                {vchType, slabNo});
}

Outcome TaxSlabMasterGateway::InsertAddTaxSlab(const TaxSlabAddRow &r)
{
    // Filled by the transaction helper when the work fails, and passed on as the detail of the
    // refusal.
    QString reason;
    const bool done = inOwnTransaction(
        m_cnn,
        [&] {
            // The same key as for the slab itself, because deleting a slab also renumbers rows of
            // this table.
            db::lockKey(m_cnn, slabLock(r.vchType));
            m_cnn.exec(QStringLiteral("INSERT INTO tax_slab_add (vch_type, slab_code, add_code, tax_on,"
                                      " l_range, u_range, no_of_unit, sale_percent, flat_rate,"
                                      " unit_on, unit_no, min_tax, max_tax)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.vchType, r.slabCode, r.addCode, r.taxOn, r.lRange, r.uRange, r.noOfUnit,
                        r.salePercent, r.flatRate, r.unitOn, r.unitNo, r.minTax, r.maxTax});
        },
        &reason);
    return done ? Outcome::doneWith() : Outcome::refused(Refusal::Failed, reason);
}

Outcome TaxSlabMasterGateway::UpdateAddTaxSlab(const TaxSlabAddRow &r)
{
    QString reason;
    // Declared outside the work so that it can be read after the transaction. It separates a
    // failed statement from one that ran but found no component.
    int touched = 0;
    const bool done = inOwnTransaction(
        m_cnn,
        [&] {
            // Ten values to set, then the three key values, in the order of the question marks.
            // The key itself is not changed, so a component cannot be moved to another slab or
            // number this way.
            touched = m_cnn.exec(QStringLiteral("UPDATE tax_slab_add SET tax_on = ?, l_range = ?, u_range = ?,"
                                                " no_of_unit = ?, sale_percent = ?, flat_rate = ?, unit_on = ?,"
                                                " unit_no = ?, min_tax = ?, max_tax = ?"
                                                " WHERE vch_type = ? AND slab_code = ? AND add_code = ?"),
                                 {r.taxOn, r.lRange, r.uRange, r.noOfUnit, r.salePercent, r.flatRate,
                                  r.unitOn, r.unitNo, r.minTax, r.maxTax, r.vchType, r.slabCode, r.addCode});
        },
        &reason);
    if (!done)
        return Outcome::refused(Refusal::Failed, reason);
    // A missing component is NotFound with its own message here, where UpdateTaxSlab gives a plain
    // -1.
    return touched == 0 ? missingComponent(r.vchType, r.slabCode, r.addCode) : Outcome::doneWith();
}

Outcome TaxSlabMasterGateway::DeleteAddTaxSlab(const QString &vchType, int slabCode, int addCode)
{
    QString reason;
    int deleted = 0;
    const bool done = inOwnTransaction(
        m_cnn,
        [&] {
            // Keeps the delete and the renumbering of the later components in one piece with
            // respect to other inserts and deletes in the family.
            db::lockKey(m_cnn, slabLock(vchType));
            // Used twice: as the full key of the delete, and for closeGap, where family and slab
            // fill the where text and the component number is the gap.
            const db::Params key{vchType, slabCode, addCode};
            deleted = m_cnn.exec(QStringLiteral("DELETE FROM tax_slab_add"
                                                " WHERE vch_type = ? AND slab_code = ? AND add_code = ?"),
                                 key);
            // A component that is not there closes no gap.
            if (deleted > 0)
                closeGap(m_cnn, QStringLiteral("tax_slab_add"), QStringLiteral("add_code"),
                         QStringLiteral("vch_type = ? AND slab_code = ?"), key);
        },
        &reason);
    if (!done)
        return Outcome::refused(Refusal::Failed, reason);
    // Nothing was deleted and nothing renumbered in this case, so the transaction ended without a
    // change.
    return deleted == 0 ? missingComponent(vchType, slabCode, addCode) : Outcome::doneWith();
}

db::Recordset TaxSlabMasterGateway::GetVchTaxParameter(int vchClass, const QString &effFromDate,
                                             const QString &betweenExact)
{
    const QVariant day = dateOrNull(effFromDate);
    // "E" wants the row that starts on exactly this day. Any other text finds the rows in force on
    // it, with both the first and the last day of a period included.
    if (betweenExact == QLatin1String("E"))
        return read(QStringLiteral("SELECT * FROM tax_slab_vch_parm WHERE vch_class = ? AND eff_fm = ?"),
                    {vchClass, day});
    return read(QStringLiteral("SELECT * FROM tax_slab_vch_parm WHERE vch_class = ?"
                               " AND ? BETWEEN eff_fm AND eff_upto ORDER BY eff_fm"),
                {vchClass, day});
}

db::Recordset TaxSlabMasterGateway::GetAllParameter(int vchClass, const QString &effFromDate,
                                          const QString &betweenExact)
{
    return GetVchTaxParameter(vchClass, effFromDate, betweenExact);
}

db::Recordset TaxSlabMasterGateway::GetSlabDate(int vchClass)
{
    // Despite the name, whole parameter rows are returned, not only dates, with the oldest first.
    return read(QStringLiteral("SELECT * FROM tax_slab_vch_parm WHERE vch_class = ? ORDER BY eff_fm"),
                {vchClass});
}

namespace {

/// The class range of a category code; nothing for another text.
std::optional<std::pair<int, int>> categoryRange(const QString &category)
{
    // The codes are compared exactly, so "pv" or "PV " is not a category.
    // TaxSlabLookupGateway::getPermit has the same limits written out on its own; a change of
    // range has to be made in both.
    if (category == QLatin1String("PV"))
        return std::make_pair(1, 50);
    if (category == QLatin1String("PS"))
        return std::make_pair(51, 100);
    if (category == QLatin1String("GD"))
        return std::make_pair(101, 150);
    if (category == QLatin1String("PG"))
        return std::make_pair(151, 200);
    // The last category has no upper end. The largest int stands in for it, so that one BETWEEN
    // serves all five.
    if (category == QLatin1String("SP"))
        return std::make_pair(201, std::numeric_limits<int>::max());
    return std::nullopt;
}

QString namesColumn(bool codeFirst)
{
    // The two forms hold the same parts in opposite order. In SQL a NULL part makes the whole
    // joined text NULL, so a class without a description gives no text at all.
    return codeFirst ? QStringLiteral("SELECT btrim(class_cd) || ': ' || cl_desc AS vehicleclass")
                     : QStringLiteral("SELECT cl_desc || ': ' || btrim(class_cd) AS vehicleclass");
}

QString classOrder(bool codeFirst)
{
    // Sorts by the same expression that the range conditions compare with whole numbers, so class
    // 9 comes before class 10. The other form sorts by description, as its text begins with it.
    return codeFirst ? QStringLiteral(" ORDER BY %1").arg(QLatin1String(kClassNumber))
                     : QStringLiteral(" ORDER BY cl_desc");
}

} // namespace

db::Recordset TaxSlabMasterGateway::GetVchNames(const QString &category)
{
    const QString select = namesColumn(false) + QStringLiteral(" FROM vhclass_cd");
    if (const auto range = categoryRange(category))
        return read(select + QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(QLatin1String(kClassNumber))
                        + classOrder(false),
                    {range->first, range->second});
    // A blank category means all classes, while an unknown one gives none.
    if (category.trimmed().isEmpty())
        return read(select + classOrder(false));
    // A condition that is never true returns an empty recordset that still has its column, so the
    // caller can treat it like any other result.
    return read(select + QStringLiteral(" WHERE false"));
}

db::Recordset TaxSlabMasterGateway::GetVchNames(const QList<int> &classes)
{
    db::Params params;
    for (int c : classes)
        params << c;
    // "IN ()" is not valid SQL, so an empty list needs a query of its own that returns no rows.
    if (params.isEmpty())
        return read(namesColumn(false) + QStringLiteral(" FROM vhclass_cd WHERE false"));
    // One question mark is made for each class, and the numbers stay bound values. A class listed
    // twice still gives one row.
    return read(namesColumn(false)
                    + QStringLiteral(" FROM vhclass_cd WHERE %1 IN (%2)")
                          .arg(QLatin1String(kClassNumber), placeholders(int(params.size())))
                    + classOrder(false),
                params);
}

db::Recordset TaxSlabMasterGateway::GetVchCodes(const QString &category)
{
    const QString select = namesColumn(true) + QStringLiteral(" FROM vhclass_cd");
    if (const auto range = categoryRange(category))
        return read(select + QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(QLatin1String(kClassNumber))
                        + classOrder(true),
                    {range->first, range->second});
    // Only reached for a text that is no category code. A leading 1 or 2 selects by class_type,
    // found through the parameter table.
    const int classType = int(app::leadingNumber(category));
    if (classType == 1 || classType == 2)
        // Once for every parameter row of the class.
        return read(namesColumn(true)
                        + QStringLiteral(" FROM vhclass_cd, tax_slab_vch_parm WHERE class_type = ?"
                                         " AND %1 = vch_class")
                              .arg(QLatin1String(kClassNumber))
                        + classOrder(true),
                    {classType});
    // Tested after the number, so any other text, such as "3" or "XY", falls through to the empty
    // result.
    if (category.trimmed().isEmpty())
        return read(select + classOrder(true));
    return read(select + QStringLiteral(" WHERE false"));
}

db::Recordset TaxSlabMasterGateway::GetVchCodes(const QList<int> &classes)
{
    db::Params params;
    for (int c : classes)
        params << c;
    // As in GetVchNames, no classes means no rows and not all rows.
    if (params.isEmpty())
        return read(namesColumn(true) + QStringLiteral(" FROM vhclass_cd WHERE false"));
    return read(namesColumn(true)
                    + QStringLiteral(" FROM vhclass_cd WHERE %1 IN (%2)")
                          .arg(QLatin1String(kClassNumber), placeholders(int(params.size())))
                    + classOrder(true),
                params);
}

db::Recordset TaxSlabMasterGateway::GetDomain()
{
    return read(QStringLiteral("SELECT * FROM domain"));
}

db::Recordset TaxSlabMasterGateway::getOwnerCatgegories()
{
    return read(QStringLiteral("SELECT * FROM owcatg"));
}

// ---- Parameters ------------------------------------------------------------------------

db::Recordset TaxSlabMasterGateway::GetTaxParameter(qint64 paramCd)
{
    return read(QStringLiteral("SELECT * FROM tax_parameter WHERE param_cd = ?"), {paramCd});
}

Outcome TaxSlabMasterGateway::UpdateTaxParameter(qint64 paramCd, const QString &amtType, qint64 amount)
{
    QString reason;
    // Tells after the transaction whether the parameter exists. The call never creates one: an
    // unknown code is refused as NotFound.
    int touched = 0;
    const bool done = inOwnTransaction(
        m_cnn,
        [&] {
            touched = m_cnn.exec(QStringLiteral("UPDATE tax_parameter SET amt_type = ?, amount = ?"
                                                " WHERE param_cd = ?"),
                                 {amtType, amount, paramCd});
        },
        &reason);
    if (!done)
        return Outcome::refused(Refusal::Failed, reason);
    if (touched == 0)
        return Outcome::refused(Refusal::NotFound, QStringLiteral("There is no tax parameter %1.").arg(paramCd));
    return Outcome::doneWith();
}

QString TaxSlabMasterGateway::GetLowestTaxSlabDate(qint64 vchCode)
{
    const db::Recordset rs = read(
        QStringLiteral("SELECT min(eff_fm) AS lowestdate FROM tax_slab_vch_parm WHERE vch_class = ?"),
        {vchCode});
    // A failed read gives an empty text, not an exception, so the caller cannot tell it from the
    // text alone.
    if (!rs.isOpen() || rs.eof())
        return {};
    return taxmath::dayText(rs.date(QStringLiteral("lowestdate")));
}

namespace {

/// The columns of tax_slab_vch_parm, in lower case.
QSet<QString> parameterColumns(db::Connection &cnn)
{
    QSet<QString> columns;
    // Limited to the current schema, so that a table of the same name in another schema does not
    // add its columns.
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT column_name FROM information_schema.columns"
                       " WHERE table_schema = current_schema() AND table_name = 'tax_slab_vch_parm'"));
    for (const db::Recordset::Row &row : rs.rows())
        columns.insert(row.value(0).toString().toLower());
    return columns;
}

/// The fields' names checked against the table; the first unknown one is an error.
QStringList checkedColumns(db::Connection &cnn, const ColumnValues &fields)
{
    // Column names cannot be bound as parameters and have to be put into the SQL text itself. Only
    // names that the table really has get through, which also catches a misspelt one before
    // anything is written.
    const QSet<QString> known = parameterColumns(cnn);
    QStringList names;
    for (const auto &field : fields) {
        // Compared and returned trimmed and in lower case: " Eff_Upto " becomes eff_upto. The
        // names keep the order of the fields, which the values rely on.
        const QString name = field.first.trimmed().toLower();
        if (!known.contains(name))
            throw std::runtime_error(QStringLiteral("Unknown parameter column \"%1\".")
                                         .arg(field.first)
                                         .toUtf8()
                                         .toStdString());
        names << name;
    }
    return names;
}

} // namespace

Outcome TaxSlabMasterGateway::writeParameters(const QString &effFmDt, const QString &effToDt,
                                    const ColumnValues &fields, int vchClass,
                                    const QString &newEffDt, const QString &lastEffDt,
                                    bool insert)
{
    QString reason;
    int touched = -1; // an update's rows; none counted for an insert or an empty update
    const bool done = inOwnTransaction(
        m_cnn,
        [&] {
            // Done first, so an unknown column ends the call before the lock is taken or a row is
            // written. The exception leaves the work and comes back as a Failed outcome.
            const QStringList names = checkedColumns(m_cnn, fields);
            // Collected in the same order as the names, since both lists are matched by position
            // in the SQL below.
            db::Params values;
            for (const auto &field : fields)
                values << field.second;
            if (!insert) {
                QStringList sets;
                for (const QString &name : names)
                    sets << name + QStringLiteral(" = ?");
                // An UPDATE without a SET list is not valid SQL. With no fields there is nothing
                // to do, and touched stays at -1, so the call counts as done.
                if (sets.isEmpty())
                    return;
                // Class and start day pick the row and come after the values to set. The start day
                // is matched exactly, so a day inside the period does not find it.
                values << vchClass << dateOrEmpty(effFmDt);
                touched = m_cnn.exec(QStringLiteral("UPDATE tax_slab_vch_parm SET %1 WHERE vch_class = ?"
                                                    " AND eff_fm = ?")
                                         .arg(sets.join(QStringLiteral(", "))),
                                     values);
                return;
            }
            // One key per class, because an insert can also change the end of an earlier row of
            // that class.
            db::lockKey(m_cnn, QStringLiteral("tax_slab_vch_parm:%1").arg(vchClass));
            // Only the two dates are added here. The class must be among the fields for the new
            // row to carry it, and the fields must not repeat eff_fm or eff_upto, since a column
            // may be named only once in an INSERT.
            db::Params params{dateOrEmpty(effFmDt), dateOrEmpty(effToDt)};
            params += values;
            // The comma before the further columns belongs to the optional part; without fields
            // the list ends cleanly after eff_upto.
            m_cnn.exec(QStringLiteral("INSERT INTO tax_slab_vch_parm (eff_fm, eff_upto%1) VALUES (%2)")
                           .arg(names.isEmpty() ? QString()
                                                : QStringLiteral(", ") + names.join(QStringLiteral(", ")),
                                placeholders(int(params.size()))),
                       params);
            // Ends the previous period in the same transaction. With a new start of 01-Apr-2010,
            // the row that began on lastEffDt now runs to 31-Mar-2010, so the periods meet without
            // overlap. Without a readable lastEffDt, earlier rows keep their end.
            const QDate last = taxmath::parseDay(lastEffDt);
            if (last.isValid())
                m_cnn.exec(QStringLiteral("UPDATE tax_slab_vch_parm SET eff_upto = ?"
                                          " WHERE vch_class = ? AND eff_fm = ?"),
                           {taxmath::requireDay(newEffDt).addDays(-1), vchClass, last});
        },
        &reason);
    if (!done)
        return Outcome::refused(Refusal::Failed, reason);
    // Only an update that ran and matched no row leaves 0 here. Inserts and empty updates still
    // hold -1 and pass on as done.
    if (touched == 0)
        return Outcome::refused(Refusal::NotFound,
                                QStringLiteral("There are no tax parameters of class %1 from %2.").arg(vchClass).arg(effFmDt));
    return Outcome::doneWith();
}

Outcome TaxSlabMasterGateway::InsertParameters(const QString &effFmDt, const QString &effToDt,
                                     const ColumnValues &fields, int vchClass,
                                     const QString &newEffDt, const QString &lastEffDt)
{
    return writeParameters(effFmDt, effToDt, fields, vchClass, newEffDt, lastEffDt, true);
}

Outcome TaxSlabMasterGateway::UpdateParameters(const QString &effFmDt, int vchClass,
                                     const ColumnValues &fields)
{
    // The texts left empty matter to an insert only. An update changes the end of a period only if
    // eff_upto is among the fields.
    return writeParameters(effFmDt, {}, fields, vchClass, {}, {}, false);
}

int TaxSlabMasterGateway::GetNewParmSlabNo()
{
    // Counted over the whole table, not per class or family.
    return nextNumber(m_cnn, QStringLiteral("SELECT max(parm_cd) AS maxno FROM tax_slab_parm"), {});
}

int TaxSlabMasterGateway::UpdateSlabLock()
{
    return inOwnTransaction(m_cnn, [&] {
               // Locks every row whose start has been reached and that is still marked 'N'.
               // Running it again changes nothing more, and finding no such row is also a success,
               // as the count is not checked.
               m_cnn.exec(QStringLiteral("UPDATE tax_slab_parm SET slablocked = 'Y'"
                                         " WHERE localtimestamp >= eff_fm AND slablocked = 'N'"));
           })
               ? 1
               : -1;
}

namespace {

db::Recordset classRule(db::Connection &cnn, const QString &table, qint64 vchClass)
{
    // The class is looked for inside the rule's list of classes, so one rule can serve several.
    // The table name is put into the text and comes from the two callers below as a constant.
    db::Recordset rs = cnn.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE class_cd LIKE ? ESCAPE '\\'").arg(table),
        {listPattern(QString::number(vchClass))});
    // The 'OTHER' rule applies only when the first read worked and found nothing. A failed read is
    // returned as it is, so that it does not pass for a class without a rule of its own.
    if (rs.isOpen() && rs.eof())
        rs = cnn.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE upper(btrim(class_cd)) = 'OTHER'").arg(table));
    return rs;
}

} // namespace

db::Recordset TaxSlabMasterGateway::GetOTT(qint64 vchClass)
{
    return classRule(m_cnn, QStringLiteral("tax_ott"), vchClass);
}

db::Recordset TaxSlabMasterGateway::GetMinMode(qint64 vchClass)
{
    return classRule(m_cnn, QStringLiteral("tax_min"), vchClass);
}

db::Recordset TaxSlabMasterGateway::GetOtherCriteria(const QString &vchClass)
{
    // Criteria without a class are meant for all of them. They need IS NULL because "= ?" never
    // matches a NULL.
    return read(QStringLiteral("SELECT * FROM tax_slab_criteria WHERE vch_class = ? OR vch_class IS NULL"),
                {vchClass});
}

db::Recordset TaxSlabMasterGateway::GetTaxSlabAge(const QString &vchClass, int slabCode)
{
    // The class text is compared with vch_type, the slab family. The rows come in rising order of
    // age_from, so the age bands can be read from the youngest up.
    return read(QStringLiteral("SELECT * FROM tax_slab_age WHERE vch_type = ? AND slab_code = ?"
                               " ORDER BY age_from"),
                {vchClass, slabCode});
}

db::Recordset TaxSlabMasterGateway::GetBankName()
{
    return read(QStringLiteral("SELECT * FROM bank ORDER BY bnk_dscp"));
}

// ---- Periods and rounding ----------------------------------------------------------------







} // namespace qeb::vehiclerecord
