// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MenuGates.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/ReceiptBooks.h"
#include "app/Today.h"
#include "vehiclerecord/tax/CounterFlags.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Messages.h"

#include <QLocale>

namespace qeb::shell {

MenuGates::MenuGates(db::Connection &connection)
    : m_connection(connection)
{
}

QString MenuGates::dayText(const QDate &date)
{
    return app::toDayText(date);
}

bool MenuGates::counterNotClosed(int paramCd, const QString &message, Title title)
{
    // Only an explicit "N" closes the counter; no row or any other mark lets the item open.
    const db::Recordset rs = m_connection.openRecordset(
        QStringLiteral("SELECT amt_type FROM tax_parameter WHERE param_cd = ?"), {paramCd});
    if (!rs.eof() && rs.text(QStringLiteral("amt_type")).trimmed() == QLatin1String("N")) {
        ui::Messages::information(message, titleText(title));
        return false;
    }
    return true;
}

bool MenuGates::markPresent(const QString &sql, const QString &mark, const QString &message,
                            Title title)
{
    const db::Recordset rs = m_connection.query(sql, {mark});
    if (rs.eof()) {
        ui::Messages::information(message, titleText(title));
        return false;
    }
    return true;
}

bool MenuGates::pass(const GateStep &step)
{
    app::Globals &g = app::globals();
    switch (step.gate) {
    case Gate::TaxCounterClosed:
        return counterNotClosed(7777, QStringLiteral("Tax Counter Is Closed,Contact Taxing "
                                                     "Authority !!!"),
                                step.title);
    case Gate::FeeCounterClosed:
        return counterNotClosed(8888, QStringLiteral("Fee Counter Is Closed,Contact Taxing "
                                                     "Authority !!!"),
                                step.title);
    case Gate::TaxCounterFlag:
        vehiclerecord::refreshCounterFlags();
        if (!g.blnTaxCounterOpen) {
            ui::Messages::information(QStringLiteral("Tax Counter is Not Opened."),
                                      titleText(step.title));
            return false;
        }
        return true;
    case Gate::FeeCounterOpen:
        return markPresent(QStringLiteral("SELECT amt_type FROM tax_parameter "
                                          "WHERE param_cd = 8888 AND amt_type = ?"),
                           QStringLiteral("Y"), QStringLiteral("Fee Counter is not opened..."),
                           step.title);
    case Gate::DayBegun:
        // The workstation's date, as the day-begin process compares it.
        return markPresent(QStringLiteral("SELECT amt_type FROM tax_parameter "
                                          "WHERE param_cd = 6666 AND amt_type = ?"),
                           dayText(app::workstationToday()),
                           QStringLiteral("Day begin process not stated..."), step.title);
    case Gate::DlSchema:
        if (g.strDlSchema.trimmed().isEmpty()) {
            ui::Messages::information(QStringLiteral("There is no oracle user for DL. Contact "
                                                     "system administrator."),
                                      titleText(step.title));
            return false;
        }
        return true;
    case Gate::RcReceiptBook:
        // getRcReceiptNo tells the operator himself when there is no book.
        app::getRcReceiptNo();
        return g.intNoReceipt != 1;
    case Gate::DlReceiptBook:
        app::getDlReceiptNo();
        return g.intNoReceipt != 1;
    }
    return true;
}

} // namespace qeb::shell
