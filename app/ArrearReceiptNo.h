// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

namespace qeb::app {

/// The arrear tax receipt prints its stored receipt text behind this mark.
inline constexpr char kArrearPrintedMark[] = "GA";

/// What the arrear tax receipt prints for the stored receipt text @p receiptNo.
QString arrearPrintedNo(const QString &receiptNo);

/// The stored receipt texts a typed arrear receipt number can stand for: the trimmed text,
/// and, when it starts with the printed mark, the text behind the mark. A clerk may type
/// either what the paper shows or what a list shows.
QStringList arrearReceiptForms(const QString &typed);

} // namespace qeb::app
