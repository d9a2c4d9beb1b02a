// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportForm.h"

#include "access/AccessReport.h"
#include "access/AccessReportGateway.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace qeb::access {

namespace {
// Builds the window of an access report from its definition. declaration() translates the
// definition into the list, the buttons and the step behind Show Report, and the base class
// receives the result; the constructor then adds a name box for the user reports. Changing the
// choice refreshes that box through lookUpName, and the step reads both controls back by the names
// below and hands them to AccessReport::fill. The same names must therefore serve for creating and
// for finding the controls.
const QString kChoice = QStringLiteral("cmbUser");
const QString kName = QStringLiteral("txtName");
} // namespace

// declaration() is static because it runs before the base class, and so this object, is
// constructed. The controls it declares can be fetched only in the body, once the base is
// complete.
AccessReportForm::AccessReportForm(const AccessReportDefinition &definition, QWidget *parent)
    : app::ReportForm(declaration(definition), parent)
{
    auto *choice = control<QComboBox>(kChoice);
    choice->setMinimumContentsLength(30);
    if (!definition.showsName)
        return;
    auto *row = new QWidget;
    auto *grid = new QGridLayout(row);
    m_txtName = ui::addRowBox(grid, 0, kName, QStringLiteral("Name :"), false, 0,
                              QStringLiteral("Label3"));
    // Disabled because the box only shows what lookUpName finds; the printed name is read from it.
    m_txtName->setEnabled(false);
    addContent(row);
    // activated is sent when the user picks an entry, not when code changes the selection.
    connect(choice, &QComboBox::activated, this, [this] {
        app::guarded([this] { lookUpName(true); }, ui::MessageKind::Plain);
    });
    // Typing must be followed separately, as it does not send activated. textEdited stays silent
    // when code sets the text, so a pick is not taken for typing.
    connect(choice->lineEdit(), &QLineEdit::textEdited, this, [this] {
        app::guarded([this] { lookUpName(false); }, ui::MessageKind::Plain);
    });
}

AccessReportForm::~AccessReportForm()
{
    // The controls die after this part of the window (with the base class): a
    // signal they send while going, such as the user box's completion, must not
    // run a look-up on members that are gone.
    if (auto *choice = findChild<QComboBox *>(kChoice)) {
        // Null for signal and slot cuts every connection from this sender to this window. The line
        // edit is a sender of its own and needs its own call.
        disconnect(choice, nullptr, this, nullptr);
        if (QLineEdit *edit = choice->lineEdit())
            disconnect(edit, nullptr, this, nullptr);
    }
}

app::ReportDeclaration AccessReportForm::declaration(const AccessReportDefinition &definition)
{
    using app::ReportCriterion;
    // Copied out so that the list's lambda below captures just the value and no reference to the
    // definition.
    const AccessReportGateway::Rights rights = definition.rights;
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("Show Report")};
    show.checks = {app::reportChecks::given(kChoice, definition.emptyChoiceMessage)
                       .shownAs(ui::MessageKind::Information, QString(ui::kMainWindowTitle))};
    // The definition is captured by value because the step runs long after this function has
    // returned. The window comes in as a parameter, since none exists yet when the declaration is
    // made.
    show.step = [definition](app::ReportForm &form) {
        const QString choice = form.text(kChoice);
        AccessReportGateway gateway(db::cnnMain());
        // Without showsName there is no txtName in the window, so it must not be asked for.
        const QString name = definition.showsName ? form.text(kName) : QString();
        auto printout = AccessReport::fill(gateway, definition, choice, name,
                                           app::globals().strOfficeHead);
        // An empty result means that no rights row matched. The exception ends the step with a
        // message that names the choice exactly as entered.
        if (!printout) {
            throw app::ReportRefused(
                {definition.noRecordPrefix + choice + definition.noRecordSuffix, QString(),
                 ui::MessageKind::Information, form.windowTitle()});
        }
        return printout;
    };
    show.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = definition.windowName;
    d.caption = definition.storedCaption;
    d.heading = definition.heading;
    d.criteria = {ReportCriterion::choice(kChoice, definition.choiceLabel)
                      .labelled(QStringLiteral("Label2"))
                      .offeringRowsFrom([rights](db::Connection &cnn) {
                          // The temporary gateway lives only for this call, which is enough
                          // because choices() returns copied values.
                          return AccessReportGateway(cnn).choices(rights);
                      })
                      .rowsErrorsShownAs(ui::MessageKind::Plain, QString(ui::kApplicationTitle))
                      .typed()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::ClicksExit;
    d.enterMovesFocus = false;
    d.background = QColor(0x6A, 0xA6, 0x9A);
    // Otherwise the order and first focus of the declaration are left at their defaults.
    if (definition.focusStartsOnExit) {
        d.tabOrder = {QStringLiteral("cmdExit"), QStringLiteral("cmdReport"), kChoice};
        d.firstFocus = QStringLiteral("cmdExit");
    }
    return d;
}

void AccessReportForm::lookUpName(bool picked)
{
    // While an id is typed this runs at each change: with no user "AB", the box empties on the way
    // to "ABC" and fills when "ABC" is reached. A user without a name gives empty text, not
    // nothing, so the box is then cleared for a pick as well.
    const auto name = AccessReportGateway(db::cnnMain()).fullName(text(kChoice));
    if (name)
        m_txtName->setText(*name);
    else if (!picked)
        m_txtName->clear(); // a typed id that is no user must not print the last user's name
}

} // namespace qeb::access
