// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qeb::report {

/// Turns a field value into the text a text box prints.
///
/// A format made of 0 # , . is a number format: "0.00" two decimals,
/// "0" whole numbers, "#,##0" with thousands separators; a second section after ";" prints
/// negative values ("0.00;(0.00)" gives "(12.50)"). Any other format
/// is a date format in Qt's letters ("dd.MM.yyyy", "dd-MMM-yyyy"), English
/// month names. A value the format does not fit prints as it is.
class ValueFormat
{
public:
    static QString format(const QVariant &value, const QString &format);
    /// A date or date-time value, or a text that reads as one.
    static QDateTime toDateTime(const QVariant &value);
    /// The number a value holds; false in *ok when it holds none.
    static double toNumber(const QVariant &value, bool *ok);

private:
    static QString formatNumber(double value, const QString &format);
};

} // namespace qeb::report
