// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The cancellation of a miscellaneous receipt of the current day: marked "C" with the
/// reason in place of its reference, unless its number is blocked.
class TaxMiscCancelGateway
{
public:
    enum class Refusal {
        None,
        Blocked,
        NotFound, ///< no such live receipt (or cancelled already)
        NoRemark,
        NotToday,
        SharedNumber, ///< more than one live receipt carries the number
        CounterClosed, ///< the tax counter was closed after the window opened
    };
    static QString message(Refusal refusal);

    struct Found
    {
        Refusal refusal = Refusal::NotFound;
        QVariant total; ///< ARREAR_AMOUNT
    };

    explicit TaxMiscCancelGateway(db::Connection &connection);

    /// The live receipt @p typed (trimmed on both sides).
    Found lookUp(const QString &typed);
    /// Marks the receipt cancelled with @p remark (trimmed). The update itself holds every
    /// condition of the look-up and of the day, so a receipt cancelled meanwhile at another
    /// workstation keeps its remark.
    Refusal cancel(const QString &typed, const QString &remark);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
