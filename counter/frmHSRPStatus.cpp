// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmHSRPStatus.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportRefusal.h"
#include "app/ReportWindow.h"
#include "app/TextHelpers.h"
#include "app/ReceiptBox.h"
#include "counter/CounterHsrpStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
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

#include <optional>

namespace qeb::counter {

// Searches plate orders by registration number, receipt number or receipt dates and lists what it
// finds. Choosing an option runs setSearchMode(), which enables one criteria frame and empties all
// criteria. The enabled frame is the record of the mode: criteriaPass() and search() both read it,
// not the radio buttons. search() clears the list, has the criteria checked, queries the gateway
// under a guard and fills the list.
frmHSRPStatus::frmHSRPStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmHSRPStatus"));
    setWindowTitle(QStringLiteral("HSRP Status"));

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    const char *options[] = {"Regn. No.", "Recpt. No.", "Date Range"};
    // The position in this array is the search mode: 0 registration, 1 receipt, 2 dates. The same
    // index goes to setSearchMode(), so the captions cannot be reordered on their own.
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
    app::makeReceiptBox(m_txtRecptNo, app::ReceiptLetters::Capitals);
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
    // The ten headers, the ten widths below and the order of the cells each result line supplies
    // must stay in step.
    m_lvwResult->setHeaders({QStringLiteral("SL. NO"), QStringLiteral("Regn. No."),
                             QStringLiteral("Recpt. No."), QStringLiteral("Recpt. Date"),
                             QStringLiteral("Transaction Name"), QStringLiteral("Approved On"),
                             QStringLiteral("HSRP File Name"), QStringLiteral("File Date"),
                             QStringLiteral("Import On"), QStringLiteral("Remark")});
    // A twip is 1/1440 inch, so 1440 makes a column one inch wide and the 500 of the first about a
    // third of an inch.
    ui::setColumnWidthsInTwips(m_lvwResult,
                               {500, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 2500});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_lvwResult, 1);
    resize(980, 520);
    ui::chainTabOrder({m_optSearch[0], m_txtRegNoSeries, m_txtRegNoDigit, m_optSearch[1],
                       m_txtRecptNo, m_optSearch[2], m_mskFrom, m_mskTo, m_cmdSearch,
                       m_cmdClose, m_lvwResult});

    app::handleNamedKeysWithOfficeLook(*this);
    // Clicking the option already chosen also counts as a click, so it too empties the list and
    // the criteria.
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
        // For example, 7 becomes 0007. An empty box is left empty, since padding it would make
        // 0000 out of nothing typed.
        const QString number = m_txtRegNoDigit->text().trimmed();
        if (!number.isEmpty())
            m_txtRegNoDigit->setText(app::padLeft(4, number, QStringLiteral("0")));
        return true;
    });
    connect(m_cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);

    m_optSearch[0]->setChecked(true);
    // setChecked() does not emit clicked, so the first mode has to be set here by hand; otherwise
    // all three frames would start enabled.
    setSearchMode(0);
    m_optSearch[0]->setFocus();
}

// Any index from 0 to 2 enables exactly one frame and disables the other two; another index
// changes nothing. All boxes are emptied, those of the newly chosen frame included, so no
// criterion from an earlier search is left behind in a disabled frame.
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

namespace {

using HsrpRefusal = CounterHsrpStatusGateway::Refusal;

QString hsrpText(HsrpRefusal refusal)
{
    return CounterHsrpStatusGateway::message(refusal);
}

/// The gateway's text of @p refusal, the focus to @p focus.
app::ReportRefusal hsrpRefusal(HsrpRefusal refusal, const QWidget *focus,
                               const QString &title = QString(ui::kApplicationTitle))
{
    // The control to focus is carried by its object name and not as a pointer, so the names given
    // in the constructor must stay set and distinct.
    return {hsrpText(refusal), focus->objectName(), ui::MessageKind::Information, title};
}

} // namespace

