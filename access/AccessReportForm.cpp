// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportForm.h"

#include "access/ReportStamp.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qeb::access {

namespace {
const QString kChoice = QStringLiteral("cmbUser");
} // namespace

AccessReportForm::AccessReportForm(const AccessReportDefinition &definition, QWidget *parent)
    : app::ReportForm(declaration(definition), parent)
    , m_definition(definition)
    , m_queries(db::cnnMain(), definition)
{
    ui::fillBackground(this, QColor(0x6A, 0xA6, 0x9A));
    auto *choice = control<QComboBox>(kChoice);
    choice->setMinimumContentsLength(30);
    if (!definition.showsName)
        return;
    auto *row = new QWidget;
    auto *grid = new QGridLayout(row);
    auto *nameLabel = new QLabel(QStringLiteral("Name :"));
    nameLabel->setObjectName(QStringLiteral("Label3"));
    m_txtName = new QLineEdit;
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setEnabled(false);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_txtName, 0, 1);
    addContent(row);
    connect(choice, &QComboBox::activated, this, [this] {
        app::guarded([this] { lookUpName(true); }, ui::MessageKind::Plain);
    });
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
        disconnect(choice, nullptr, this, nullptr);
        if (QLineEdit *edit = choice->lineEdit())
            disconnect(edit, nullptr, this, nullptr);
    }
}

app::ReportDeclaration AccessReportForm::declaration(const AccessReportDefinition &definition)
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("Show Report")};
    show.checks = {app::reportChecks::given(kChoice, definition.emptyChoiceMessage)
                       .shownAs(ui::MessageKind::Information, QString(ui::kMainWindowTitle))};
    show.step = [](app::ReportForm &form) {
        return static_cast<AccessReportForm &>(form).showReport();
    };
    show.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = definition.windowName;
    d.caption = definition.storedCaption;
    d.heading = definition.heading;
    d.criteria = {ReportCriterion::choice(kChoice, definition.choiceLabel)
                      .labelled(QStringLiteral("Label2"))
                      .offeringRowsOf(definition.listSql)
                      .typed()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::ClicksExit;
    d.enterMovesFocus = false;
    if (definition.focusStartsOnExit) {
        d.tabOrder = {QStringLiteral("cmdExit"), QStringLiteral("cmdReport"), kChoice};
        d.firstFocus = QStringLiteral("cmdExit");
    }
    return d;
}

void AccessReportForm::lookUpName(bool picked)
{
    const auto name = m_queries.fullName(text(kChoice));
    if (name)
        m_txtName->setText(*name);
    else if (!picked)
        m_txtName->clear(); // a typed id that is no user must not print the last user's name
}

std::optional<report::Report> AccessReportForm::showReport()
{
    const QString choice = text(kChoice);
    const db::Recordset rows = m_queries.reportRows(choice);
    if (rows.isEmpty()) {
        throw app::ReportRefused(
            {m_definition.noRecordPrefix + choice + m_definition.noRecordSuffix, QString(),
             ui::MessageKind::Information, windowTitle()});
    }
    report::Report printout =
        report::Report::fromResource(QString::fromLatin1(kLayoutArea), m_definition.layout);
    printout.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    printout.setCaption(QStringLiteral("lblUserID"), choice);
    if (m_txtName)
        printout.setCaption(QStringLiteral("lblUserName"), m_txtName->text());
    stampServerDateAndTime(printout);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::access
