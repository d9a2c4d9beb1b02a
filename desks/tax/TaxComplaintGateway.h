// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The vehicle's arrear-of-tax complaint (type 5) in the vehicle system's
/// block list: cleared when the arrear is collected, in force again when the
/// receipt is cancelled. Of several such complaints only the first (the
/// oldest) is touched. Run inside the caller's transaction.
class TaxComplaintGateway
{
public:
    static constexpr int kArrearOfTax = 5;

    /// The action text of a collection on @p dayText.
    static QString collectedText(const QString &dayText)
    {
        return QStringLiteral("ARREAR OF TAX COLLECTED ON") + dayText;
    }

    explicit TaxComplaintGateway(db::Connection &connection);

    /// Clears the first arrear complaint of @p regNo with @p actionText, the
    /// server's date and @p user; false when the vehicle has none.
    bool clearArrear(const QString &regNo, const QString &actionText, const QString &user);
    /// Puts the first arrear complaint of @p regNo in force again; false when
    /// the vehicle has none.
    bool reopenArrear(const QString &regNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
