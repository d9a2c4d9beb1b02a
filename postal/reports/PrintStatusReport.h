// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "postal/reports/PostalPrintStatusGateway.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::postal {

/// The letter type of a print-status window and the captions of its report.
struct PrintStatusSpec
{
    const char *name;
    const char *type;
    const char *receiptCaption;
    const char *numberCaption;
    const char *title;
    /// The height of the window's own area, in twips.
    int heightTwips;
};

const PrintStatusSpec &rcPrintStatus();
const PrintStatusSpec &dlPrintStatus();
const PrintStatusSpec &permitPrintStatus();

/**
 * @brief The forwarding-letter print-status report: the log rows of one letter type printed
 * within a range of days (by the running number of their serial), or every row of one
 * registration, licence or permit number.
 */
class PrintStatusReport
{
public:
    PrintStatusReport(PostalPrintStatusGateway &letters, const PrintStatusSpec &spec)
        : m_letters(letters)
        , m_spec(spec)
    {
    }

    /// Nothing when no letter was printed in the range.
    std::optional<report::Report> byDates(const QDate &from, const QDate &to,
                                          const QString &officeHead);
    /// Nothing when no letter carries @p refNo.
    std::optional<report::Report> byNumber(const QString &refNo, const QString &officeHead);

private:
    report::Report fill(const db::Recordset &rows, const QString &officeHead);

    PostalPrintStatusGateway &m_letters;
    const PrintStatusSpec &m_spec;
};

} // namespace qeb::postal
