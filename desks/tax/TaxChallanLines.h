// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::tax {

/**
 * @brief The lines the challan receipts of the tax desks (arrear, additional arrear, lifetime
 * difference) print alike: the challan number and day, the vehicle on both halves, the token,
 * the total in figures and in words, the office heading and the print stub.
 */
void setChallanLines(report::Report &receipt, const QString &challanNo, const QDate &day,
                     const QString &regnNo, double total, const QString &officeHead);

/// @p count blanks, as the challans pad their values.
QString challanBlanks(int count);

} // namespace qeb::tax
