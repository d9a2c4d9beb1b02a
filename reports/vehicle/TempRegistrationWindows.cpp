// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/TempRegistrationWindows.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"
#include "reports/vehicle/TempRegistrationReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace qeb::vehicle {

namespace {

// Puts three windows in front of the temporary registrations: a list by date range, one vehicle's
// certificate and a user's daily collection. The first is a declaration alone; the other two are
// forms that pass their declaration to app::ReportForm and add behaviour of their own. Pressing a
// report button runs that action's step, which reads the controls by name, fetches through
// TempRegistrationGateway and has TempRegistrationReport lay out the result. A step refuses by
// throwing ReportRefused, or returns nothing when there is no report.
const QString kCertificateTitle = QStringLiteral("Temp Reg Certificate");

} // namespace

// ---- Temporary registrations by receipt date ----

app::ReportDeclaration frmTempDtRptDeclaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&Show")};
    app::ReportCheck order;
    // The test returns the message to show, or an empty string when the range is in order. The
    // same day in both pickers passes, since only a to date before the from date is refused.
    order.test = [](const app::ReportForm &form) {
        return form.date(QStringLiteral("DTPicker2")) < form.date(QStringLiteral("DTPicker1"))
                   ? QStringLiteral("TO_DATE  can  not  be  less  than  FROM_DATE....")
                   : QString();
    };
    order.kind = ui::MessageKind::Critical;
    show.checks = {order};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        db::Connection &cnn = db::cnnMain();
        const QDate from = form.date(QStringLiteral("DTPicker1"));
        const QDate to = form.date(QStringLiteral("DTPicker2"));
        // The count comes from a query of its own over the same two dates and is what the list
        // prints as its total; the rows alone decide whether there is a report.
        const qint64 count = TempRegistrationGateway::receiptedCount(cnn, from, to);
        const db::Recordset rows = TempRegistrationGateway::receipted(cnn, from, to);
        if (rows.isEmpty())
            return std::nullopt;
        return TempRegistrationReport::list(rows, count, from, to, app::globals().strOfficeHead);
    };
    show.noRows = QStringLiteral("Data Not Found.");
    show.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTempDtRpt");
    d.caption = QStringLiteral("Temporary  Registration  Report  ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter  Temporary  Regn_Date   ::");
    d.criteria = {ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From Date  :"))
                      .showingMonthName(),
                  ReportCriterion::datePicker(QStringLiteral("DTPicker2"), QStringLiteral("To  Date  :"))
                      .showingMonthName()};
    d.actions = {show};
    d.exitName = QStringLiteral("Command1");
    d.escape = app::ReportEscape::Ignored;
    return d;
}

// ---- Temporary registration certificate ----

frmTempRegCertificate::frmTempRegCertificate(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    setFocusHighlight(false);
    auto *marks = control<QComboBox>(QStringLiteral("cmbRegnNo"));
    // The combo box has a line edit only while it is editable, which the typed() criterion in the
    // declaration provides; without that, lineEdit() would be null.
    ui::makeUpperCase(marks->lineEdit());
    // The list belongs to the date last left in the date box.
    addLeaveCheck(control<QWidget>(QStringLiteral("txtReportDt")), [this] {
        // The result is always true, so the focus may leave the date box even when the date is
        // invalid or has no marks; fillMarks only tells the user.
        fillMarks();
        return true;
    });
}

app::ReportDeclaration frmTempRegCertificate::declaration()
{
    using app::ReportCriterion;
    app::ReportAction print{QStringLiteral("cmdReport"), QStringLiteral("Report")};
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // The text of the box counts, not the chosen entry, so a mark typed by hand works without
        // being in the list.
        const QString mark = form.control<QComboBox>(QStringLiteral("cmbRegnNo"))->currentText();
        if (mark.isEmpty())
            throw app::ReportRefused({QStringLiteral("Select Registration No. "), {},
                                      ui::MessageKind::Information,
                                      QStringLiteral("Temp Regn. Certificate")});
        const auto certificate = TempRegistrationGateway::certificate(db::cnnMain(), mark);
        // A mark that is filled in but unknown is refused here with a message of its own, before
        // any form is loaded.
        if (!certificate)
            throw app::ReportRefused({QStringLiteral("Record not found for this Reg. No. "), {},
                                      ui::MessageKind::Information, kCertificateTitle});
        return TempRegistrationReport::certificate(*certificate, app::globals().strOfficeHead);
    };
    print.preview = report::PreviewMode::Modeless;
    app::ReportAction clear{QStringLiteral("cmdClear"), QStringLiteral("Clear")};
    clear.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        form.control<ui::MaskedDateBox>(QStringLiteral("txtReportDt"))->clear();
        auto *marks = form.control<QComboBox>(QStringLiteral("cmbRegnNo"));
        // clear() removes the marks of the old date, which no longer belong to an empty date box.
        // The focus then goes to the date box, and leaving that box fills the list again.
        marks->clear();
        marks->setEditText(QString());
        form.control<QWidget>(QStringLiteral("txtReportDt"))->setFocus();
        return std::nullopt;
    };
    clear.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTempRegCertificate");
    d.caption = QStringLiteral("Temp Registration Certificate");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::maskedDate(QStringLiteral("txtReportDt"), QStringLiteral("Date :"))
                      .uncheckedDate(),
                  ReportCriterion::choice(QStringLiteral("cmbRegnNo"),
                                          QStringLiteral("Registration No. :"))
                      .typed()};
    d.actions = {print, clear};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    return d;
}

