// SPDX-License-Identifier: LicenseRef-QEB
// The registration of a new vehicle in one transaction, and the checks made before it.
#include "vehiclerecord/RegistrationNewVehicleGateway.h"

#include "vehiclerecord/common/RegistrationSql.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

// Splits a trailer entry into laden weight, then unladen weight: "900>?<300" gives 900 and 300.
// Parts after the second are ignored.
const QString kTrailerSeparator = QStringLiteral(">?<");
constexpr int kChoiceNumberFee = 60;

/// A whole number of the owner row: NULL when it is 0, so the column stays empty.
QVariant wholeOrNull(int value)
{
    return value == 0 ? QVariant() : QVariant(QString::number(value));
}

// The same rule for amounts. Only an exact 0 becomes NULL, so 0.5 is still written, as the text
// plain() makes of it.
QVariant amountOrNull(double value)
{
    return value == 0 ? QVariant() : QVariant(plain(value));
}

/// The workstation's clock as "mmyyhhmmss": the provisional number is taken from the
/// workstation's clock, not the server's.
QString provisionalNumber()
{
    // Ten digits, without the day of the month: 14:07:09 on 5 March 2024 gives "0324140709".
    return app::workstationNow().toString(QStringLiteral("MMyyHHmmss"));
}

/// The choice-number fee: the last fee line of code 60, to the nearest whole number (a half to
/// the even neighbour); 0 without one. It must fit the booking's 16-bit amount.
int choiceNumberFee(const NewVehicle &v)
{
    // The loop has no early exit, so a later line of the code replaces an earlier one.
    double fee = 0;
    for (qsizetype k = 0; k < v.feeCodes.size(); ++k)
        if (v.feeCodes.at(k) == kChoiceNumberFee) {
            // The two lists run in parallel. A missing amount is an error only for a line of this
            // code; a shorter fee list passes otherwise.
            if (k >= v.fees.size())
                throw std::out_of_range("The fee amounts have fewer elements than the fee codes.");
            fee = v.fees.at(k);
        }
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double whole = std::nearbyint(fee);
    // The range is tested on the rounded value and before the cast: 32767.4 passes as 32767, while
    // 32767.5 rounds to 32768 and throws.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        throw std::overflow_error(
            QStringLiteral("The choice-number fee %1 is too large.").arg(plain(fee)).toStdString());
    return int(whole);
}

} // namespace

