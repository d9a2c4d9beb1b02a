// SPDX-License-Identifier: LicenseRef-QEB
// Fee receipt numbers from the registration counter's books, and the fee postings.
#include "vehiclerecord/RegistrationFeeGateway.h"

#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/common/MloReceiptBookService.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/records/RegistrationLookupGateway.h"
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"
#include "app/AmountColumn.h"
#include "app/Today.h"
#include "app/SequenceCounter.h"
#include "app/TypedReceipt.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// The book the next number of a user comes from, as the draw chooses it.
QString nextBook()
{
    // The trimmed user name is the statement's one parameter. ChkRcptBook and getRcptBook both run
    // this text, so they answer from the same choice of book.
    return MloReceiptBookService::nextBookStatement(
        QStringLiteral("prefix, number_no, current_no, u_no, user_id"));
}

/// An array position the posting reads and the caller did not give.
[[noreturn]] void subscriptOutOfRange()
{
    // Inside updateAccount, UpdateTempRegFee and updateManualAccount this ends as a failed
    // Outcome. The two new-vehicle postings catch nothing, so there it reaches their caller.
    throw std::runtime_error("Subscript out of range");
}

/// The three fee arrays hold at least @p positions positions.
void requirePositions(const QList<double> &fees, const QList<int> &codes, const QList<double> &fines,
                      qsizetype positions)
{
    // Longer arrays pass, and positions past the required count are simply not read by methods
    // with a fixed count.
    if (fees.size() < positions || codes.size() < positions || fines.size() < positions)
        subscriptOutOfRange();
}

/// A draft is tendered when element 0 is given; then elements 1 to 5 must be there too.
bool hasDraft(const QStringList &draft)
{
    // An empty list is an error, while a list whose element 0 is an empty string is the ordinary
    // way to say that no draft was tendered.
    if (draft.isEmpty())
        subscriptOutOfRange();
    if (draft.at(0).isEmpty())
        return false;
    // Element 5 is the last one insertTaxDraft reads, hence six. The check runs before the draft
    // is written, so a short list cannot stop the work between its rows.
    if (draft.size() < 6)
        subscriptOutOfRange();
    return true;
}

// One fee line of a receipt, shared by the counter, temporary and new-vehicle postings. The flag
// starts as NULL and becomes '1' when the fee is used, as useAFee does.
void insertFeeLine(db::Connection &cnn, const QString &vehNo, const QString &receipt,
                   const QVariant &rcptDt, const QString &user, double fee, double fine, int code)
{
    cnn.exec(QStringLiteral("INSERT INTO account (a_reg_no, recp_no, recp_dt, deal_cd, flag, fees, fine, pur_cd)"
                            " VALUES (?, ?, ?, ?, NULL, ?, ?, ?)"),
             {vehNo, receipt, rcptDt, user, fee, fine, code});
}

// The applicant's particulars as given at the counter, kept by receipt and vehicle number.
// updateAccount falls back on this table when a vehicle has no owner row yet.
void insertApplicant(db::Connection &cnn, const QString &receipt, const QString &vehNo,
                     const QString &regnDt, int vhClass, const QString &fitCatg, const QString &oName,
                     const QString &hypoCode, const QString &othStateVch, const QString &fitValidity)
{
    cnn.exec(QStringLiteral("INSERT INTO temp_owner_fee (rcpt_no, regn_no, regn_dt, vh_class, vch_catg,"
                            " appl_name, hypothecated, other_state_vch, fit_val)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {receipt, vehNo, dayOrNull(regnDt), vhClass, fitCatg, oName, hypoCode, othStateVch,
              dayOrNull(fitValidity)});
}

