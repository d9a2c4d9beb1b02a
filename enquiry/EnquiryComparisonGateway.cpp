// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryComparisonGateway.h"

#include "app/LookedUpText.h"

#include "platform/db/Connection.h"

namespace qeb::enquiry {

namespace {

// The panel's columns of a version; the dealing user and the class are outer-joined, so a
// row whose user or class is unknown is still shown, a user without a row by their code.
QString versionSelect(const QString &table, const QString &extra)
{
    // The extra columns follow %3 directly, so the text passed must be empty or start with its own
    // comma. The statement ends at its WHERE clause, which lets a caller append an ORDER BY. All
    // three markers are filled in a single arg() call, so a percent sign inside one value isn't
    // taken for a marker.
    return QStringLiteral(
               "SELECT a.regn_dt, a.o_name, a.f_name, a.add1, a.add2, a.city, a.pincode,"
               " a.maker, a.maker_model, a.unld_wt, a.ld_wt, a.chasi_no, a.eng_no, a.hypo_cd,"
               " a.hp, a.seat_cap, a.fuel, a.tax_opt, a.ac_fitted, a.audio_fitted,"
               " a.video_fitted, a.cubic_cap, a.op_dt, c.cl_desc,"
               " %3 AS comments%2"
               " FROM %1 a LEFT JOIN users b ON b.user_id = a.deal_cd"
               " LEFT JOIN vhclass_cd c ON c.class_cd = a.vh_class"
               " WHERE a.regn_no = ?")
        .arg(table, extra, app::userNameOrId(QStringLiteral("b"), QStringLiteral("a.deal_cd")));
}

} // namespace

db::Recordset EnquiryComparisonGateway::owner(const QString &regnNo)
{
    return m_cnn.query(versionSelect(QStringLiteral("owner"), {}), {regnNo});
}

db::Recordset EnquiryComparisonGateway::history(const QString &regnNo)
{
    // Rows with the same op_dt are ordered by ctid, their physical place in the table, which
    // changes when a row is updated.
    return m_cnn.query(versionSelect(QStringLiteral("owner_admin"), QStringLiteral(", a.reason"))
                           + QStringLiteral(" ORDER BY a.op_dt, a.ctid"),
                       {regnNo});
}

int EnquiryComparisonGateway::historyCount(const QString &regnNo)
{
    return m_cnn.scalar(QStringLiteral("SELECT count(*) FROM owner_admin WHERE regn_no = ?"),
                        {regnNo})
        .toInt();
}

db::Recordset EnquiryComparisonGateway::changes(const QString &regnNo)
{
    // Both a null and an empty change_by become 'Unknown'. The order is by change_on, while
    // history() goes by op_dt, so the nth rows of the two results need not belong together.
    return m_cnn.query(QStringLiteral("SELECT coalesce(nullif(change_by, ''), 'Unknown')"
                                      " AS changedby, change_on, changed_data FROM owner_admin"
                                      " WHERE regn_no = ? ORDER BY change_on, ctid"),
                       {regnNo});
}

QStringList EnquiryComparisonGateway::changedNumbers(Stamp stamp, const QDate &from,
                                                     const QDate &to)
{
    // A column name can't be bound, so it is chosen from two fixed literals and no caller text
    // enters the statement.
    const QString column = stamp == Stamp::Operation ? QStringLiteral("op_dt")
                                                     : QStringLiteral("change_on");
    // DISTINCT lists a vehicle once however many changes it had. A row whose chosen stamp is null
    // fails both comparisons and is left out.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT DISTINCT regn_no FROM owner_admin WHERE %1 >= ? AND %1 < ?"
                       " ORDER BY regn_no")
            .arg(column),
        {from, to.addDays(1)});
    QStringList numbers;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        numbers << rs.text(QStringLiteral("regn_no"));
    return numbers;
}

} // namespace qeb::enquiry
