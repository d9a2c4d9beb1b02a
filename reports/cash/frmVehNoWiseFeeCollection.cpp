// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmVehNoWiseFeeCollection.h"

#include "app/Globals.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/cash/RegnFeeGateway.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qeb::cash {

frmVehNoWiseFeeCollection::frmVehNoWiseFeeCollection(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmVehNoWiseFeeCollection"));
    setWindowTitle(QStringLiteral("Registration Number Wise Fees Collection"));
    // No exit button: Esc does nothing.
    setEscapeCloses(false);
    setEnterMovesFocus(false);

    auto *frame = new QGroupBox(QStringLiteral("Enter Registration Number And See Details"));
    auto *label2 = new QLabel(QStringLiteral("Registration Number:"));
    label2->setObjectName(QStringLiteral("Label2"));
    m_txtregs = new QLineEdit;
    m_txtregs->setObjectName(QStringLiteral("txtregs"));
    m_txtregs->setMaxLength(6);
    ui::makeUpperCase(m_txtregs);
    m_txtNo = new QLineEdit;
    m_txtNo->setObjectName(QStringLiteral("txtNo"));
    ui::makeDigitsOnly(m_txtNo, 4);
    m_lvwShowReport = new ui::ReportListView;
    m_lvwShowReport->setObjectName(QStringLiteral("lvwShowReport"));
    m_lvwShowReport->setHeaders({QStringLiteral("SL No"), QStringLiteral("Receipt No"),
                                 QStringLiteral("Receipt Date"), QStringLiteral("On Account Off "),
                                 QStringLiteral("Fees"), QStringLiteral("Fine")});
    const int widths[] = {9, 12, 15, 51, 11, 9};
    for (int i = 0; i < 6; ++i) {
        m_lvwShowReport->setColumnWidth(
            i, m_lvwShowReport->fontMetrics().horizontalAdvance(QString(widths[i], QLatin1Char('Z'))));
    }
    m_lvwShowReport->setMinimumWidth(m_lvwShowReport->header()->length() + 24);
    m_cmdPrint = new QPushButton(QStringLiteral("&Print"));
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    m_cmdPrint->setAutoDefault(false);
    m_cmdPrint->setEnabled(false);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(label2, 0, 0);
    grid->addWidget(m_txtregs, 0, 1);
    grid->addWidget(m_txtNo, 0, 2);
    grid->addWidget(m_cmdPrint, 0, 3);
    grid->addWidget(m_lvwShowReport, 1, 0, 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    setTabOrder(m_txtregs, m_txtNo);
    setTabOrder(m_txtNo, m_lvwShowReport);
    setTabOrder(m_lvwShowReport, m_cmdPrint);

    // Enter sends a Tab: always in the series box, in the number box only when both boxes
    // hold text.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *box) {
        if (box == m_txtregs
            || (box == m_txtNo && !m_txtregs->text().trimmed().isEmpty()
                && !m_txtNo->text().trimmed().isEmpty()))
            tabFrom(box);
    });
    // Leaving the number box searches; it never keeps the focus.
    addLeaveCheck(m_txtNo, [this] {
        search();
        return true;
    });
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmVehNoWiseFeeCollection::print);
    m_txtregs->setFocus();
}

void frmVehNoWiseFeeCollection::search()
{
    m_lvwShowReport->clearRows();
    db::Recordset rows;
    try {
        rows = RegnFeeGateway(db::cnnMain())
                   .collections(app::makeRegnNoKey(m_txtregs->text(), m_txtNo->text()),
                                RegnFeeGateway::Purpose::List);
    } catch (const std::exception &) {
        return; // the search reports no error
    }
    if (rows.isEmpty()) {
        m_cmdPrint->setEnabled(false);
        ui::Messages::information(QStringLiteral("No record found."));
        return;
    }
    const QStringList columns{QStringLiteral("rownum"), QStringLiteral("rn"), QStringLiteral("rd"),
                              QStringLiteral("md"), QStringLiteral("am"), QStringLiteral("pn")};
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList texts;
        for (const QString &column : columns)
            texts << app::valueText(row.at(rows.fieldIndex(column)), app::TimeOfDay::ShownWhenSet);
        m_lvwShowReport->addRow(texts);
    }
    m_lvwShowReport->setCurrentItem(m_lvwShowReport->topLevelItem(0));
    m_cmdPrint->setEnabled(true);
}

std::optional<report::Report> frmVehNoWiseFeeCollection::fill(const QString &key,
                                                              const QString &officeHead)
{
    const db::Recordset rows =
        RegnFeeGateway(db::cnnMain()).collections(key, RegnFeeGateway::Purpose::Printout);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = report::Report::fromResource(
        QStringLiteral("cash"), QStringLiteral("drptRegnNoWiseReport"));
    printout.setCaption(QStringLiteral("lblToDate"), app::getServerDateText());
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblRegnNo"), key);
    printout.setData(rows);
    return printout;
}

void frmVehNoWiseFeeCollection::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Landscape from here on; the printer is not switched back.
    print::PageOrientation::set(print::PageOrientation::Landscape);
    try {
        const auto printout = fill(app::makeRegnNoKey(m_txtregs->text(), m_txtNo->text()),
                                   app::globals().strOfficeHead);
        restoreCursor.dismiss();
        QApplication::restoreOverrideCursor();
        if (!printout) {
            ui::Messages::information(QStringLiteral("Criteria Mismatch"));
            return;
        }
        printout->showPreview(report::PreviewMode::Modal, this);
    } catch (const std::exception &) {
        // the printout reports no error
    }
}

} // namespace qeb::cash
