// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportForm.h"

#include "access/BackColour.h"
#include "access/HandlerErrors.h"
#include "access/PlainKeys.h"
#include "access/ReportStamp.h"
#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::access {

AccessReportForm::AccessReportForm(const AccessReportDefinition &definition, QWidget *parent)
    : Form(parent)
    , m_definition(definition)
    , m_queries(db::cnnMain(), definition)
{
    setObjectName(definition.windowName);
    setWindowTitle(definition.storedCaption);
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    paintWindowBackColour(this);
    buildControls();
    formLoad();
}

void AccessReportForm::buildControls()
{
    auto *heading = new QLabel(m_definition.heading);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    heading->setFont(font);

    auto *choiceLabel = new QLabel(m_definition.choiceLabel);
    choiceLabel->setObjectName(QStringLiteral("Label2"));
    m_cmbUser = new QComboBox;
    m_cmbUser->setObjectName(QStringLiteral("cmbUser"));
    m_cmbUser->setEditable(true);
    m_cmbUser->setInsertPolicy(QComboBox::NoInsert);
    m_cmbUser->setMinimumContentsLength(30);

    auto *grid = new QGridLayout;
    grid->addWidget(choiceLabel, 0, 0);
    grid->addWidget(m_cmbUser, 0, 1);
    if (m_definition.showsName) {
        auto *nameLabel = new QLabel(QStringLiteral("Name :"));
        nameLabel->setObjectName(QStringLiteral("Label3"));
        m_txtName = new QLineEdit;
        m_txtName->setObjectName(QStringLiteral("txtName"));
        m_txtName->setEnabled(false);
        grid->addWidget(nameLabel, 1, 0);
        grid->addWidget(m_txtName, 1, 1);
    }

    m_cmdReport = new QPushButton(QStringLiteral("Show Report"));
    m_cmdReport->setObjectName(QStringLiteral("cmdReport"));
    m_cmdExit = new QPushButton(QStringLiteral("Exit"));
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton *button : {m_cmdReport, m_cmdExit})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdReport);
    buttons->addWidget(m_cmdExit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    if (m_definition.focusStartsOnExit) {
        setTabOrder(m_cmdExit, m_cmdReport);
        setTabOrder(m_cmdReport, m_cmbUser);
    } else {
        setTabOrder(m_cmbUser, m_cmdReport);
        setTabOrder(m_cmdReport, m_cmdExit);
    }

    connect(m_cmdReport, &QPushButton::clicked, this, [this] {
        runHandler([this] { showReport(); }, ui::MessageKind::Plain);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::close);
    if (m_txtName) {
        connect(m_cmbUser, &QComboBox::activated, this, [this] {
            runHandler([this] { lookUpName(true); }, ui::MessageKind::Plain);
        });
        connect(m_cmbUser->lineEdit(), &QLineEdit::textEdited, this, [this] {
            runHandler([this] { lookUpName(false); }, ui::MessageKind::Plain);
        });
    }
}

void AccessReportForm::formLoad()
{
    runHandler([this] { m_cmbUser->addItems(m_queries.choices()); }, ui::MessageKind::Plain);
    m_cmbUser->setCurrentIndex(-1);
    m_cmbUser->setEditText(QString());
    (m_definition.focusStartsOnExit ? static_cast<QWidget *>(m_cmdExit) : m_cmbUser)->setFocus();
}

void AccessReportForm::lookUpName(bool picked)
{
    const auto name = m_queries.fullName(m_cmbUser->currentText());
    if (name)
        m_txtName->setText(*name);
    else if (!picked)
        m_txtName->clear(); // a typed id that is no user must not print the last user's name
}

void AccessReportForm::showReport()
{
    const QString choice = m_cmbUser->currentText();
    if (choice.trimmed().isEmpty()) {
        ui::Messages::information(m_definition.emptyChoiceMessage, ui::kMainWindowTitle);
        m_cmbUser->setFocus();
        return;
    }
    const db::Recordset rows = m_queries.reportRows(choice);
    if (rows.isEmpty()) {
        ui::Messages::information(
            m_definition.noRecordPrefix + choice + m_definition.noRecordSuffix, windowTitle());
        return;
    }
    report::Report printout =
        report::Report::fromResource(QString::fromLatin1(kLayoutArea), m_definition.layout);
    printout.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    printout.setCaption(QStringLiteral("lblUserID"), choice);
    if (m_txtName)
        printout.setCaption(QStringLiteral("lblUserName"), m_txtName->text());
    stampServerDateAndTime(printout);
    printout.setData(rows);
    printout.showPreview(report::PreviewMode::Modal, this);
}

void AccessReportForm::keyPressEvent(QKeyEvent *event)
{
    if (!handlePlainKeys(this, event, m_cmdExit))
        Form::keyPressEvent(event);
}

} // namespace qeb::access
