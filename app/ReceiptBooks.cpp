// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBooks.h"

#include "app/Globals.h"
#include "app/ReceiptBookService.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

namespace qeb::app {

namespace {

// Puts the user's next receipt number and the day's card fees, as text, in the shared globals.
// Both receipt look-ups end in one read without a lock, so the number is only a preview: nothing
// is reserved, and another desk may take it first.
void findReceiptBook(const ReceiptBookRules &rules, ReceiptText::Form form)
{
    Globals &g = globals();
    // Cleared before the query, so a read that throws leaves no earlier number behind.
    g.strCurrentRcptNo.clear();
    const std::optional<ReceiptBook> book =
        ReceiptBookService(db::cnnMain(), rules).runningBook(g.strCurrentUser.trimmed());
    if (!book) {
        ui::Messages::information(
            QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"));
        g.intNoReceipt = 1;
        return;
    }
    // Book A1 at 42 with end 100 gives "A1042" as Stored and "A1 042" as LicenceSpaced.
    g.strCurrentRcptNo = book->currentText().text(form);
    g.intNoReceipt = 0;
}

} // namespace

void getRcReceiptNo()
{
    findReceiptBook(ReceiptBookRules{}, ReceiptText::Form::Stored);
}

void getDlReceiptNo()
{
    ReceiptBookRules rules;
    rules.schema = globals().strDlSchema.trimmed();
    rules.table = QStringLiteral("tpx_carduserreceipt_pelorin");
    globals().strCurrentRcptNo.clear();
    findReceiptBook(rules, ReceiptText::Form::LicenceSpaced);
}

void getCardFeeDayTotal()
{
    // The half-open range counts a fee timed 23:59 today but not one at the next midnight.
    const db::Recordset rs = db::cnnMain().query(
        QStringLiteral("SELECT sum(amt) AS exptotal FROM tpx_cardowner"
                       " WHERE usr = ? AND card_fees_dt >= current_date"
                       " AND card_fees_dt < current_date + 1 AND cancel IS NULL"),
        {globals().strCurrentUser.trimmed()});
    const double total = rs.eof() ? 0 : rs.number(QStringLiteral("exptotal"));
    // 'g' drops trailing zeros, so 150.50 becomes "150.5"; a negative total also gives "0.00".
    globals().strCardFeeDayTotal =
        total > 0 ? QString::number(total, 'g', 15) : QStringLiteral("0.00");
}

} // namespace qeb::app
