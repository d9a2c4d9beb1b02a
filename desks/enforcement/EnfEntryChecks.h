// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/AmountColumn.h"
#include "app/ReportRefusal.h"

#include <QDate>
#include <QString>

#include <optional>

class QLineEdit;

namespace qeb::enforcement {

/// What the case entry window holds when Save is pressed, as the checks read it.
struct EntryFields
{
    QString regnKey;
    // the case's date boxes, as their masked texts ("__/__/____" when empty)
    QString seizureDate = emptyDate(), taxFrom = emptyDate(), taxTo = emptyDate(),
            feeFrom = emptyDate(), feeTo = emptyDate();
    // the other-office group, tested only while ticked
    bool otherOffice = false;
    QString office;
    bool officeListed = false;
    QString tokenNo;
    QString tokenDate = emptyDate(), otherTaxFrom = emptyDate(), otherTaxTo = emptyDate();
    // officer, amounts and head
    QString officer;
    bool officerListed = false;
    QString group;
    QString taxAmt, penAmt, feeAmt, fine, serviceFee;
    bool taxAmtEnabled = false;
    QString onAccount;
    QString seizureListNo;

    static QString emptyDate() { return QStringLiteral("__/__/____"); }
};

/// The checks of the case entry's Save, in their order: the first that fails.
std::optional<app::ReportRefusal> checkEntry(const EntryFields &fields, const QDate &today);

/// A refusal naming @p box, captioned @p caption, when its amount is more than @p column
/// holds; nothing when it fits.
std::optional<app::ReportRefusal> amountTooLarge(const app::AmountColumn &column,
                                                 const QLineEdit *box, const QString &caption);

/// What a confirmation summary lists, line by line, in its order.
struct SummaryItems
{
    QString heading;
    QString regn, officer;
    QString taxAmt, taxFrom, taxTo, penAmt, feeAmt, onAccount, feeFrom, feeTo, fine, serviceFee;
    QString caseNo, seizureDate;
    QString caseNoLabel = QStringLiteral("SEIZURE LIST NO");
    QString seizureDateLabel = QStringLiteral("SEIZURE DATE");
};

/// The summary: @p items' heading, then one line per item (amounts only above 0, the case
/// number and seizure date only with a case number), separated by carriage return and line feed.
QString buildSummary(const SummaryItems &items);

/// The "You have entered :" text shown above the save question.
QString buildEntrySummary(const EntryFields &fields);

/// One line of a confirmation summary: the label padded with blanks to 30
/// characters (counted without the label's own outer blanks), " : ", the value.
QString summaryLine(const QString &label, const QString &value);

/// The three heads of the on-account list, as the list offers them.
const QStringList &onAccountHeads();

} // namespace qeb::enforcement
