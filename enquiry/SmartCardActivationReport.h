// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryActivationGateway.h"
#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief The smart cards activated in a range of days per batch, pair and officers: for
 * registration cards also per purpose, with a " Total" line after each pair of officers and a
 * "Grand Total" line after each batch; for licence cards one line per batch, pair and
 * officers.
 */
class SmartCardActivationReport
{
public:
    using Cards = EnquiryActivationGateway::Cards;

    /**
     * @brief The filled SmartCardReport for the activations from @p from to the whole of
     * @p to; nothing when there is none. The licence cards are read from @p dlSchema, which
     * must be set (app::licenceTable refuses it otherwise).
     */
    static std::optional<report::Report> fill(db::Connection &cnn, Cards cards,
                                              const QDate &from, const QDate &to,
                                              const QString &dlSchema,
                                              const QString &officeHead);

    /// The counted rows (EnquiryActivationGateway::cardActivations).
    static db::Recordset rows(db::Connection &cnn, Cards cards, const QDate &from,
                              const QDate &to, const QString &dlSchema);
};

} // namespace qeb::enquiry
