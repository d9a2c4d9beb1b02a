// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicCountWindows.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/OfficeHeading.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicenceReports.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qeb::licence {

namespace {

// Runs two windows that count licence work and show the result in a list: frmPL_NPL counts issued
// licences by sex, and frmRepPendingDLRDL counts pending or received applications. Each form hands
// its declaration to the base form, which supplies the kind list, the date boxes and the buttons,
// and then adds its own radio buttons and list. A button's step casts the form back to its class,
// checks the input and asks a LicCountGateway on the main connection. Bad input leaves a step as a
// thrown ReportRefused, so the code after a check can rely on what it tested. These three names
// are the keys by which both forms find their shared controls.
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

} // namespace

// ---- Professional and non-professional licences ----

frmPL_NPL::frmPL_NPL(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    // A layout built on a widget installs itself there, so frame->layout() below is this same row
    // and the buttons line up after the caption.
    auto *row = new QHBoxLayout(frame);
    row->addWidget(ui::addCaption(frame, QStringLiteral("Please Select A Type"), QStringLiteral("Label1")));
    // None of the three buttons is checked here, so the user has to choose one before status()
    // gives a value.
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

// Runs inside the base class initialiser, before the members of frmPL_NPL exist, so it must not
// touch them. The steps reach the members later, through the form they are given.
app::ReportDeclaration frmPL_NPL::declaration()
{
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    // The cast holds because the constructor of frmPL_NPL passes this declaration for its own
    // object. Show fills the list on the window and so returns no report.
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmPL_NPL &>(form).showCounts();
        return std::nullopt;
    };
    // Any failure other than a refusal: "Error:" and its text, as an information box.
    show.errorKind = ui::MessageKind::Information;
    show.errorPrefix = QStringLiteral("Error:");
    app::ReportAction print{QStringLiteral("cmdPrintReport"), QStringLiteral("Print")};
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

// Gives nothing while no button is checked; both callers turn that into a refusal.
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

// Reads the two dates from the boxes again, so checkPeriod must have passed first. The gateway is
// made anew for each count, and its constructor throws when the schema cannot name licence tables.
SexCounts frmPL_NPL::count(LicenceKind kind, LicenceStatus status)
{
    return LicCountGateway(db::cnnMain(), app::licenceSchema())
        .issued(kind, status, date(kFrom), date(kTo));
}

/// The first seven checks of Show and Print, in their order.
static void checkPeriod(const app::ReportForm &form)
{
    if (form.text(kKind).trimmed().isEmpty())
        throw app::ReportRefused({QStringLiteral("Select a DL service type."), kKind});
    // Blank is tested before invalid, so that an empty box gets its own message, and both come
    // before the comparisons, which need real dates.
    if (untyped(form, kFrom))
        throw app::ReportRefused({QStringLiteral("From date can not be left blank."), kFrom});
    if (!typedDate(form, kFrom))
        throw app::ReportRefused({QStringLiteral("Invalid date."), kFrom});
    // The database server's day sets the limit, not this computer's clock. Today itself passes: if
    // the server says 10 May, a From date of 10 May is accepted and 11 May is refused. The To date
    // is not held against today.
    const QDate today = db::cnnMain().serverToday();
    if (form.date(kFrom) > today)
        throw app::ReportRefused({QStringLiteral("Future date not acceptable."), kFrom});
    if (untyped(form, kTo))
        throw app::ReportRefused({QStringLiteral("To date can not be left blank."), kTo});
    if (!typedDate(form, kTo))
        throw app::ReportRefused({QStringLiteral("Invalid date."), kTo});
    // Equal dates pass and give a period of one day.
    if (form.date(kFrom) > form.date(kTo))
        throw app::ReportRefused({QStringLiteral("To date can not be less than from date."), kTo});
}

// Show works in a fixed order: empty the list, check kind and period, check the status, then count
// and add one row. The row repeats the texts of the boxes as typed.
void frmPL_NPL::showCounts()
{
    // Cleared before the checks, so a refused Show leaves an empty list and not figures that
    // belong to earlier criteria.
    m_list->clearRows();
    checkPeriod(*this);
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

// Counts afresh and does not read the list, so Print works without a Show before it, and its
// figures can differ from the list if the data or the criteria have changed since.
std::optional<report::Report> frmPL_NPL::print()
{
    // Read ahead of the checks, so a failure here is reported before any refusal about the
    // criteria.
    const QString heading = app::readOfficeHeading(db::cnnMain());
    checkPeriod(*this);
    const std::optional<LicenceStatus> chosen = status();
    if (!chosen)
        throw app::ReportRefused({QStringLiteral("Select A Type: New or Renew")});
    const std::optional<LicenceKind> kind = LicCountGateway::kindOf(text(kKind));
    if (!kind)
        return std::nullopt;
    return plNplReport(count(*kind, *chosen), *kind, *chosen, date(kFrom), date(kTo), heading);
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
    // Changing the mode toggles both buttons, one off and one on. Acting only on the one switched
    // on runs choosePending once per change.
    connect(m_pending, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choosePending(true);
    });
    connect(m_received, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choosePending(false);
    });
    m_pending->setFocus();
    // Must follow the connections above: checking the button fires toggled, and that call disables
    // the date boxes and enables the days box. Connected later, the form would open with both
    // kinds of input enabled.
    m_pending->setChecked(true);
}

