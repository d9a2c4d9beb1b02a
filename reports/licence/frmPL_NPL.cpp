// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicCountWindows.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/OfficeHeading.h"
#include "app/ReportChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicCountReport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qeb::licence {

namespace {

const QString kKind = QStringLiteral("cboDltype");
const QString kFrom = QStringLiteral("mskFromDate");
const QString kTo = QStringLiteral("mskTodate");

/// The kind list, then the From and To boxes.
std::vector<app::ReportCriterion> kindAndPeriod(const app::ReportCriterion &kind)
{
    std::vector<app::ReportCriterion> criteria =
        periodBoxes(kFrom, QStringLiteral("lblFromDate"), kTo, QStringLiteral("lblToDate"));
    criteria.insert(criteria.begin(), kind);
    return criteria;
}

/// A DL service type is chosen.
app::ReportCheck kindChosen()
{
    return app::reportChecks::given(kKind, QStringLiteral("Select a DL service type."));
}

/// The checks of the typed period, in their order: each box typed and a real date, From not
/// after the server's today, then the order of the two.
std::vector<app::ReportCheck> countPeriodChecks()
{
    using namespace app::reportChecks;
    const QString invalid = QStringLiteral("Invalid date.");
    return {
        given(kFrom, QStringLiteral("From date can not be left blank.")),
        validDate(kFrom, invalid),
        notAfterToday(kFrom, QStringLiteral("Future date not acceptable.")),
        given(kTo, QStringLiteral("To date can not be left blank.")),
        validDate(kTo, invalid),
        inOrder(kFrom, kTo, QStringLiteral("To date can not be less than from date.")).focusOn(kTo),
    };
}

} // namespace

// ---- Professional and non-professional licences ----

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
    std::vector<app::ReportCheck> checks = countPeriodChecks();
    checks.insert(checks.begin(), kindChosen());
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    // The list is emptied first, also when a check then refuses.
    show.before = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(QStringLiteral("lvwShowReport"))->clearRows();
    };
    show.checks = checks;
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmPL_NPL &>(form).showCounts();
        return std::nullopt;
    };
    // Any failure other than a refusal: "Error:" and its text, as an information box.
    show.errorKind = ui::MessageKind::Information;
    show.errorPrefix = QStringLiteral("Error:");
    app::ReportAction print{QStringLiteral("cmdPrintReport"), QStringLiteral("Print")};
    print.checks = checks;
    print.step = [](app::ReportForm &form) { return static_cast<frmPL_NPL &>(form).print(); };
    print.errorKind = ui::MessageKind::Information;
    print.errorPrefix = QStringLiteral("Error:");
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmPL_NPL");
    d.caption = QStringLiteral("Report on Non Professional and Professional DL");
    d.criteria = kindAndPeriod(app::ReportCriterion::choice(kKind, QStringLiteral("Select DL Type:"))
                                   .labelled(QStringLiteral("lblDlOPt"))
                                   .offering({QStringLiteral("PL"), QStringLiteral("NPL"),
                                              QStringLiteral("PL & NPL"),
                                              QStringLiteral("Public Service Vehicle"),
                                              QStringLiteral("PL Others")}));
    d.actions = {show, print};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    d.focusHighlight = false;
    return d;
}

std::optional<LicenceStatus> frmPL_NPL::status() const
{
    if (m_new->isChecked())
        return LicenceStatus::New;
    if (m_renew->isChecked())
        return LicenceStatus::Renewed;
    if (m_all->isChecked())
        return LicenceStatus::All;
    return std::nullopt;
}

SexCounts frmPL_NPL::count(LicenceKind kind, LicenceStatus status)
{
    return LicCountGateway(db::cnnMain(), app::licenceSchema())
        .issued(kind, status, date(kFrom), date(kTo));
}

void frmPL_NPL::showCounts()
{
    const std::optional<LicenceStatus> chosen = status();
    if (!chosen)
        throw app::ReportRefused({QStringLiteral("Select A Type: New or Renew or All")});
    const std::optional<LicenceKind> kind = LicCountGateway::kindOf(text(kKind));
    if (!kind)
        return;
    const SexCounts counts = count(*kind, *chosen);
    // The statement always gives one row, zeros for an empty period.
    m_list->addRow({text(kKind), text(kFrom), text(kTo), QString::number(counts.male),
                    QString::number(counts.female), QString::number(counts.total)});
    m_list->autoSizeColumns();
}

