// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsSaleGateway.h"

#include "app/ReceiptBookService.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cmath>

namespace qeb::forms {

namespace {

/// The desk numbers from the seller's running book, never takes its last number and never
/// closes it: the refusal at the end is its own.
app::ReceiptBookRules saleBookRules()
{
    app::ReceiptBookRules rules;
    rules.closing = app::ReceiptBookRules::Closing::Never;
    rules.usableOnly = false;
    return rules;
}

} // namespace

FormsSaleGateway::FormsSaleGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QString FormsSaleGateway::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Saved: return QStringLiteral("Form sale information saved successfully.");
    case Outcome::NoLines: return QStringLiteral("Select a form no.");
    case Outcome::NoBook: return QStringLiteral("No receipt available. Ask for new receipt book.");
    case Outcome::EndOfBook:
        return QStringLiteral(
            "You have reached to the end of the receipt. Ask for new receipt book.");
    case Outcome::NotEnoughStock: return QStringLiteral("Quantity is greater than issued amount.");
    case Outcome::DuplicateForm: return QStringLiteral("Duplicate form selected.");
    }
    return {};
}

QList<StockRow> FormsSaleGateway::sellerStock(const QString &seller)
{
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT a.form_no, a.form_desc, a.rate, b.cnt"
                       " FROM tpx_form_cd a, tpx_user_form_stock b"
                       " WHERE b.cnt > 0 AND a.form_no = b.form_no AND b.deal_cd = ?"
                       " ORDER BY a.form_no"),
        {seller.trimmed()});
    QList<StockRow> stock;
    for (const db::Recordset::Row &row : rows.rows()) {
        StockRow s;
        s.formNo = row.value(0).toString();
        s.description = row.value(1).toString();
        s.rate = qint64(std::llround(row.value(2).toDouble()));
        s.inHand = row.value(3).toLongLong();
        stock << s;
    }
    return stock;
}

FormsSaleGateway::Sale FormsSaleGateway::save(const QString &seller, const QList<SaleLine> &lines)
{
    Sale sale;
    if (lines.isEmpty())
        return sale;
    const QString user = seller.trimmed();
    // Each count is lowered only while the seller still holds that many; the stock rows are
    // taken in form order, as the sale cancellation takes them, so the two never wait on
    // each other in a circle.
    QList<SaleLine> byForm = lines;
    std::sort(byForm.begin(), byForm.end(), [](const SaleLine &a, const SaleLine &b) {
        return a.formNo.trimmed() < b.formNo.trimmed();
    });
    // One line per form, as the window keeps it: each line is cancelled by itself later.
    const auto twice = std::adjacent_find(byForm.begin(), byForm.end(),
                                          [](const SaleLine &a, const SaleLine &b) {
                                              return a.formNo.trimmed() == b.formNo.trimmed();
                                          });
    if (twice != byForm.end()) {
        sale.outcome = Outcome::DuplicateForm;
        sale.refusedForm = twice->formNo.trimmed();
        return sale;
    }
    db::Transaction tx(m_cnn);
    app::ReceiptBookService books(m_cnn, saleBookRules());
    // The book row stays locked to the commit: one seller's sales are numbered one by one.
    const std::optional<app::ReceiptBook> book = books.lockRunningBook(user);
    if (!book) {
        sale.outcome = Outcome::NoBook;
        return sale;
    }
    if (book->currentValue() >= book->endValue()) {
        sale.outcome = Outcome::EndOfBook;
        return sale;
    }
    for (const SaleLine &line : byForm) {
        const int lowered = m_cnn.exec(
            QStringLiteral("UPDATE tpx_user_form_stock SET cnt = cnt - ?"
                           " WHERE deal_cd = ? AND form_no = ? AND cnt >= ?"),
            {line.quantity, user, line.formNo.trimmed(), line.quantity});
        if (lowered == 0 || line.quantity <= 0) {
            sale.outcome = Outcome::NotEnoughStock;
            sale.refusedForm = line.formNo.trimmed();
            return sale;
        }
    }
    const app::IssuedReceipt issued = books.issue(*book);
    sale.receiptNo = issued.receiptNo();
    for (const SaleLine &line : lines) {
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_sale_form (form_no, form_desc, cnt, rate, amnt,"
                                  " receipt_no, receipt_dt, deal_cd, status)"
                                  " VALUES (?, ?, ?, ?, ?, ?, current_date, ?, 'A')"),
                   {line.formNo.trimmed(), line.description.trimmed(), line.quantity, line.rate,
                    line.amount(), sale.receiptNo, user});
    }
    tx.commit();
    sale.outcome = Outcome::Saved;
    return sale;
}

} // namespace qeb::forms