app::ReportDeclaration frmRepPendingDLRDL::declaration()
{
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRepPendingDLRDL &>(form).showCount();
        return std::nullopt;
    };
    show.errorKind = ui::MessageKind::Information;
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRepPendingDLRDL");
    d.caption = QStringLiteral("DL RDL Report");
    d.criteria = kindAndPeriod(app::ReportCriterion::choice(kKind, QStringLiteral("Select DL Type:"))
                                   .labelled(QStringLiteral("lblDlOPt"))
                                   .offering({QStringLiteral("DL"), QStringLiteral("RDL")}));
    d.actions = {show};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    // The days box and the date boxes both stand in the order, although one mode uses only one of
    // them; Qt skips disabled widgets when tabbing.
    d.tabOrder = {QStringLiteral("optDL_RDL_Pending"), QStringLiteral("optAppReceive"),
                  QStringLiteral("txtNoOfDays"), kFrom, kTo, kKind, QStringLiteral("cmdShow"),
                  QStringLiteral("cmdExit")};
    d.focusHighlight = false;
    return d;
}

// Empties the days and both dates but leaves the chosen kind and the rows in the list.
void frmRepPendingDLRDL::ClearForm()
{
    m_days->clear();
    control<ui::MaskedDateBox>(kFrom)->clear();
    control<ui::MaskedDateBox>(kTo)->clear();
}

// Keeps the rule that either the days box or the pair of date boxes is enabled, never both.
// Clearing first stops a value typed for one mode from staying behind in a disabled box.
void frmRepPendingDLRDL::choosePending(bool pending)
{
    ClearForm();
    m_days->setEnabled(pending);
    control<ui::MaskedDateBox>(kFrom)->setEnabled(!pending);
    control<ui::MaskedDateBox>(kTo)->setEnabled(!pending);
    // Comes after the enabling, since a disabled widget cannot take the focus.
    if (pending)
        m_days->setFocus();
    else
        control<ui::MaskedDateBox>(kFrom)->setFocus();
}

// The kind is checked in both modes, but the period only for received applications; the pending
// count uses the days box and the server's day.
void frmRepPendingDLRDL::showCount()
{
    m_list->clearRows();
    const QString type = text(kKind).trimmed();
    if (type.isEmpty())
        throw app::ReportRefused({QStringLiteral("Select a DL service type."), kKind});
    // The list offers only DL and RDL, so every text other than "DL" gets 14. A new entry in the
    // list would need a code of its own here.
    const int code = type == QLatin1String("DL") ? 11 : 14;
    qint64 total = 0;
    try {
        if (m_received->isChecked()) {
            if (untyped(*this, kFrom))
                throw app::ReportRefused(
                    {QStringLiteral("From date can not be left blank."), kFrom});
            if (!typedDate(*this, kFrom))
                throw app::ReportRefused({QStringLiteral("Invalid date."), kFrom});
            if (date(kFrom) > db::cnnMain().serverToday())
                throw app::ReportRefused({QStringLiteral("Future date not acceptable."), kFrom});
            if (untyped(*this, kTo))
                throw app::ReportRefused({QStringLiteral("To date can not be left blank."), kTo});
            if (!typedDate(*this, kTo))
                throw app::ReportRefused({QStringLiteral("Invalid date."), kTo});
            if (date(kFrom) > date(kTo))
                throw app::ReportRefused(
                    {QStringLiteral("To date can not be less than from date."), kTo});
            total = LicCountGateway(db::cnnMain(), app::licenceSchema())
                        .received(code, date(kFrom), date(kTo));
        } else {
            // An empty days box reads as 0, because toInt gives 0 for text that is no number. With
            // 7 days and a server day of 10 May, the count covers 3 May to 9 May.
            total = LicCountGateway(db::cnnMain(), app::licenceSchema())
                        .pending(code, m_days->text().toInt(), db::cnnMain().serverToday());
        }
    } catch (const app::ReportRefused &) {
        // Passes refusals on unchanged, so their own message and control survive and the general
        // handler below cannot replace them with "Err.".
        throw;
    } catch (const std::exception &) {
        // One case is the std::range_error that pending throws when the day count reaches back
        // past the calendar.
        throw app::ReportRefused({QStringLiteral("Err.")});
    }
    // A zero count is a refusal here and adds no row, unlike frmPL_NPL, which lists its zeros.
    if (total == 0)
        throw app::ReportRefused({QStringLiteral("No record found.")});
    m_list->addRow({text(kKind), QString::number(total)});
}

} // namespace qeb::licence
