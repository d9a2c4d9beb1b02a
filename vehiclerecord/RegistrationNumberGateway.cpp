// SPDX-License-Identifier: LicenseRef-QEB
// Registration number allotment from the series, the blocked and choice numbers, and the
// reassignment of a vehicle to a new number.
#include "vehiclerecord/RegistrationNumberGateway.h"

#include "vehiclerecord/common/MloReceiptBookService.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "app/Today.h"
#include "app/TypedReceipt.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

constexpr int kLastRunning = 9999;

/// A number of the used-up series taken from a blocked row: a bare running number (its
/// leading digits, 1 to 9999) in the series, or a whole number of this series; empty when the
/// row serves another series.
QString blockedCandidate(const QString &blocked, const QString &seriesKey)
{
    qsizetype digits = 0;
    while (digits < blocked.size() && blocked.at(digits).isDigit())
        ++digits;
    const int running = blocked.left(digits).toInt();
    if (digits > 0 && running >= 1 && running <= kLastRunning)
        return seriesKey + zeroFilled(running, 4);
    if (blocked.left(6).trimmed() == seriesKey.trimmed() && blocked.size() == 10)
        return blocked;
    return {};
}

} // namespace

RegistrationNumberGateway::RegistrationNumberGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

std::optional<QString> RegistrationNumberGateway::getVehicleNumber(const QString &category)
{
    const bool temporary = category == QLatin1String("TM");
    try {
        // The series row stays locked until the caller's transaction ends, so a second
        // workstation allots only once the first one's record is written (or rolled back).
        const db::Recordset series = m_cnn.query(
            QStringLiteral("SELECT seri, alpha, num FROM up_mast WHERE cat = ? LIMIT 1 FOR UPDATE"), {category});
        if (series.eof())
            return std::nullopt;
        const QString seri = series.text(QStringLiteral("seri"));
        const QString alpha = series.text(QStringLiteral("alpha"));
        const qint64 num = series.integer(QStringLiteral("num"));

        if (num <= kLastRunning) {
            if (alpha.size() > 2)
                return std::nullopt;
            const QString letters = alpha.size() == 2 ? alpha : alpha.leftJustified(2, QLatin1Char(' '));
            const QString prefix = seri + letters;
            // The first free number from NUM on, in one statement: the series' taken numbers
            // are read by ranges of their indexes (held by a vehicle, or a temporary
            // registration for "TM"; booked; blocked whole or by its last four digits), and
            // the candidates are matched against them at once.
            QString pattern = prefix;
            pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('%'), QLatin1String("\\%"))
                .replace(QLatin1Char('_'), QLatin1String("\\_"));
            pattern += QLatin1Char('%');
            // Only numbers from NUM on can be the free one, so the held ones are read from
            // there: a series nearly used up costs as little as a fresh one.
            const QString from =
                prefix + QStringLiteral("%1").arg(std::max<qint64>(num, 0), 4, 10, QLatin1Char('0'));
            const QString taken = temporary
                ? QStringLiteral("SELECT tmp_regn_no AS no FROM temp_owner WHERE tmp_regn_no >= ?"
                                 " AND tmp_regn_no <= ?::text || '9999'")
                : QStringLiteral("SELECT regn_no AS no FROM owner WHERE regn_no >= ?"
                                 " AND regn_no <= ?::text || '9999'"
                                 " UNION ALL SELECT regn_no FROM fancy_register WHERE regn_no LIKE ? ESCAPE '\\'"
                                 " UNION ALL SELECT regn_no FROM block_veh WHERE regn_no LIKE ? ESCAPE '\\'"
                                 " UNION ALL SELECT ?::text || regn_no FROM block_veh WHERE length(regn_no) = 4");
            db::Params params = temporary ? db::Params{from, prefix}
                                          : db::Params{from, prefix, pattern, pattern, prefix};
            params << prefix << num;
            const db::Recordset free = m_cnn.query(
                QStringLiteral("WITH taken AS (%1)"
                               " SELECT c.k, c.no FROM (SELECT k, ?::text || lpad(k::text, 4, '0') AS no"
                               " FROM generate_series(?::int, %2) AS k) c"
                               " WHERE NOT EXISTS (SELECT 1 FROM taken t WHERE t.no = c.no) ORDER BY c.k LIMIT 1")
                    .arg(taken)
                    .arg(kLastRunning),
                params);
            // NUM ends where the walk past the taken numbers would: at the free one, or past
            // 9999 when there is none.
            const qint64 next = free.eof() ? kLastRunning + 1 : free.integer(QStringLiteral("k"));
            if (next != num)
                m_cnn.exec(QStringLiteral("UPDATE up_mast SET num = ? WHERE cat = ?"), {next, category});
            if (!free.eof())
                return free.text(QStringLiteral("no"));
        }

        // A used-up series offers the blocked numbers, in the order the table gives them.
        // A series without its letters has a key of six blanks.
        const QString seriesKey = series.isNull(QStringLiteral("seri"))
                                      ? QString(6, QLatin1Char(' '))
                                      : (seri + alpha.trimmed()).trimmed().leftJustified(6, QLatin1Char(' '));
        const db::Recordset blocked = m_cnn.query(QStringLiteral("SELECT regn_no FROM block_veh"));
        for (const db::Recordset::Row &row : blocked.rows()) {
            const QString candidate = blockedCandidate(row.value(0).toString(), seriesKey);
            if (candidate.isEmpty())
                continue;
            const QString heldSql = temporary
                ? QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp_owner WHERE tmp_regn_no = ?)")
                : QStringLiteral("SELECT EXISTS (SELECT 1 FROM owner WHERE regn_no = ?)"
                                 " OR EXISTS (SELECT 1 FROM fancy_register WHERE regn_no = ?)");
            const db::Params held = temporary ? db::Params{candidate} : db::Params{candidate, candidate};
            if (!m_cnn.scalar(heldSql, held).toBool())
                return candidate;
            // A taken blocked number passes the turn to the next row.
        }
        return std::nullopt;
    } catch (const std::exception &e) {
        // No number whose look-ups did not all succeed.
        reportFallback("getVehicleNumber", e);
        return std::nullopt;
    }
}

