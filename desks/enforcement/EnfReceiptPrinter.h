// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::report {
class Report;
}

namespace qeb::enforcement {

class EnfCaseGateway;
struct EnfCase;

/// The enforcement receipt rptEnfCollection. Every print of a receipt, the first after the
/// payment as any later one, is filled from the case as its payment stored it, so two prints
/// of one receipt differ at most in the time of day they were printed at.
class EnfReceiptPrinter
{
public:
    /**
     * @brief The receipt of @p paid (a case as its payment stored it), with the name of its
     * vehicle's owner read through @p cases, dated the receipt's day; @p time is the time of day
     * it is printed at ("03:45 PM"). Bound to one row. Throws DbError.
     */
    static report::Report fill(EnfCaseGateway &cases, const EnfCase &paid,
                               const QString &officeHead, const QString &time);
};

} // namespace qeb::enforcement