/// The draft row, under a code from the counter (never the largest code of the table, which
/// another desk may have written meanwhile), and how the receipt was paid.
qint32 insertTaxDraft(db::Connection &cnn, const QVariant &receivedDt, const QString &user,
                      const QStringList &draft)
{
    // A draft pays money: an amount above 0 that its column stores as typed, or the write fails.
    constexpr auto paid = app::AmountColumn::Least::AboveZero;
    const app::AmountColumn column =
        app::AmountColumn::of(cnn, QStringLiteral("tax_draft"), QStringLiteral("amount"));
    // The amount is read before a code is taken from the counter, so a refused amount stops the
    // draft with the counter untouched.
    const std::optional<double> amount = column.read(draft.at(0), paid);
    if (!amount)
        throw db::DbError(column.refusal(QStringLiteral("The draft's amount"), paid));
    const qint32 code = app::getNextSequence(QStringLiteral("DRAFT"), cnn);
    // The list's order differs from the columns': element 0 is the amount, 1 the draft number, 2
    // the bank code, 3 the draft's date, 4 the branch and 5 the flag, which insertDraft also
    // stores as the payment mode. A caller that reorders the list would fill the wrong columns
    // without an error here.
    cnn.exec(QStringLiteral("INSERT INTO tax_draft (draft_cd, flag, draft_num, dated, amount, bank_code,"
                            " branch_name, received_dt, status, deal_cd)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'N', ?)"),
             {code, draft.at(5), draft.at(1), dayOrNull(draft.at(3)), *amount, draft.at(2),
              draft.at(4), receivedDt, user});
    return code;
}

// Writes the draft itself and then the row that ties it to the vehicle and receipt, with the part
// paid in cash beside it. The new-vehicle posting calls insertTaxDraft alone, because its tax row
// carries the draft's code instead.
void insertDraft(db::Connection &cnn, const QString &vehNo, const QString &receipt,
                 const QString &rcptDt, const QString &user, const QStringList &draft, double cashAmt)
{
    const qint32 code = insertTaxDraft(cnn, dayOrNull(rcptDt), user, draft);
    // The code is stored as a comma-wrapped list of one: code 57 becomes ",57,".
    // postNewVehicleCharges writes the same form, so both must change together.
    cnn.exec(QStringLiteral("INSERT INTO reg_draft (veh_no, rcpt_no, payment_mode, draft_cd, cash_amt)"
                            " VALUES (?, ?, ?, ?, ?)"),
             {vehNo, receipt, draft.at(5), QLatin1Char(',') + QString::number(code) + QLatin1Char(','), cashAmt});
}

} // namespace

RegistrationFeeGateway::RegistrationFeeGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// The draw runs on this gateway's connection and so belongs to the transaction the calling method
// has open there. An empty result means no number could be had, which callers turn into
// NoReceiptNumber.
std::optional<QString> RegistrationFeeGateway::getNewMloRcpt(const QString &user)
{
    return MloReceiptBookService(m_cnn).getNewMloRcpt(user);
}

// Tells whether the user has a book to draw from, without drawing. The posting methods do not rely
// on an earlier yes: they draw for themselves and handle an empty result.
bool RegistrationFeeGateway::ChkRcptBook(const QString &user)
{
    return !m_cnn.query(nextBook(), {user.trimmed()}).eof();
}

db::Recordset RegistrationFeeGateway::getRcptBook(const QString &user)
{
    return read(nextBook(), {user.trimmed()});
}

