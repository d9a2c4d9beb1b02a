// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/AmountColumn.h"
#include "desks/tax/TaxArrearDeskGateway.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// Hand correction of an unpaid arrear case: its category and end of period,
/// and a payment made outside the desk (receipt number, day and amount), which
/// marks it paid and clears the vehicle's arrear complaint. One transaction.
class TaxArrearModifyGateway
{
public:
    enum class Refusal {
        None,
        NoRegNo,
        NoVehicleCode,
        NoTaxTo,
        ReceiptIncomplete, ///< receipt number, day and amount: all or none
        BadAmount,         ///< not an amount of 0 or more that AMOUNT stores as typed
        NoRecord,
        AlreadyPaid,
        BookStillGives, ///< a receipt number a running receipt book has still to give
        ReceiptNotPlain, ///< a receipt number holding a character no receipt number holds
    };

    /// The text of @p refusal; the amount's names the limits of its column, a receipt number's
    /// the character the last save refused.
    QString message(Refusal refusal);

    /// What the operator saves.
    struct Correction
    {
        QString regNo;
        QString vehCd;
        QDate taxTo;
        QString receiptNo;  ///< empty: no payment recorded
        QDate receiptDate;  ///< null when not typed
        QString amount;     ///< as typed
        bool receiptDateTyped = false;
        bool taxToTyped = false;
        QString user = {};
        QDate workstationDay = {}; ///< the day written into the complaint's action text
        /// The case the window showed; without it, the vehicle's first case.
        std::optional<TaxArrearDeskGateway::CaseKey> shown = std::nullopt;
    };

    explicit TaxArrearModifyGateway(db::Connection &connection);

    /// The categories the case may take, each once, in the order the server gives them.
    QStringList vehicleCodes();
    /// The characters the amount box takes: the digits of AMOUNT and its point.
    int amountLength();

    /// The checks of the boxes, in the window's order; None when they pass.
    static Refusal check(const Correction &correction);

    /// Saves @p correction onto the case while it is unpaid; None when saved. The amount
    /// of a payment is checked inside the saving transaction.
    Refusal save(const Correction &correction);

private:
    app::AmountColumn amountColumn();

    db::Connection &m_cnn;
    QString m_receiptRefusal; ///< what the last save said of the receipt number
};

} // namespace qeb::tax