// Rebuilds the list of marks for the date in the box and keeps what the user has typed. The old
// entries go first, so an invalid date or a day without marks never leaves another day's marks on
// offer.
void frmTempRegCertificate::fillMarks()
{
    auto *marks = control<QComboBox>(QStringLiteral("cmbRegnNo"));
    const QString typed = marks->currentText();
    marks->clear();
    // Clearing an editable combo box also empties its text, so the typed mark is put back at once;
    // the early returns below then keep it too.
    marks->setEditText(typed);
    auto *day = control<ui::MaskedDateBox>(QStringLiteral("txtReportDt"));
    if (!day->isValidDate()) {
        ui::Messages::information(QStringLiteral("Invalid date"), kCertificateTitle);
        return;
    }
    // The query runs inside app::guarded because this function is called from the leave check and
    // not from an action's step.
    app::guarded([&] {
        const QStringList found = TempRegistrationGateway::marks(db::cnnMain(), day->date());
        if (found.isEmpty()) {
            ui::Messages::information(QStringLiteral("No records found for the give date"),
                                      kCertificateTitle);
            // The box stays disabled until a date with marks is left in the date box, which
            // enables it again below.
            marks->setEnabled(false);
            return;
        }
        marks->setEnabled(true);
        marks->addItems(found);
        // Adding entries to an empty combo box selects the first one and overwrites the text.
        // Dropping the selection and setting the typed text again keeps a mark from being chosen
        // that the user did not pick.
        marks->setCurrentIndex(-1);
        marks->setEditText(typed);
    });
}

// ---- User-wise fee and tax collection ----

frmUserWiseReport::frmUserWiseReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    setFocusHighlight(false);
}

app::ReportDeclaration frmUserWiseReport::declaration()
{
    using app::ReportCriterion;
    app::ReportAction print{QStringLiteral("cmdReport"), QStringLiteral("Report")};
    print.step = [](app::ReportForm &form) {
        // The cast holds only while this declaration is used by a frmUserWiseReport, as in the
        // constructor above.
        return static_cast<frmUserWiseReport &>(form).report();
    };
    print.preview = report::PreviewMode::Modeless;
    app::ReportAction clear{QStringLiteral("cmdClear"), QStringLiteral("Clear")};
    clear.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto *day = form.control<ui::DatePicker>(QStringLiteral("DTReportDt"));
        app::startAtServerToday({day});
        // Only the text is emptied; the user codes in the list stay, unlike the marks of the
        // certificate window, which depend on the date.
        form.control<QComboBox>(QStringLiteral("cmbUser"))->setEditText(QString());
        day->setFocus();
        return std::nullopt;
    };
    clear.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmUserWiseReport");
    d.caption = QStringLiteral("User wise daily report");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::datePicker(QStringLiteral("DTReportDt"), QStringLiteral("Date :")),
                  ReportCriterion::choice(QStringLiteral("cmbUser"), QStringLiteral("User Code :"))
                      .typed()};
    d.actions = {print, clear};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    return d;
}

// Prints the fee or the tax collection of one user and day, as StrRepo says. It must hold
// "UserWiseFeeColl" or "UserWiseTaxColl" before Report is pressed; with another value the function
// returns nothing and does not read the database.
std::optional<report::Report> frmUserWiseReport::report()
{
    const QString typed = text(QStringLiteral("cmbUser"));
    if (typed.isEmpty())
        throw app::ReportRefused({QStringLiteral("Enter User ID"), {}, ui::MessageKind::Information,
                                  QStringLiteral("Temp Tax Collection")});
    const bool fees = StrRepo == QLatin1String("UserWiseFeeColl");
    if (!fees && StrRepo != QLatin1String("UserWiseTaxColl"))
        return std::nullopt;
    db::Connection &cnn = db::cnnMain();
    TempRegistrationReport::Collection h;
    h.day = date(QStringLiteral("DTReportDt"));
    h.userTyped = typed;
    h.officeHead = app::globals().strOfficeHead;
    // The queries get the user without outer blanks, while the heading and the message keep the
    // text as typed.
    const QString user = typed.trimmed();
    // The same flag picks the rows, the cancelled receipts and the printout, so all three must
    // switch together; fee rows lack no check here, and the tax form sums a different column.
    const db::Recordset rows = fees ? TempRegistrationGateway::feeReceipts(cnn, h.day, user)
                                    : TempRegistrationGateway::taxReceipts(cnn, h.day, user);
    const QStringList cancelled = fees ? TempRegistrationGateway::cancelledFees(cnn, h.day, user)
                                       : TempRegistrationGateway::cancelledTaxes(cnn, h.day, user);
    if (rows.isEmpty()) {
        // The empty report is shown all the same, with its total 0.00.
        ui::Messages::information(QStringLiteral("Record not found for this User ID ") + typed,
                                  fees ? QString(ui::kApplicationTitle)
                                       : QStringLiteral("Temp tax collection"));
    }
    // The server's date and time are read after the message box has been closed, so they are those
    // of the printout.
    h.dateText = app::getServerDateText();
    h.timeText = app::getServerTimeText();
    return fees ? TempRegistrationReport::fees(rows, cancelled, h)
                : TempRegistrationReport::taxes(rows, cancelled, h);
}

} // namespace qeb::vehicle
