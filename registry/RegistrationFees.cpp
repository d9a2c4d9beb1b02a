// SPDX-License-Identifier: LicenseRef-QEB
// Fee receipt numbers from the registration counter's books, and the fee postings.
#include "registry/clsRegistration.h"

#include "registry/MloReceiptBookService.h"
#include "registry/RegistrationSql.h"
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::registry {

using namespace regsql;

namespace {

/// The book the next number of @p user comes from: oldest issue first, the user's own book
/// before a common one of the same day, then prefix and first number (as the draw chooses).
const char *const kNextBook =
    "SELECT prefix, number_no, current_no, u_no, user_id FROM rcptno_mast"
    " WHERE expired IS NULL AND current_no <= u_no AND (user_id = '-All-' OR user_id = ?)"
    " ORDER BY issue_dt, user_id = '-All-', prefix, number_no LIMIT 1";

} // namespace

QString clsRegistration::getNewMloRcpt(const QString &user)
{
    return MloReceiptBookService(m_cnn).getNewMloRcpt(user);
}

bool clsRegistration::ChkRcptBook(const QString &user)
{
    return !m_cnn.query(QLatin1String(kNextBook), {user.trimmed()}).eof();
}

db::Recordset clsRegistration::getRcptBook(const QString &user)
{
    return read(QLatin1String(kNextBook), {user.trimmed()});
}

} // namespace qeb::registry
