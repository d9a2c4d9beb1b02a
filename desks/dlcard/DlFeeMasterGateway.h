// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/AmountColumn.h"
#include "app/CardFee.h"
#include "desks/dlcard/DlLicenceGateway.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qeb::dlcard {

/// The rows of the licence card fee master.
class DlFeeMasterGateway : private DlLicenceGateway
{
public:
    using Fee = app::CardFee;

    /// How a save or an update ended.
    enum class Outcome {
        Stored,
        Duplicate, ///< a new code that the table holds already
        NoCode,    ///< a blank code
        BadCode,   ///< not one to three digits, as the code box takes it
        BadAmount, ///< not a whole amount of 0 or more that FEES_AMT stores as typed
        NotFound,  ///< an update whose code is gone
    };
    /// The message of @p outcome (empty for Stored); the amount's names the limits of its
    /// column.
    QString message(Outcome outcome);

    using DlLicenceGateway::DlLicenceGateway;

    bool isEmpty();
    bool codeExists(const QString &code);
    /// The characters the amount box takes: the digits of FEES_AMT.
    int amountLength();
    /// Every row in the table's order, as stored.
    QVector<Fee> list();
    std::optional<Fee> find(const QString &code);
    /// Adds the fee unless its code is blank or not one to three digits (all the code box
    /// lets through), its amount is no number the table takes or its code is stored already.
    /// The checks and the insert run in one transaction under a lock on the code, so two
    /// administrators saving one new code store one row.
    Outcome insert(const Fee &fee, const QString &user);
    /// Rewrites the row of fee.code: NotFound when it is gone, BadAmount as for insert().
    Outcome update(const Fee &fee, const QString &user);
    /// Said when an update found no row of its code.
    static QString nothingUpdatedMessage();

private:
    QString table() const;
    app::AmountColumn amountColumn();
};

} // namespace qeb::dlcard
