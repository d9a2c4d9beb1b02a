// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmRepPendingDLRDL.h"

#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/licence/LicCountGateway.h"
#include "reports/licence/LicReportCriteria.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>

namespace qeb::licence {

// Counts licence applications of one kind, either pending over a number of previous days or
// received in a period. The two radio buttons switch between these modes through choosePending(),
// which leaves one mode's boxes enabled and empties both. The signals are connected before the
// pending button is ticked, so that the first tick already sets up the boxes; ticked earlier, it
// would leave both sides enabled. Show runs the checks and then showCount(), which asks the
// gateway for the number that fits the mode and adds a row to the list.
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
    // typedDays() relies on this: with digits alone, a number too large to hold is what is left to
    // fail.
    ui::makeDigitsOnly(m_days);
    daysRow->addWidget(m_days);
    row->addWidget(daysFrame);
    addContent(modes);
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwShowReport"));
    m_list->setHeaders({QStringLiteral("DL Type"), QStringLiteral("Total Number")});
    addContent(m_list);
    connect(m_pending, &QRadioButton::toggled, this, [this](bool on) {
        // Switching modes toggles both buttons, one off and one on. Acting on the one that goes on
        // runs choosePending() once per switch.
        if (on)
            choosePending(true);
    });
    connect(m_received, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choosePending(false);
    });
    // Enter moves on from the days box as from the list and the dates.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_days)
            tabFrom(control);
    });
    m_pending->setFocus();
    m_pending->setChecked(true);
}

app::ReportDeclaration frmRepPendingDLRDL::declaration()
{
    // The kind is needed in both modes, so its check carries no condition.
    std::vector<app::ReportCheck> checks = {countKindChosen()};
    // The period is checked only for the applications received.
    for (app::ReportCheck &check : countPeriodChecks()) {
        // Without this condition the pending mode could not pass, as its date boxes are empty and
        // disabled. The button is found by name because the declaration is static and has no form
        // of its own.
        checks.push_back(app::reportChecks::onlyWhen(
            [](const app::ReportForm &form) {
                return form.ticked(QStringLiteral("optAppReceive"));
            },
            std::move(check)));
    }
    app::ReportAction show = countShow(checks, [](app::ReportForm &form) {
        static_cast<frmRepPendingDLRDL &>(form).showCount();
    });
    // Any failure but a refusal: "Err." alone; its reason goes to standard error.
    show.errorKind = ui::MessageKind::Information;
    show.errorFixedText = QStringLiteral("Err.");
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmRepPendingDLRDL");
    d.caption = QStringLiteral("DL RDL Report");
    d.criteria = countKindAndPeriod({QStringLiteral("DL"), QStringLiteral("RDL")});
    d.actions = {show};
    d.exitCaption = QStringLiteral("Exit");
    // Lists the days box before the dates, following the two modes, although the dates are
    // declared as criteria and the days box is added by the constructor.
    d.tabOrder = {QStringLiteral("optDL_RDL_Pending"), QStringLiteral("optAppReceive"),
                  QStringLiteral("txtNoOfDays"), kCountFrom, kCountTo, kCountKind,
                  QStringLiteral("cmdShow"), QStringLiteral("cmdExit")};
    return d;
}

// Rows already listed stay, so counts from both modes can stand together in the list.
void frmRepPendingDLRDL::ClearForm()
{
    m_days->clear();
    control<ui::MaskedDateBox>(kCountFrom)->clear();
    control<ui::MaskedDateBox>(kCountTo)->clear();
}

// Exactly one side is enabled afterwards: the days box for pending cases, the two dates for
// applications received. Clearing both first keeps a value of the mode being left from lingering
// in a disabled box.
void frmRepPendingDLRDL::choosePending(bool pending)
{
    ClearForm();
    m_days->setEnabled(pending);
    control<ui::MaskedDateBox>(kCountFrom)->setEnabled(!pending);
    control<ui::MaskedDateBox>(kCountTo)->setEnabled(!pending);
    // The focus is set after enabling, since a disabled widget cannot take it.
    if (pending)
        m_days->setFocus();
    else
        control<ui::MaskedDateBox>(kCountFrom)->setFocus();
}

qint64 frmRepPendingDLRDL::typedDays() const
{
    // The box holds digits only, read whole: a number too long to read fails the count
    // instead of counting some other period.
    const QString typed = m_days->text().trimmed();
    if (typed.isEmpty())
        return 0;
    bool whole = false;
    // The largest number that fits is 9223372036854775807. A 20-digit entry of nines clears the
    // flag and throws below, which the user sees as "Err.".
    const qint64 days = typed.toLongLong(&whole);
    if (!whole)
        throw std::range_error(
            QStringLiteral("%1 days cannot be counted.").arg(typed).toStdString());
    return days;
}

void frmRepPendingDLRDL::showCount()
{
    // DL is counted under code 11, and the other kind offered, RDL, under 14. A further kind in
    // the declaration would also fall to 14 unless it is told apart here.
    const int code = text(kCountKind).trimmed() == QLatin1String("DL") ? 11 : 14;
    LicCountGateway counts(db::cnnMain(), app::licenceSchema());
    // The pending count goes back from the database server's date, so a wrong clock on this
    // machine does not shift it.
    const qint64 total =
        m_received->isChecked()
            ? counts.received(code, date(kCountFrom), date(kCountTo))
            : counts.pending(code, typedDays(), db::cnnMain().serverToday());
    // Refused instead of listed, so no row with a zero appears. ReportRefused carries its own text
    // to the user, unlike other failures, which show the fixed "Err.".
    if (total == 0)
        throw app::ReportRefused({QStringLiteral("No record found.")});
    m_list->addRow({text(kCountKind), QString::number(total)});
}

} // namespace qeb::licence
