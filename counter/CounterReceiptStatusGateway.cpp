// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterReceiptStatusGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

#include <cstdlib>

namespace qeb::counter {

// Finds the vehicle and the fees behind a receipt number and puts refusals and amounts into words.
// lookUp reads the receipt's account lines, settles which vehicle they belong to, and calls
// listFees only once an owner row is found, so a refused receipt carries no fees. approvals is an
// independent query on the same number. Amounts travel as whole cents from the SQL to amountText,
// which keeps the total exact. Both queries use purposes() to get one text per code; a code held
// twice in action would otherwise repeat lines or break the subquery.
QString CounterReceiptStatusGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NotValid:
        return QStringLiteral("This Is Not A Valid Receipt No.,Please Check !!!");
    case Refusal::NoVehicle:
        return QStringLiteral("There Is No Such Receipt No. !!!");
    case Refusal::None:
        break;
    }
    return {};
}

QString CounterReceiptStatusGateway::amountText(qint64 cents)
{
    // The sign is split off because -5 / 100 is 0 in integer arithmetic and would lose the minus.
    // -5 gives "-0.05" and -1234 gives "-12.34".
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 whole = std::llabs(cents);
    return sign + QStringLiteral("%1.%2").arg(whole / 100).arg(whole % 100, 2, 10, QLatin1Char('0'));
}

QString CounterReceiptStatusGateway::amountText(const std::optional<qint64> &cents)
{
    return cents ? amountText(*cents) : QString();
}

CounterReceiptStatusGateway::Receipt CounterReceiptStatusGateway::lookUp(const QString &receipt)
{
    Receipt result;
    const db::Recordset lines = m_cnn.query(
        QStringLiteral("SELECT a_reg_no, pur_cd FROM account WHERE recp_no = ?"), {receipt});
    if (lines.isEmpty()) {
        result.refusal = Refusal::NotValid;
        return result;
    }
    bool newRegistration = false;
    // One line of purpose 19 is enough to treat the whole receipt as a new registration, wherever
    // it stands among the lines.
    for (const auto &row : lines.rows()) {
        if (!row.at(1).isNull() && row.at(1).toDouble() == 19.0) {
            newRegistration = true;
            break;
        }
    }
    db::Recordset vehicle;
    if (newRegistration) {
        vehicle = m_cnn.query(QStringLiteral("SELECT regn_no FROM owner WHERE rcpt_no = ?"),
                              {receipt});
    } else {
        // Set before the owner search, so that a NoVehicle result still carries the number. Only
        // the first account line is consulted.
        result.regnNo = lines.rows().first().at(0).toString().trimmed();
        vehicle = m_cnn.query(QStringLiteral("SELECT regn_no FROM owner WHERE regn_no = ?"),
                              {result.regnNo});
    }
    if (vehicle.isEmpty()) {
        result.refusal = Refusal::NoVehicle;
        return result;
    }
    // The number as the owner row holds it replaces the trimmed one from the receipt, unless it is
    // blank.
    if (!vehicle.text(QStringLiteral("regn_no")).trimmed().isEmpty())
        result.regnNo = vehicle.value(QStringLiteral("regn_no")).toString();
    listFees(receipt, result);
    return result;
}

namespace {

/// The purpose texts (ACTION keeps no key), one per code: the first of a code's texts.
QString purposes()
{
    return app::onePerCode(QStringLiteral("action"), {QStringLiteral("a_code")},
                           {QStringLiteral("a_desc")});
}

} // namespace

// Adds to the result passed in, account lines first and fitness fees after them, both through the
// same lambda so that the list and the total stay in step.
void CounterReceiptStatusGateway::listFees(const QString &receipt, Receipt &result)
{
    // The purpose text comes with each line: the first ACTION text of its code, or the code
    // itself where ACTION has none, so every fee the receipt took is listed and in the total.
    const db::Recordset lines = m_cnn.query(
        QStringLiteral("SELECT a.recp_dt, round(a.fees * 100)::bigint AS cents,"
                       " CASE WHEN EXISTS (SELECT 1 FROM action b WHERE b.a_code = a.pur_cd)"
                       " THEN (SELECT b.a_desc FROM %1 b WHERE b.a_code = a.pur_cd)"
                       " ELSE a.pur_cd::text END AS a_desc"
                       " FROM account a WHERE a.recp_no = ?")
            .arg(purposes()),
        {receipt});
    // One date stands for the whole receipt, taken from the first line returned.
    if (!lines.isEmpty())
        result.feeDate = lines.rows().first().at(0).toDate();
    // A fee that is not stored is listed without an amount, not as 0.00.
    const auto add = [&result](const QString &purpose, const QVariant &cents) {
        // Lines of 150.25, no amount and 50.00 give three entries and a totalCents of 20025.
        FeeLine line{purpose, std::nullopt};
        if (!cents.isNull())
            line.cents = cents.toLongLong();
        result.fees.append(line);
        result.totalCents += line.cents.value_or(0);
    };
    for (const auto &row : lines.rows())
        add(row.at(2).toString(), row.at(1));
    // Fitness fees are kept in their own table and have no purpose code here, hence the fixed
    // text.
    const db::Recordset fitness = m_cnn.query(
        QStringLiteral("SELECT round(fees * 100)::bigint FROM fitness_fee WHERE recp_no = ?"), {receipt});
    for (const auto &row : fitness.rows())
        add(QStringLiteral("NEW FITNESS FEE"), row.at(0));
}

QVector<CounterReceiptStatusGateway::Approval>
CounterReceiptStatusGateway::approvals(const QString &receipt)
{
    // The inner join lists only steps whose purpose has a row in action, whereas listFees falls
    // back to the code. DISTINCT folds steps that agree in all four columns into one.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT DISTINCT b.a_desc, a.verified_flag, a.verified_by, a.verified_on"
                       " FROM verify_dtls a JOIN %1 b ON a.pur_cd = b.a_code"
                       " WHERE a.rcpt_no = ?")
            .arg(purposes()),
        {receipt});
    QVector<Approval> result;
    // Columns are read by position, so the SELECT list and the fields of Approval must keep the
    // same order.
    for (const auto &row : rows.rows())
        result.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3)});
    return result;
}

} // namespace qeb::counter
