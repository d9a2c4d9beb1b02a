// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterOldVehicleGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::counter {

namespace {

// Transport vehicles old enough, less those already blocked on the block date.
const char kSelection[] =
    "SELECT a.rto_cd, a.regn_dt, a.regn_no FROM owner a JOIN vhclass_cd b"
    " ON a.vh_class = b.class_cd WHERE b.class_type = 1 AND a.regn_dt <= ?"
    " EXCEPT"
    " SELECT a.rto_cd, a.regn_dt, a.regn_no FROM owner a JOIN veh_black_list b"
    " ON a.regn_no = b.regn_no WHERE b.complain_type = 8 AND b.complain_dt = ?"
    " AND a.regn_dt <= ?";

} // namespace

// Selects transport vehicles past the age limit and blocks them one at a time. count() and
// select() run the same selection with the same values, so they agree as long as the data stays
// unchanged. The caller passes each selected Vehicle to block(), which tests again for a complaint
// of that day before it inserts one.
QString CounterOldVehicleGateway::complaint()
{
    return QStringLiteral("BARRED FROM PLY IN TMA AS PER ") + QStringLiteral(" ORDER OF TRANSPORT DEPT");
}

// Asked on 10 June 2025, this gives 9 June 2010. From 29 February 2024 it goes to 28 February 2009
// and then to the 27th.
QDate CounterOldVehicleGateway::cutOff(const QDate &asOn)
{
    return asOn.addYears(-15).addDays(-1);
}

qint64 CounterOldVehicleGateway::count(const QDate &asOn, const QDate &blockDate)
{
    // The cut-off is bound twice because both sides of the EXCEPT test the registration date; the
    // block date stands between them.
    const QDate c = cutOff(asOn);
    return m_cnn
        .scalar(QStringLiteral("SELECT count(*) FROM (%1) a").arg(QLatin1String(kSelection)),
                {c, blockDate, c})
        .toLongLong();
}

QVector<CounterOldVehicleGateway::Vehicle>
CounterOldVehicleGateway::select(const QDate &asOn, const QDate &blockDate)
{
    const QDate c = cutOff(asOn);
    db::Recordset rs = m_cnn.query(QLatin1String(kSelection), {c, blockDate, c});
    QVector<Vehicle> vehicles;
    vehicles.reserve(rs.recordCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        vehicles.push_back({rs.value(QStringLiteral("rto_cd")), rs.text(QStringLiteral("regn_no"))});
    return vehicles;
}

bool CounterOldVehicleGateway::block(const Vehicle &vehicle, const QString &user)
{
    // The transaction opens before the lock is taken, so lock, test and insert belong together.
    db::Transaction tx(m_cnn);
    // Two workstations blocking at once selected the same vehicles: the second waits here and
    // then finds the first one's complaint of the day.
    db::lockKey(m_cnn, QStringLiteral("counter-old-vehicle-block:") + vehicle.regnNo);
    // The date is cut to midnight because both this test and the selection compare complain_dt by
    // equality; a time of day would make them miss the row.
    const int written = m_cnn.exec(
        QStringLiteral("INSERT INTO veh_black_list (state_cd, rto_cd, regn_no,"
                       " complain_type, complain, complain_dt, deal_cd)"
                       " SELECT 'DV', ?, ?, 8, ?, date_trunc('day', localtimestamp), ?"
                       " WHERE NOT EXISTS (SELECT 1 FROM veh_black_list WHERE regn_no = ?"
                       " AND complain_type = 8"
                       " AND complain_dt = date_trunc('day', localtimestamp))"),
        {vehicle.rtoCode, vehicle.regnNo, complaint(), user, vehicle.regnNo});
    tx.commit();
    // Zero rows means the NOT EXISTS test found a complaint, which is not an error.
    return written > 0;
}

} // namespace qeb::counter
