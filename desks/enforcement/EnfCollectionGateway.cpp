// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCollectionGateway.h"

#include "app/CounterSwitches.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

QString EnfCollectionGateway::currentNumber(const QString &user)
{
    const auto book = app::ReceiptBookService(m_cnn).runningBook(user.trimmed());
    return book ? book->currentNumber() : QString();
}

bool EnfCollectionGateway::hasRunningBook(const QString &user)
{
    return app::ReceiptBookService(m_cnn).runningBook(user.trimmed()).has_value();
}

EnfCollectionGateway::Payment EnfCollectionGateway::collect(const QString &enfNo,
                                                            const QString &regnNo,
                                                            const QString &user,
                                                            const QString &shownVersion)
{
    Payment payment;
    db::Transaction tx(m_cnn);
    // The fee counter may have been closed since the window checked it.
    if (!app::CounterSwitches(m_cnn).isOpen(app::CounterSwitch::Fee, app::OpenWhen::ExactlyY)) {
        payment.outcome = Outcome::CounterClosed;
        return payment;
    }
    app::ReceiptBookService books(m_cnn);
    const std::optional<app::IssuedReceipt> issued = books.take(user.trimmed());
    if (!issued) {
        payment.outcome = Outcome::NoBook;
        return payment;
    }
    // The conditions of the look-up hold again here, under the row lock the
    // update takes: a case paid at another desk meanwhile changes nothing, and
    // one edited since it was shown is not paid at the amounts shown.
    const QString collectable = QStringLiteral(
        " WHERE enf_no = ? AND regn_no = ? AND receipt_no IS NULL"
        " AND payment_stat = 'N' AND approved = 'Y'");
    db::Params params{issued->receiptNo(), user.trimmed(), enfNo, regnNo};
    QString sql = QStringLiteral("UPDATE tpx_enforcement_trans SET payment_stat = 'Y',"
                                 " receipt_no = ?, receipt_dt = date_trunc('day', localtimestamp),"
                                 " cashier_cd = ?")
                  + collectable;
    if (!shownVersion.isEmpty()) {
        sql += QStringLiteral(" AND xmin::text = ?");
        params << shownVersion;
    }
    const db::Recordset paid = m_cnn.query(sql + QStringLiteral(" RETURNING *"), params);
    if (paid.isEmpty()) {
        const bool stillCollectable =
            !shownVersion.isEmpty()
            && !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_enforcement_trans") + collectable,
                            {enfNo, regnNo})
                    .isEmpty();
        payment.outcome = stillCollectable ? Outcome::Changed : Outcome::NotCollectable;
        return payment;
    }
    tx.commit();
    payment.outcome = Outcome::Paid;
    payment.receiptNo = issued->receiptNo();
    payment.bookClosed = issued->bookClosed;
    payment.paidCase = EnfCase::fromRow(paid);
    return payment;
}

} // namespace qeb::enforcement
