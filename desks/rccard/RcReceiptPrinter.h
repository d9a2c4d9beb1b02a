// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcReceiptCaptions.h"
#include "platform/print/PrintResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace qeb::db {
class Recordset;
}

namespace qeb::rccard {

/// What one RC card receipt shows: the vehicle as the fee desk read it, or the queued card row
/// at the reprint. The values a reprint writes differently are kept as they were read.
struct RcReceiptValues
{
    QString govtReceipt;
    QString regnNo;
    QString chassisNo;
    QString engineNo;
    QString vehClass;
    QString maker;
    QString model;
    QString financier;
    QString ladenWeight;
    QString unladenWeight;
    QString yearOfMake;
    QString regnDate;
    QVariant fitDate;
    QString cubicCap;
    QString seatCap;
    QVariant ac;
    QVariant audio;
    QVariant video;
    QVariant colour;
    QString fuel;
    QString name;
    QString fatherName;
    QVariantList address; ///< the first line, the second, the city and the pin code
    QString cardNo;
    QString purpose;
    QString officeHead;
    QDateTime printedAt;
};

/// The columns of a row that hold the receipt's values; an empty name leaves its value to the
/// caller. The other columns are named alike in the vehicle and in the queued card row.
struct RcReceiptColumns
{
    QString govtReceipt;
    QString regnNo;
    QString vehClass;
    QString maker;
    QString financier;
    QString fuel;
    QString cardNo;
    QStringList address; ///< the first line, the second, the city and the pin code
};

/// How valuesOf() reads a text: trimmed, as the fee desk holds the vehicle's values for its
/// first print, or as stored, as the reprint reads the queued card row.
enum class RcTexts { Trimmed, AsStored };

/// The RC card fee receipt rptRCreceipt: one fill for the print and the reprint, printed
/// straight to the default printer.
class RcReceiptPrinter
{
public:
    /**
     * @brief The labels of the receipt of @p values. A reprint marks the receipt number
     * "(Reprinted)", writes the fit date as dd-MMM-yyyy, "N" for a fitting and "NA" for a
     * colour that is not there, and leaves an absent address part out, its texts as stored;
     * the first print writes every value as read, its texts trimmed, and joins the four address
     * parts with single blanks.
     */
    static RcReceiptCaptions fill(const RcReceiptValues &values, bool reprinted);

    /// The values of @p row, read through @p columns, their texts as @p texts says.
    static RcReceiptValues valuesOf(const db::Recordset &row, const RcReceiptColumns &columns,
                                    RcTexts texts);

    /// Sets every label from @p captions and prints one sheet, or one sheet per
    /// row of @p rows when given. Throws report::ReportError when the layout
    /// cannot be filled.
    static print::PrintResult print(const RcReceiptCaptions &captions,
                                    const db::Recordset *rows = nullptr);
};

} // namespace qeb::rccard
