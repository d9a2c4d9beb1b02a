// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/ApprovedWorkbookExport.h"

#include "app/Globals.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveFileDialog.h"
#include "reports/vehicle/ApprovedWorkbook.h"
#include "reports/vehicle/VehicleCountGateway.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace qeb::vehicle {

namespace {

/// More rows than the oldest spreadsheet programs hold on a sheet: the operator is warned.
constexpr qint64 kOldSheetRows = 65000;

// The one replacement opener shared by setOpener() and run(). It is a function-local static
// returned by reference, so an assignment through it lasts for the rest of the program; while it
// is empty, run() uses the desktop's program.
std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> open;
    return open;
}

} // namespace

void ApprovedWorkbookExport::setOpener(std::function<bool(const QString &)> open)
{
    opener() = std::move(open);
}

// Counts first, so that the operator can be warned or turned away before a file is chosen. The
// count and the export are two queries and must be given the same four criteria, or the label and
// the progress bar would not match the workbook.
void ApprovedWorkbookExport::run(QWidget *parent, const Criteria &c, QLabel *count,
                                 QProgressBar *progress)
{
    db::Connection &cnn = db::cnnMain();
    const qint64 rows = VehicleCountGateway(cnn).approvedExportCount(c.from, c.to, c.priceFrom,
                                                                     c.priceTo);
    // This is a warning only: the export goes on with all rows.
    if (rows > kOldSheetRows)
        ui::Messages::exclamation(QStringLiteral("Number Of Records Are More Than 65000.Use Higher "
                                                 "Version Than Office Xp To Get All Record"));
    if (rows == 0) {
        ui::Messages::exclamation(QStringLiteral(
            "No Data Found Within This Criteria.Please Change Criteria And Export Again"));
        return;
    }
    count->setText(QStringLiteral("No Of Records To Be Exported:  %1").arg(rows));
    // The bar takes int values, so a larger count is capped.
    progress->setMaximum(int(std::min<qint64>(rows, INT_MAX)));
    const QString suffix = QStringLiteral("xlsx");
    const QString path = ui::savePathWithSuffix(
        ui::askSavePath(parent, QStringLiteral("Workbook (*.xlsx)"), suffix), suffix);
    if (path.isEmpty())
        return;
    {
        // The inner block ends the life of the busy cursor before the closing message waits for
        // the operator.
        const ui::BusyCursor busy;
        const ApprovedWorkbook::Heading heading{app::globals().strOfficeHead, c.fromText,
                                                c.toText, app::getServerDateText(),
                                                app::getServerTimeText()};
        ApprovedWorkbook::write(
            cnn, path, VehicleCountGateway::approvedExport(c.from, c.to, c.priceFrom, c.priceTo),
            heading, [progress](qint64 n) {
                // QProgressBar ignores a value above its maximum. Should the export find more rows
                // than were counted, say 101 after 100, the bar stays full at 100.
                progress->setValue(int(std::min<qint64>(n, progress->maximum())));
            });
    }
    // The workbook is shown as it is written; the operator learns where it lies, also when no
    // program opens it: the file is saved all the same, so that is a warning, not a failure.
    const bool opened = opener() ? opener()(path)
                                 : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    const QString saved =
        QStringLiteral("The workbook is saved as %1").arg(QDir::toNativeSeparators(path));
    if (opened)
        ui::Messages::information(saved + QLatin1Char('.'));
    else
        ui::Messages::exclamation(saved + QStringLiteral(", but no program could open it."),
                                  QString(ui::kMainWindowTitle));
    // Reached only after a finished export; an exception from the writing leaves the bar where it
    // stopped.
    progress->setValue(0);
}

} // namespace qeb::vehicle
