// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmReportEnforcement.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/Today.h"
#include "desks/enforcement/EnfStatementReport.h"
#include "desks/enforcement/EnfWindowParts.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

frmReportEnforcement::frmReportEnforcement(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReportEnforcement"));
    setWindowTitle(QStringLiteral("Report  on  Enforcement  Collection  ::"));
    useEnforcementKeys(this);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Enter  Report  Date   ::"), this),
                             QStringLiteral("Frame1"));
    auto *dateRow = new QHBoxLayout(frame1);
    m_DTPicker1 = ui::named(new ui::DatePicker(frame1), QStringLiteral("DTPicker1"));
    dateRow->addWidget(m_DTPicker1);
    top->addWidget(frame1);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("S&how..."));
    m_cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Print..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    top->addLayout(ui::buttonRow({m_cmdShow, m_cmdGen, m_cmdExit}));
    layout->addLayout(top);

    m_ListView1 = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_ListView1->setHeaders({QStringLiteral("SL.NO."), QStringLiteral("RCPT_NO"),
                             QStringLiteral("REGN_NO"), QStringLiteral("ENF_NO"),
                             QStringLiteral("FEES_HEAD"), QStringLiteral("TOTAL")});
    layout->addWidget(m_ListView1, 1);
    auto *labels = new QHBoxLayout;
    m_lblRecpCNT = ui::named(new QLabel(this), QStringLiteral("lblRecpCNT"));
    m_lblCashColl = ui::named(new QLabel(this), QStringLiteral("lblCashColl"));
    labels->addWidget(m_lblRecpCNT);
    labels->addWidget(m_lblCashColl);
    layout->addLayout(labels);
    m_lblCancel = ui::named(new QLabel(this), QStringLiteral("lblCancel"));
    m_lblCancel->setWordWrap(true);
    layout->addWidget(m_lblCancel);
    resize(720, 480);

    connect(m_cmdShow, &QPushButton::clicked, this, &frmReportEnforcement::show_);
    connect(m_cmdGen, &QPushButton::clicked, this, &frmReportEnforcement::print);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // An error here ends the opening; the menu item reports it.
    app::startAtServerToday({m_DTPicker1});
}

void frmReportEnforcement::show_()
{
    m_ListView1->clearRows();
    m_lblCancel->clear();
    m_lblCashColl->clear();
    m_lblRecpCNT->clear();
    app::guarded([this] {
        const QString user = app::globals().strCurrentUser;
        const QDate day = m_DTPicker1->date();
        EnfStatementReport report(db::cnnMain());
        if (!report.hasReceipts(user, day)) {
            ui::Messages::information(
                QStringLiteral("No Enforcement related fees collected by You on selected Date."),
                QStringLiteral("QEB"));
            m_DTPicker1->setFocus();
            return;
        }
        const EnfStatementReport::Statement s = report.statement(user, day);
        if (s.rows.rowCount() == 0)
            return;
        m_lblRecpCNT->setText(QStringLiteral("TOTAL RECEIPT :  ")
                              + QString::number(s.receiptCount));
        m_lblCashColl->setText(QStringLiteral("TOTAL CASH :  ") + s.cashText());
        m_lblCancel->setText(s.cancelledLine());
        int number = 1;
        for (const report::ReportData::Row &row : s.rows.rows()) {
            const auto orBlank = [](const QVariant &v) {
                return v.isNull() || v.toString().isEmpty() ? QStringLiteral(" ") : v.toString();
            };
            m_ListView1->addRow({QString::number(number++), row.at(1).toString(),
                                 orBlank(row.at(2)), row.at(3).toString(), orBlank(row.at(4)),
                                 row.at(5).toString()});
        }
        m_ListView1->autoSizeColumns();
    });
}

void frmReportEnforcement::print()
{
    app::guarded([this] {
        const app::Globals &g = app::globals();
        const QDate day = m_DTPicker1->date();
        EnfStatementReport report(db::cnnMain());
        if (!report.hasReceipts(g.strCurrentUser, day)) {
            ui::Messages::information(
                QStringLiteral("No Enforcement related fees collected by you on selected Date."),
                QStringLiteral("QEB"));
            m_DTPicker1->setFocus();
            return;
        }
        const EnfStatementReport::Statement s = report.statement(g.strCurrentUser, day);
        m_lblCancel->setText(s.cancelledLine());
        if (s.rows.rowCount() == 0)
            return;
        EnfStatementReport::fill(s, g.strCurrentUser, day, g.strOfficeHead)
            .showPreview(report::PreviewMode::ModalMaximized, this);
    });
}

} // namespace qeb::enforcement
