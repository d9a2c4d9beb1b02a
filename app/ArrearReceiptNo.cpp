// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ArrearReceiptNo.h"

namespace qeb::app {

// Adds the printed mark to a stored receipt text, and turns a typed number back into the stored
// texts to look for.
QString arrearPrintedNo(const QString &receiptNo)
{
    return QLatin1String(kArrearPrintedMark) + receiptNo.trimmed();
}

QStringList arrearReceiptForms(const QString &typed)
{
    const QString text = typed.trimmed();
    QStringList forms{text};
    const QLatin1String mark(kArrearPrintedMark);
    // "GA12" gives "GA12" and "12"; the mark alone adds no second form.
    if (text.startsWith(mark) && text.size() > mark.size())
        forms << text.mid(mark.size());
    return forms;
}

} // namespace qeb::app
