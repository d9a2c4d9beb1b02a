// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qeb::counter {

/// The duplicate tax token as printed.
class DuplicateTaxPrinter
{
public:
    struct Token
    {
        QString receiptNo;
        QDate receiptDate;
        QString regnNo;
        /// The fee as the window shows it.
        QString fee;
        /// A date, a text such as "Life Time", or null.
        QVariant clearTo;
        int serviceCharge = 40;
    };

    static report::Report fill(const Token &token);
    /// The fee read as a number from the start of its text, plus the service charge.
    static QString totalText(const Token &token);
};

} // namespace qeb::counter
