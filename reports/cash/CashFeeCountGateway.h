// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/// The twenty counts of receipts, cards, certificates, cancellations and permits of a range
/// of days, in the order of the count window's lines.
class CashFeeCountGateway
{
public:
    /// One count line: its box, the window's caption and the report's caption.
    struct Line
    {
        const char *box;
        const char *caption;
        const char *printedCaption;
    };
    static const std::vector<Line> &lines();

    explicit CashFeeCountGateway(db::Connection &connection);

    /**
     * @brief The counts as texts, one per line. Without a licence schema the three licence
     * counts are not taken: lines 6 and 7 stay empty and line 8 reads "0". Throws DbError.
     */
    QStringList counts(const QDate &from, const QDate &to, const QString &dlSchema);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
