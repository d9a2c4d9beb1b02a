// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfBookingGateway.h"

#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

const QStringList &EnfBookingGateway::taxTypes()
{
    static const QStringList types {QStringLiteral("RDT"), QStringLiteral("ADT"),
                                    QStringLiteral("SPT"), QStringLiteral("DLT"),
                                    QStringLiteral("SPF"), QStringLiteral("SRF")};
    return types;
}

EnfBookingGateway::Result EnfBookingGateway::book(const NewCase &entry,
                                                  const std::optional<OtherOffice> &other)
{
    Result result;
    const bool suoMoto = entry.seizureListNo.trimmed().isEmpty();
    db::Transaction tx(m_cnn);
    if (suoMoto) {
        // The counter row stays locked until this transaction ends, so another
        // workstation's save waits here and then takes the number after ours.
        const db::Recordset counter = m_cnn.query(
            QStringLiteral("UPDATE tpx_enf_slno SET alpha = 'E', slno = slno + 1"
                           " RETURNING alpha, slno"));
        if (counter.isEmpty() || counter.isNull(QStringLiteral("slno")))
            throw db::DbError(QStringLiteral("The suo-moto counter TPX_ENF_SLNO has no number."));
        result.enfNo = counter.text(QStringLiteral("alpha"))
            + QString::number(counter.integer(QStringLiteral("slno")));
    } else {
        result.enfNo = entry.seizureListNo.trimmed();
    }

    // The office's table may keep no unique key on the case number: the number is
    // checked here, under a lock that every save of that number takes first, so a
    // number saved meanwhile by another workstation is refused, key or no key.
    db::lockKey(m_cnn, QStringLiteral("enforcement-case:") + result.enfNo);
    static const db::Statement kTaken(
        QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans WHERE enf_no = ?"));
    if (m_cnn.scalar(kTaken, {result.enfNo}).toLongLong() > 0) {
        result.outcome = suoMoto ? Outcome::SuoMotoNumberTaken : Outcome::NumberTaken;
        return result;
    }

    const std::optional<QString> category = EnfLookupGateway(m_cnn).officerCategory(entry.officer);
    m_cnn.exec(
        QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, enf_category,"
                       " tax_amnt, penalty, tax_fr, tax_to, fee_amnt, fees_head, fees_from,"
                       " fees_to, fine, service_fee, sl_date, payment_stat, enf_officer, user_cd,"
                       " approved)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                       " coalesce(?, date_trunc('day', localtimestamp)), 'N', ?, ?, 'N')"),
        {result.enfNo, entry.regnKey, category.value_or(QString()), amountParam(entry.taxAmnt),
         amountParam(entry.penalty), dateParam(entry.taxFr), dateParam(entry.taxTo),
         amountParam(entry.feeAmnt), entry.feesHead, dateParam(entry.feesFrom),
         dateParam(entry.feesTo), amountParam(entry.fine), entry.serviceFee,
         dateParam(entry.slDate), entry.officer, entry.user});

    if (other) {
        for (const TaxRow &row : other->rows) {
            if (row.total() <= 0)
                continue;
            insertOtherOfficeTax(m_cnn, *other, row, result.enfNo);
        }
    }
    tx.commit();
    return result;
}

} // namespace qeb::enforcement
