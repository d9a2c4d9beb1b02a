// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// The satellite particulars of one vehicle record, as the record entry receives them. The
/// presence markers in @c found ("|blnFoundIns|", ...) say which tables the record had rows in;
/// each marked table loses the vehicle's rows before the new ones are written.
struct OwnerSatellites
{
    QString regnNo;
    QDate regnDt;
    QString dealCd;
    QDate opDt;
    QString found;
    QString fromForm;
    int vhClass = 0;
    QString taxOpt;
    QString hypoCd;
    QStringList insData;          ///< insurer, type, from, to, cover note
    QStringList exArmyData;       ///< voucher number, its date, place
    QStringList impVehData;       ///< country code, dealer, place, foreign number, year made
    QStringList tmpRgnData;       ///< 12 particulars of the temporary registration
    QStringList otherStateData;   ///< 8 particulars; 16 for a backlog record
    QStringList axleTyre;         ///< front, rear, other, tandem
    QStringList axleWt;           ///< same order
    QStringList retrofittingDtl;  ///< 10 particulars of the fitted kit
    QStringList trailers;         ///< items of 12 "><" fields
    QStringList comVehOtherData;  ///< 5 commercial particulars, then the side-trailer link
    QStringList hypothecations;   ///< items of 7 "><" fields
    QStringList rplData;          ///< the vehicle replaced: number, date, permission ref, date, by
};

/**
 * @brief The twelve satellite tables of a vehicle record: insurance, ex-army, import, temporary
 * registration, other state, axles, retro-fitting, trailers, side trailer, commercial
 * particulars, hypothecation and replacement.
 */
class RegistrationSatelliteGateway
{
public:
    explicit RegistrationSatelliteGateway(db::Connection &connection);

    /**
     * @brief Writes the satellite tables of a vehicle record, inside the caller's transaction:
     * each marked table loses the vehicle's rows, then the filled particulars are inserted (a
     * backlog record also writes its certificate, clearance and surrender rows). Throws on a
     * missing element, a short item or a number element that is no number.
     */
    void updateOwnerSatellites(const OwnerSatellites &sat);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
