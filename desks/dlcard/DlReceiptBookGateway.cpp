// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReceiptBookGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"


namespace qeb::dlcard {

// Lists, allots and surrenders receipt books for two kinds of cashier, told apart by the mode
// given here. books(), allot() and surrender() each hand the connection and a fresh rules() to the
// shared allotment service, so the differences between the modes in handling a book are settled in
// rules(). The cashier list is read directly, and message() turns the service's result into the
// text for the operator. No book is held between calls.
DlReceiptBookGateway::DlReceiptBookGateway(db::Connection &connection, const QString &schema,
                                           Mode mode)
    : DlLicenceGateway(connection, schema)
    , m_mode(mode)
{
}

QString DlReceiptBookGateway::table() const
{
    return app::licenceTable(m_schema, QStringLiteral("tpx_carduserreceipt_pelorin"));
}

QVector<DlReceiptBookGateway::Book> DlReceiptBookGateway::books()
{
    return app::ReceiptBookAllotmentService(m_cnn, rules()).stored();
}

QStringList DlReceiptBookGateway::cashiers()
{
    // Desk mode reads the program's own users table, named without a schema, while licence-only
    // mode reads usr in the licence schema. That list is not narrowed by the cashier table named
    // in rules(), and it comes in no fixed order.
    const QString sql = m_mode == Mode::Desk
                            ? QStringLiteral("SELECT DISTINCT user_id AS usname FROM users"
                                             " ORDER BY user_id")
                            : QStringLiteral("SELECT DISTINCT usname FROM %1")
                                  .arg(app::licenceTable(m_schema, QStringLiteral("usr")));
    QStringList names;
    const db::Recordset rs = m_cnn.query(sql);
    for (const db::Recordset::Row &row : rs.rows())
        names.append(row.at(0).toString());
    return names;
}

// Every service call here takes its rules from this method, so a change to it reaches listing,
// allotting and surrendering alike.
app::ReceiptBookMasterRules DlReceiptBookGateway::rules() const
{
    const bool desk = m_mode == Mode::Desk;
    app::ReceiptBookMasterRules rules;
    rules.book.schema = m_schema;
    rules.book.table = QStringLiteral("tpx_carduserreceipt_pelorin");
    rules.issuedByColumn = QStringLiteral("user_id");
    // In desk mode the cashier table keeps the default of the rules type.
    if (!desk)
        rules.cashierTable = QStringLiteral("tpx_cardusrmaster_pelorin");
    rules.endBelowStartRefused = desk;
    // A start number typed as 0012 is stored as 12 in desk mode and stays 0012 in licence-only
    // mode.
    rules.numbers = desk ? app::ReceiptBookMasterRules::Numbers::RangeAsValues
                         : app::ReceiptBookMasterRules::Numbers::AsTyped;
    rules.surrender = desk ? app::ReceiptBookMasterRules::Surrender::CloseAtCurrentNumber
                           : app::ReceiptBookMasterRules::Surrender::StatusOnly;
    rules.keptReceipts = app::licenceBookReceipts(m_schema);
    return rules;
}

// The mode changes only the text for a running book; the other results read the same in both
// windows.
QString DlReceiptBookGateway::message(Result result, Mode mode)
{
    switch (result) {
    case Result::BlankUser: return QStringLiteral("The User Name Can't Be Blank!");
    case Result::BlankBook: return QStringLiteral("The Book No. Can't Be Blank!");
    case Result::BlankStart: return QStringLiteral("The Start No. Can't Be Blank!");
    case Result::BlankEnd: return QStringLiteral("The End No. Can't Be Blank!");
    case Result::BlankCurrent: return QStringLiteral("The Current No. Can't Be Blank!");
    case Result::StartAfterEnd: return QStringLiteral("Start No Can Not Be Greater Than End No!");
    case Result::CurrentBelowStart:
        return QStringLiteral("Current No Can Not Be Less Than Start No!");
    case Result::NotACashier: return QStringLiteral("There Is no Such User-ID For The System !!!");
    case Result::RunningBook:
        return mode == Mode::Desk
                   ? QStringLiteral("Further Receipt Can not be alloted as the selected user has"
                                    " valid receipt issued. Please Ask The Administrator To"
                                    " Terminate Previous Receipts Set!!!")
                   : QStringLiteral(
                         "Please Ask The Administrator To Terminate Previous Receipts Set!!!");
    // One text serves all three results, so a caller that has to know which number clashed must
    // look at the result, not the text.
    case Result::StartIssued:
    case Result::EndIssued:
    case Result::RangeIssued: return QStringLiteral("Already Issued");
    case Result::ReceiptTextsCollide:
        return QStringLiteral("Already Issued: The Receipt Numbers Of This Book Could Repeat"
                              " Those Of Another Book!");
    case Result::Allotted: return QStringLiteral("Receipts Has Been Alloted ");
    // The first book of an empty table is allotted, and a surrender with no book clicked
    // changes nothing, without a word.
    case Result::AllottedFirst:
    case Result::NothingSurrendered: return {};
    }
    // Reached only by a value that no case names. The switch has no default label, so a compiler
    // can warn when Result gains a value that is not handled here.
    return {};
}

DlReceiptBookGateway::Result DlReceiptBookGateway::allot(const Allotment &allotment,
                                                         const QString &admin)
{
    return app::ReceiptBookAllotmentService(m_cnn, rules()).allot(allotment, admin);
}

bool DlReceiptBookGateway::surrender(qint64 slno)
{
    return app::ReceiptBookAllotmentService(m_cnn, rules()).surrender(slno);
}

} // namespace qeb::dlcard
