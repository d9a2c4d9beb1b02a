// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmHSRPStatus.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportRefusal.h"
#include "app/TextHelpers.h"
#include "counter/CounterHsrpStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace qeb::counter {

frmHSRPStatus::frmHSRPStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmHSRPStatus"));
    setWindowTitle(QStringLiteral("HSRP Status"));

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    const char *options[] = {"Regn. No.", "Recpt. No.", "Date Range"};
    for (int i = 0; i < 3; ++i) {
        m_optSearch[i] = ui::named(new QRadioButton(QString::fromLatin1(options[i]), frame),
                                   QStringLiteral("optSearch(%1)").arg(i));
    }

    m_frameRegNo = ui::named(new QGroupBox(QStringLiteral("Regn. No."), frame), QStringLiteral("frameRegNo"));
    auto *regLayout = new QHBoxLayout(m_frameRegNo);
    m_txtRegNoSeries = ui::named(new QLineEdit(m_frameRegNo), QStringLiteral("txtRegNoSeries"));
    m_txtRegNoSeries->setMaxLength(6);
    ui::makeUpperCase(m_txtRegNoSeries);
    m_txtRegNoDigit = ui::named(new QLineEdit(m_frameRegNo), QStringLiteral("txtRegNoDigit"));
    ui::makeDigitsOnly(m_txtRegNoDigit, 4);
    regLayout->addWidget(m_txtRegNoSeries);
    regLayout->addWidget(m_txtRegNoDigit);

    m_frameRecptNo = ui::named(new QGroupBox(QStringLiteral("Recpt. No."), frame), QStringLiteral("frameRecptNo"));
    auto *recLayout = new QHBoxLayout(m_frameRecptNo);
    m_txtRecptNo = ui::named(new QLineEdit(m_frameRecptNo), QStringLiteral("txtRecptNo"));
    ui::makeUpperCase(m_txtRecptNo);
    recLayout->addWidget(m_txtRecptNo);

    m_frameDateRange = ui::named(new QGroupBox(QStringLiteral("Date Range (Recpt Date)"), frame),
                                 QStringLiteral("frameDateRange"));
    auto *dateLayout = new QHBoxLayout(m_frameDateRange);
    m_mskFrom = ui::named(new ui::MaskedDateBox(m_frameDateRange), QStringLiteral("mskFrom"));
    m_mskTo = ui::named(new ui::MaskedDateBox(m_frameDateRange), QStringLiteral("mskTo"));
    dateLayout->addWidget(new QLabel(QStringLiteral("From"), m_frameDateRange));
    dateLayout->addWidget(m_mskFrom);
    dateLayout->addWidget(new QLabel(QStringLiteral("To"), m_frameDateRange));
    dateLayout->addWidget(m_mskTo);

    m_cmdSearch = ui::addButton(frame, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    m_cmdClose = ui::addButton(frame, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_optSearch[0], 0, 0);
    grid->addWidget(m_frameRegNo, 0, 1);
    grid->addWidget(m_optSearch[1], 1, 0);
    grid->addWidget(m_frameRecptNo, 1, 1);
    grid->addWidget(m_optSearch[2], 2, 0);
    grid->addWidget(m_frameDateRange, 2, 1);
    grid->addLayout(ui::buttonRow({m_cmdSearch, m_cmdClose}), 3, 0, 1, 2);

    m_lvwResult = ui::named(new ui::ReportListView(this), QStringLiteral("lvwResult"));
    m_lvwResult->setHeaders({QStringLiteral("SL. NO"), QStringLiteral("Regn. No."),
                             QStringLiteral("Recpt. No."), QStringLiteral("Recpt. Date"),
                             QStringLiteral("Transaction Name"), QStringLiteral("Approved On"),
                             QStringLiteral("HSRP File Name"), QStringLiteral("File Date"),
                             QStringLiteral("Import On"), QStringLiteral("Remark")});
    ui::setColumnWidthsInTwips(m_lvwResult,
                               {500, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 2500});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_lvwResult, 1);
    resize(980, 520);
    ui::chainTabOrder({m_optSearch[0], m_txtRegNoSeries, m_txtRegNoDigit, m_optSearch[1],
                       m_txtRecptNo, m_optSearch[2], m_mskFrom, m_mskTo, m_cmdSearch,
                       m_cmdClose, m_lvwResult});

    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);
    for (int i = 0; i < 3; ++i) {
        connect(m_optSearch[i], &QRadioButton::clicked, this, [this, i] {
            app::guarded([this, i] {
                m_lvwResult->clearRows();
                setSearchMode(i);
            });
        });
    }
    // A number is padded with zeros to four digits when its box is left.
    addLeaveCheck(m_txtRegNoDigit, [this] {
        const QString number = m_txtRegNoDigit->text().trimmed();
        if (!number.isEmpty())
            m_txtRegNoDigit->setText(app::padLeft(4, number, QStringLiteral("0")));
        return true;
    });
    connect(m_cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);

    m_optSearch[0]->setChecked(true);
    setSearchMode(0);
    m_optSearch[0]->setFocus();
}