bool RegistrationNumberGateway::getVchNo()
{
    return getVehicleNumber(QStringLiteral("AL")).has_value();
}

std::optional<QString> RegistrationNumberGateway::getLastRunningNo(int vhClass)
{
    // The parameters in force on the workstation's day name the series.
    ClsTaxSlab engine(m_cnn);
    const db::Recordset rs = engine.GetVchTaxParameter(vhClass, dayText(app::workstationToday()), QStringLiteral("B"));
    if (!rs.isOpen() || rs.eof())
        return std::nullopt;
    const QString series = rs.text(QStringLiteral("vch_series"));
    if (series.isEmpty())
        return std::nullopt;
    return getVehicleNumber(series);
}

// ---- Series, blocked and choice numbers ------------------------------------------------------

db::Recordset RegistrationNumberGateway::getSeriesDetails(const QString &series)
{
    return read(QStringLiteral("SELECT * FROM up_mast WHERE seri = ?"), {series});
}

db::Recordset RegistrationNumberGateway::getBlockVehDetl(const QStringList &regnNos)
{
    if (regnNos.isEmpty())
        return read(QStringLiteral("SELECT * FROM block_veh"));
    return read(QStringLiteral("SELECT * FROM block_veh WHERE regn_no = ANY (?::text[])"), {textArray(regnNos)});
}

db::Recordset RegistrationNumberGateway::getAllBlockVeh()
{
    return read(QStringLiteral("SELECT * FROM block_veh"));
}

