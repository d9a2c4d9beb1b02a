// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsMasterGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::forms {

// Adds a kind of form to the master, or says why it was not added. save trims and tests its three
// texts before it opens a transaction, then looks for the number and inserts the row under a lock
// on that number. What the user can correct comes back as a Refusal, which message puts into
// words; a rate that is not a whole number of zero or more is thrown instead.
FormsMasterGateway::FormsMasterGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QString FormsMasterGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return {};
    case Refusal::NoFormNo: return QStringLiteral("Form No. can't be empty.");
    case Refusal::NoDescription: return QStringLiteral("Form Desc. can't be empty.");
    case Refusal::NoRate: return QStringLiteral("Form Rate can't be empty.");
    case Refusal::Duplicate: return QStringLiteral("Already Exits.");
    }
    return {};
}

FormsMasterGateway::Refusal FormsMasterGateway::save(const QString &formNo,
                                                     const QString &description,
                                                     const QString &rate)
{
    const QString number = formNo.trimmed();
    const QString text = description.trimmed();
    if (number.isEmpty())
        return Refusal::NoFormNo;
    if (text.isEmpty())
        return Refusal::NoDescription;
    if (rate.trimmed().isEmpty())
        return Refusal::NoRate;
    bool ok = false;
    // "007" becomes 7, and a number too large for 64 bits clears ok just as a letter does.
    const qint64 rupees = rate.trimmed().toLongLong(&ok);
    if (!ok || rupees < 0)
        throw db::DbError(QStringLiteral("The form rate is not a whole number of rupees."));

    db::Transaction tx(m_cnn);
    // Two workstations adding one form number: the second one finds the first one's row.
    db::lockKey(m_cnn, QStringLiteral("forms-master:") + number);
    // The lock must come before this query, or two savers could both find no row and both insert.
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_form_cd WHERE form_no = ?"), {number})
             .isEmpty())
        return Refusal::Duplicate;
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_form_cd (form_no, form_desc, rate) VALUES (?, ?, ?)"),
               {number, text, rupees});
    tx.commit();
    return Refusal::None;
}

} // namespace qeb::forms
