// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlFeeDeskGateway.h"

#include "app/LicenceSchema.h"
#include "desks/dlcard/DlApplicationNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <cmath>

namespace qeb::dlcard {

// Takes the card fee for a batch of applications on one receipt. checkApplication() looks for an
// earlier fee row, then at the workflow row, then for the licence. generate() repeats those checks
// inside its transaction once the applications are locked, takes a number from the cashier's book,
// and writes one row per application and one account row under that number. The fee lookups and
// nextReceiptText() give the desk its figures beforehand, and the number shown that way is not
// reserved.
bool DlFeeDeskGateway::hasFeeRow(const QString &typed)
{
    // "12" and "012" are one application; a reprint-marked number is not.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT 1 FROM %1 WHERE ltrim(btrim(app_no), '0') = ltrim(?, '0')"
                       " LIMIT 1")
            .arg(app::licenceTable(m_schema, QStringLiteral("tpx_40"))),
        {digitsValue(typed)});
    return !rs.isEmpty();
}

QString DlFeeDeskGateway::message(Check check)
{
    switch (check) {
    case Check::AlreadyEntered: return QStringLiteral("Application Already Entered!");
    case Check::Pending: return QStringLiteral("DL Number not generated or pending approval!");
    case Check::NotApproved: return QStringLiteral("DL Number not approved!");
    case Check::NotFound:
        return QStringLiteral(
            "Application No. Does Not Exist/DL Number not generated. Pending approval.");
    // Accepted leaves the switch and gets the empty text. Without a default label, compilers can
    // warn when a new Check value has no case here.
    case Check::Accepted: break;
    }
    return {};
}

DlFeeDeskGateway::CheckResult DlFeeDeskGateway::checkApplication(const QString &typed)
{
    CheckResult result;
    // The fee row is looked for first, so an application already charged is reported as such
    // whatever its workflow row says.
    if (hasFeeRow(typed)) {
        result.check = Check::AlreadyEntered;
        return result;
    }
    const QString value = digitsValue(typed);
    const db::Recordset flow = m_cnn.query(
        QStringLiteral("SELECT wfusid, wfdt, wfrejection FROM %1"
                       " WHERE wfinwardno = CAST(? AS numeric) AND wfaccd = 103 LIMIT 1")
            .arg(app::licenceTable(m_schema, QStringLiteral("wflow"))),
        {value});
    // A missing workflow row is no refusal: the application goes on to the licence lookup below.
    if (!flow.isEmpty()) {
        // Pending needs both marks to be missing. A row with a user but no date, or a date but no
        // user, goes on to the rejection test.
        if (flow.text(QStringLiteral("wfusid")).isEmpty() && flow.isNull(QStringLiteral("wfdt"))) {
            result.check = Check::Pending;
            return result;
        }
        if (flow.text(QStringLiteral("wfrejection")) == QLatin1String("Failed")) {
            result.check = Check::NotApproved;
            return result;
        }
    }
    // The inner join demands a row in both tables, so an application that exists but has no
    // licence row ends as NotFound too.
    const db::Recordset app = m_cnn.query(
        QStringLiteral("SELECT a.inname, a.inchassisno FROM %1 a JOIN %2 b"
                       " ON a.inwardno = b.dlinwardno WHERE a.inwardno = CAST(? AS numeric)"
                       " LIMIT 1")
            .arg(app::licenceTable(m_schema, QStringLiteral("inward")),
                 app::licenceTable(m_schema, QStringLiteral("ddlicense"))),
        {value});
    if (app.isEmpty()) {
        result.check = Check::NotFound;
        return result;
    }
    result.check = Check::Accepted;
    result.name = app.text(QStringLiteral("inname"));
    // The licence number is read from inchassisno; this is the value that generate() stores as
    // dl_number.
    result.dlNo = app.text(QStringLiteral("inchassisno"));
    return result;
}

std::optional<double> DlFeeDeskGateway::licenceMasterFee()
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT fees_amt FROM %1 WHERE fees_desc = 'DL' LIMIT 1")
            .arg(app::licenceTable(m_schema, QStringLiteral("tpx_cardfeesmaster_pelorin"))));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.number(QStringLiteral("fees_amt"));
}

std::optional<double> DlFeeDeskGateway::cardPrintFee()
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT fees_amt FROM tpx_cardfeesmaster"
                       " WHERE fees_desc = 'DL Card Print Fees' LIMIT 1"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.number(QStringLiteral("fees_amt"));
}

app::ReceiptBookRules DlFeeDeskGateway::bookRules() const
{
    return licenceBookRules();
}