void frmHSRPStatus::setSearchMode(int index)
{
    if (index < 0 || index > 2)
        return;
    m_frameRegNo->setEnabled(index == 0);
    m_frameRecptNo->setEnabled(index == 1);
    m_frameDateRange->setEnabled(index == 2);
    m_txtRegNoSeries->clear();
    m_txtRegNoDigit->clear();
    m_txtRecptNo->clear();
    m_mskFrom->clear();
    m_mskTo->clear();
}

void frmHSRPStatus::search()
{
    m_lvwResult->clearRows();
    using Refusal = CounterHsrpStatusGateway::Refusal;
    const QString qeb(ui::kMainWindowTitle);
    const auto refusal = [](Refusal refusal, QWidget *focus,
                            const QString &title = QString(ui::kApplicationTitle)) {
        return app::ReportRefusal{CounterHsrpStatusGateway::message(refusal), focus->objectName(),
                                  ui::MessageKind::Information, title};
    };
    CounterHsrpStatusGateway gateway(db::cnnMain());
    std::function<QVector<CounterHsrpStatusGateway::Line>()> run;
    std::optional<app::ReportRefusal> refused;
    if (m_frameRegNo->isEnabled()) {
        const QString key = app::makeRegnNoKeyKeepingSeriesPlaces(m_txtRegNoSeries->text(),
                                                                   m_txtRegNoDigit->text());
        if (key.size() != 10)
            refused = refusal(Refusal::NoRegistration, m_txtRegNoSeries, qeb);
        run = [&gateway, key] { return gateway.byRegistration(key); };
    } else if (m_frameRecptNo->isEnabled()) {
        const QString receipt = m_txtRecptNo->text().trimmed();
        if (receipt.isEmpty())
            refused = refusal(Refusal::NoReceipt, m_txtRecptNo, qeb);
        run = [&gateway, receipt] { return gateway.byReceipt(receipt); };
    } else if (m_frameDateRange->isEnabled()) {
        const QDate from = m_mskFrom->date();
        const QDate to = m_mskTo->date();
        if (m_mskFrom->isEmpty())
            refused = refusal(Refusal::NoFromDate, m_mskFrom);
        else if (m_mskTo->isEmpty())
            refused = refusal(Refusal::NoToDate, m_mskTo);
        else if (!m_mskFrom->isValidDate())
            refused = refusal(Refusal::BadFromDate, m_mskFrom);
        else if (!m_mskTo->isValidDate())
            refused = refusal(Refusal::BadToDate, m_mskTo);
        else if (to < from)
            refused = refusal(Refusal::BadRange, m_mskTo);
        run = [&gateway, from, to] { return gateway.byReceiptDates(from, to); };
    } else {
        run = [&gateway] { return gateway.all(); };
    }
    if (refused) {
        app::showRefusal(this, *refused);
        return;
    }

    QVector<CounterHsrpStatusGateway::Line> lines;
    // The busy pointer is gone (unwound) before an error's box shows.
    const bool found = app::guarded(
        [&] {
            ui::BusyCursor busy;
            lines = run();
        },
        ui::MessageKind::Critical, qeb, QStringLiteral("Error : "));
    if (!found)
        return;
    if (lines.isEmpty()) {
        ui::Messages::information(CounterHsrpStatusGateway::message(Refusal::NoResult));
        return;
    }
    for (const auto &line : lines) {
        auto *item = m_lvwResult->addRow(line.cells());
        item->setData(0, Qt::UserRole, QStringLiteral("A") + line.slNo);
    }
}

} // namespace qeb::counter