// Posts a counter receipt in one transaction: the number is drawn first because the rows that
// follow carry it, then come the applicant, the remark, the draft and up to six fee positions. A
// position with a code goes to account, one with code 0 to fitness_fee. A return or exception
// before the commit leaves none of it, the drawn number included.
Outcome RegistrationFeeGateway::updateAccount(const QString &vehNo, const QString &rcptDt,
                                              const QString &regnDt, const QString &userName,
                                              const QList<double> &fees, const QList<int> &feeCodes,
                                              const QList<double> &fines, const QStringList &draftDtls,
                                              double cashAmt, const QString &fitCatg,
                                              const QString &fitValidity, const QString &oName, int vhClass,
                                              const QString &hypoCode, const QString &othStateVch,
                                              const QString &crrNo)
{
    try {
        db::Transaction tx(m_cnn);
        const std::optional<QString> drawn = getNewMloRcpt(userName);
        if (!drawn)
            return Outcome::refused(Refusal::NoReceiptNumber); // rolled back on leaving
        const QString &receipt = *drawn;
        // Six positions are read whatever the receipt holds, so callers pad unused ones with
        // zeros.
        requirePositions(fees, feeCodes, fines, 6);
        // Evaluated ahead of the first insert, so a malformed draft list is found before rows are
        // written.
        const bool draft = hasDraft(draftDtls);
        // A class above 0 means the applicant's particulars came with the call. Otherwise no
        // applicant row is written, and a fitness fee looks the vehicle up below.
        if (vhClass > 0)
            insertApplicant(m_cnn, receipt, vehNo, regnDt, vhClass, fitCatg, oName, hypoCode,
                            othStateVch, fitValidity);
        if (!crrNo.isEmpty())
            m_cnn.exec(QStringLiteral("INSERT INTO crr_remarks (recp_no, crr_remark) VALUES (?, ?)"),
                       {receipt, crrNo});
        if (draft)
            insertDraft(m_cnn, vehNo, receipt, rcptDt, userName, draftDtls, cashAmt);
        for (int i = 0; i < 6; ++i) {
            // A fine alone is enough to post a position: fee 0 with fine 50 is written, fee 0 with
            // fine 0 is skipped.
            if (fees.at(i) <= 0 && fines.at(i) <= 0)
                continue;
            // Code 0 is what marks a fitness fee, so it must not reach account as an ordinary
            // line.
            if (feeCodes.at(i) != 0) {
                insertFeeLine(m_cnn, vehNo, receipt, dayOrNull(rcptDt), userName, fees.at(i), fines.at(i),
                              feeCodes.at(i));
                continue;
            }
            // The fitness fee, valid six calendar months from the receipt's day.
            const QDate paid = day(rcptDt);
            // The validity is counted from this day, so an invalid date fails the whole receipt
            // rather than leaving a fitness fee without an end.
            if (!paid.isValid())
                throw std::runtime_error("Type mismatch");
            // With a class given, the class and name come from the call and the chassis number
            // stays empty, since the method takes none.
            QString chassis;
            QString cls = QString::number(vhClass);
            QString name = oName;
            // Without a class, the owner row is asked first and the applicant's row second. If
            // neither exists, the values of the call stand, so class 0 is written as "0".
            if (vhClass <= 0) {
                // Both queries give their columns the same names, so the reading below need not
                // know which table answered. A change to one must be made to the other.
                db::Recordset src = m_cnn.query(
                    QStringLiteral("SELECT chasi_no, vh_class::text AS vh_class, o_name AS name FROM owner WHERE regn_no = ?"),
                    {vehNo});
                if (src.eof())
                    src = m_cnn.query(QStringLiteral("SELECT chasi_no, vh_class::text AS vh_class, appl_name AS name"
                                                     " FROM temp_owner_fee WHERE regn_no = ?"),
                                      {vehNo});
                if (!src.eof()) {
                    chassis = src.text(QStringLiteral("chasi_no"));
                    cls = src.text(QStringLiteral("vh_class"));
                    name = src.text(QStringLiteral("name"));
                }
            }
            // QDate::addMonths keeps to the calendar: a fee of 15 January runs to 15 July, and one
            // of 31 August to the last day of February, as that month has no 31st.
            m_cnn.exec(QStringLiteral("INSERT INTO fitness_fee (f_reg_no, chasi_no, vh_class, fees, fine, recp_no,"
                                      " recp_dt, deal_cd, flag, fee_valid_upto, appl_name, catg)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?)"),
                       {vehNo, chassis, cls, fees.at(i), fines.at(i), receipt, paid, userName,
                        paid.addMonths(6), name, fitCatg});
        }
        tx.commit();
        // The receipt number goes out after the commit, so the caller does not see a number whose
        // rows were rolled back.
        return Outcome::doneWith(receipt);
    } catch (const std::exception &e) {
        return failure(e, QStringLiteral("Error: "));
    }
}

