// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmRecpCount.h"

#include "app/Globals.h"
#include "enquiry/EnquiryNewRegnReceiptGateway.h"
#include "enquiry/NewRegnReceiptReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace qeb::enquiry {

namespace {
// Builds a report window over two dates with two separate results: Show puts numbered receipt
// lines in a list on the window, and Print returns a filled report. The constructor passes
// declaration() to the base class and then adds the option buttons and the list as extra content.
// The checks and steps keep no pointers to these controls but find them through the object names
// defined here, so a control must be created under the same name by which a step later asks for
// it.
const QString kRecpFrom = QStringLiteral("MaskEdBox1");
const QString kRecpTo = QStringLiteral("MaskEdBox2");
const QString kRecpNew = QStringLiteral("optNew");
const QString kRecpAll = QStringLiteral("optAll");
const QString kRecpList = QStringLiteral("ListView2");
} // namespace

// declaration() is static because it runs before the base class exists; it can describe actions
// but not touch a control. The option buttons and the list its steps ask for are created in this
// body, before the user can press anything.
frmRecpCount::frmRecpCount(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *options = new QWidget;
    auto *row = new QHBoxLayout(options);
    // Neither is chosen at first; choosing one clears the other.
    row->addWidget(ui::named(new QRadioButton(QStringLiteral("New Application Receipt"), options),
                             kRecpNew));
    row->addWidget(ui::named(new QRadioButton(QStringLiteral("All Receipt"), options), kRecpAll));
    row->addStretch();
    addContent(options);
    auto *list = ui::named(new ui::ReportListView, kRecpList);
    setColumns(list, {{QStringLiteral("Sl No"), 500},
                      {QStringLiteral("REGN NO"), 1440},
                      {QStringLiteral("FEES"), 1000},
                      {QStringLiteral("FINE"), 1000},
                      {QStringLiteral("RECP_NO"), 1400},
                      {QStringLiteral("DEAL_PERSON"), 2500}});
    addContent(list);
    resize(720, 520);
    button(QStringLiteral("cmdRpt"))->setFocus();
}

app::ReportDeclaration frmRecpCount::declaration()
{
    using app::ReportCriterion;
    app::ReportAction print{QStringLiteral("cmdPrintNRcpt"),
                            QStringLiteral("&Print New Regn Application Receipt")};
    // Nothing to print says nothing.
    print.step = [](app::ReportForm &form) {
        // The same connection serves the query and the print date, so the date on the printout
        // comes from the server and not from the workstation's clock.
        db::Connection &cnn = db::cnnMain();
        EnquiryNewRegnReceiptGateway receipts(cnn);
        return NewRegnReceiptReport::fill(receipts, form.date(kRecpFrom), form.date(kRecpTo),
                                          cnn.serverToday(), app::globals().strOfficeHead);
    };

    app::ReportAction show{QStringLiteral("cmdRpt"), QStringLiteral("&Show")};
    // An empty text means the check passes. Neither option is chosen when the window opens, so
    // without this check the step would take an untouched window for a choice of new applications.
    show.checks = {app::ReportCheck{[](const app::ReportForm &form) {
        return form.control<QRadioButton>(kRecpNew)->isChecked()
                       || form.control<QRadioButton>(kRecpAll)->isChecked()
                   ? QString()
                   : EnquiryNewRegnReceiptGateway::noOptionText();
    }}};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto *list = form.control<ui::ReportListView>(kRecpList);
        list->clearRows();
        // The check has made sure that one of the two is chosen, so "not All" can only mean new
        // applications here.
        const auto which = form.control<QRadioButton>(kRecpAll)->isChecked()
                               ? EnquiryNewRegnReceiptGateway::Lines::All
                               : EnquiryNewRegnReceiptGateway::Lines::NewApplications;
        appendRows(list,
                   EnquiryNewRegnReceiptGateway(db::cnnMain())
                       .lines(form.date(kRecpFrom), form.date(kRecpTo), which),
                   true);
        // The result is already in the list, so there is no report to hand on.
        return std::nullopt;
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRecpCount");
    d.caption = QStringLiteral("C O U N T    R E C E P T    F O R     N E W   R E G I S T R A T I O N"
                               "      ::");
    // Each date in a frame of its own, both with one caption.
    const QString caption = QStringLiteral("Enter Date of Registration :");
    d.criteria = {ReportCriterion::datePicker(kRecpFrom).inFrame(QStringLiteral("Frame1"), caption),
                  ReportCriterion::datePicker(kRecpTo).inFrame(QStringLiteral("Frame2"), caption).beside()};
    d.actions = {print, show};
    // No key handling of its own.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    d.firstFocus = QStringLiteral("cmdRpt");
    return d;
}

} // namespace qeb::enquiry
