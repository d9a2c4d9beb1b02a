// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief A vehicle's current owner row and its change history, for the comparison windows.
 *
 * Rows carry the panel's columns by name (regn_dt, o_name, ..., cl_desc for the class of the
 * version itself, comments for the dealing user's name, or their code when no user row
 * names them, op_dt; history rows also reason). The number is compared as stored: not trimmed.
 */
class EnquiryComparisonGateway
{
public:
    explicit EnquiryComparisonGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The vehicle's owner row, or none.
    db::Recordset owner(const QString &regnNo);
    /// Every history row of the vehicle, oldest operation first.
    db::Recordset history(const QString &regnNo);
    /// How many history rows the vehicle has.
    int historyCount(const QString &regnNo);
    /**
     * @brief The change texts of the vehicle, oldest change first (changes without a date
     * last): changedby ("Unknown" when empty), change_on, changed_data.
     */
    db::Recordset changes(const QString &regnNo);

    enum class Stamp { Operation, Change };
    /// The vehicles with history rows whose operation (or change) day lies from @p from to
    /// @p to, the whole of that day included; sorted.
    QStringList changedNumbers(Stamp stamp, const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