// Posts a receipt for a vehicle that may have no number yet. An empty vehNo gets a number of the
// "TM" series and a temp_owner row in the same transaction. vehNo is also an output, and it keeps
// its old value on a refusal or failure.
Outcome RegistrationFeeGateway::UpdateTempRegFee(QString &vehNo, const QString &rcptDt,
                                                 const QString &userName, const QList<double> &fees,
                                                 const QList<int> &feeCodes, const QList<double> &fines,
                                                 const QStringList &draftDtls, double cashAmt,
                                                 const QString &chassisNo, const QString &oName)
{
    try {
        db::Transaction tx(m_cnn);
        const std::optional<QString> drawn = getNewMloRcpt(userName);
        if (!drawn)
            return Outcome::refused(Refusal::NoReceiptNumber);
        const QString &receipt = *drawn;
        // The list of codes sets the number of lines, so fees and fines must be at least as long.
        // Empty lists are accepted and give a receipt without fee lines.
        requirePositions(fees, feeCodes, fines, feeCodes.size());
        const bool draft = hasDraft(draftDtls);
        // The work is done on a copy, so the caller's variable is not touched while the posting
        // can still fail.
        QString number = vehNo;
        if (number.isEmpty()) {
            const std::optional<QString> temporary =
                RegistrationNumberGateway(m_cnn).getVehicleNumber(QStringLiteral("TM"));
            // This return also leaves the transaction uncommitted, so the receipt number drawn
            // above is not spent on an unposted fee.
            if (!temporary)
                return Outcome::refused(Refusal::NoTemporaryNumber);
            number = *temporary;
            m_cnn.exec(QStringLiteral("INSERT INTO temp_owner (tmp_regn_no, chasi_no, o_name) VALUES (?, ?, ?)"),
                       {number, chassisNo, oName});
        }
        // From here on the rows take number, not vehNo, which is still empty for a vehicle
        // numbered just above.
        if (draft)
            insertDraft(m_cnn, number, receipt, rcptDt, userName, draftDtls, cashAmt);
        // A position with code 0 is passed over here, whatever its amounts. The fitness branch of
        // updateAccount has no counterpart in this method.
        for (qsizetype i = 0; i < feeCodes.size(); ++i)
            if (feeCodes.at(i) != 0 && (fees.at(i) > 0 || fines.at(i) > 0))
                insertFeeLine(m_cnn, number, receipt, dayOrNull(rcptDt), userName, fees.at(i), fines.at(i),
                              feeCodes.at(i));
        tx.commit();
        vehNo = number; // handed back only once it is the vehicle's
        return Outcome::doneWith(receipt);
    } catch (const std::exception &e) {
        return failure(e, QStringLiteral("Error: "));
    }
}

// Records fees already paid at another office, under that office's name and receipt number. No
// receipt of this office is drawn, so a done outcome carries no number.
Outcome RegistrationFeeGateway::updateManualAccount(const QString &vehNo, const QString &regnDt,
                                                    const QString &othOffRcptNo, const QString &othOffRcptDt,
                                                    const QString &othOffname, const QString &userName,
                                                    const QString &opDate, const QList<double> &fees,
                                                    const QList<int> &feeCodes, const QList<double> &fines,
                                                    const QString &fitCatg, const QString &fitValidity,
                                                    const QString &oName, int vhClass,
                                                    const QString &hypoCode, const QString &othStateVch)
{
    try {
        db::Transaction tx(m_cnn);
        // Five positions here, against the six of updateAccount.
        requirePositions(fees, feeCodes, fines, 5);
        // No receipt of this office: the applicant's row carries none.
        if (vhClass > 0)
            insertApplicant(m_cnn, QString(), vehNo, regnDt, vhClass, fitCatg, oName, hypoCode,
                            othStateVch, fitValidity);
        // The code is stored as given, 0 included, and does not choose a table. Lines of purpose
        // 19 are the ones the first "New Owner" save of updateOwnerDet marks as used.
        for (int i = 0; i < 5; ++i)
            if (fees.at(i) > 0 || fines.at(i) > 0)
                m_cnn.exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_name, off_rcpt_no, off_rcpt_dt,"
                                          " deal_cd, op_dt, off_rcpt_amt, off_rcpt_fine, pur_cd)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {vehNo, othOffname, othOffRcptNo, dayOrNull(othOffRcptDt), userName,
                            dayOrNull(opDate), fees.at(i), fines.at(i), feeCodes.at(i)});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e, QStringLiteral("Error: "));
    }
}

// Marks a paid fee as used. It is a single statement and opens no transaction of its own. Done
// means the statement ran, not that a line matched, and a repeat sets the same flag again.
Outcome RegistrationFeeGateway::useAFee(const QString &recpNo, int purCd, const QString &vehNo)
{
    try {
        // Without a vehicle number, the receipt's lines of this purpose are marked whichever
        // vehicle they name.
        if (vehNo.isEmpty())
            m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE pur_cd = ? AND recp_no = ?"),
                       {purCd, recpNo});
        else
            m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE pur_cd = ? AND recp_no = ? AND a_reg_no = ?"),
                       {purCd, recpNo, vehNo});
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// Separates a mode that was not given, which throws, from one given as an empty string, which is
// passed on. It is called just where road tax is written, so a registration without road tax needs
// no mode.
QString taxModeOf(const NewVehicleMoney &money)
{
    if (!money.taxMode)
        throw std::invalid_argument("No tax mode was given.");
    return *money.taxMode;
}

