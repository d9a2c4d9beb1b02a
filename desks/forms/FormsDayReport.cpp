// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsDayReport.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Messages.h"

#include <QHash>
#include <QLocale>
#include <QPointer>

namespace qeb::forms {

namespace {

// Builds three reports on form sales and stock and shows each in a preview. The FormsDayReport
// functions read through the gateway they are given and return nothing when there are no rows; the
// show functions supply the gateway, user and day, and turn that nothing into a message. Finished
// reports go through showOnce(), which remembers the open preview under the report's name.
const QString kArea = QStringLiteral("forms");

/// Each report has one preview: a new run replaces the one still open.
void showOnce(const report::Report &r, const QString &name, report::PreviewMode mode,
              QWidget *parent)
{
    // Shared by all three reports for the whole run. A QPointer turns null when its preview is
    // deleted, so an entry left behind by a deleted window is skipped, not followed.
    static QHash<QString, QPointer<report::ReportPreview>> open;
    if (const QPointer<report::ReportPreview> previous = open.value(name))
        previous->close();
    // A null result is not recorded.
    if (report::ReportPreview *shown = r.showPreview(mode, parent))
        open.insert(name, shown);
}

} // namespace

std::optional<report::Report> FormsDayReport::dailySales(FormsDayReportGateway &sales,
                                                         const QString &user, const QDate &day)
{
    const QString heading = sales.officeHeading();
    const db::Recordset rows = sales.dailySales(user, day);
    if (rows.eof())
        return std::nullopt;
    // The grand total is the sum of the lines printed, in whole paise.
    qint64 paise = 0;
    const int amount = rows.fieldIndex(QStringLiteral("totalamunt"));
    // Each line is rounded to a whole number before adding, so binary fractions can't pile up:
    // 10.10 and 0.20 become 1010 and 20, the sum 1030, and the caption 10.30.
    for (const db::Recordset::Row &row : rows.rows())
        paise += qRound64(row.value(amount).toDouble() * 100);

    report::Report r = report::Report::fromResource(kArea, QStringLiteral("SalesOfForms"));
    r.setCaption(QStringLiteral("lblRTO"), heading);
    // Read from the record the set stands on, which the eof() test above has shown to exist.
    r.setCaption(QStringLiteral("userid"),
                 rows.text(QStringLiteral("deal_cd")) + QStringLiteral("/")
                     + rows.text(QStringLiteral("comments")));
    // The C locale gives a decimal point and no grouping, whatever the workstation's settings.
    r.setCaption(QStringLiteral("lblgrandtotal"),
                 QLocale::c().toString(double(paise) / 100, 'f', 2));
    r.setData(rows);
    return r;
}

std::optional<report::Report> FormsDayReport::allUserSales(FormsDayReportGateway &sales,
                                                           const QDate &day)
{
    const QString heading = sales.officeHeading();
    const db::Recordset rows = sales.allUserSales(day);
    if (rows.eof())
        return std::nullopt;
    report::Report r = report::Report::fromResource(kArea, QStringLiteral("UserWiseSales"));
    r.setCaption(QStringLiteral("lblRTO"), heading);
    r.setCaption(QStringLiteral("lblRepDate"), app::toDayText(sales.serverToday()));
    r.setData(rows);
    return r;
}

// Takes neither user nor day, and sets no captions: the rows are all this report gets.
std::optional<report::Report> FormsDayReport::userWiseStock(FormsDayReportGateway &sales)
{
    const db::Recordset rows = sales.userWiseStock();
    if (rows.eof())
        return std::nullopt;
    report::Report r = report::Report::fromResource(kArea, QStringLiteral("UserWiseStock"));
    r.setData(rows);
    return r;
}

void showDailySalesReport(QWidget *parent)
{
    FormsDayReportGateway sales(db::cnnMain());
    auto r = FormsDayReport::dailySales(sales, app::globals().strCurrentUser,
                                        app::workstationToday());
    if (!r) {
        ui::Messages::information(QStringLiteral("Data Not found."), ui::kMainWindowTitle);
        return;
    }
    // Modeless, so the user can ask for the report again while this preview is open; the name is
    // the key under which showOnce() finds and closes the old one.
    showOnce(*r, QStringLiteral("SalesOfForms"), report::PreviewMode::Modeless, parent);
}

void showAllUserSalesReport(QWidget *parent)
{
    FormsDayReportGateway sales(db::cnnMain());
    auto r = FormsDayReport::allUserSales(sales, app::workstationToday());
    if (!r) {
        ui::Messages::information(QStringLiteral("No Sales Today!"), ui::kApplicationTitle);
        return;
    }
    showOnce(*r, QStringLiteral("UserWiseSales"), report::PreviewMode::Modal, parent);
}

void showUserWiseStockReport(QWidget *parent)
{
    // Lives until the function returns, so it spans the query as well as the opening of the
    // preview.
    const ui::BusyCursor busy;
    FormsDayReportGateway sales(db::cnnMain());
    auto r = FormsDayReport::userWiseStock(sales);
    if (!r) {
        ui::Messages::plain(QStringLiteral("Data Not found"), ui::kApplicationTitle);
        return;
    }
    showOnce(*r, QStringLiteral("UserWiseStock"), report::PreviewMode::Modeless, parent);
}

} // namespace qeb::forms
