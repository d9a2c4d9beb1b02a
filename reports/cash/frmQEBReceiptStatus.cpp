// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmQEBReceiptStatus.h"

#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "reports/cash/OwnReceiptStatusGateway.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qeb::cash {

namespace {

QLabel *named(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

frmQEBReceiptStatus::frmQEBReceiptStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmQEBReceiptStatus"));
    setWindowTitle(QStringLiteral("QEB Receipt Status"));
    // No buttons and no key of its own but the receipt box's Enter.
    setEscapeCloses(false);
    setEnterMovesFocus(false);

    m_txtRcptNo = new QLineEdit;
    m_txtRcptNo->setObjectName(QStringLiteral("txtRcptNo"));
    m_txtRcptNo->setMaxLength(20);
    ui::makeUpperCase(m_txtRcptNo);
    auto *entry = new QHBoxLayout;
    entry->addWidget(named(new QLabel(QStringLiteral("Enter Receipt No:")), "Label1"));
    entry->addWidget(m_txtRcptNo);

    m_frmReceiptStatus = new QGroupBox;
    m_frmReceiptStatus->setObjectName(QStringLiteral("frmReceiptStatus"));
    auto *grid = new QGridLayout(m_frmReceiptStatus);
    const struct
    {
        const char *captionName;
        const char *caption;
        const char *valueName;
        QLabel **value;
    } rows[] = {{"Label3", "Registration No:", "lblRegnNo", &m_lblRegnNo},
                {"LblP1", "Purpose:", "lblPurpose", &m_lblPurpose},
                {"lblAmount1", "Amount:", "lblAmount", &m_lblAmount},
                {"lblStatus1", "Status:", "lblStatus", &m_lblStatus},
                {"lblReceiptDate1", "Receipt/Cancel Date:", "lblReceiptDate", &m_lblReceiptDate},
                {"lblCashier1", "Cashier:", "lblCashier", &m_lblCashier}};
    int row = 0;
    for (const auto &r : rows) {
        grid->addWidget(named(new QLabel(QString::fromLatin1(r.caption)), r.captionName), row, 0);
        *r.value = named(new QLabel, r.valueName);
        (*r.value)->setTextFormat(Qt::PlainText); // stored values, shown as they stand
        (*r.value)->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
        grid->addWidget(*r.value, row, 1);
        ++row;
    }
    auto *outer = new QGroupBox;
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->addLayout(entry);
    outerLayout->addWidget(m_frmReceiptStatus);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(outer);
    m_frmReceiptStatus->hide();

    // Enter and Tab in the box both look the number up; the box keeps the typed text.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *box) {
        if (box == m_txtRcptNo)
            lookUp();
    });
    addLeaveCheck(m_txtRcptNo, [this] {
        lookUp();
        return true;
    });
    m_txtRcptNo->setFocus();
}

void frmQEBReceiptStatus::lookUp()
{
    try {
        ReceiptStat();
    } catch (const db::DbError &error) {
        ui::Messages::critical(error.message());
    }
}

void frmQEBReceiptStatus::ReceiptStat()
{
    const std::optional<OwnReceiptStatus> found =
        OwnReceiptStatusGateway(db::cnnMain()).find(m_txtRcptNo->text());
    if (!found) {
        m_frmReceiptStatus->hide();
        ui::Messages::information(QStringLiteral("No Record Found!"));
        return;
    }
    m_frmReceiptStatus->show();
    m_lblRegnNo->setText(found->regnNo);
    m_lblPurpose->setText(found->purpose);
    m_lblAmount->setText(found->amount);
    m_lblStatus->setText(found->status);
    m_lblReceiptDate->setText(found->date);
    m_lblCashier->setText(found->cashier);
}

} // namespace qeb::cash
