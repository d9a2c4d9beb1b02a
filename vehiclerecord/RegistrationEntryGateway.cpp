// SPDX-License-Identifier: LicenseRef-QEB
// The entry of a whole vehicle record (its owner row, the entry mode's own steps and its
// satellite tables) and the verification of a new registration's record, which settles the
// vehicle's final number.
#include "vehiclerecord/RegistrationEntryGateway.h"

#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/RegistrationVerificationGateway.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "app/Today.h"
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

constexpr int kNewRegistration = 19;
constexpr int kBacklogRequest = 999;

enum class Kind { Text, Integer, Real, Date };

/// One column of the owner row filled from an element of the caller's particulars.
struct OwnerColumn
{
    const char *name;
    int element; ///< -1: not an element (the registration number, date, user, day, receipt)
    Kind kind;
};

/// The owner row in the order of its insert. The update sets the same columns but the number
/// and the receipt, in the same order.
const OwnerColumn kOwnerColumns[] = {
    {"regn_no", -1, Kind::Text},       {"regn_dt", -1, Kind::Date},       {"o_name", 0, Kind::Text},
    {"f_name", 1, Kind::Text},         {"add1", 2, Kind::Text},           {"add2", 3, Kind::Text},
    {"city", 4, Kind::Text},           {"pincode", 5, Kind::Text},        {"padd1", 6, Kind::Text},
    {"padd2", 7, Kind::Text},          {"pcity", 8, Kind::Text},          {"ppincode", 9, Kind::Text},
    {"owner_cd", 10, Kind::Integer},   {"owner_sr", 11, Kind::Integer},   {"regn_type", 12, Kind::Text},
    {"vh_class", 13, Kind::Integer},   {"maker", 14, Kind::Integer},      {"maker_model", 15, Kind::Text},
    {"no_cyl", 16, Kind::Integer},     {"hp", 17, Kind::Text},            {"seat_cap", 18, Kind::Integer},
    {"stand_cap", 19, Kind::Integer},  {"unld_wt", 20, Kind::Real},       {"ld_wt", 21, Kind::Real},
    {"fuel", 22, Kind::Integer},       {"chasi_no", 23, Kind::Text},      {"eng_no", 24, Kind::Text},
    {"body_tp", 25, Kind::Text},       {"color", 26, Kind::Text},         {"manu_mon", 27, Kind::Integer},
    {"manu_yr", 28, Kind::Integer},    {"fit_dt", 29, Kind::Date},        {"dealer_cd", 30, Kind::Integer},
    {"hypo_cd", 31, Kind::Text},       {"tax_opt", 32, Kind::Text},       {"atax_opt", 33, Kind::Text},
    {"pvt_com", 34, Kind::Text},       {"pan_no", 35, Kind::Text},        {"sale_amt", 36, Kind::Real},
    {"laser_code", 37, Kind::Text},    {"deal_cd", -1, Kind::Text},       {"op_dt", -1, Kind::Date},
    {"arto", 38, Kind::Integer},       {"purchase_dt", 39, Kind::Date},   {"wheelbase", 40, Kind::Text},
    {"cubic_cap", 41, Kind::Text},     {"rcpt_no", -1, Kind::Text},       {"floor_area", 42, Kind::Real},
    {"height", 43, Kind::Integer},     {"length", 44, Kind::Integer},     {"width", 45, Kind::Integer},
    {"ac_fitted", 46, Kind::Text},     {"audio_fitted", 47, Kind::Text},  {"video_fitted", 48, Kind::Text},
    {"vch_catg", 49, Kind::Text},      {"garage_add", 50, Kind::Text},
};
constexpr int kOwnerElements = 51;
constexpr int kClassElement = 13;
constexpr int kFitnessElement = 29;
constexpr int kHypothecationElement = 31;
constexpr int kTaxOptionElement = 32;

/// A number element as a double: plain decimals, or grouped as typed ("12,500").
double numberOf(const QString &element, const OwnerColumn &column)
{
    const QString text = element.trimmed();
    bool ok = false;
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale(QLocale::English).toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        throw std::invalid_argument(QStringLiteral("The owner's %1 (element %2), \"%3\", is not a number.")
                                        .arg(QString::fromLatin1(column.name).toUpper())
                                        .arg(column.element)
                                        .arg(element)
                                        .toStdString());
    return value;
}

