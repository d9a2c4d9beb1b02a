// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief A registration series (the first six characters of a key, trimmed): its vehicles,
 * current number, free special numbers and booked fancy numbers. Reads only.
 */
class EnquirySeriesGateway
{
public:
    explicit EnquirySeriesGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /**
     * @brief The series after @p series: a four-character series gets "A"; a longer one its
     * last letter raised, Z carrying into the letter before it (DV01Z gives DV01AA, DV01AZ
     * gives DV01BA). None for ZZ, for a series ending in something other than a letter, and
     * for a series shorter than four characters.
     */
    static std::optional<QString> nextSeries(const QString &series);

    /// Whether some vehicle is registered in @p series.
    bool hasVehicles(const QString &series);
    /// The current number of @p series in the series master (the first row), if any.
    std::optional<QString> currentNumber(const QString &series);
    /// Special numbers of @p series that no vehicle carries yet, as the database gives them.
    QStringList freeSpecialNumbers(const QString &series);
    /// Fancy numbers booked in @p series, registered or not, as the database gives them.
    QStringList bookedFancyNumbers(const QString &series);
    /// Whether a vehicle carries the key @p regnNo.
    bool isRegistered(const QString &regnNo);

    /// The running series of the state's series master, but those whose letters are "T".
    QStringList runningSeries();
    /// The booked fancy number @p regnNo: regn_no, recp_no, recp_dt, amount, deal_cd, in the
    /// order the database gives.
    db::Recordset fancyNumber(const QString &regnNo);
    /// Every booked fancy number beginning with @p prefix ("%" and "_" in it wildcards), with
    /// the same columns, in the order the database gives.
    db::Recordset fancyNumbersFrom(const QString &prefix);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