// Both criteriaPass() and search() build the key here, so the key that is tested is the key that
// is searched for.
QString frmHSRPStatus::registrationKey() const
{
    return app::makeRegnNoKeyKeepingSeriesPlaces(m_txtRegNoSeries->text(),
                                                 m_txtRegNoDigit->text());
}

// Missing input is collected in refused and shown once at the end. The date branch returns
// directly when both dates are filled in, because the ui::require calls are given their own texts.
// Those calls stop at the first failure: To is tested only if From passes, and the order only if
// both do.
bool frmHSRPStatus::criteriaPass()
{
    const QString qeb(ui::kMainWindowTitle);
    std::optional<app::ReportRefusal> refused;
    if (m_frameRegNo->isEnabled()) {
        // Ten is the six places of the series box plus the four of the number box. A key of any
        // other length is refused as no registration.
        if (registrationKey().size() != 10)
            refused = hsrpRefusal(HsrpRefusal::NoRegistration, m_txtRegNoSeries, qeb);
    } else if (m_frameRecptNo->isEnabled()) {
        if (m_txtRecptNo->text().trimmed().isEmpty())
            refused = hsrpRefusal(HsrpRefusal::NoReceipt, m_txtRecptNo, qeb);
    } else if (m_frameDateRange->isEnabled()) {
        if (m_mskFrom->isEmpty())
            refused = hsrpRefusal(HsrpRefusal::NoFromDate, m_mskFrom);
        else if (m_mskTo->isEmpty())
            refused = hsrpRefusal(HsrpRefusal::NoToDate, m_mskTo);
        else
            return ui::requireDate(m_mskFrom, hsrpText(HsrpRefusal::BadFromDate))
                   && ui::requireDate(m_mskTo, hsrpText(HsrpRefusal::BadToDate))
                   && ui::requireDateOrder(m_mskFrom->date(), m_mskTo->date(), m_mskTo,
                                           hsrpText(HsrpRefusal::BadRange));
    }
    if (refused)
        app::showRefusal(this, *refused);
    return !refused;
}

// The old rows go first, so a refused, failed or empty search never leaves earlier results beside
// the new criteria.
void frmHSRPStatus::search()
{
    m_lvwResult->clearRows();
    if (!criteriaPass())
        return;
    CounterHsrpStatusGateway gateway(db::cnnMain());
    // The query is only defined here and runs inside the guard below, where its errors can be
    // shown. The return type is deduced, so each branch must return the same type.
    const auto run = [&] {
        if (m_frameRegNo->isEnabled())
            return gateway.byRegistration(registrationKey());
        if (m_frameRecptNo->isEnabled())
            return gateway.byReceipt(m_txtRecptNo->text().trimmed());
        if (m_frameDateRange->isEnabled())
            return gateway.byReceiptDates(m_mskFrom->date(), m_mskTo->date());
        return gateway.all();
    };

    // Declared outside the guarded call because the rows are added after it.
    QVector<CounterHsrpStatusGateway::Line> lines;
    // The busy pointer is gone (unwound) before an error's box shows.
    const bool found = app::guarded(
        [&] {
            ui::BusyCursor busy;
            lines = run();
        },
        ui::MessageKind::Critical, QString(ui::kMainWindowTitle), QStringLiteral("Error : "));
    if (!found)
        return;
    // An empty answer is a successful search and gets an information text, whereas a failed one
    // has already been reported by the guard.
    if (lines.isEmpty()) {
        ui::Messages::information(hsrpText(HsrpRefusal::NoResult));
        return;
    }
    for (const auto &line : lines) {
        auto *item = m_lvwResult->addRow(line.cells());
        // The row's key is kept as item data and is not displayed: a line with serial number 3
        // gets A3.
        item->setData(0, Qt::UserRole, QStringLiteral("A") + line.slNo);
    }
}

} // namespace qeb::counter