/// The values of the owner row from the caller's particulars, numbers converted (integers to
/// the nearest whole number, a half to the even one, within 16 bits) and a number 0 left
/// empty. Throws before anything is written when an element is missing or no number.
QVariantList ownerValues(const QStringList &owner, const OwnerSatellites &record, const QString &receipt)
{
    if (owner.size() < kOwnerElements)
        element(owner, kOwnerElements - 1, "owner");
    QVariantList values;
    for (const OwnerColumn &column : kOwnerColumns) {
        const QString name = QLatin1String(column.name);
        if (column.element < 0) {
            if (name == QLatin1String("regn_no"))
                values << record.regnNo;
            else if (name == QLatin1String("regn_dt"))
                values << dayValue(record.regnDt);
            else if (name == QLatin1String("deal_cd"))
                values << record.dealCd;
            else if (name == QLatin1String("op_dt"))
                values << dayValue(record.opDt);
            else
                values << receipt;
            continue;
        }
        const QString &e = owner.at(column.element);
        switch (column.kind) {
        case Kind::Text:
            values << e;
            break;
        case Kind::Date:
            values << dayOrNull(e);
            break;
        case Kind::Integer: {
            const double whole = std::nearbyint(numberOf(e, column));
            if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
                throw std::overflow_error(QStringLiteral("The owner's %1 (element %2), \"%3\", is too large.")
                                              .arg(name.toUpper())
                                              .arg(column.element)
                                              .arg(e)
                                              .toStdString());
            values << (whole == 0 ? QVariant() : QVariant(QString::number(qint64(whole))));
            break;
        }
        case Kind::Real: {
            const double value = numberOf(e, column);
            values << (value == 0 ? QVariant() : QVariant(plain(value)));
            break;
        }
        }
    }
    return values;
}

} // namespace

RegistrationEntryGateway::RegistrationEntryGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

