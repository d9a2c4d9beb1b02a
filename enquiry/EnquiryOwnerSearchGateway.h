// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The register searched by a piece of text (chassis, engine, owner name, first address line)
/// and the particulars of one vehicle by its exact chassis or engine number. Reads only.
class EnquiryOwnerSearchGateway
{
public:
    enum class Search { Chassis, Engine, Name, Address };

    explicit EnquiryOwnerSearchGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The columns of the list of @p search, the registration number first.
    static QStringList columns(Search search);

    /**
     * @brief Whether the search's first test finds a vehicle: the searched column contains the
     * text in capitals (the name search: begins with it). Blanks count; a typed "%" or "_" is
     * a wildcard of LIKE, any other character (a backslash too) matches itself. Throws
     * db::DbError when the statement fails.
     */
    bool anyMatch(Search search, const QString &text);
    /// How many vehicles the list of @p search holds for @p text (every one containing it).
    int count(Search search, const QString &text);
    /**
     * @brief The next rows of the list, in registration-number order: those after
     * @p afterRegnNo (the first rows when it is empty), at most @p limit, with columns().
     */
    db::Recordset page(Search search, const QString &text, const QString &afterRegnNo,
                       int limit);

    /// The vehicle whose chassis (or engine) number is @p number trimmed, with its class
    /// description as cl_desc; of several, the first by registration number.
    db::Recordset particulars(bool byChassis, const QString &number);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