RegistrationNewVehicleGateway::RegistrationNewVehicleGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// Writes the charges, trailers, number booking, owner row with its side tables, and fee lines, in
// that order and in one transaction. The charges come first because they yield the receipt number
// that later rows carry. A refusal or an exception leaves nothing written and is reported in the
// result, not thrown.
NewVehicleOutcome RegistrationNewVehicleGateway::updateNewVehicle(const NewVehicle &v)
{
    // Filled from the input first, so a refusal or failure hands back the caller's own vehicle and
    // file numbers; they are replaced only after the commit.
    NewVehicleOutcome out;
    out.vehNo = v.vehNo;
    out.fileNo = v.fileNo;
    out.purchaseDt = v.purchaseDt;
    // Types "T" and "O" carry another date in the purchase date.
    const bool temporary = v.regnType == QLatin1String("T");
    const bool enteredState = v.regnType == QLatin1String("O");
    // For "T" this is the end of the temporary registration's validity, for "O" the entry date.
    // The owner row then gets no purchase date, and the outcome's is cleared, even on failure.
    const QDate carriedDate = temporary || enteredState ? v.purchaseDt : QDate();
    if (temporary || enteredState)
        out.purchaseDt = QDate();

    try {
        // Declared inside the try block, so an exception destroys it, uncommitted, before the
        // handler below builds the result.
        db::Transaction tx(m_cnn);
        // A copy of the money part, because the number chosen below must reach both the charges
        // and the fee lines while the input stays unchanged.
        NewVehicleMoney money = v;
        // A fancy number wins over a given vehicle number, and the provisional one is used only
        // when both are blank. Trimming serves the test alone; the number is taken as entered.
        if (!v.fancyNo.trimmed().isEmpty())
            money.vehNo = v.fancyNo;
        else if (v.vehNo.trimmed().isEmpty())
            money.vehNo = provisionalNumber();
        // A reference, not a copy: every statement below uses the number the charges were posted
        // under, so money.vehNo must not change from here on.
        const QString &number = money.vehNo;

        RegistrationFeeGateway fees(m_cnn);
        const NewVehicleReceipt receipt = fees.postNewVehicleCharges(money);
        if (receipt.refusal != Refusal::None) {
            out.result = Outcome::refused(receipt.refusal, receipt.detail);
            return out; // rolled back on leaving
        }

        for (const QString &item : v.trailers) {
            const QStringList parts = item.split(kTrailerSeparator);
            // Throwing here also undoes the charges already posted, including the receipt number
            // drawn.
            if (parts.size() < 2)
                throw std::invalid_argument(
                    QStringLiteral("The trailer \"%1\" has no laden and unladen weight.").arg(item).toStdString());
            m_cnn.exec(QStringLiteral("INSERT INTO trailer (regn_no, ld_wt, ul_wt) VALUES (?, ?, ?)"),
                       {number, numberElement(parts.at(0), "The trailer's laden weight"),
                        numberElement(parts.at(1), "The trailer's unladen weight")});
        }

        QString fileNo = v.fileNo;
        // Each of the three needs at least two characters. A one-character fancy number still
        // becomes the vehicle's number above but makes no booking.
        const bool booking = v.appDt.size() >= 2 && v.fancyNo.size() >= 2 && v.approvAuth.size() >= 2;
        if (booking) {
            // Only the returned text is quoted, or the word NULL when empty; the insert below
            // binds the plain file number. Without a booking the file number goes back as it came.
            fileNo = v.fileNo.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.fileNo + QLatin1Char('\'');
            m_cnn.exec(QStringLiteral("INSERT INTO fancy_register (regn_no, app_auth, dt_of_app, file_no, recp_no, recp_dt,"
                                      " name, amount, used, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                       {v.fancyNo, v.approvAuth, dayOrNull(v.appDt), v.fileNo, receipt.rcptNo, dayValue(v.rcptDt),
                        v.oName, choiceNumberFee(v), v.userName, dayValue(v.rcptDt)});
        }

        // A very old vehicle gets no owner row and none of the side rows in this block; its
        // charges, trailers and booking stand.
        if (!v.veryOldVeh) {
            // An omitted tax mode makes taxModeOf() throw, which fails the whole registration.
            // Cubic capacity is written even when 0, unlike the weights, sale amount and floor
            // area, which become NULL.
            m_cnn.exec(QStringLiteral("INSERT INTO owner (regn_no, regn_dt, o_name, owner_cd, regn_type, vh_class, hp,"
                                      " seat_cap, stand_cap, unld_wt, ld_wt, chasi_no, fit_dt, hypo_cd, tax_opt, pvt_com,"
                                      " purchase_dt, sale_amt, cubic_cap, rcpt_no, floor_area, vch_catg)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {number, dayValue(v.regDate), v.oName, wholeOrNull(v.owCode), v.regnType,
                        wholeOrNull(v.vhClass), v.hp, wholeOrNull(v.seatCap), wholeOrNull(v.standCap),
                        amountOrNull(v.unLdWt), amountOrNull(v.ldWt), v.chasiNo, dayValue(v.fitnessValid), v.hypoCd,
                        taxModeOf(v), v.pvtCommercial, temporary || enteredState ? QVariant() : dayValue(v.purchaseDt),
                        amountOrNull(v.saleAmt), plain(v.cubicCap), receipt.rcptNo, amountOrNull(v.floorArea),
                        v.fitCatg});
            // A fitness fee paid with the registration: the chassis's inspection gets the number.
            if (receipt.fitnessDue)
                m_cnn.exec(QStringLiteral("UPDATE fitness_info SET f_reg_no = ? WHERE f_chasi_no = ?"),
                           {number, v.chasiNo});
            if (temporary)
                m_cnn.exec(QStringLiteral("INSERT INTO tmp_regn_dtl (regn_no, tmp_regn_valid) VALUES (?, ?)"),
                           {number, dayValue(carriedDate)});
            // The entry date is filled only for type "O"; other types leave it NULL.
            // chkOtherState() later finds this row by the old number.
            if (v.otherState)
                m_cnn.exec(QStringLiteral("INSERT INTO other_stat_veh (new_regn_no, old_regn_no, entry_dt) VALUES (?, ?, ?)"),
                           {number, v.oldVehNo, enteredState ? dayValue(carriedDate) : QVariant()});
            // ChkReplacement() looks for this row by the old number.
            if (v.replacement)
                m_cnn.exec(QStringLiteral("INSERT INTO veh_conversion (new_regn_no, old_regn_no) VALUES (?, ?)"),
                           {number, v.oldVehNo});
        }

        // Fees paid at another office, and a very old vehicle, post no fee lines here.
        const bool paidElsewhere = !element(v.otherOffDtls, 0, "other office").isEmpty()
                                   || !element(v.otherOffDtls, 2, "other office").isEmpty();
        // An office name or a receipt date in the other-office details is enough to count as paid
        // elsewhere.
        if (!paidElsewhere && !v.veryOldVeh)
            fees.postNewVehicleFeeLines(money, receipt.rcptNo);

        tx.commit();
        out.result = Outcome::doneWith(receipt.rcptNo);
        // On success the number goes back wrapped in single quotes, so ABC1 returns as 'ABC1'; on
        // refusal or failure it is the unquoted input.
        out.vehNo = QLatin1Char('\'') + number + QLatin1Char('\'');
        out.fileNo = fileNo;
        return out;
    } catch (const std::exception &e) {
        out.result = failure(e, QStringLiteral("Error:"));
        return out;
    }
}

