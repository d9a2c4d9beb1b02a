// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// Where the plate orders of new and re-assigned registrations stand, in both plate systems.
class CounterHsrpStatusGateway
{
public:
    enum class Refusal {
        None,
        NoRegistration,
        NoReceipt,
        NoFromDate,
        NoToDate,
        BadFromDate,
        BadToDate,
        BadRange,
        NoResult,
    };

    /// One line of the result, its cells in the list's column order.
    struct Line
    {
        QString slNo, regnNo, receiptNo, receiptDate, transaction, approvedOn, fileName,
            fileDate, importedOn, remark;
        QStringList cells() const;
    };

    explicit CounterHsrpStatusGateway(db::Connection &cnn) : m_cnn(cnn) {}

    QVector<Line> byRegistration(const QString &key);
    QVector<Line> byReceipt(const QString &receipt);
    /// Receipts dated from @p from to the end of @p to.
    QVector<Line> byReceiptDates(const QDate &from, const QDate &to);
    /// Every receipt (a search with no condition).
    QVector<Line> all();

    static QString message(Refusal refusal);

private:
    QVector<Line> search(const QString &condition, const QVariantList &params);

    db::Connection &m_cnn;
};

} // namespace qeb::counter
