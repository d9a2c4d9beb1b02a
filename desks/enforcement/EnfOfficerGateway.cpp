// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfOfficerGateway.h"

#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

// Maintains the officer master, where the code identifies a row and the name is what people pick.
// find turns a name into the code that update needs, and add works out the code of a new officer
// itself. The writing methods each run and commit their own transaction, and they store name and
// group as given, untrimmed.
QStringList EnfOfficerGateway::groups()
{
    // Grouping removes the repeats, and min(ctid) places a group by its first row: rows A, B, A
    // give A, B.
    return firstColumn(m_cnn.query(QStringLiteral(
        "SELECT enf_catagory FROM tpx_enf_officer WHERE enf_catagory IS NOT NULL"
        " GROUP BY enf_catagory ORDER BY min(ctid)")));
}

QStringList EnfOfficerGateway::names()
{
    return firstColumn(m_cnn.query(QStringLiteral(
        "SELECT enf_officer_name FROM tpx_enf_officer WHERE enf_officer_name IS NOT NULL"
        " ORDER BY ctid")));
}

std::optional<EnfOfficerGateway::Officer> EnfOfficerGateway::find(const QString &name)
{
    // Rows without a code are passed over, since update could not address them; among namesakes
    // the first remaining row is taken.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT enf_officer_cd, enf_catagory FROM tpx_enf_officer"
                       " WHERE enf_officer_name = ? AND enf_officer_cd IS NOT NULL"
                       " ORDER BY ctid LIMIT 1"),
        {name});
    if (rs.isEmpty())
        return std::nullopt;
    return Officer{rs.integer(QStringLiteral("enf_officer_cd")),
                   rs.text(QStringLiteral("enf_catagory"))};
}

qint64 EnfOfficerGateway::add(const QString &name, const QString &group)
{
    db::Transaction tx(m_cnn);
    // The largest code is read and used under one lock, so two adds never share a code.
    db::lockKey(m_cnn, QStringLiteral("tpx_enf_officer"));
    // Codes 1, 2 and 7 give 8: gaps are not refilled, but the highest code is handed out again
    // once its row is gone.
    const qint64 code =
        m_cnn.scalar(QStringLiteral("SELECT coalesce(max(enf_officer_cd), 0) + 1"
                                    " FROM tpx_enf_officer"))
            .toLongLong();
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_enf_officer (enf_officer_cd, enf_officer_name,"
                              " enf_catagory, present) VALUES (?, ?, ?, 'Y')"),
               {code, name, group});
    tx.commit();
    return code;
}

bool EnfOfficerGateway::update(qint64 code, const QString &name, const QString &group)
{
    db::Transaction tx(m_cnn);
    const int changed = m_cnn.exec(
        QStringLiteral("UPDATE tpx_enf_officer SET enf_officer_name = ?, enf_catagory = ?"
                       " WHERE enf_officer_cd = ?"),
        {name, group, code});
    tx.commit();
    // PostgreSQL counts a matched row even when the new values equal the old, so saving an
    // unchanged officer still gives true.
    return changed > 0;
}

int EnfOfficerGateway::deleteNameless()
{
    db::Transaction tx(m_cnn);
    // This is the opposite of the test in names, so no row removed here was ever offered there.
    const int removed = m_cnn.exec(
        QStringLiteral("DELETE FROM tpx_enf_officer WHERE enf_officer_name IS NULL"));
    tx.commit();
    return removed;
}

db::Recordset EnfOfficerGateway::list()
{
    return m_cnn.query(QStringLiteral(
        "SELECT enf_officer_cd, enf_officer_name, enf_catagory FROM tpx_enf_officer"
        " ORDER BY enf_catagory, enf_officer_name"));
}

} // namespace qeb::enforcement
