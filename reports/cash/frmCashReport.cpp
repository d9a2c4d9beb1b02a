// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmCashReport.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "reports/cash/CashReport.h"
#include "reports/cash/CashReportGateway.h"
#include "reports/cash/CashReportKeys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace qeb::cash {

namespace {
// Window that makes the daily report in two steps. The first button checks the counters and has
// the gateway prepare the range, and only then does the frame with the report types appear; its
// button fills the chosen report. Exit discards the preparation before the window closes. Each
// step builds a new gateway with the same user, machine and schema, so no gateway object is
// carried from one step to the next.
const QString kFrom = QStringLiteral("DTPicker1");
const QString kTo = QStringLiteral("DTPicker2");
} // namespace

frmCashReport::frmCashReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame2 = ui::named(new QGroupBox, QStringLiteral("Frame2"));
    auto *row2 = new QHBoxLayout(frame2);
    row2->addWidget(ui::addCaption(
        frame2, QStringLiteral("Click  on  the  button  to prepare  Report  ::"),
        QStringLiteral("Label1")));
    row2->addWidget(button(QStringLiteral("cmdGenerate")));

    m_frame3 = ui::named(new QGroupBox(QStringLiteral("Select  Report  Type  ::")),
                         QStringLiteral("Frame3"));
    m_combo1 = ui::named(new QComboBox(m_frame3), QStringLiteral("Combo1"));
    m_combo1->setEditable(true);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->addItems(CashReport::typeTexts());
    // The first entry, selected by addItems, is taken back so that the operator has to choose a
    // type.
    m_combo1->setCurrentIndex(-1);
    m_combo1->setEditText(QString());
    m_combo1->setMinimumContentsLength(30);
    auto *row3 = new QHBoxLayout(m_frame3);
    row3->addWidget(m_combo1);
    row3->addWidget(button(QStringLiteral("cmdReport")));
    // Stays hidden until prepare has succeeded, so that no report can be asked for before its data
    // is prepared.
    m_frame3->hide();

    m_label2 = ui::named(new QLabel(QStringLiteral("Please Wait...............")),
                         QStringLiteral("Label2"));
    m_label2->hide();

    addContent(frame2);
    addContent(m_frame3);
    addContent(m_label2);
    // Qt sets a tab order only between widgets of the same window, so this follows the addContent
    // calls.
    ui::chainTabOrder({button(QStringLiteral("cmdGenerate")), m_combo1,
                       button(QStringLiteral("cmdReport")), button(QStringLiteral("cmdExit"))});

    // Exit ends this window's preparation before it closes.
    QPushButton *exitButton = button(QStringLiteral("cmdExit"));
    // The nullptr drops every connection from this button's click to this window. Without it a
    // handler connected by the base class would still run beside exit and could close the window
    // with its preparation in place.
    disconnect(exitButton, &QPushButton::clicked, this, nullptr);
    connect(exitButton, &QPushButton::clicked, this, &frmCashReport::exit);
}

app::ReportDeclaration frmCashReport::declaration()
{
    using app::ReportCriterion;
    app::ReportAction prepareAction{QStringLiteral("cmdGenerate"), QStringLiteral("&Prepare")};
    prepareAction.checks = {
        app::reportChecks::inOrder(kFrom, kTo, QStringLiteral("DATE_TO is less than DATE_FROM........ "))
            .shownAs(ui::MessageKind::Critical)};
    prepareAction.step = [](app::ReportForm &form) {
        // The step gets the form as its base type; the cast holds because this declaration is the
        // one the frmCashReport constructor passes on.
        return static_cast<frmCashReport &>(form).prepare();
    };

    app::ReportAction report{QStringLiteral("cmdReport"), QStringLiteral("&Generate Report")};
    // generateReport relies on this check: it uses the type of the box's text without testing
    // whether there is one.
    report.checks = {app::reportChecks::oneOf(
        QStringLiteral("Combo1"), CashReport::typeTexts(),
        QStringLiteral("Please select correct data............."))};
    report.step = [](app::ReportForm &form) {
        return static_cast<frmCashReport &>(form).generateReport();
    };
    // The prepare action has no such text, because its step returns no printout on success either.
    report.noRows = QStringLiteral(" No record found for such date");
    report.preview = report::PreviewMode::Modeless;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmCashReport");
    d.caption = QStringLiteral("     D  A  I  L  Y        R  E  P  O  R  T    ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {
        ReportCriterion::datePicker(kFrom, QStringLiteral("From :"))
            .from(ReportCriterion::Start::WorkstationToday),
        ReportCriterion::datePicker(kTo, QStringLiteral("To :"))
            .from(ReportCriterion::Start::WorkstationToday)
            .beside(),
    };
    d.actions = {prepareAction, report};
    cashReportKeys(d);
    return d;
}

// The one place where a gateway is put together. Preparing, reporting and discarding all come
// through here, so that they work with the same user, machine name and licence schema.
CashReportGateway frmCashReport::gateway()
{
    return CashReportGateway(db::cnnMain(), app::globals().strCurrentUser,
                             QSysInfo::machineHostName(), app::globals().strDlSchema);
}

std::optional<report::Report> frmCashReport::prepare()
{
    // Hidden before anything can fail, so that a failed preparation does not leave the report
    // button of an earlier one in reach.
    m_frame3->hide();
    m_label2->show();
    const QDate from = date(kFrom);
    const QDate to = date(kTo);
    try {
        // An empty text means no objection. The counters are asked before the preparation starts,
        // so a refusal leaves nothing newly prepared.
        const QString refusal = app::openCounterRefusal(db::cnnMain(), from, to);
        if (!refusal.isEmpty())
            throw app::ReportRefused({refusal});
        CashReportGateway preparation = gateway();
        preparation.prepare(from, to);
    } catch (const db::DbError &error) {
        // The error keeps its type and only its text is wrapped: "timeout" becomes "ERROR :
        // timeout.".
        throw db::DbError(QStringLiteral("ERROR : %1.").arg(error.message()));
    }
    m_frame3->show();
    m_label2->hide();
    // There is nothing to print yet; the result of this step is the frame that now shows.
    return std::nullopt;
}

std::optional<report::Report> frmCashReport::generateReport()
{
    CashReportGateway preparation = gateway();
    // Dereferenced without a test, so the declared check of Combo1 against the same type texts has
    // to have passed. A call from elsewhere would need that check too.
    return CashReport::fill(preparation, *CashReport::typeOf(m_combo1->currentText()),
                            date(kFrom), date(kTo), app::globals().strCurrentUser,
                            app::globals().strOfficeHead);
}

void frmCashReport::exit()
{
    // The window stays open when its preparation could not be ended.
    app::guarded([this] {
        // Comes before close, so that an exception here skips the closing. It runs on every exit,
        // also when nothing was prepared in this window.
        gateway().discard();
        close();
    });
}

} // namespace qeb::cash
