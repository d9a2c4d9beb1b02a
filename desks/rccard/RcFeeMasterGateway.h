// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/CardFee.h"

#include <QList>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The rows of the card fee master TPX_CARDFEESMASTER.
class RcFeeMasterGateway
{
public:
    using Fee = app::CardFee;
    enum class Refusal {
        None,
        NoCode,
        NoType,
        NoAmount,
        NoWords,
        Duplicate,
        BadCode,   ///< not one to three digits, as the code box takes it
        BadAmount, ///< not a whole amount of 0 or more that FEES_AMT stores as typed
    };

    explicit RcFeeMasterGateway(db::Connection &connection);

    /// Every row, in the order the table gives them, as stored.
    QList<Fee> fees();
    std::optional<Fee> fee(const QString &code);
    /// Adds a fee row; refused when a field is blank, the code is not one to three digits
    /// (all the code box lets through), the amount is no number the table takes, or the code
    /// exists. The checks and the insert run in one
    /// transaction under a lock on the code, so two administrators saving one new code
    /// store one row.
    Refusal save(const Fee &fee, const QString &user);
    /// Rewrites the row of the fee's code; false when it is gone. A blank
    /// field or an amount the table cannot hold is refused as for save() (the code is not
    /// checked).
    Refusal update(const Fee &fee, const QString &user, bool *found = nullptr);
    /// The characters the amount box takes: the digits of FEES_AMT.
    int amountLength();

    /// The text of @p refusal; the amount's names the limits of its column.
    QString message(Refusal refusal);
    /// Said when an update found no row of its code.
    static QString nothingUpdatedMessage();

private:
    Refusal blankField(const Fee &fee) const;

    db::Connection &m_cnn;
};

} // namespace qeb::rccard
