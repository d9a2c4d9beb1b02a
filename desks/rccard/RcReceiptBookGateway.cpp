// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptBookGateway.h"

#include "platform/db/Connection.h"

namespace qeb::rccard {

// Lists the card desk's receipt books and users, and hands allotment and surrender to
// app::ReceiptBookAllotmentService, which is built afresh for each call from the connection and
// rules(). books() gives each book's serial as text, the form in which surrender() takes it back.
// allot() returns a Result, which message() turns into the text to show; an empty text means there
// is nothing to say. The connection is only referenced and has to outlive the gateway.
RcReceiptBookGateway::RcReceiptBookGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// allot() and surrender() both build their service from these rules, so a change here reaches
// both.
app::ReceiptBookMasterRules RcReceiptBookGateway::rules()
{
    app::ReceiptBookMasterRules rules;
    rules.issuedByColumn = QStringLiteral("usr_id");
    rules.cashierTable = QStringLiteral("tpx_carduser_master");
    rules.numbers = app::ReceiptBookMasterRules::Numbers::AllAsValues;
    rules.keptReceipts = app::cardBookReceipts();
    return rules;
}

QString RcReceiptBookGateway::message(Result result)
{
    // There is no default label, so a compiler can warn when a Result has no case here; the return
    // after the switch covers a value outside the enumeration.
    switch (result) {
    case Result::BlankUser: return QStringLiteral("The User Name Can't Be Blank.");
    case Result::BlankBook: return QStringLiteral("The Book No. Can't Be Blank.");
    case Result::BlankStart: return QStringLiteral("The Start No. Can't Be Blank.");
    case Result::BlankEnd: return QStringLiteral("The End No. Can't Be Blank.");
    case Result::BlankCurrent: return QStringLiteral("The Current No. Can't Be Blank.");
    case Result::CurrentBelowStart:
        return QStringLiteral("The Current No. Can't Be Below The Start No.");
    case Result::NotACashier:
        return QStringLiteral(
            "This Selected User-ID Has No Menu For Cash Collection  In   System.");
    case Result::RunningBook:
        return QStringLiteral("Please Ask The Administrator To Terminate All  Previous Receipts"
                              " Alloted For This User.");
    case Result::StartIssued:
    case Result::RangeIssued: return QStringLiteral("Already Issued");
    case Result::EndIssued: return QStringLiteral("Already Issued.");
    case Result::ReceiptTextsCollide:
        return QStringLiteral("The Receipt Numbers Of This Book Could Repeat Those Of Another"
                              " Book.");
    case Result::Allotted: return QStringLiteral("Receipts Has Been Alloted.");
    // The first book of an empty table is allotted, and a surrender with no book clicked
    // changes nothing, without a word.
    case Result::AllottedFirst:
    case Result::NothingSurrendered:
    // An end below the start is stored: such a book is never used.
    case Result::StartAfterEnd: return {};
    }
    return {};
}

QStringList RcReceiptBookGateway::users()
{
    return userIds(m_cnn);
}

QStringList userIds(db::Connection &connection)
{
    QStringList ids;
    // DISTINCT lists an id once however many rows carry it, but without ORDER BY the order of the
    // ids is up to the database.
    const db::Recordset rs =
        connection.query(QStringLiteral("SELECT DISTINCT user_id FROM users"));
    for (const auto &row : rs.rows())
        ids << row.value(0).toString();
    return ids;
}

QList<RcReceiptBookGateway::Book> RcReceiptBookGateway::books()
{
    QList<Book> list;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, usr, book_no, start_no, end_no, current_no, status"
                       " FROM tpx_carduserreceipt ORDER BY usr, slno"));
    for (const auto &row : rs.rows()) {
        Book b;
        // The pointers stand in the order of the SELECT's columns, so column i lands in the right
        // member. A new column has to be added to the SELECT, to this list and to the loop's bound
        // of 7 together.
        QString *fields[] = {&b.slno, &b.user, &b.bookNo, &b.startNo, &b.endNo, &b.currentNo,
                             &b.status};
        for (int i = 0; i < 7; ++i)
            *fields[i] = row.value(i).toString();
        list << b;
    }
    return list;
}

RcReceiptBookGateway::Result RcReceiptBookGateway::allot(const Allotment &allotment,
                                                         const QString &administrator)
{
    return app::ReceiptBookAllotmentService(m_cnn, rules()).allot(allotment, administrator);
}

bool RcReceiptBookGateway::surrender(const QString &slno)
{
    bool isNumber = false;
    // toLongLong() clears isNumber for empty, non-numeric or overflowing text, and the && below
    // then gives false without asking the service. A serial typed " 12 " is read as 12, while
    // "12a" is turned down.
    const qint64 serial = slno.trimmed().toLongLong(&isNumber);
    return isNumber && app::ReceiptBookAllotmentService(m_cnn, rules()).surrender(serial);
}

} // namespace qeb::rccard
