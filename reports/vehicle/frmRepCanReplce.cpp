// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmRepCanReplce.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "reports/vehicle/CancelRegisterReport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qeb::vehicle {

namespace {

// Asks for a registration type, a vehicle class and a period, and prints the cancellation or
// registration register as a summary or in detail. The static declaration() gives the base form
// its lists, dates, checks and buttons; the constructor then adds the two radio buttons and fills
// the lists. Each print button runs the same date checks, reads criteria() and hands it to its own
// CancelRegisterReport function. fillLists() serves both the opening of the window and the Clear
// button.
const QString kCancelReplaceTitle = ui::kMainWindowTitle;
const QString kCancelFrom = QStringLiteral("mskEdbxFromdate");
const QString kCancelTo = QStringLiteral("mskEdbxTodate");
const QString kTypes = QStringLiteral("cboRegnType");
const QString kClasses = QStringLiteral("cboVehClass");

} // namespace

frmRepCanReplce::frmRepCanReplce(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    auto *row = new QHBoxLayout(frame);
    auto *cancellation = ui::named(new QRadioButton(QStringLiteral("CANCELLATION"), frame),
                                   QStringLiteral("optCanRep_0"));
    auto *registration = ui::named(new QRadioButton(QStringLiteral("REGISTRATION"), frame),
                                   QStringLiteral("optCanRep_1"));
    row->addWidget(cancellation);
    row->addWidget(registration);
    // One of the two has to be chosen from the start, because criteria() takes anything but a
    // ticked REGISTRATION as a cancellation.
    cancellation->setChecked(true);
    addContent(frame);
    QList<QWidget *> order;
    // The qualified name reaches the base class's declaration; unqualified, it would mean this
    // class's static function, which builds a new one. The order is chained here because the radio
    // buttons did not exist while the base class was being built.
    for (const QString &name : ReportForm::declaration().tabOrder)
        order << findChild<QWidget *>(name);
    // A name without a control gives a null pointer, which must not reach the tab chain.
    order.removeAll(nullptr);
    ui::chainTabOrder(order);
    fillLists();
    cancellation->setFocus();
}

