// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/FormsDayReports.h"

#include "app/DayText.h"
#include "app/Today.h"
#include "platform/ui/BusyCursor.h"
#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Messages.h"
#include "app/OfficeHeading.h"

#include <QApplication>
#include <QHash>
#include <QLocale>
#include <QPointer>

namespace qeb::shell {

namespace {

// Builds and previews three reports on forms: one user's sales of a day, the sales of all users on
// a day, and the stock held per user. Each FormsDayReports method queries the connection it was
// given, returns nullopt when there are no rows, and otherwise fills a layout loaded from the
// "shell" resources. The free functions run these methods on the main connection, tell the user
// when nothing was found and pass the report to showOnce().
const QString kArea = QStringLiteral("shell");


/// Each report has one preview: a new run replaces the one still open.
void showOnce(const report::Report &r, const QString &name, report::PreviewMode mode,
              QWidget *parent)
{
    // The table outlives the calls and is keyed by report name. QPointer turns null when its
    // preview is deleted, so an entry for a preview already gone is skipped instead of being
    // closed again.
    static QHash<QString, QPointer<report::ReportPreview>> open;
    if (const QPointer<report::ReportPreview> previous = open.value(name))
        previous->close();
    // An entry is written only when showPreview() returns a preview.
    if (report::ReportPreview *shown = r.showPreview(mode, parent))
        open.insert(name, shown);
}

} // namespace

FormsDayReports::FormsDayReports(db::Connection &connection)
    : m_connection(connection)
{
}

// The period is half open: for 5 March it runs from the start of that day up to, but not
// including, the start of 6 March. The joins leave out a sale whose form number or user has no
// match in the other two tables.
std::optional<report::Report> FormsDayReports::dailySales(const QString &user, const QDate &day)
{
    const QString heading = app::readOfficeHeading(m_connection);
    // The whole day, whatever time of day a sale carries.
    const db::Recordset rows = m_connection.query(
        QStringLiteral("SELECT a.deal_cd, a.form_no AS formno, a.cnt AS unit, "
                       "a.amnt AS totalamunt, b.rate AS unitprice, c.comments "
                       "FROM tpx_sale_form a, tpx_form_cd b, users c "
                       "WHERE a.form_no = b.form_no AND a.deal_cd = c.user_id "
                       "AND a.deal_cd = ? AND a.status = 'A' "
                       "AND a.receipt_dt >= ? AND a.receipt_dt < ?"),
        {user, day, day.addDays(1)});
    if (rows.eof())
        return std::nullopt;
    // The grand total is the sum of the lines printed, in whole paise.
    qint64 paise = 0;
    // The column is found by its alias in the query, so the two must be changed together.
    const int amount = rows.fieldIndex(QStringLiteral("totalamunt"));
    // Each amount is rounded to whole paise before it is added, so that binary fractions do not
    // build up: 10.10 and 20.20 become 1010 and 2020, and their sum 3030 is printed as 30.30.
    for (const db::Recordset::Row &row : rows.rows())
        paise += qRound64(row.value(amount).toDouble() * 100);

    report::Report r = report::Report::fromResource(kArea, QStringLiteral("SalesOfForms"));
    r.setCaption(QStringLiteral("lblRTO"), heading);
    // The query is limited to one user, so a single row gives the code for the whole report; the
    // eof() test above ensures that there is one.
    r.setCaption(QStringLiteral("userid"),
                 rows.text(QStringLiteral("deal_cd")) + QStringLiteral("/")
                     + rows.text(QStringLiteral("comments")));
    // The C locale gives a decimal point and no grouping whatever the workstation's settings:
    // 123450 paise becomes 1234.50.
    r.setCaption(QStringLiteral("lblgrandtotal"),
                 QLocale::c().toString(double(paise) / 100, 'f', 2));
    r.setData(rows);
    return r;
}

std::optional<report::Report> FormsDayReports::allUserSales(const QDate &day)
{
    const QString heading = app::readOfficeHeading(m_connection);
    const db::Recordset rows = m_connection.query(
        QStringLiteral("SELECT a.deal_cd, a.form_no, a.cnt, a.amnt, b.rate "
                       "FROM tpx_sale_form a, tpx_form_cd b "
                       "WHERE a.form_no = b.form_no AND a.status = 'A' "
                       "AND a.receipt_dt >= ? AND a.receipt_dt < ?"),
        {day, day.addDays(1)});
    if (rows.eof())
        return std::nullopt;
    report::Report r = report::Report::fromResource(kArea, QStringLiteral("UserWiseSales"));
    r.setCaption(QStringLiteral("lblRTO"), heading);
    r.setCaption(QStringLiteral("lblRepDate"), app::toDayText(m_connection.serverToday()));
    r.setData(rows);
    return r;
}

std::optional<report::Report> FormsDayReports::userWiseStock()
{
    // Sorted by user first, so that the lines of one user stand together.
    const db::Recordset rows = m_connection.query(QStringLiteral(
        "SELECT deal_cd, form_no, cnt FROM tpx_user_form_stock ORDER BY deal_cd, form_no"));
    if (rows.eof())
        return std::nullopt;
    report::Report r = report::Report::fromResource(kArea, QStringLiteral("UserWiseStock"));
    r.setData(rows);
    return r;
}

void showDailySalesReport(QWidget *parent)
{
    // The user is the one logged in and the day is the workstation's; dailySales() itself takes
    // both from its caller.
    auto r = FormsDayReports(db::cnnMain())
                 .dailySales(app::globals().strCurrentUser, app::workstationToday());
    if (!r) {
        ui::Messages::information(QStringLiteral("Data Not found."), ui::kMainWindowTitle);
        return;
    }
    showOnce(*r, QStringLiteral("SalesOfForms"), report::PreviewMode::Modeless, parent);
}

void showAllUserSalesReport(QWidget *parent)
{
    auto r = FormsDayReports(db::cnnMain()).allUserSales(app::workstationToday());
    if (!r) {
        ui::Messages::information(QStringLiteral("No Sales Today!"), ui::kApplicationTitle);
        return;
    }
    // This preview is modal, unlike the other two, so the parent is blocked while it is open.
    showOnce(*r, QStringLiteral("UserWiseSales"), report::PreviewMode::Modal, parent);
}

void showUserWiseStockReport(QWidget *parent)
{
    // The pointer stays busy until the function returns. The preview is modeless, so showOnce()
    // does not wait for it to be closed.
    const ui::BusyCursor busy;
    auto r = FormsDayReports(db::cnnMain()).userWiseStock();
    if (!r) {
        ui::Messages::plain(QStringLiteral("Data Not found"), ui::kApplicationTitle);
        return;
    }
    showOnce(*r, QStringLiteral("UserWiseStock"), report::PreviewMode::Modeless, parent);
}

} // namespace qeb::shell