// True means the chassis is already taken: by an owner row or, unless newVehicle is set, by a
// fitness fee.
bool RegistrationNewVehicleGateway::chkOwnerFitness(const QString &chasisNo, bool newVehicle)
{
    // A read that fails counts as a row: the chassis is not taken as free on a guess.
    const db::Recordset owner = read(QStringLiteral("SELECT 1 FROM owner WHERE chasi_no = ? LIMIT 1"), {chasisNo});
    if (!owner.isOpen() || !owner.eof())
        return true;
    if (newVehicle)
        return false;
    const db::Recordset fee = read(QStringLiteral("SELECT 1 FROM fitness_fee WHERE chasi_no = ? LIMIT 1"), {chasisNo});
    return !fee.isOpen() || !fee.eof();
}

// The flags are tested in the order otherOff, chkVerify, chkOnlyFitFee, and the first one set
// decides the query, so otherOff overrides the other two.
db::Recordset RegistrationNewVehicleGateway::getNewComVehRec(const QString &chasisNo, bool chkVerify, bool otherOff,
                                               bool chkOnlyFitFee)
{
    if (otherOff)
        return read(QStringLiteral("SELECT * FROM fitness_info WHERE f_chasi_no = ?"), {chasisNo});
    // Needs a verification marked 'Y' for purpose 11 on the same receipt as the fitness fee;
    // without one the result is empty.
    if (chkVerify)
        return read(QStringLiteral("SELECT fitness_info.*, fitness_fee.appl_name FROM fitness_info, fitness_fee, verify_dtls"
                                   " WHERE fitness_info.f_chasi_no = fitness_fee.chasi_no AND verify_dtls.pur_cd = 11"
                                   " AND verify_dtls.rcpt_no = fitness_fee.recp_no AND verify_dtls.verified_flag = 'Y'"
                                   " AND fitness_info.f_chasi_no = ?"),
                    {chasisNo});
    if (chkOnlyFitFee)
        return read(QStringLiteral("SELECT * FROM fitness_fee WHERE chasi_no = ?"), {chasisNo});
    // An inner join: a chassis with an inspection but no fitness fee, or the reverse, gives no
    // row.
    return read(QStringLiteral("SELECT fitness_fee.appl_name, fitness_info.* FROM fitness_info, fitness_fee"
                               " WHERE fitness_fee.chasi_no = fitness_info.f_chasi_no AND f_chasi_no = ?"),
                {chasisNo});
}

// True when the number was already entered as the old number of a vehicle from another state.
bool RegistrationNewVehicleGateway::chkOtherState(const QString &vehNo)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM other_stat_veh WHERE old_regn_no = ? LIMIT 1"), {vehNo}).eof();
}

bool RegistrationNewVehicleGateway::ChkReplacement(const QString &vehNo)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM veh_conversion WHERE old_regn_no = ? LIMIT 1"), {vehNo}).eof();
}

} // namespace qeb::vehiclerecord
