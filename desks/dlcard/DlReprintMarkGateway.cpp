// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReprintMarkGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/LikePattern.h"
#include "platform/db/Transaction.h"

namespace qeb::dlcard {

// Finds fee rows by licence number and name, and marks an application's number in the fee and
// hand-over tables for a reprint. The name is compared with upper(dl_name), so it has to arrive in
// upper case. The empty ESCAPE turns the escape character off, so a typed backslash matches
// itself.
db::Recordset DlReprintMarkGateway::search(const QString &dlNo, const QString &name)
{
    // A "%" or "_" typed in either box is a wildcard.
    return m_cnn.query(
        QStringLiteral("SELECT app_no, dl_number, dl_name FROM %1"
                       " WHERE dl_number LIKE ? ESCAPE '' AND upper(dl_name) LIKE ? ESCAPE ''"
                       " ORDER BY dl_name")
            .arg(app::licenceTable(m_schema, QStringLiteral("tpx_40"))),
        {db::likeContainsAsTyped(dlNo.trimmed()), db::likeContainsAsTyped(name.trimmed())});
}

DlReprintMarkGateway::Result DlReprintMarkGateway::mark(const QString &appNo)
{
    const QString plain = appNo.trimmed();
    const QString marked = plain + reprintMark();
    const QString handover = app::licenceTable(m_schema, QStringLiteral("tpx_dl_handover"));
    db::Transaction tx(m_cnn);
    // Locks the hand-over row until the transaction ends, so it cannot change between this check
    // and the updates.
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE btrim(app_no) = ? FOR UPDATE")
                        .arg(handover),
                    {plain})
            .isEmpty()) {
        return Result::NotHandedOver;
    }
    m_cnn.exec(QStringLiteral("UPDATE %1 SET app_no = ? WHERE btrim(app_no) = ?")
                   .arg(app::licenceTable(m_schema, QStringLiteral("tpx_40"))),
               {marked, plain});
    // Application 1234 becomes 1234\R in both tables, so the plain number no longer matches these
    // rows.
    m_cnn.exec(QStringLiteral("UPDATE %1 SET app_no = ? WHERE btrim(app_no) = ?").arg(handover),
               {marked, plain});
    tx.commit();
    return Result::Marked;
}

} // namespace qeb::dlcard
