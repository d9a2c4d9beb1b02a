// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {
struct TypedReceiptRefusal;
}

namespace qeb::vehiclerecord {

/// Why a write of the registration record class or the road-tax engine wrote nothing.
enum class Refusal {
    None,                ///< done: every statement ran and the transaction was committed
    NoReceiptNumber,     ///< no open receipt book for the cashier
    NoTemporaryNumber,   ///< no temporary registration number could be taken
    NoVehicleNumber,     ///< no registration number could be allotted
    NoApplicationNumber, ///< the requisition category has no counter
    NotFound,            ///< what the call names (receipt, vehicle, step, book ...) is not there
    AlreadyApproved,     ///< the verification step was approved before
    AlreadyCancelled,    ///< the receipt was cancelled before
    WithRegistrationFee, ///< a tax receipt that carries a new-registration fee
    PeriodPaid,          ///< the vehicle's period was paid meanwhile
    RangeIssued,         ///< a receipt book's range overlaps one of the same prefix
    ReceiptTextsCollide, ///< a receipt book's numbers can read like another book's
    TypedReceiptRefused, ///< a receipt number typed for a payment elsewhere cannot be kept
    Invalid,             ///< a value the write cannot take (no date, no number, a missing line)
    Failed,              ///< a statement or step failed; the detail gives its words
};

/// The fixed text of @p refusal, as the system words it; empty for None and for the refusals
/// whose text names particulars (the outcome's detail holds those).
QString message(Refusal refusal);

/// The result text of a refused typed receipt number (Refusal::TypedReceiptRefused): "Error: "
/// and what app::refusalOfTypedReceipt says.
QString typedReceiptRefusal(const app::TypedReceiptRefusal &refusal);

/**
 * @brief How one write ended.
 *
 * Done: @c value holds what the write hands back (a receipt or registration number; empty
 * when it hands back nothing). Refused or failed: @c detail holds what the operator is told,
 * in the words of the result text the caller has always shown ("Error: NoBook", "Error: No
 * vehicle DR18A 0001 to update.", a failure's description with its family's prefix).
 */
struct Outcome
{
    Refusal refusal = Refusal::None;
    QString value;
    QString detail;

    bool done() const { return refusal == Refusal::None; }

    static Outcome doneWith(const QString &value = {}) { return {Refusal::None, value, {}}; }
    /// @p detail defaults to message(@p refusal).
    static Outcome refused(Refusal refusal, const QString &detail = {})
    {
        return {refusal, {}, detail.isEmpty() ? message(refusal) : detail};
    }
};

} // namespace qeb::vehiclerecord
