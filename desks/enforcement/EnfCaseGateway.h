// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCase.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/**
 * @brief Finds enforcement cases and moves them along their life: the state
 * conditions of every step are part of the statements that change a case, so
 * a case another workstation has moved on meanwhile is never changed twice.
 */
class EnfCaseGateway
{
public:
    /// Which cases a look-up accepts.
    enum class Stage {
        Any,
        Collectable, ///< unpaid and approved
        Unpaid,      ///< unpaid, not disposed of (approved or not)
        Paid,        ///< paid, not disposed of
        Disposed,    ///< paid and disposed of
        NoReceipt,   ///< no receipt yet, whatever else
    };

    /// What both corrections write beside the amounts. A null date keeps the stored one.
    struct EditedCase
    {
        QString feesHead;
        QString officer;
        QString category;
        QDate taxFr, taxTo, feesFrom, feesTo, slDate;
    };

    /// The corrections of an unpaid case.
    struct UnpaidEdit : EditedCase
    {
        double taxAmnt = 0;
        double penalty = 0;
        double feeAmnt = 0;
        double fine = 0;
    };

    /// The corrections of a disposed case: an empty amount or head keeps the stored value.
    struct DisposedEdit : EditedCase
    {
        std::optional<double> taxAmnt, penalty, feeAmnt, fine, serviceFee;
        /// What the window read of the case and writes back unchanged.
        EnfCase shown;
    };

    enum class EditResult {
        Saved,
        NotFound, ///< the case is no longer in the state the edit needs
        Changed,  ///< another workstation changed the case since it was read
    };

    explicit EnfCaseGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The case numbered exactly @p enfNo, when it is at @p stage.
    std::optional<EnfCase> byNumber(const QString &enfNo, Stage stage = Stage::Any);
    /// The first case of vehicle @p regnKey (compared exactly) at @p stage.
    std::optional<EnfCase> byVehicle(const QString &regnKey, Stage stage);
    /// The paid, undisposed case whose receipt is @p receiptNo; nothing also when more than
    /// one case carries the number (receiptShared()).
    std::optional<EnfCase> byReceipt(const QString &receiptNo);
    /// True when more than one case, at any stage, carries the receipt @p receiptNo.
    bool receiptShared(const QString &receiptNo);
    /// True when a case has the number @p enfNo.
    bool exists(const QString &enfNo);
    /// How many cases of vehicle @p regnKey have no receipt.
    int withoutReceipt(const QString &regnKey);

    /// The owner's name of the vehicle of case @p enfNo; empty when none.
    QString ownerNameOfCase(const QString &enfNo);
    /// The owner's name of vehicle @p regnKey when it has a case; empty when none.
    QString ownerNameOfCaseVehicle(const QString &regnKey);

    enum class CancelOutcome {
        Cancelled,
        Gone,          ///< no paid, undisposed case holds the receipt (any more)
        CounterClosed, ///< the fee counter was closed after the window opened
        SharedNumber,  ///< more than one case carries the receipt number
    };
    /**
     * @brief Cancels the receipt of a paid, undisposed case: copies the case
     * into the cancel table with @p reason and @p user, and takes the payment
     * off the case, in one transaction. Nothing is written unless it is Cancelled.
     */
    CancelOutcome cancelReceipt(const QString &receiptNo, const QString &enfNo,
                                const QString &regnNo, const QString &reason,
                                const QString &user);
    /// True when the cancel table holds the receipt of this case issued on @p day.
    bool cancelledOn(const QString &receiptNo, const QString &enfNo, const QString &regnNo,
                     const QDate &day);

    /// Marks a paid, undisposed case disposed of; false when it is none.
    bool dispose(const QString &enfNo);

    /// Writes @p edit into the unpaid, undisposed case @p enfNo as read at
    /// @p version (EnfCase::rowVersion).
    EditResult editUnpaid(const QString &enfNo, const QString &version, const UnpaidEdit &edit);
    /// Writes @p edit into the disposed case @p enfNo.
    EditResult editDisposed(const QString &enfNo, const DisposedEdit &edit);

    /// The condition of @p stage on table alias-free columns.
    static QString condition(Stage stage);

private:
    std::optional<EnfCase> first(const QString &where, const QVariantList &params);
    /// How many cases meet @p where.
    qint64 count(const QString &where, const QVariantList &params);
    /// The owner's name of the vehicle of the first case whose @p caseColumn is @p value.
    QString ownerNameWhere(const char *caseColumn, const QString &value);

    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