Outcome RegistrationEntryGateway::updateOwnerDet(const QString &rcptNo, const QStringList &ownerDtl,
                                        const OwnerSatellites &record, const QString &adminReason)
{
    const QString &regnNo = record.regnNo;
    const QString &mode = record.fromForm;
    QVariantList values;
    OwnerSatellites sat = record;
    try {
        values = ownerValues(ownerDtl, record, QStringLiteral("BACKLOG"));
        for (std::size_t i = 0; i < std::size(kOwnerColumns); ++i)
            if (kOwnerColumns[i].element == kClassElement)
                sat.vhClass = values.at(qsizetype(i)).toInt();
        sat.hypoCd = ownerDtl.at(kHypothecationElement);
        sat.taxOpt = ownerDtl.at(kTaxOptionElement);
    } catch (const std::exception &e) {
        return Outcome::refused(Refusal::Invalid, app::errorText(e));
    }

    try {
        db::Transaction tx(m_cnn);
        if (!record.found.contains(QLatin1String("|blnFoundOwner|"))) {
            QStringList columns, marks;
            for (const OwnerColumn &column : kOwnerColumns) {
                columns << QLatin1String(column.name);
                marks << QStringLiteral("?");
            }
            m_cnn.exec(QStringLiteral("INSERT INTO owner (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values);
        } else {
            // The row is held until the record is written, so two saves follow each other.
            if (m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ? FOR UPDATE"), {regnNo}).eof())
                throw Refused{Refusal::NotFound, QStringLiteral("No vehicle %1 to update.").arg(regnNo)};

            if (mode == QLatin1String("New Owner")) {
                const db::Recordset step = m_cnn.query(
                    QStringLiteral("SELECT verified_by, verified_on, reason_verify FROM verify_dtls"
                                   " WHERE regn_no = ? AND rcpt_no = ? AND pur_cd = ? FOR UPDATE"),
                    {regnNo, rcptNo, kNewRegistration});
                if (step.eof()) {
                    // The first save uses the vehicle's fees (but a transfer's, an address
                    // change's and a renewal's) and opens the new registration's step.
                    m_cnn.exec(QStringLiteral("UPDATE account SET flag = '1' WHERE pur_cd NOT IN (39, 54, 20)"
                                              " AND a_reg_no = ?"),
                               {regnNo});
                    m_cnn.exec(QStringLiteral("UPDATE oth_off_payment SET flag = '1' WHERE pur_cd = ? AND veh_no = ?"),
                               {kNewRegistration, regnNo});
                    m_cnn.exec(QStringLiteral("INSERT INTO verify_dtls (pur_cd, regn_no, rcpt_no) VALUES (?, ?, ?)"),
                               {kNewRegistration, regnNo, rcptNo});
                } else if (!step.text(QStringLiteral("verified_by")).isEmpty()) {
                    // A save after a verifier signed keeps the record as verified, once a day.
                    const QDate signedOn = step.date(QStringLiteral("verified_on"));
                    const QVariant day = signedOn.isValid() ? QVariant(signedOn) : QVariant();
                    if (m_cnn.query(QStringLiteral("SELECT 1 FROM verify_owner WHERE regn_no = ?"
                                                   " AND verified_on IS NOT DISTINCT FROM ?::timestamp LIMIT 1"),
                                    {regnNo, day})
                            .eof()) {
                        // The whole row in the archive's own order, then the purpose, the
                        // verifier, the day and the verifier's comments.
                        m_cnn.exec(QStringLiteral("INSERT INTO verify_owner SELECT owner.*, ?, ?, ?, ?"
                                                  " FROM owner WHERE regn_no = ?"),
                                   {kNewRegistration, step.text(QStringLiteral("verified_by")), day,
                                    step.text(QStringLiteral("reason_verify")), regnNo});
                    }
                }
            } else if (mode == QLatin1String("Owner Admin")) {
                const QString columns =
                    sharedColumns(m_cnn, QStringLiteral("owner"), QStringLiteral("owner_admin"), {QStringLiteral("reason")});
                m_cnn.exec(QStringLiteral("INSERT INTO owner_admin (%1, reason) SELECT %1, ? FROM owner WHERE regn_no = ?")
                               .arg(columns),
                           {adminReason, regnNo});
                m_cnn.exec(QStringLiteral("UPDATE fitness_info SET fit_valid_to = ? WHERE f_reg_no = ?"),
                           {dayOrNull(ownerDtl.at(kFitnessElement)), regnNo});
            }

            // Every column but the number and the receipt, which stay.
            QStringList set;
            QVariantList params;
            for (std::size_t i = 0; i < std::size(kOwnerColumns); ++i) {
                const QLatin1String name(kOwnerColumns[i].name);
                if (name == QLatin1String("regn_no") || name == QLatin1String("rcpt_no"))
                    continue;
                set << name + QStringLiteral(" = ?");
                params << values.at(qsizetype(i));
            }
            params << regnNo;
            m_cnn.exec(QStringLiteral("UPDATE owner SET %1 WHERE regn_no = ?").arg(set.join(QStringLiteral(", "))),
                       params);
        }

        RegistrationSatelliteGateway(m_cnn).updateOwnerSatellites(sat);

        if (mode == QLatin1String("Owner Backlog")) {
            // The backlog request's receipt number is the registration number itself.
            m_cnn.exec(QStringLiteral("DELETE FROM temp_aprove WHERE recp_no = ? AND pur_cd = ?"),
                       {regnNo, kBacklogRequest});
            m_cnn.exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = 'Y', verified_by = ?, verified_on = ?"
                                      " WHERE rcpt_no = ? AND regn_no = ? AND pur_cd = ?"),
                       {record.dealCd, dayValue(record.opDt), regnNo, regnNo, kBacklogRequest});
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const Refused &refusal) {
        return outcomeOf(refusal);
    } catch (const std::exception &e) {
        return failure(e);
    }
}

Outcome RegistrationEntryGateway::updateOwnerDetVerify(const QString &regNo, const QString &rcptNo, bool pass,
                                              const QString &verifyReason, const QString &userName,
                                              const QString &date)
{
    try {
        db::Transaction tx(m_cnn);
        const ServiceStep step{rcptNo, regNo, kNewRegistration};
        RegistrationVerificationGateway steps(m_cnn);
        // An approved vehicle has its number: a refusal written over the approval would let
        // a later approval allot it another one.
        const Outcome refusal = steps.lockStepForDecision(step);
        if (!refusal.done())
            return prefixed(refusal);

        if (!pass) {
            steps.recordStepDecision(step, QStringLiteral("N"), verifyReason, userName, date);
            tx.commit();
            return Outcome::doneWith();
        }

        // The final number: a booked choice number, the number of a vehicle registered
        // elsewhere before ("O"), or the next of the class's series when it has one.
        QString number = m_cnn.scalar(QStringLiteral("SELECT regn_no FROM fancy_register WHERE regn_no = ? LIMIT 1"),
                                      {regNo})
                             .toString();
        if (number.isEmpty()) {
            number = regNo;
            const db::Recordset owner = m_cnn.query(
                QStringLiteral("SELECT regn_no, regn_type, vh_class FROM owner WHERE regn_no = ? FOR UPDATE"), {regNo});
            if (!owner.eof()) {
                if (owner.text(QStringLiteral("regn_type")) == QLatin1String("O")) {
                    number = owner.text(QStringLiteral("regn_no"));
                } else {
                    const QString cls = owner.text(QStringLiteral("vh_class")).trimmed();
                    bool ok = false;
                    const int vhClass = cls.toShort(&ok);
                    if (!ok)
                        throw Refused{Refusal::Invalid,
                                      QStringLiteral("The vehicle %1 has no class to take its number from.").arg(regNo)};
                    // The series of the parameters in force on the workstation's day.
                    ClsTaxSlab engine(m_cnn);
                    const db::Recordset parameters = engine.GetVchTaxParameter(
                        vhClass, dayText(app::workstationToday()), QStringLiteral("B"));
                    if (!parameters.isOpen())
                        throw db::DbError(parameters.error());
                    const QString series =
                        parameters.eof() ? QString() : parameters.text(QStringLiteral("vch_series"));
                    if (!series.isEmpty())
                        number = RegistrationNumberGateway(m_cnn).getVehicleNumber(series).value_or(QString());
                }
            }
        }
        if (number.isEmpty())
            return Outcome::refused(Refusal::NoVehicleNumber); // rolled back on leaving

        steps.recordStepDecision(step, QStringLiteral("Y"), verifyReason, userName, date, number);
        // A vehicle renumbered at approval is registered on the workstation's day.
        if (number != regNo)
            RegistrationNumberGateway(m_cnn).ChangeRegNo(number, regNo, app::workstationToday());
        tx.commit();
        return Outcome::doneWith(number);
    } catch (const Refused &refusal) {
        return outcomeOf(refusal);
    } catch (const std::exception &e) {
        return failure(e);
    }
}

} // namespace qeb::vehiclerecord