std::optional<report::Report> frmPL_NPL::print()
{
    const QString heading = app::readOfficeHeading(db::cnnMain());
    const std::optional<LicenceStatus> chosen = status();
    if (!chosen)
        throw app::ReportRefused({QStringLiteral("Select A Type: New or Renew")});
    const std::optional<LicenceKind> kind = LicCountGateway::kindOf(text(kKind));
    if (!kind)
        return std::nullopt;
    return LicCountReport::plNpl(count(*kind, *chosen), *kind, *chosen, date(kFrom), date(kTo),
                                 heading);
}

// ---- Pending applications ----

frmRepPendingDLRDL::frmRepPendingDLRDL(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *modes = ui::named(new QGroupBox, QStringLiteral("Frame2"));
    auto *row = new QHBoxLayout(modes);
    m_pending = ui::named(new QRadioButton(QStringLiteral("Pending Case"), modes),
                          QStringLiteral("optDL_RDL_Pending"));
    modes->layout()->addWidget(m_pending);
    m_received = ui::named(new QRadioButton(QStringLiteral("Application Received"), modes),
                           QStringLiteral("optAppReceive"));
    modes->layout()->addWidget(m_received);
    auto *daysFrame = ui::named(new QGroupBox, QStringLiteral("Frame3"));
    auto *daysRow = new QHBoxLayout(daysFrame);
    daysRow->addWidget(ui::addCaption(daysFrame, QStringLiteral("Enter No of Prev Days"),
                                      QStringLiteral("lblNoOfDays")));
    m_days = ui::named(new QLineEdit(daysFrame), QStringLiteral("txtNoOfDays"));
    ui::makeDigitsOnly(m_days, 5);
    daysRow->addWidget(m_days);
    row->addWidget(daysFrame);
    addContent(modes);
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwShowReport"));
    m_list->setHeaders({QStringLiteral("DL Type"), QStringLiteral("Total Number")});
    addContent(m_list);
    connect(m_pending, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choosePending(true);
    });
    connect(m_received, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choosePending(false);
    });
    m_pending->setFocus();
    m_pending->setChecked(true);
}

app::ReportDeclaration frmRepPendingDLRDL::declaration()
{
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    // The list is emptied first, also when a check then refuses.
    show.before = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(QStringLiteral("lvwShowReport"))->clearRows();
    };
    show.checks = {kindChosen()};
    // The period is checked only for the applications received.
    for (app::ReportCheck &check : countPeriodChecks()) {
        show.checks.push_back(onlyWhen(
            [](const app::ReportForm &form) { return form.ticked(QStringLiteral("optAppReceive")); },
            std::move(check)));
    }
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRepPendingDLRDL &>(form).showCount();
        return std::nullopt;
    };
    // Any failure but a refusal: "Err." alone; its reason goes to standard error.
    show.errorKind = ui::MessageKind::Information;
    show.errorFixedText = QStringLiteral("Err.");
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRepPendingDLRDL");
    d.caption = QStringLiteral("DL RDL Report");
    d.criteria = kindAndPeriod(app::ReportCriterion::choice(kKind, QStringLiteral("Select DL Type:"))
                                   .labelled(QStringLiteral("lblDlOPt"))
                                   .offering({QStringLiteral("DL"), QStringLiteral("RDL")}));
    d.actions = {show};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    d.tabOrder = {QStringLiteral("optDL_RDL_Pending"), QStringLiteral("optAppReceive"),
                  QStringLiteral("txtNoOfDays"), kFrom, kTo, kKind, QStringLiteral("cmdShow"),
                  QStringLiteral("cmdExit")};
    d.focusHighlight = false;
    return d;
}

void frmRepPendingDLRDL::ClearForm()
{
    m_days->clear();
    control<ui::MaskedDateBox>(kFrom)->clear();
    control<ui::MaskedDateBox>(kTo)->clear();
}

void frmRepPendingDLRDL::choosePending(bool pending)
{
    ClearForm();
    m_days->setEnabled(pending);
    control<ui::MaskedDateBox>(kFrom)->setEnabled(!pending);
    control<ui::MaskedDateBox>(kTo)->setEnabled(!pending);
    if (pending)
        m_days->setFocus();
    else
        control<ui::MaskedDateBox>(kFrom)->setFocus();
}

void frmRepPendingDLRDL::showCount()
{
    const int code = text(kKind).trimmed() == QLatin1String("DL") ? 11 : 14;
    LicCountGateway counts(db::cnnMain(), app::licenceSchema());
    const qint64 total =
        m_received->isChecked()
            ? counts.received(code, date(kFrom), date(kTo))
            : counts.pending(code, m_days->text().toInt(), db::cnnMain().serverToday());
    if (total == 0)
        throw app::ReportRefused({QStringLiteral("No record found.")});
    m_list->addRow({text(kKind), QString::number(total)});
}

} // namespace qeb::licence
