// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlCardOnlyGateway.h"

#include "app/LicenceSchema.h"
#include "app/NumberText.h"
#include "app/ReceiptBookService.h"
#include "desks/dlcard/DlApplicationNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::dlcard {

// Decides whether an application may have a card and takes the fee for it. check() asks queued()
// first and licenceOf() second; takeFee() repeats both under a lock, draws a receipt number and
// writes the fee row and the print queue row in one transaction. That queue row is what makes
// queued() refuse the application next time, so it is stored in the form applicationNumber()
// gives.
QString DlCardOnlyGateway::applicationNumber(const QString &typed)
{
    const QString text = typed.trimmed();
    // Only the leading digits count: "0012/2020" gives "12", where digitsValue() on the whole text
    // would give "122020". Text that starts with no digit gives "0".
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isDigit())
        ++n;
    return digitsValue(text.left(n));
}

std::optional<DlCardOnlyGateway::FeeLine> DlCardOnlyGateway::feeLine()
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT fees_desc, fees_amt, amt_word FROM %1"
                       " WHERE status = 'ACTIVE' AND slno = 1 LIMIT 1")
            .arg(app::licenceTable(m_schema, QStringLiteral("tpx_cardfeesmaster_pelorin"))));
    if (rs.isEmpty())
        return std::nullopt;
    FeeLine line;
    // The amount is returned by itself as well as inside the display text.
    line.amount = rs.text(QStringLiteral("fees_amt"));
    line.text = rs.text(QStringLiteral("fees_desc")) + QStringLiteral("  :  ") + line.amount
                + QStringLiteral("  (  ") + rs.text(QStringLiteral("amt_word"))
                + QStringLiteral(")");
    return line;
}

std::optional<DlCardOnlyGateway::Check> DlCardOnlyGateway::queued(const QString &typed)
{
    // A number typed with zeros in front is the application it names.
    const QString inQueue =
        QStringLiteral("SELECT 1 FROM %1 WHERE btrim(cw_app_no) IN (?, ?) LIMIT 1");
    // The waiting table is searched first, so an application found in both tables is reported as
    // Waiting.
    for (const auto &[table, check] :
         {std::pair{QStringLiteral("tpx_cardprint_pelorin"), Check::Waiting},
          std::pair{QStringLiteral("tpx_cumm_print_pelorin"), Check::Printed}}) {
        // Tries the text as typed and its plain number: "0012" finds a row stored as "0012" or as
        // "12". The column is trimmed here but the typed text is not, so callers pass it trimmed.
        if (!m_cnn.query(inQueue.arg(app::licenceTable(m_schema, table)),
                         {typed, applicationNumber(typed)})
                 .isEmpty()) {
            return check;
        }
    }
    return std::nullopt;
}

DlCardOnlyGateway::CheckResult DlCardOnlyGateway::licenceOf(const QString &typed)
{
    CheckResult result;
    // The application number column is numeric: a text that is no number
    // names no application.
    if (!app::isAsciiDigits(typed))
        return result;
    // The digits test above also keeps letters from reaching the CAST, which would fail on them.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT i.dlnumber, i.name, i.dob FROM %1 i JOIN %2 l"
                       " ON l.dlno = i.dlnumber WHERE l.dlinwardno = CAST(? AS numeric) LIMIT 1")
            .arg(app::licenceTable(m_schema, QStringLiteral("dl_info")),
                 app::licenceTable(m_schema, QStringLiteral("ddlicense"))),
        {typed});
    if (rs.isEmpty())
        return result;
    result.check = Check::Found;
    result.dlNo = rs.text(QStringLiteral("dlnumber")).trimmed();
    result.name = rs.text(QStringLiteral("name")).trimmed();
    const QString dob = rs.text(QStringLiteral("dob")).trimmed();
    // Cuts the stored text by position, two, two and four characters: "05031990" becomes
    // "05/03/1990".
    result.dob =
        dob.mid(0, 2) + QLatin1Char('/') + dob.mid(2, 2) + QLatin1Char('/') + dob.mid(4, 4);
    return result;
}

// The queues take precedence: an application found there is refused without a look at its licence.
DlCardOnlyGateway::CheckResult DlCardOnlyGateway::check(const QString &appNo)
{
    const QString typed = appNo.trimmed();
    if (const std::optional<Check> refused = queued(typed)) {
        CheckResult result;
        result.check = *refused;
        return result;
    }
    return licenceOf(typed);
}

// There are three ways out: no value when the receipt book issues nothing, a Fee whose check tells
// why the application was refused, or a Fee filled in from the rows written.
std::optional<DlCardOnlyGateway::Fee> DlCardOnlyGateway::takeFee(const QString &appNo,
                                                                 const QString &amount,
                                                                 const QString &user)
{
    Fee fee;
    // This plain number is also the lock key, so desks that type "007" and "7" wait for each
    // other.
    fee.appNo = applicationNumber(appNo);
    db::Transaction tx(m_cnn);
    // Two desks taking the fee of one application wait for each other here,
    // and the second one sees the first one's queue row. The desk's checks
    // run again under the lock, so what the window refused is refused here.
    db::lockKey(m_cnn, QStringLiteral("dlcard-card-only:") + fee.appNo);
    if (const std::optional<Check> refused = queued(appNo.trimmed())) {
        fee.check = *refused;
        return fee;
    }
    const CheckResult licence = licenceOf(appNo.trimmed());
    if (licence.check != Check::Found) {
        fee.check = licence.check;
        return fee;
    }
    // The receipt number is drawn only after both checks have passed, so a refused application
    // uses none up.
    app::ReceiptBookService books(m_cnn, licenceBookRules());
    const std::optional<app::IssuedReceipt> issued = books.take(user.trimmed());
    if (!issued)
        return std::nullopt;

    fee.receiptNo = issued->receiptNo();
    fee.dlNo = licence.dlNo;
    fee.amount = amount.trimmed();
    fee.user = user.trimmed();
    // Read once from the server, so the fee row and the queue row bear the same day.
    fee.day = m_cnn.serverToday();
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (cw_rcpt_no, cw_dlno, cw_fees, user_id, cw_fees_dt,"
                              " cw_app_no) VALUES (?, ?, CAST(? AS numeric), ?, ?, ?)")
                   .arg(app::licenceTable(m_schema, QStringLiteral("tpx_cardowner_pelorin"))),
               {fee.receiptNo, fee.dlNo, fee.amount, fee.user, fee.day, fee.appNo});
    // From the commit on, queued() finds this row and answers Waiting for the application.
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (cw_rcpt_no, cw_dlno, cw_fees_dt, cw_app_no)"
                              " VALUES (?, ?, ?, ?)")
                   .arg(app::licenceTable(m_schema, QStringLiteral("tpx_cardprint_pelorin"))),
               {fee.receiptNo, fee.dlNo, fee.day, fee.appNo});
    tx.commit();
    return fee;
}

} // namespace qeb::dlcard