// Static, because it runs before the window exists; the steps get the window later through their
// form argument.
app::ReportDeclaration frmRepCanReplce::declaration()
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    // Each date is asked for and then validated before the two are compared, so the last check can
    // count on two real dates.
    std::vector<app::ReportCheck> dateChecks = {
        checks::given(kCancelFrom, QStringLiteral("Enter from date.")),
        checks::validDate(kCancelFrom, QStringLiteral("Invalid from date.")),
        checks::given(kCancelTo, QStringLiteral("Enter to date.")),
        checks::validDate(kCancelTo, QStringLiteral("Invalid to date.")),
        checks::inOrder(kCancelFrom, kCancelTo,
                        QStringLiteral("To date must be greater than or equals to from date."))
            .focusOn(kCancelTo),
    };
    // Every refusal under the window's short title.
    for (app::ReportCheck &check : dateChecks)
        check.shownAs(ui::MessageKind::Information, kCancelReplaceTitle);
    // A function and not a value, so that the date and time are read when a report is run and not
    // when the window is built.
    auto heading = [] {
        return CancelRegisterReport::Heading{app::globals().strOfficeHead, app::getServerDateText(),
                                             app::getServerTimeText()};
    };
    using Fill = std::optional<report::Report> (*)(db::Connection &,
                                                   const VehicleCancelRegisterGateway::Criteria &,
                                                   const CancelRegisterReport::Heading &);
    // The two buttons differ just in name, caption and the function that builds the report; the
    // rest is set once in the loop below.
    const struct
    {
        const char *name;
        const char *caption;
        Fill fill;
    } printouts[] = {{"cmdShowSum", "Show &Summary", &CancelRegisterReport::summary},
                     {"cmdShowDtl", "Show &Detail", &CancelRegisterReport::detail}};
    std::vector<app::ReportAction> actions;
    for (const auto &p : printouts) {
        app::ReportAction a{QString::fromLatin1(p.name), QString::fromLatin1(p.caption)};
        a.checks = dateChecks;
        // The function pointer is copied into the step, because the table it comes from is local
        // and gone once the declaration is returned.
        a.step = [heading, fill = p.fill](app::ReportForm &form) {
            return fill(db::cnnMain(), static_cast<frmRepCanReplce &>(form).criteria(), heading());
        };
        a.noRows = QStringLiteral("No data found.");
        a.noRowsTitle = kCancelReplaceTitle;
        a.errorTitle = kCancelReplaceTitle;
        actions.push_back(a);
    }
    app::ReportAction clear{QStringLiteral("cmdClear"), QStringLiteral("&Clear")};
    // Reads the lists again from the database, which also puts both back on their first entry, and
    // empties the dates. The choice between cancellation and registration stays.
    clear.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRepCanReplce &>(form).fillLists();
        form.control<ui::MaskedDateBox>(kCancelFrom)->clear();
        form.control<ui::MaskedDateBox>(kCancelTo)->clear();
        return std::nullopt;
    };
    clear.errorTitle = kCancelReplaceTitle;

    app::ReportDeclaration d;
    // Called before the fields are set, so that the values assigned below are the ones that stand.
    app::handleNamedKeysOnly(d);
    // Enter moves on from the options, the lists and the dates: every control but a button.
    d.enterMovesFocus = true;
    d.name = QStringLiteral("frmRepCanReplce");
    d.criteria = {
        ReportCriterion::choice(kTypes, QStringLiteral("Regn. Type")),
        ReportCriterion::choice(kClasses, QStringLiteral("Veh. Class")).beside(),
        ReportCriterion::maskedDate(kCancelFrom, QStringLiteral("From date")).uncheckedDate(),
        ReportCriterion::maskedDate(kCancelTo, QStringLiteral("To date")).uncheckedDate().beside(),
    };
    actions.push_back(clear);
    d.actions = actions;
    // The same name closes the tab order below, so the two have to be changed together.
    d.exitName = QStringLiteral("cmdClose");
    d.exitCaption = QStringLiteral("C&lose");
    d.tabOrder = {QStringLiteral("optCanRep_0"), QStringLiteral("optCanRep_1"), kTypes, kClasses,
                  kCancelFrom, kCancelTo, QStringLiteral("cmdShowSum"), QStringLiteral("cmdShowDtl"),
                  QStringLiteral("cmdClear"), QStringLiteral("cmdClose")};
    return d;
}

// Each list is read under its own guard: if the registration types fail, the error is shown and
// the vehicle classes are still tried.
void frmRepCanReplce::fillLists()
{
    const struct
    {
        const QString &name;
        QStringList (*read)(db::Connection &);
    } lists[] = {{kTypes, &VehicleCancelRegisterGateway::regnTypes},
                 {kClasses, &VehicleCancelRegisterGateway::vehicleClasses}};
    for (const auto &l : lists) {
        auto *box = control<QComboBox>(l.name);
        app::guarded(
            [&] {
                // Read before the box is cleared, so a failed read leaves the entries that were
                // there.
                const QStringList items = l.read(db::cnnMain());
                box->clear();
                box->addItems(items);
                // Chooses the first entry; when the read gave no rows the box simply has nothing
                // chosen.
                box->setCurrentIndex(0);
            },
            ui::MessageKind::Critical, kCancelReplaceTitle);
    }
}

// The type and the class are passed on as the texts shown in the lists, not as positions. The
// dates rely on the checks having run first.
VehicleCancelRegisterGateway::Criteria frmRepCanReplce::criteria() const
{
    VehicleCancelRegisterGateway::Criteria c;
    c.registrations = control<QRadioButton>(QStringLiteral("optCanRep_1"))->isChecked();
    c.from = date(kCancelFrom);
    c.to = date(kCancelTo);
    c.typeText = text(kTypes);
    c.classText = text(kClasses);
    return c;
}

} // namespace qeb::vehicle
