// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardStatusGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QLocale>

namespace qeb::rccard {

namespace {

// A value as the status boxes show it: a date in the short form, with its
// time of day when it has one.
QString shown(const db::Recordset &rs, const char *column)
{
    const QVariant value = rs.value(QString::fromLatin1(column));
    // A null in a column to be shown leaves lookup() by this exception, so the later stages are
    // not read.
    if (value.isNull())
        throw db::DbError(QStringLiteral("Invalid use of Null"));
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime at = value.toDateTime();
        // Midnight stands for a stamp without a time of day: 5 March 2024 00:00:00 shows as
        // 05.03.2024, the same day at 14:07:09 as 05.03.2024 14:07:09. The C locale keeps the text
        // the same on every workstation.
        return QLocale::c().toString(at, at.time() == QTime(0, 0)
                                             ? QStringLiteral("dd.MM.yyyy")
                                             : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    return value.toString();
}

} // namespace

RcCardStatusGateway::RcCardStatusGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

RcCardStatusGateway::Stages RcCardStatusGateway::lookup(const QString &registration)
{
    Stages s;
    lookup(registration, s);
    return s;
}

// Asks for the stages in their order and writes each straight into the caller's object, which is
// what leaves the earlier ones readable after an exception.
void RcCardStatusGateway::lookup(const QString &registration, Stages &s)
{
    const QString regn = registration.trimmed();
    // Clears what an earlier lookup left, the hand-over offer included, before the first query can
    // fail.
    s = Stages();
    db::Recordset rs;
    // Both lambdas and the code below share rs: each call replaces the row before it, so its
    // columns must be read before the next query.
    auto first = [&](const char *sql) {
        rs = m_cnn.query(QString::fromLatin1(sql), {regn});
        return !rs.isEmpty();
    };
    // A stage not reached shows its words and ends the lookup.
    auto reached = [&](const char *sql, const char *column, QString &stage,
                       const char *notReached) {
        if (!first(sql)) {
            stage = QString::fromLatin1(notReached);
            return false;
        }
        stage = shown(rs, column);
        return true;
    };
    // The || chain stops at the first stage not reached, and no later query runs. With rows in
    // smart_card and rc_receipt but none in state P in rc_cash, cardPrint says "Smart Card Not
    // Printed", activation stays empty and no hand-over is offered.
    if (!reached("SELECT op_dt FROM smart_card WHERE vehregno = ? LIMIT 1", "op_dt", s.pushed,
                 "Data Not Pushed")
        || !reached("SELECT datetime FROM eltra.rc_receipt WHERE regnno = ? LIMIT 1", "datetime",
                    s.cashCollection, "Smart Card Fees Not Taken")
        || !reached("SELECT persodatetime FROM eltra.rc_cash WHERE vehregno = ?"
                    " AND rcstate = 'P' LIMIT 1",
                    "persodatetime", s.cardPrint, "Smart Card Not Printed")
        || !reached("SELECT rcissuedate, drtobatchno, drtopairno FROM rc_ia_to_be"
                    " WHERE vehregno = ? LIMIT 1",
                    "rcissuedate", s.activation, "Card Not Activated")) {
        return;
    }
    // rs still holds the rc_ia_to_be row of the last stage here; the delivery query below replaces
    // it.
    s.batchNo = shown(rs, "drtobatchno");
    s.pairNo = shown(rs, "drtopairno");
    // A missing delivery row has no words of its own: it only sets the offer, and only for an
    // activated card.
    if (!first("SELECT del_dt, deal_cd FROM tpx_rc_delivery WHERE regn_no = ? LIMIT 1")) {
        s.offerHandOver = true;
        return;
    }
    s.delivery = shown(rs, "del_dt");
    s.deliveredBy = shown(rs, "deal_cd");
}

bool RcCardStatusGateway::recordHandOver(const QString &registration, const QString &dealer,
                                         const QDate &deliveredOn, const QString &deliveredTo)
{
    const QString regn = registration.trimmed();
    // A card is handed over once: two workstations that both offered it wait here, and the
    // second finds it recorded.
    db::Transaction tx(m_cnn);
    // The lock must come before the SELECT: otherwise two workstations could both find no row and
    // both insert one. Its key is the trimmed number, the same text the queries use.
    db::lockKey(m_cnn, QStringLiteral("rc-delivery:") + regn);
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_rc_delivery WHERE regn_no = ? LIMIT 1"),
                     {regn})
             .isEmpty())
        return false;
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_rc_delivery (regn_no, deal_cd, del_dt, del_to)"
                              " VALUES (?, ?, ?, ?)"),
               {regn, dealer.trimmed(), deliveredOn, deliveredTo.trimmed()});
    tx.commit();
    return true;
}

QString RcCardStatusGateway::handedOverAlready()
{
    return QStringLiteral("The Card Of This Vehicle Is Handed Over Already!!");
}

} // namespace qeb::rccard
