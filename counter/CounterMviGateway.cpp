// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterMviGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace qeb::counter {

// Finds the vehicle behind a fitness-fee receipt, decides whether its chassis number may still be
// corrected, and writes the correction. lookup() goes from receipt to registration, from there to
// the owner row, and then picks the inspection test by the owner's category. message() words its
// refusals. save() runs none of these tests itself, so it belongs after a look-up that returned
// Passed.
QString CounterMviGateway::message(Check check)
{
    switch (check) {
    case Check::NoSuchReceipt:
        return QStringLiteral("There's No Such Record Regarding This Receipt No. !!!");
    case Check::NoRegistration:
        return QStringLiteral("The Fitness Record Of This Receipt Has No Registration No. !!!");
    case Check::CheckedNonTransport:
        return QStringLiteral("Chasis Number Can't Be Updated,MVI Already Checked The "
                              "Non-Transport Vehicle !!!");
    case Check::CheckedTransport:
        return QStringLiteral("Chasis Number Can't Be Updated,MVI Already Checked The "
                              "Transport Vehicle !!!");
    case Check::Passed:
        break;
    }
    return {};
}

CounterMviGateway::Lookup CounterMviGateway::lookup(const QString &receipt)
{
    Lookup result;
    // No order is given, so if several rows carry the receipt, whichever the database returns
    // first decides the registration.
    const db::Recordset fitness = m_cnn.query(
        QStringLiteral("SELECT f_reg_no FROM fitness_info WHERE fee_rcpt_no = ? LIMIT 1"),
        {receipt.trimmed()});
    if (fitness.isEmpty())
        return result;
    // Without a registration the correction could find no row to write.
    if (fitness.isNull(QStringLiteral("f_reg_no"))) {
        result.check = Check::NoRegistration;
        return result;
    }
    result.regnNo = fitness.text(QStringLiteral("f_reg_no"));

    QString category;
    const db::Recordset owner = m_cnn.query(
        QStringLiteral("SELECT chasi_no, o_name, pvt_com FROM owner WHERE regn_no = ?"),
        {result.regnNo});
    // A missing owner row is no refusal: the category stays empty, neither list below matches, and
    // the result is Passed with hasOwner false.
    if (!owner.isEmpty()) {
        result.hasOwner = true;
        result.name = owner.text(QStringLiteral("o_name"));
        result.chassis = owner.text(QStringLiteral("chasi_no"));
        category = owner.text(QStringLiteral("pvt_com")).trimmed();
    }

    static const QStringList nonTransport{QStringLiteral("PV"), QStringLiteral("NT")};
    static const QStringList transport{QStringLiteral("PS"), QStringLiteral("T"),
                                       QStringLiteral("TR"), QStringLiteral("CM"),
                                       QStringLiteral("GD")};
    // The inspection tables are searched by the trimmed chassis, while result.chassis keeps the
    // stored text.
    const QString chassis = result.chassis.trimmed();
    if (nonTransport.contains(category)) {
        // Only a row whose deal_cd is NULL blocks the correction here.
        if (!m_cnn.query(QStringLiteral("SELECT 1 FROM pvt_mvi_chk WHERE chasi_no = ?"
                                        " AND deal_cd IS NULL LIMIT 1"),
                         {chassis})
                 .isEmpty()) {
            result.check = Check::CheckedNonTransport;
            return result;
        }
    } else if (transport.contains(category)) {
        // Either result, P or F, counts as checked; a fitness row with another value or NULL does
        // not block.
        if (!m_cnn.query(QStringLiteral("SELECT 1 FROM fitness_info WHERE f_chasi_no = ?"
                                        " AND fit_result IN ('P', 'F') LIMIT 1"),
                         {chassis})
                 .isEmpty()) {
            result.check = Check::CheckedTransport;
            return result;
        }
    }
    // Categories outside both lists also arrive here, without an inspection test.
    result.check = Check::Passed;
    return result;
}

bool CounterMviGateway::save(const QString &regnNo, const QString &name, const QString &chassis)
{
    const QString key = regnNo.trimmed();
    db::Transaction tx(m_cnn);
    // The ctid subquery limits the update to one row even when the registration has several, and
    // FOR UPDATE locks that row until the transaction ends.
    m_cnn.exec(QStringLiteral("UPDATE fitness_fee SET chasi_no = ? WHERE ctid ="
                              " (SELECT ctid FROM fitness_fee WHERE f_reg_no = ? LIMIT 1"
                              " FOR UPDATE)"),
               {chassis, key});
    m_cnn.exec(QStringLiteral("UPDATE fitness_info SET f_chasi_no = ? WHERE ctid ="
                              " (SELECT ctid FROM fitness_info WHERE f_reg_no = ? LIMIT 1"
                              " FOR UPDATE)"),
               {chassis, key});
    const int owners = m_cnn.exec(
        QStringLiteral("UPDATE owner SET o_name = ?, chasi_no = ? WHERE regn_no = ?"),
        {name, chassis, key});
    // The commit does not depend on the owner count, so a false return can still mean that fitness
    // rows were changed.
    tx.commit();
    return owners > 0;
}

} // namespace qeb::counter