// Settles the receipt and writes the draft, the road tax and the other office's payment, within a
// transaction the caller must hold: this method opens none and commits nothing. A refusal can come
// back after a number was drawn or the draft written, so the caller has to roll back on
// out.refusal as well as on an exception.
NewVehicleReceipt RegistrationFeeGateway::postNewVehicleCharges(const NewVehicleMoney &m)
{
    NewVehicleReceipt out;
    // These are the smallest sizes that let the branches below be chosen. Each branch then asks
    // for the further elements it reads, so a plain registration may pass short lists.
    if (m.otherOffDtls.size() < 2 || m.draftDtls.isEmpty() || m.roadTaxVals.size() < 5)
        subscriptOutOfRange();
    const QString &office = m.otherOffDtls.at(0);
    const QString &paidThere = m.otherOffDtls.at(1);

    // The locks in the one order of every path that posts road tax or draws a registration
    // receipt (MloReceiptBookService): the registration books, where another office's receipt
    // is weighed; then the vehicle, where its road tax is paid; then a book's row, when a
    // number is drawn. A road-tax posting of the vehicle at another desk waits here, before
    // this registration holds a book's row that posting would wait for.
    const bool paidElsewhere = !paidThere.isEmpty() || !office.isEmpty() || m.veryOldVeh;
    // Element 4 is the total of the road tax and decides whether the road-tax steps run at all.
    const bool roadTax = m.roadTaxVals.at(4) > 0;

    // The receipt: another office's, or one of ours when a fee of a receipt head is paid.
    if (paidElsewhere) {
        // Elements 2 and 3, the other office's receipt date and number, are needed on this path.
        // The check also covers the insert into oth_off_payment further down, whose condition
        // implies this one.
        if (m.otherOffDtls.size() < 4)
            subscriptOutOfRange();
        out.rcptNo = m.otherOffDtls.at(3);
        // Kept with this office's receipts: never one of its books has still to give.
        if (const auto refused =
                app::refusalOfTypedReceipt(m_cnn, out.rcptNo, app::TypedReceiptBooks::Registration)) {
            out.refusal = Refusal::TypedReceiptRefused;
            out.detail = typedReceiptRefusal(*refused);
            return out;
        }
    }
    // Taken before the period is checked below, so two desks posting the same vehicle's tax cannot
    // both find the period unpaid.
    if (roadTax)
        TaxSlabReceiptGateway::lockVehicles(m_cnn, {m.vehNo});
    // The account heads are looked at just for money paid here. For a payment elsewhere
    // out.fitnessDue keeps its initial value.
    if (!paidElsewhere) {
        const qsizetype lines = m.feeCodes.size();
        if (m.fees.size() < lines)
            subscriptOutOfRange();
        bool receiptDue = false;
        for (qsizetype k = 0; k < lines; ++k) {
            if (m.fees.at(k) <= 0)
                continue;
            const db::Recordset heads = RegistrationLookupGateway(m_cnn).getHeadAcct(m.feeCodes.at(k));
            // A read that failed comes back as a closed recordset. Taking it for "no head" would
            // let a fee pass without its receipt.
            if (!heads.isOpen())
                throw db::DbError(heads.error());
            // A code without an account head calls for neither a receipt nor the fitness mark.
            if (heads.eof())
                continue;
            const QString type = heads.text(QStringLiteral("ACCT_TYPE")).trimmed();
            if (type == QLatin1String("R"))
                receiptDue = true;
            else if (type == QLatin1String("F"))
                out.fitnessDue = true;
        }
        // One number covers the registration however many of its fees need one: two "R" fees of
        // 300 and 200 share it. Drawing after the loop is what ensures this.
        if (receiptDue) {
            const std::optional<QString> receipt = getNewMloRcpt(m.userName);
            if (!receipt) {
                out.refusal = Refusal::NoReceiptNumber;
                out.detail = message(Refusal::NoReceiptNumber);
                return out;
            }
            out.rcptNo = *receipt;
        }
    }

    // A draft: its row only; the tax rows carry its code.
    QString draftCodes;
    // draftCodes stays empty without a draft and goes into rd_taxpaid as it is.
    if (hasDraft(m.draftDtls)) {
        // Received on the workstation's day, as a new registration dates its draft.
        const qint32 code = insertTaxDraft(m_cnn, app::workstationToday(), m.userName, m.draftDtls);
        draftCodes = QLatin1Char(',') + QString::number(code) + QLatin1Char(',');
    }

    // Road tax paid with the registration, under the registration's receipt or one of its own;
    // its period is paid once, whichever desk comes first.
    if (roadTax) {
        if (m.roadTaxVals.size() < 11)
            subscriptOutOfRange();
        // Asked under the vehicle's lock and before any tax row is written or a separate tax
        // receipt is drawn.
        if (const auto paid =
                TaxSlabReceiptGateway::periodPaid(m_cnn, m.vehNo, 58, m.rdTaxFrom, m.rdTaxUpto)) {
            out.refusal = Refusal::PeriodPaid;
            out.detail = *paid;
            return out;
        }
        const QList<double> &t = m.roadTaxVals;
        QString taxReceipt = out.rcptNo;
        // No receipt was due for the fees, so the tax takes a number of its own. It is written in
        // the tax rows but not put in out.rcptNo, which stays empty for the caller.
        if (taxReceipt.isEmpty()) {
            const std::optional<QString> receipt = getNewMloRcpt(m.userName);
            if (!receipt) {
                out.refusal = Refusal::NoReceiptNumber;
                out.detail = message(Refusal::NoReceiptNumber);
                return out;
            }
            taxReceipt = *receipt;
        }
        // The tax is stored without the fine (element 3) and element 10. With a total of 1150, a
        // fine of 100 and 50 in element 10, tax_amt is 1150 - 100 - 50 = 1000.
        m_cnn.exec(QStringLiteral("INSERT INTO rd_tax (r_reg_no, zncd, tax_mode, draft_cash, tax_amt, fine, recp_no,"
                                  " recp_dt, tax_from, tax_upto, deal_cd, pur_cd, used)"
                                  " VALUES (?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, 58, NULL)"),
                   {m.vehNo, taxModeOf(m), m.payMode, t.at(4) - t.at(3) - t.at(10), t.at(3), taxReceipt,
                    dayValue(m.rcptDt), dayValue(m.rdTaxFrom), dayValue(m.rdTaxUpto), m.userName});
        // The breakdown of the same payment. Here the total keeps the fine and leaves out element
        // 10, so the figures above give 1150 - 50 = 1100, which equals tax_amt plus fine in
        // rd_tax. The elements are not bound in their own order, so check each against its column
        // when adding one.
        m_cnn.exec(QStringLiteral("INSERT INTO rd_taxpaid (regn_no, pur_cd, recp_no, tax_arrear, tax_current,"
                                  " exmt_arrear, exmt_current, fine, rebate, surcharge, prv_adjustment, excess_amt,"
                                  " tax_total, draft_cd, cash_amt, other_criteria, permit_type, domain_code,"
                                  " route_length, no_of_trips, route_class)"
                                  " VALUES (?, 58, ?, ?, ?, 0, 0, ?, ?, ?, 0, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0)"),
                   {m.vehNo, taxReceipt, t.at(7), t.at(0), t.at(3), t.at(2), t.at(1), t.at(6), t.at(4) - t.at(10),
                    draftCodes, t.at(5), t.at(8), t.at(9)});
        // The cleared period repeats the dates, mode and purpose of the rd_tax row. The two must
        // stay alike, as they describe one payment.
        m_cnn.exec(QStringLiteral("INSERT INTO tax_clear (regn_no, clear_fr, clear_to, tax_opt, op_dt, deal_cd, pur_cd,"
                                  " used) VALUES (?, ?, ?, ?, ?, ?, 58, NULL)"),
                   {m.vehNo, dayValue(m.rdTaxFrom), dayValue(m.rdTaxUpto), taxModeOf(m), dayValue(m.rcptDt),
                    m.userName});
    }

    // Fees paid at another office, with the office's name.
    if (!paidThere.isEmpty() && !office.isEmpty()) {
        bool ok = false;
        const double amount = paidThere.trimmed().toDouble(&ok);
        if (!ok)
            throw std::invalid_argument(
                QStringLiteral("The amount paid at %1, \"%2\", is not a number.").arg(office, paidThere).toStdString());
        // The amount goes in as one line of purpose 19 with no fine, the purpose updateOwnerDet
        // marks as used on the first "New Owner" save.
        m_cnn.exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, off_name, off_rcpt_no, off_rcpt_dt,"
                                  " off_rcpt_amt, off_rcpt_fine, pur_cd, deal_cd, op_dt)"
                                  " VALUES (?, ?, ?, ?, ?, 0, 19, ?, ?)"),
                   {m.vehNo, office, m.otherOffDtls.at(3), dayOrNull(m.otherOffDtls.at(2)), amount, m.userName,
                    dayValue(m.rcptDt)});
    }
    return out;
}