QString DlFeeDeskGateway::nextReceiptText(const QString &user)
{
    const std::optional<app::ReceiptBook> book =
        app::ReceiptBookService(m_cnn, bookRules()).runningBook(user.trimmed());
    return book ? book->currentText().text() : QString();
}

DlFeeDeskGateway::Receipt DlFeeDeskGateway::generate(const QString &payer,
                                                     const QVector<Application> &applications,
                                                     double fee, const QString &user)
{
    // Thrown before the transaction opens; without it an empty list would use up a receipt number
    // and write an account row for no cards.
    if (applications.isEmpty())
        throw db::DbError(QStringLiteral("There is no application to take the fee for."));
    Receipt receipt;
    const QString fees40 = app::licenceTable(m_schema, QStringLiteral("tpx_40"));
    const QString accounts = app::licenceTable(m_schema, QStringLiteral("tpx_pelorin_acc"));

    db::Transaction tx(m_cnn);
    // Two desks charging one application wait for each other here, so the
    // second one sees the first one's fee row; the keys go in one order, so two
    // desks typing the same applications in other orders never deadlock.
    QStringList keys;
    // The lock key is built from digitsValue(), the same form that hasFeeRow() searches for, so
    // lock and lookup agree on what counts as one application.
    for (const Application &application : applications)
        keys << QStringLiteral("dlcard-application:") + digitsValue(application.appNo);
    db::lockKeys(m_cnn, keys);
    QVector<Application> checked;
    for (const Application &application : applications) {
        // This check must follow the locks. The one made while the grid was being filled may be
        // out of date, as another desk can have committed a fee since.
        const CheckResult check = checkApplication(application.appNo);
        if (check.check != Check::Accepted) {
            receipt.outcome = check.check == Check::AlreadyEntered ? Outcome::AlreadyEntered
                                                                   : Outcome::Refused;
            receipt.refusal = check.check;
            receipt.refusedAppNo = application.appNo;
            // The first failing application refuses the whole receipt. It returns ahead of the
            // book and the inserts, so no number is used up.
            return receipt;
        }
        // Name and licence number come from the check just made, not from the caller's list; the
        // number stays as typed.
        checked.append({application.appNo, check.name, check.dlNo});
    }

    // What the rows hold is worked out before the book is taken, so the book row stays
    // locked only for its own update, the inserts and the commit.
    QString cardDesc;
    qint64 totalFees = 0;
    for (const Application &application : applications) {
        // Four spaces follow each number, the last one included: 101 and 102 give "101    102
        // ".
        cardDesc += application.appNo + QStringLiteral("    ");
        // Whole rupees, a half to the even number, as the receipt has always summed.
        totalFees = qint64(std::nearbyint(double(totalFees) + fee));
    }

    app::ReceiptBookService books(m_cnn, bookRules());
    const std::optional<app::IssuedReceipt> issued = books.take(user.trimmed());
    // Still ahead of the first insert, so a cashier without a usable book leaves no rows behind.
    if (!issued) {
        receipt.outcome = Outcome::NoBook;
        return receipt;
    }
    receipt.receiptNo = issued->receiptNo();

    // Each row counts one card and carries the single fee; the shared receipt number is what ties
    // the rows to the account row.
    for (const Application &application : checked) {
        m_cnn.exec(QStringLiteral("INSERT INTO %1 (acc_no, fromwhom, totalcard, totalfees,"
                                  " user_id, user_dt, app_no, dl_name, dl_number)"
                                  " VALUES (?, ?, 1, ?, ?, date_trunc('day', localtimestamp),"
                                  " ?, ?, ?)")
                       .arg(fees40),
                   {receipt.receiptNo, payer, fee, user.trimmed(), application.appNo,
                    application.name, application.dlNo});
        ++receipt.totalCards;
    }
    receipt.totalFees = totalFees;
    // The account row holds the sums for the receipt, so it is written after the loop that counts
    // the cards.
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (acc_no, fromwhom, totalcard, totalfees, user_id,"
                              " user_dt, card_desc) VALUES (?, ?, ?, ?, ?,"
                              " date_trunc('day', localtimestamp), ?)")
                   .arg(accounts),
               {receipt.receiptNo, payer, receipt.totalCards, receipt.totalFees, user.trimmed(),
                cardDesc});
    tx.commit();
    // Set after the commit, so a commit that throws cannot hand back a receipt marked Stored.
    receipt.outcome = Outcome::Stored;
    return receipt;
}

} // namespace qeb::dlcard
