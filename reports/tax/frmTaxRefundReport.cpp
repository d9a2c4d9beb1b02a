// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmTaxRefundReport.h"

#include "app/Globals.h"
#include "app/RegnNoKey.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxRefundGateway.h"
#include "reports/tax/TaxRefundReport.h"
#include "reports/tax/TaxReportKeys.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qeb::taxreports {

// Prints the tax refunds entered between two dates or those of one registration number. The two
// radio buttons decide which: chooseMode enables the matching input, and the report step tests the
// same button to pick the gateway query. The date pickers come from the declaration, while the
// radio buttons and the number box are created here and used through members. Either query's
// result goes through the same fill call, and an empty one is refused with a message.
frmTaxRefundReport::frmTaxRefundReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    m_byDate = ui::named(new QRadioButton(QStringLiteral("Date Between"), content),
                         QStringLiteral("optDate_REGN(0)"));
    m_byNumber = ui::named(new QRadioButton(QStringLiteral("Registration No"), content),
                           QStringLiteral("optDate_REGN(1)"));
    m_txtRegnNo = ui::named(new QLineEdit(content), QStringLiteral("txtRegnNo"));
    ui::makeUpperCase(m_txtRegnNo);
    grid->addWidget(m_byDate, 0, 0);
    grid->addWidget(m_byNumber, 0, 1);
    grid->addWidget(ui::addCaption(content, QStringLiteral("Enter Registration No")), 1, 0);
    grid->addWidget(m_txtRegnNo, 1, 1);
    addContent(content);
    // Both buttons share a parent, so checking one unchecks the other. The clicked signal comes
    // only from user action and also when the button is already checked; clicking the number
    // button again therefore empties the number.
    connect(m_byDate, &QRadioButton::clicked, this, [this] { chooseMode(); });
    connect(m_byNumber, &QRadioButton::clicked, this, [this] { chooseMode(); });
    // Checking a button from code does not emit clicked, so chooseMode has to be called by hand to
    // bring the inputs into line with the first choice.
    m_byDate->setChecked(true);
    chooseMode();
    ui::chainTabOrder({m_byNumber, m_txtRegnNo});
    m_byDate->setFocus();
}

app::ReportDeclaration frmTaxRefundReport::declaration()
{
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("&Show Report")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto &self = static_cast<frmTaxRefundReport &>(form);
        RoadTaxRefundGateway gateway(db::cnnMain());
        // Only the date button is tested; if it is not checked, the number is meant. The typed
        // number is turned into its key before the query.
        const db::Recordset refunds =
            self.m_byDate->isChecked()
                ? gateway.refundsEnteredBetween(form.date(QStringLiteral("DTPicker1")),
                                                form.date(QStringLiteral("DTPicker2")))
                : gateway.refundsOf(app::regnNoKeyOf(self.m_txtRegnNo->text()));
        std::optional<report::Report> printout =
            TaxRefundReport::fill(refunds, app::globals().strOfficeHead);
        // An empty optional means that there was nothing to print. The exception stops the step
        // with a message under the window's own title.
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No Record Found"), QString(),
                                      ui::MessageKind::Information, form.windowTitle()});
        return printout;
    };
    show.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxRefundReport");
    d.caption = QStringLiteral("Report on Tax Refund");
    d.heading = QStringLiteral("REPORT  ON  TAX  REFUND");
    d.headingName = QStringLiteral("Label49");
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From Date :"))
                      .showingMonthName(),
                  app::ReportCriterion::datePicker(QStringLiteral("DTPicker2"), QStringLiteral("To Date :"))
                      .showingMonthName()
                      .beside()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("&Exit");
    d.tabOrder = {QStringLiteral("optDate_REGN(0)"), QStringLiteral("optDate_REGN(1)"),
                  QStringLiteral("DTPicker1"),       QStringLiteral("DTPicker2"),
                  QStringLiteral("txtRegnNo"),       QStringLiteral("cmdReport"),
                  QStringLiteral("cmdExit")};
    // Its window-wide rule (Esc closes, Enter moves on) never reaches a focused control.
    taxReportKeys(d);
    return d;
}

// Keeps exactly one kind of input enabled, following the date button. The number is emptied on
// each call, also when switching to it, so no earlier number lingers.
void frmTaxRefundReport::chooseMode()
{
    const bool byDate = m_byDate->isChecked();
    control<QWidget>(QStringLiteral("DTPicker1"))->setEnabled(byDate);
    control<QWidget>(QStringLiteral("DTPicker2"))->setEnabled(byDate);
    m_txtRegnNo->clear();
    m_txtRegnNo->setEnabled(!byDate);
    // The focus moves only after the box has been enabled, because a disabled widget cannot take
    // it.
    if (!byDate)
        m_txtRegnNo->setFocus();
}

} // namespace qeb::taxreports
