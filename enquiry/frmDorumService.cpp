// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmDorumService.h"

#include "app/Guarded.h"
#include "app/ReceiptBox.h"
#include "enquiry/EnquiryDorumServiceGateway.h"
#include "enquiry/EnquiryLists.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {

ui::ReportListView *headedList(QWidget *parent, QGridLayout *grid, int row, int column,
                               const QString &label, const QString &caption,
                               const QString &name, const QList<ListColumn> &columns)
{
    auto *box = new QVBoxLayout;
    QLabel *heading = ui::addCaption(parent, caption, label);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    box->addWidget(heading);
    auto *list = ui::named(new ui::ReportListView(parent), name);
    setColumns(list, columns);
    box->addWidget(list);
    grid->addLayout(box, row, column);
    return list;
}

void showStateLabel(QLabel *label, const QString &text, const QColor &colour)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->show();
}

} // namespace

frmDorumService::frmDorumService(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDorumService"));
    setWindowTitle(QStringLiteral("Dorum Service Tool"));
    // Enter stays in the receipt box and moves on elsewhere; Esc does nothing.
    setEscapeCloses(false);

    m_txtReceiptNo = ui::named(new QLineEdit(this), QStringLiteral("txtReceiptNo"));
    setEnterMovesOnWhen(m_txtReceiptNo, [] { return false; });
    app::makeReceiptBox(m_txtReceiptNo);
    ui::makeTypedLettersCapital(m_txtReceiptNo);
    m_lblTax = ui::addCaption(this, QString(), QStringLiteral("lblTax"));
    auto *top = new QHBoxLayout;
    top->addWidget(ui::addCaption(this, QStringLiteral("Enter The Receipt Number:"),
                                  QStringLiteral("Label1")));
    top->addWidget(m_txtReceiptNo);
    top->addStretch();
    top->addWidget(m_lblTax);

    auto *grid = new QGridLayout;
    m_fees = headedList(this, grid, 0, 0, QStringLiteral("Label2"),
                        QStringLiteral("Fees Paid On Account"), QStringLiteral("ListView1"),
                        {{QStringLiteral("Reg. No"), 1400},
                         {QStringLiteral("Service Requested"), 2800}});
    m_approvals = headedList(this, grid, 0, 1, QStringLiteral("Label3"),
                             QStringLiteral("Approval Status"), QStringLiteral("ListView2"),
                             {{QStringLiteral("Reg. No"), 1400},
                              {QStringLiteral("Service Requested"), 2800},
                              {QStringLiteral("Status"), 800},
                              {QStringLiteral("Verified On"), 2000}});
    m_upload = headedList(this, grid, 1, 0, QStringLiteral("Label4"),
                          QStringLiteral("Data Upload Status"), QStringLiteral("ListView3"),
                          {{QStringLiteral("Reg. No"), 1400},
                           {QStringLiteral("Receipt No."), 1400},
                           {QStringLiteral("Service Requested"), 1700},
                           {QStringLiteral("Data upload on"), 2000}});
    m_repushed = headedList(this, grid, 1, 1, QStringLiteral("Label5"),
                            QStringLiteral("If Repushed"), QStringLiteral("ListView4"),
                            {{QStringLiteral("Reg. No"), 1400},
                             {QStringLiteral("Receipt No."), 1400},
                             {QStringLiteral("Date"), 2000}});
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 5);

    m_lblPush = ui::addCaption(this, QString(), QStringLiteral("lblPush"));
    m_lblActive = ui::addCaption(this, QString(), QStringLiteral("lblActive"));
    for (QLabel *label : {m_lblPush, m_lblActive}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_lblPush);
    bottom->addStretch();
    bottom->addWidget(m_lblActive);
    bottom->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);
    resize(980, 560); // no wider than the main window

    clearResults();
    ui::onFocusIn(m_txtReceiptNo, [this] { clearResults(); });
    connect(m_txtReceiptNo, &QLineEdit::textChanged, this, [this] { clearResults(); });
    addLeaveCheck(m_txtReceiptNo, [this] {
        bool leaves = false;
        app::guarded([&] { leaves = lookUp(); });
        return leaves;
    });
    m_txtReceiptNo->setFocus();
}

void frmDorumService::clearResults()
{
    for (QLabel *label : {m_lblTax, m_lblPush, m_lblActive}) {
        label->clear();
        label->hide();
    }
    for (ui::ReportListView *list : {m_fees, m_approvals, m_upload, m_repushed})
        list->clearRows();
}

bool frmDorumService::lookUp()
{
    const QString receiptNo = m_txtReceiptNo->text().trimmed();
    if (m_txtReceiptNo->text() != receiptNo)
        m_txtReceiptNo->setText(receiptNo);
    clearResults();
    const EnquiryDorumServiceGateway::Trace trace =
        EnquiryDorumServiceGateway(db::cnnMain()).trace(receiptNo);
    appendRows(m_fees, trace.fees);
    if (trace.taxLookedUp) {
        m_lblTax->setText(QStringLiteral("Tax is Cleared Till:") + trace.taxClearedTo);
        m_lblTax->show();
    }
    appendRows(m_approvals, trace.approvals);
    if (trace.refusal != EnquiryDorumServiceGateway::Refusal::None) {
        ui::Messages::information(EnquiryDorumServiceGateway::message(trace.refusal),
                                  EnquiryDorumServiceGateway::title(trace.refusal));
        m_txtReceiptNo->selectAll();
        return false;
    }
    appendRows(m_repushed, trace.repushes);
    appendRows(m_upload, trace.cardData);
    switch (trace.push) {
    case EnquiryDorumServiceGateway::Push::NoCardData:
        break;
    case EnquiryDorumServiceGateway::Push::Pushed:
        showStateLabel(m_lblPush, QStringLiteral("Data Already Pushed"), QColor(0xC0, 0xFF, 0xC0));
        if (trace.activated) {
            showStateLabel(m_lblActive, QStringLiteral("This Card Is Activated"),
                           QColor(0xC0, 0x40, 0x00));
        }
        break;
    case EnquiryDorumServiceGateway::Push::NotPushed:
        showStateLabel(m_lblPush, QStringLiteral("Data Not Yet Pushed"), QColor(0xFF, 0x00, 0x00));
        break;
    }
    return true;
}

} // namespace qeb::enquiry