// Writes the fee lines of a new registration under a receipt number the caller passes in. Each
// position lands in at most one of fitness_fee, pmtfee and account, tried in that order. Like
// postNewVehicleCharges it neither opens a transaction nor catches exceptions.
void RegistrationFeeGateway::postNewVehicleFeeLines(const NewVehicleMoney &m, const QString &rcptNo)
{
    const qsizetype lines = m.feeCodes.size();
    // All lists are measured before the first insert, including the period dates, which are read
    // just for lines that go to account.
    if (m.fees.size() < lines || m.fines.size() < lines || m.feeUptoDt.size() < lines || m.feeFromDt.size() < lines)
        subscriptOutOfRange();
    // The fitness and permit fees of a new registration take the workstation's day.
    const QDate today = app::workstationToday();
    for (qsizetype k = 0; k < lines; ++k) {
        const int code = m.feeCodes.at(k);
        const double fee = m.fees.at(k);
        const double fine = m.fines.at(k);
        bool posted = false;
        // A code 0 line without a fee is written nowhere, even if it has a fine, since the
        // branches below do not take it either. The validity is left NULL here, unlike the six
        // months updateAccount sets.
        if (code == 0 && fee > 0) {
            m_cnn.exec(QStringLiteral("INSERT INTO fitness_fee (f_reg_no, chasi_no, vh_class, fees, fine, recp_no,"
                                      " recp_dt, deal_cd, flag, fee_valid_upto, eng_no, appl_name, catg)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, ?, ?)"),
                       {m.vehNo, m.chasiNo, m.vhClass, fee, fine, rcptNo, today, m.userName, m.oName, m.fitCatg});
            posted = true;
        }
        if (m.pmtType != 0 && fee > 0 && !posted) {
            // Classes 51 to 100 have their permit fee under code 901, classes from 101 under 901
            // or 912. Any other pairing falls through to account: class 75 with code 912 becomes
            // an ordinary fee line.
            const bool middle = m.vhClass >= 51 && m.vhClass <= 100 && code == 901;
            const bool upper = m.vhClass >= 101 && (code == 901 || code == 912);
            if (middle || upper) {
                // The permit category is stored for the middle classes and left NULL for the upper
                // ones. Class 75 with code 901 gets pmt_val 60 and its category, class 120 with
                // 901 gets 60 without one, and class 120 with 912 gets 12.
                m_cnn.exec(QStringLiteral("INSERT INTO pmtfee (veh_no, recp_dt, recp_no, dl_cd, pcode, rcode, amount,"
                                          " fine, fee_pur, pmt_val) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {m.vehNo, today, rcptNo, m.userName, m.pmtType, middle ? QVariant(m.pmtCatg) : QVariant(),
                            fee, fine, code, (upper && code == 912) ? 12 : 60});
                posted = true;
            }
        }
        // The fee is not tested here, so a line with a code above 0 is written even at fee 0 and
        // fine 0, where updateAccount would skip it. Negative codes are written nowhere.
        if (code > 0 && !posted) {
            insertFeeLine(m_cnn, m.vehNo, rcptNo, dayValue(m.rcptDt), m.userName, fee, fine, code);
            // The end date decides whether the fee has a period. An invalid one leaves the account
            // line standing alone.
            const QDate &upto = m.feeUptoDt.at(k);
            if (upto.isValid())
                m_cnn.exec(QStringLiteral("INSERT INTO account_fee_period (recp_no, pur_cd, from_date, to_date, regn_no)"
                                          " VALUES (?, ?, ?, ?, ?)"),
                           {rcptNo, code, dayValue(m.feeFromDt.at(k)), upto, m.vehNo});
        }
    }
}

} // namespace qeb::vehiclerecord
