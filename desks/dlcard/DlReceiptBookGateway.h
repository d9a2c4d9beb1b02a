// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookAllotmentService.h"
#include "desks/dlcard/DlLicenceGateway.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// Allotment and surrender of the licence cashiers' receipt books, through
/// the one allotment of app/; this class adds the cashiers, the list and the
/// texts. Both modes refuse a book whose receipt texts could equal those of
/// another book.
///
/// Desk mode serves the DL card desk's cashiers (program user ids, start and
/// end stored without leading zeros). Licence-only mode serves the licence
/// system's user names registered as card cashiers, and keeps the numbers as
/// typed.
class DlReceiptBookGateway : private DlLicenceGateway
{
public:
    enum class Mode { Desk, LicenceOnly };

    /// A row of the books table, read without a lock.
    using Book = app::ReceiptBook;
    using Allotment = app::ReceiptBookAllotmentService::Allotment;
    using Result = app::ReceiptBookAllotmentService::Result;

    DlReceiptBookGateway(db::Connection &connection, const QString &schema, Mode mode);

    /// Every book, in ascending serial number.
    QVector<Book> books();
    /// The cashiers a book can be allotted to.
    QStringList cashiers();

    /// Checks and saves a new book for @p allotment, @p admin allotting it.
    Result allot(const Allotment &allotment, const QString &admin);

    /// Closes the book with serial @p slno; false when there is none.
    bool surrender(qint64 slno);

    app::ReceiptBookMasterRules rules() const;
    static QString message(Result result, Mode mode);

private:
    QString table() const;

    Mode m_mode;
};

} // namespace qeb::dlcard
