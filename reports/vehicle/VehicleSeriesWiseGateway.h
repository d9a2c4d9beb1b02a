// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>

namespace qeb::vehicle {

/// The approved (or recorded) transactions of one kind per registration series: ten report
/// fields, eight approval purposes, cancelled certificates and re-assignments.
class VehicleSeriesWiseGateway
{
public:
    /// The entries of the field list, in order; a field is a position in it.
    static QStringList fieldTexts();

    /// One row per series (regsrsno, tot), in series order. Both days count whole.
    static db::Recordset perSeries(db::Connection &cnn, int field, const QDate &from,
                                   const QDate &to);
    /// The transactions of the field in the range.
    static qint64 total(db::Connection &cnn, int field, const QDate &from, const QDate &to);
    /// The vehicles behind one series' transactions, every one the series counted, with who
    /// acted and when: the approvals by number, the certificates issued, the cancelled
    /// certificates and the re-assignments as the database returns them.
    static db::Recordset vehicles(db::Connection &cnn, int field, const QDate &from,
                                  const QDate &to, const QString &series);
};

} // namespace qeb::vehicle
