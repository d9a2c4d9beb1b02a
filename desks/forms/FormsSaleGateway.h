// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::forms {

/// One form a seller holds, as the sale desk offers it: its number and description as stored.
struct StockRow
{
    QString formNo;
    QString description;
    qint64 rate = 0; ///< whole rupees, the master's
    qint64 inHand = 0;
};

/// One line of a sale.
struct SaleLine
{
    QString formNo;
    QString description;
    qint64 quantity = 0;
    qint64 rate = 0;

    qint64 amount() const { return quantity * rate; }
};

/// The sale of forms against the seller's receipt book: one TPX_SALE_FORM row per line under
/// one receipt number, the counts in hand lowered and the book advanced, in one transaction.
class FormsSaleGateway
{
public:
    enum class Outcome {
        Saved,
        NoLines,        ///< nothing to sell: no number is taken
        NoBook,         ///< the seller has no running book
        EndOfBook,      ///< the book's current number has reached its end number
        NotEnoughStock, ///< a line takes more forms than the seller holds now
        DuplicateForm,  ///< two lines sell one form
    };

    struct Sale
    {
        Outcome outcome = Outcome::NoLines;
        QString receiptNo;   ///< when saved
        QString refusedForm; ///< the line refused for want of stock, or sold twice
    };

    explicit FormsSaleGateway(db::Connection &connection);

    /// The forms @p seller holds more than none of, by form number.
    QList<StockRow> sellerStock(const QString &seller);

    /// Sells @p lines as @p seller, dated the server's today; nothing is written unless the
    /// outcome is Saved.
    Sale save(const QString &seller, const QList<SaleLine> &lines);

    static QString message(Outcome outcome);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::forms
