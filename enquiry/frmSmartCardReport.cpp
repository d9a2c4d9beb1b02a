// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmSmartCardReport.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "enquiry/SmartCardActivationReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace qeb::enquiry {

namespace {
// Prints a report on smart cards activated between two dates, for either registration or licence
// cards. The constructor passes declaration() to the base class and adds the RC and DL options;
// the check and the step of the report action then read the choice back through licenceChosen().
// For licence cards the check can refuse before the step runs. The step either returns a filled
// report for the preview or throws a refusal when there is nothing to print. The "(0)" and "(1)"
// are plain parts of the object names.
const QString kRc = QStringLiteral("optRC_DL(0)");
const QString kDl = QStringLiteral("optRC_DL(1)");
const QString kSmartCardFrom = QStringLiteral("DTPicker1");
const QString kSmartCardTo = QStringLiteral("DTPicker2");

// Reading the DL button is enough, since the two options exclude each other and one is chosen from
// the start. The check and the step both ask here, so they cannot disagree about the kind of card.
bool licenceChosen(const app::ReportForm &form)
{
    return form.control<QRadioButton>(kDl)->isChecked();
}
} // namespace

frmSmartCardReport::frmSmartCardReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *options = new QWidget;
    auto *row = new QHBoxLayout(options);
    auto *rc = ui::named(new QRadioButton(QStringLiteral("RC"), options), kRc);
    auto *dl = ui::named(new QRadioButton(QStringLiteral("DL"), options), kDl);
    row->addWidget(rc);
    row->addWidget(dl);
    row->addStretch();
    // This makes the choice visible from the start and matches what licenceChosen() gives when DL
    // is off.
    rc->setChecked(true);
    addContent(options);
    control(kSmartCardFrom)->setFocus();
}

app::ReportDeclaration frmSmartCardReport::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("&Show Report")};
    show.checks = {app::ReportCheck{
        [](const app::ReportForm &form) {
            // The licence schema matters for the refusal just when DL is chosen; for RC the empty
            // text lets the report go ahead.
            return licenceChosen(form) ? app::licenceSchemaRefusal() : QString();
        },
        {},
        ui::MessageKind::Information,
        QString(ui::kMainWindowTitle)}};
    show.step = [](app::ReportForm &form) {
        auto printout = SmartCardActivationReport::fill(
            db::cnnMain(),
            licenceChosen(form) ? SmartCardActivationReport::Cards::Licence
                                : SmartCardActivationReport::Cards::Registration,
            form.date(kSmartCardFrom), form.date(kSmartCardTo), app::licenceSchema(),
            app::globals().strOfficeHead);
        // Under the window's own caption, which its menu item gave it.
        if (!printout) {
            // Throwing gives the user a message. Returning the empty result would mean no report
            // and no word about why.
            throw app::ReportRefused({QStringLiteral("No Record Found"), {},
                                      ui::MessageKind::Information, form.windowTitle()});
        }
        return printout;
    };
    // The preview is modeless, so this window stays usable while it is open, and another range can
    // be run.
    show.preview = report::PreviewMode::ModelessMaximized;
    show.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmSmartCardReport");
    d.caption = QStringLiteral("Report on Activation of Smart Card");
    d.heading = QStringLiteral("REPORT  ON  ACTIVATION OF SMART CARDS");
    d.headingName = QStringLiteral("Label49");
    d.criteria = {ReportCriterion::datePicker(kSmartCardFrom, QStringLiteral("From Date :"))
                      .labelled(QStringLiteral("Label1(0)")),
                  ReportCriterion::datePicker(kSmartCardTo, QStringLiteral("To Date :"))
                      .labelled(QStringLiteral("Label1(1)"))
                      .beside()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("&Exit");
    // Esc closes the window and Enter moves on, as the window's Tab does; on a focused button
    // the key goes on and presses it, and the Tab moves on from it.
    d.escape = app::ReportEscape::Closes;
    d.enterMovesFocus = true;
    d.enterMovesOnAfterClick = true;
    return d;
}

} // namespace qeb::enquiry
