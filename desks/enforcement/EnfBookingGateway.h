// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfOtherOfficeTax.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// Books a new enforcement case: the case number, the case row and its
/// other-office tax rows in one transaction.
class EnfBookingGateway
{
public:
    /// The entries of a new case. An empty amount or a null date is stored empty.
    struct NewCase
    {
        QString seizureListNo; ///< the case number as typed; blank makes a suo-moto case
        QString regnKey;
        QString officer; ///< as shown; its category is looked up at saving
        std::optional<double> taxAmnt, penalty, feeAmnt, fine;
        double serviceFee = 0;
        QString feesHead;
        QDate taxFr, taxTo, feesFrom, feesTo;
        QDate slDate; ///< null: the server's date
        QString user;
    };

    /// One row of the other-office tax grid.
    using TaxRow = OtherOfficeTaxLine;

    /// Tax the owner showed as paid at another office.
    struct OtherOffice : OtherOfficeReceipt
    {
        QVector<TaxRow> rows;
    };

    enum class Outcome {
        Booked,
        NumberTaken,        ///< the typed number belongs to a case saved meanwhile
        SuoMotoNumberTaken, ///< the next suo-moto number already belongs to a case
    };

    struct Result
    {
        Outcome outcome = Outcome::Booked;
        QString enfNo; ///< the case number given (also when it was taken)
    };

    /// The six tax types of the grid, in its row order.
    static const QStringList &taxTypes();

    explicit EnfBookingGateway(db::Connection &connection) : m_cnn(connection) {}

    /**
     * @brief Saves @p entry as a booked case with the rows of @p other whose
     * total is above zero. A suo-moto number is taken from the counter inside
     * the same transaction (a second workstation waits for it and gets the next
     * one); nothing is kept unless the outcome is Booked. Throws db::DbError
     * when a statement fails (the whole save is rolled back).
     */
    Result book(const NewCase &entry, const std::optional<OtherOffice> &other);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