Outcome RegistrationNumberGateway::updateBlockVeh(const QString &regNo, const QString &blockBy,
                                        const QString &blockDt, int noToBlock,
                                        const QStringList &regnSeries)
{
    try {
        // The table's three columns in their own order: the number, who blocked it, the day.
        const QString sql = QStringLiteral("INSERT INTO block_veh VALUES (?, ?, ?)");
        db::Transaction tx(m_cnn);
        if (noToBlock <= 0) {
            m_cnn.exec(sql, {regNo, blockBy, dayOrNull(blockDt)});
        } else {
            // The list's numbers 0 to noToBlock, both included.
            for (int i = 0; i <= noToBlock; ++i) {
                if (i >= regnSeries.size())
                    throw std::runtime_error("Subscript out of range");
                m_cnn.exec(sql, {regnSeries.at(i), blockBy, dayOrNull(blockDt)});
            }
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

std::optional<QString> RegistrationNumberGateway::chkFancy(const QString &regnNo)
{
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT regn_no FROM fancy_register WHERE regn_no = ? LIMIT 1"), {regnNo});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("regn_no"));
}

Outcome RegistrationNumberGateway::UpdateAdvNoFee(const QString &regNo, const QString &appAuth,
                                        const QString &dtOfApp, const QString &fileNo,
                                        QString &recpNo, QString &recpDt, const QString &name,
                                        double amount, const QString &userName, const QString &opDt)
{
    try {
        db::Transaction tx(m_cnn);
        QString receipt = recpNo;
        QString receiptDt = recpDt;
        const bool newReceipt = receipt.isEmpty();
        if (newReceipt) {
            const std::optional<QString> drawn = MloReceiptBookService(m_cnn).getNewMloRcpt(userName);
            if (!drawn) {
                const Outcome refusal = Outcome::refused(Refusal::NoReceiptNumber);
                recpNo = refusal.detail;
                return refusal;
            }
            receipt = *drawn;
            receiptDt = opDt;
        } else if (const auto refused =
                       app::refusalOfTypedReceipt(m_cnn, receipt, app::TypedReceiptBooks::Registration)) {
            // Kept with this office's receipts: never one of its books has still to give.
            return Outcome::refused(Refusal::TypedReceiptRefused, typedReceiptRefusal(*refused));
        }
        m_cnn.exec(QStringLiteral("INSERT INTO fancy_register (regn_no, app_auth, dt_of_app, file_no, recp_no,"
                                  " recp_dt, name, amount, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regNo, appAuth, dayOrNull(dtOfApp), fileNo, receipt, dayOrNull(receiptDt), name, amount,
                    userName, dayOrNull(opDt)});
        if (newReceipt)
            m_cnn.exec(QStringLiteral("INSERT INTO account (a_reg_no, recp_no, recp_dt, deal_cd, flag, fees, fine, pur_cd)"
                                      " VALUES (?, ?, ?, ?, NULL, ?, 0, 60)"),
                       {regNo, receipt, dayOrNull(opDt), userName, amount});
        tx.commit();
        recpNo = receipt;
        recpDt = receiptDt;
        return Outcome::doneWith(receipt);
    } catch (const std::exception &e) {
        return failure(e);
    }
}

// ---- Reassignment -------------------------------------------------------------------------------

const std::vector<RegistrationNumberGateway::NumberedTable> &RegistrationNumberGateway::numberedTables()
{
    // Each column is indexed, so each move is one indexed update.
    static const std::vector<NumberedTable> tables = {
        {"account", "a_reg_no"},
        {"account_fee_period", "regn_no"},
        {"hypth", "h_reg_no"},
        {"hypth_past", "h_reg_no"},
        {"hypth_cont", "h_reg_no"},
        {"fitness_info", "f_reg_no"},
        {"fitness_past", "f_reg_no"},
        {"comveh", "regn_no"},
        {"ex_army_veh", "regn_no"},
        {"audit_recovery", "regn_no"},
        {"axle", "regn_no"},
        {"trailer", "regn_no"},
        {"side_trailer", "regn_no"},
        {"other_stat_veh", "new_regn_no"},
        {"vehins", "regn_no"},
        {"vehins_hist", "regn_no"},
        {"pucc_veh", "regn_no"},
        {"pvt_re_regn", "regn_no"},
        {"p_owner", "regn_no"},
        {"owner_admin", "regn_no"},
        {"noc_cancel", "regn_no"},
        {"import_veh", "regn_no"},
        {"rd_tax", "r_reg_no"},
        {"ard_tax", "r_reg_no"},
        {"tax_clear", "regn_no"},
        {"atax_clear", "regn_no"},
        {"tmp_regn_dtl", "regn_no"},
        {"tax_exem", "regn_no"},
        {"fitness_fee", "f_reg_no"},
        {"pmtfee", "veh_no"},
        {"veh_conversion", "new_regn_no"},
        {"verify_owner", "regn_no"},
        {"verify_dtls", "regn_no"},
        {"verify_fitness_info", "f_reg_no"},
        {"reg_draft", "veh_no"},
        {"oth_off_payment", "veh_no"},
        {"pvt_mvi_chk", "regn_no"}};
    return tables;
}

void RegistrationNumberGateway::ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QDate &registered)
{
    if (registered.isValid())
        m_cnn.exec(QStringLiteral("UPDATE owner SET regn_no = ?, regn_dt = ? WHERE regn_no = ?"),
                   {newRegNo, registered, oldRegNo});
    else
        m_cnn.exec(QStringLiteral("UPDATE owner SET regn_no = ? WHERE regn_no = ?"), {newRegNo, oldRegNo});
    moveNumberedRows({newRegNo}, {oldRegNo});
}

void RegistrationNumberGateway::moveNumberedRows(const QStringList &newRegNos, const QStringList &oldRegNos)
{
    // One indexed update per table for the whole list, each old number paired with its new one.
    const QString olds = textArray(oldRegNos);
    const QString news = textArray(newRegNos);
    for (const auto &[table, column] : numberedTables())
        m_cnn.exec(QStringLiteral("UPDATE %1 t SET %2 = m.n FROM unnest(?::text[], ?::text[]) AS m (o, n) WHERE t.%2 = m.o")
                       .arg(QLatin1String(table), QLatin1String(column)),
                   {olds, news});
}

Outcome RegistrationNumberGateway::reAssignNumber(const QString &oldVehNo, const QString &vehNoGenString,
                                        const QString &rcptNo, const QString &user, const QString &opDate,
                                        const QString &reason)
{
    try {
        db::Transaction tx(m_cnn);
        if (m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ? FOR UPDATE"), {oldVehNo}).eof())
            return Outcome::refused(Refusal::NotFound, QStringLiteral("Error: No vehicle %1 to reassign.").arg(oldVehNo));
        const std::optional<QString> allotted = getVehicleNumber(vehNoGenString.toUpper());
        if (!allotted)
            return Outcome::refused(Refusal::NoVehicleNumber);
        const QString &number = *allotted;
        m_cnn.exec(QStringLiteral("INSERT INTO re_assign (old_regn_no, new_regn_no, deal_cd, op_dt, reason, rcpt_no)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"),
                   {oldVehNo, number, user, dayOrNull(opDate), reason, rcptNo});
        ChangeRegNo(number, oldVehNo);
        tx.commit();
        return Outcome::doneWith(number);
    } catch (const std::exception &e) {
        return failure(e);
    }
}

} // namespace qeb::vehiclerecord
