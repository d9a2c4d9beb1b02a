// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmPL_NPL.h"

#include "app/LicenceSchema.h"
#include "app/OfficeHeading.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicCountReport.h"
#include "reports/licence/LicReportCriteria.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qeb::licence {

namespace {

/// Show and Print refuse alike while no status is chosen, each with its own text.
app::ReportCheck statusChosen(const QString &text)
{
    // Finds the buttons by the object names given in the constructor, so a renamed button has to
    // be renamed here too. The test is true, and the click refused, when none of the three is
    // ticked.
    return refusal(
        [](const app::ReportForm &form) {
            return !form.ticked(QStringLiteral("optNew")) && !form.ticked(QStringLiteral("optRenew"))
                   && !form.ticked(QStringLiteral("optAll"));
        },
        text);
}

} // namespace

// The three radio buttons share the frame as parent, which makes Qt treat them as exclusive:
// ticking one unticks the others. None is ticked at the start, so Show and Print refuse until the
// user picks one.
frmPL_NPL::frmPL_NPL(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    auto *row = new QHBoxLayout(frame);
    row->addWidget(ui::addCaption(frame, QStringLiteral("Please Select A Type"), QStringLiteral("Label1")));
    m_new = ui::named(new QRadioButton(QStringLiteral("New"), frame), QStringLiteral("optNew"));
    frame->layout()->addWidget(m_new);
    m_renew = ui::named(new QRadioButton(QStringLiteral("Renewed"), frame),
                        QStringLiteral("optRenew"));
    frame->layout()->addWidget(m_renew);
    m_all = ui::named(new QRadioButton(QStringLiteral("All"), frame), QStringLiteral("optAll"));
    frame->layout()->addWidget(m_all);
    addContent(frame);
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwShowReport"));
    m_list->setHeaders({QStringLiteral("DL Type"), QStringLiteral("From Date"),
                        QStringLiteral("To Date"), QStringLiteral("Male"), QStringLiteral("Female"),
                        QStringLiteral("Total")});
    addContent(m_list);
}

app::ReportDeclaration frmPL_NPL::declaration()
{
    // The checks common to both actions are gathered first. The kind check is put at the front, so
    // a missing kind is reported before a problem with the period.
    std::vector<app::ReportCheck> checks = countPeriodChecks();
    checks.insert(checks.begin(), countKindChosen());
    // Copied before the status check is added, because Show and Print word that refusal
    // differently.
    std::vector<app::ReportCheck> showChecks = checks;
    showChecks.push_back(statusChosen(QStringLiteral("Select A Type: New or Renew or All")));
    app::ReportAction show = countShow(showChecks, [](app::ReportForm &form) {
        static_cast<frmPL_NPL &>(form).showCounts();
    });
    // Any failure other than a refusal: "Error:" and its text, as an information box.
    show.errorKind = ui::MessageKind::Information;
    show.errorPrefix = QStringLiteral("Error:");
    app::ReportAction print{QStringLiteral("cmdPrintReport"), QStringLiteral("Print")};
    // Print has the full set of checks of its own, since it can be clicked without a Show before
    // it.
    print.checks = checks;
    print.checks.push_back(statusChosen(QStringLiteral("Select A Type: New or Renew")));
    print.step = [](app::ReportForm &form) { return static_cast<frmPL_NPL &>(form).print(); };
    print.errorKind = show.errorKind;
    print.errorPrefix = show.errorPrefix;
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmPL_NPL");
    d.caption = QStringLiteral("Report on Non Professional and Professional DL");
    // The chosen text is later passed to LicCountGateway::kindOf(). An entry that kindOf() does
    // not know would make showCounts() and print() end without a result.
    d.criteria = countKindAndPeriod({QStringLiteral("PL"), QStringLiteral("NPL"),
                                     QStringLiteral("PL & NPL"),
                                     QStringLiteral("Public Service Vehicle"),
                                     QStringLiteral("PL Others")});
    d.actions = {show, print};
    d.exitCaption = QStringLiteral("Exit");
    return d;
}

// All is the fallback and m_all is not looked at. That holds because statusChosen() has already
// refused a click with nothing ticked; a caller that skips the checks would get All.
LicenceStatus frmPL_NPL::status() const
{
    if (m_new->isChecked())
        return LicenceStatus::New;
    if (m_renew->isChecked())
        return LicenceStatus::Renewed;
    return LicenceStatus::All;
}

// Shared by the list row and the printout, so both count by the same rules and the same two date
// boxes. Each call queries the database again.
SexCounts frmPL_NPL::count(LicenceKind kind, LicenceStatus status)
{
    return LicCountGateway(db::cnnMain(), app::licenceSchema())
        .issued(kind, status, date(kCountFrom), date(kCountTo));
}

// Adds one row per call and removes none itself. The kind and the dates are shown as they stand in
// the controls, the counts as the gateway returned them.
void frmPL_NPL::showCounts()
{
    const std::optional<LicenceKind> kind = LicCountGateway::kindOf(text(kCountKind));
    if (!kind)
        return;
    const SexCounts counts = count(*kind, status());
    // The statement always gives one row, zeros for an empty period.
    m_list->addRow({text(kCountKind), text(kCountFrom), text(kCountTo),
                    QString::number(counts.male), QString::number(counts.female),
                    QString::number(counts.total)});
    // Done after the row is added so that its texts count towards the widths.
    m_list->autoSizeColumns();
}

// Takes nothing from the list: kind, status and period are read from the controls at the time of
// the click and counted anew. The printout can therefore differ from the rows on screen if the
// criteria were changed after Show.
std::optional<report::Report> frmPL_NPL::print()
{
    const QString heading = app::readOfficeHeading(db::cnnMain());
    const std::optional<LicenceKind> kind = LicCountGateway::kindOf(text(kCountKind));
    if (!kind)
        return std::nullopt;
    return LicCountReport::plNpl(count(*kind, status()), *kind, status(), date(kCountFrom),
                                 date(kCountTo), heading);
}

} // namespace qeb::licence
