// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicStatusWindows.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ReportRefusal.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/licence/LicStatusGateway.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicenceReports.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::licence {

namespace {

/// Sets each column to the width of @p twips (1440 a inch).
void setTwipWidths(ui::ReportListView *list, const QList<int> &twips)
{
    const double perTwip = list->logicalDpiX() / 1440.0;
    for (int i = 0; i < twips.size(); ++i)
        list->setColumnWidth(i, int(twips.at(i) * perTwip));
}

/// Each column as wide as a run of capital Z letters of the given lengths.
void setZWidths(ui::ReportListView *list, const QList<int> &letters)
{
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < letters.size(); ++i)
        list->setColumnWidth(i, metrics.horizontalAdvance(QString(letters.at(i), QLatin1Char('Z'))));
}

QString cell(const QVariant &value)
{
    return app::valueText(value, app::TimeOfDay::ShownWhenSet);
}

/// One list row per result row; texts as they stand (a single blank is a value here).
void addRows(ui::ReportListView *list, const db::Recordset &rows)
{
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList texts;
        for (const QVariant &value : row)
            texts << (value.typeId() == QMetaType::QString ? value.toString() : cell(value));
        list->addRow(texts);
    }
}

} // namespace

// ---- Card receipt status ----

frmCardReceiptStatus::frmCardReceiptStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmCardReceiptStatus::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    const QString number = QStringLiteral("txtDlno");
    const QString list = QStringLiteral("lvwShowReport");

    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&SHOW")};
    show.checks = {app::ReportCheck{[number](const app::ReportForm &form) {
                                        return form.text(number).trimmed().isEmpty()
                                                   ? QStringLiteral("Select a DLNumber.")
                                                   : QString();
                                    },
                                    number}};
    // A failure leaves the list empty, as the rows are removed before the search.
    show.emptiesDisplaysFirst = true;
    show.lookUp = [number, list](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const db::Recordset rows = LicStatusGateway(db::cnnMain(), app::licenceSchema())
                                       .cardReceipts(form.text(number).trimmed());
        if (rows.isEmpty())
            return std::nullopt;
        QList<QStringList> lines;
        for (const db::Recordset::Row &row : rows.rows())
            lines << QStringList{cell(row.value(0)), cell(row.value(1)), cell(row.value(2)),
                                 row.value(3).toString()};
        return app::ReportFound().rows(list, lines);
    };
    show.noRows = QStringLiteral("No Record found.");
    show.errorKind = ui::MessageKind::Information;

    app::ReportAction clear{QStringLiteral("Command1"), QStringLiteral("CLEAR")};
    clear.after = [number, list](app::ReportForm &form) {
        auto *box = form.control<QLineEdit>(number);
        box->clear();
        box->setFocus();
        form.control<ui::ReportListView>(list)->clearRows();
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmCardReceiptStatus");
    d.caption = QStringLiteral("Card Status");
    // The box and the three buttons stand in one frame without a caption.
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::text(number, QStringLiteral("   DL Number:"))
                      .labelled(QStringLiteral("Label1"))
                      .capitals()};
    d.displays = {ReportDisplay::list(list, {QStringLiteral("Receipt No."),
                                             QStringLiteral("Receipt Date"),
                                             QStringLiteral("Application No."),
                                             QStringLiteral("Name")})
                      .widthsInTwips({1440, 1440, 1440, 3600})};
    d.displayCaption = QStringLiteral("Details :");
    d.actions = {show, clear};
    d.exitCaption = QStringLiteral("E&XIT");
    d.buttonFrame = d.criteriaFrame;
    d.escape = app::ReportEscape::Ignored;
    d.focusHighlight = false;
    d.tabOrder = {number, QStringLiteral("cmdShow"), QStringLiteral("Command1"),
                  QStringLiteral("cmdExit"), list};
    return d;
}

// ---- Status log ----

frmDLActivationLog::frmDLActivationLog(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLActivationLog"));
    setWindowTitle(QStringLiteral("DL Activation Log"));
    setFocusHighlight(false);
    setEscapeCloses(false);
    setEnterMovesFocus(false);
    auto *layout = new QVBoxLayout(this);
    auto *criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(QStringLiteral("Search Criteria"), this));
    m_byNumber = ui::named(new QRadioButton(QStringLiteral("By DL Number"), this),
                           QStringLiteral("optCriteria(0)"));
    m_byDates = ui::named(new QRadioButton(QStringLiteral("By Date Range"), this),
                          QStringLiteral("optCriteria(1)"));
    criteria->addWidget(m_byNumber);
    criteria->addWidget(m_byDates);
    criteria->addStretch();
    layout->addLayout(criteria);
    auto *frames = new QHBoxLayout;
    m_frameDL = ui::named(new QGroupBox(this), QStringLiteral("frameDL"));
    auto *dlRow = new QHBoxLayout(m_frameDL);
    dlRow->addWidget(new QLabel(QStringLiteral("DL. Number"), m_frameDL));
    m_number = ui::named(new QLineEdit, QStringLiteral("txtDLNo"));
    ui::makeUpperCase(m_number);
    m_number->setMaxLength(16);
    dlRow->addWidget(m_number);
    m_frameDate = ui::named(new QGroupBox(this), QStringLiteral("frameDate"));
    auto *dateRow = new QHBoxLayout(m_frameDate);
    dateRow->addWidget(new QLabel(QStringLiteral("From Date:"), m_frameDate));
    m_from = ui::named(new ui::MaskedDateBox(m_frameDate), QStringLiteral("mskEdFromDt"));
    dateRow->addWidget(m_from);
    dateRow->addWidget(new QLabel(QStringLiteral("To Date:"), m_frameDate));
    m_to = ui::named(new ui::MaskedDateBox(m_frameDate), QStringLiteral("mskEdToDt"));
    dateRow->addWidget(m_to);
    frames->addWidget(m_frameDL);
    frames->addWidget(m_frameDate);
    layout->addLayout(frames);
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwResult"));
    m_list->setHeaders({QStringLiteral("SL NO."), QStringLiteral("DL. Number"),
                        QStringLiteral("Letter Printed On"), QStringLiteral("Activation Date"),
                        QStringLiteral("Pushed On"), QStringLiteral("Apprv. On"),
                        QStringLiteral("Fees Date"), QStringLiteral("Application No."),
                        QStringLiteral("Remarks")});
    setTwipWidths(m_list, {500, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 4000});
    layout->addWidget(m_list);
    auto *search = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    auto *print = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    auto *close = ui::addButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    layout->addLayout(ui::buttonRow({search, print, close}));
    connect(m_byNumber, &QRadioButton::clicked, this, [this] { chooseCriterion(); });
    connect(m_byDates, &QRadioButton::clicked, this, [this] { chooseCriterion(); });
    connect(search, &QPushButton::clicked, this, [this] { this->search(); });
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_byNumber->setChecked(true);
    chooseCriterion();
    m_number->setFocus();
}

void frmDLActivationLog::chooseCriterion()
{
    m_frameDL->setEnabled(m_byNumber->isChecked());
    m_frameDate->setEnabled(m_byDates->isChecked());
    m_list->clearRows();
}

std::optional<app::ReportRefusal> frmDLActivationLog::criteriaRefusal() const
{
    using app::ReportRefusal;
    const QString from = QStringLiteral("mskEdFromDt");
    const QString to = QStringLiteral("mskEdToDt");
    if (m_frameDL->isEnabled()) {
        if (m_number->text().trimmed().isEmpty())
            return ReportRefusal{QStringLiteral("Enter DL Number."), QStringLiteral("txtDLNo")};
        return std::nullopt;
    }
    if (m_from->maskedText() == kBlankMask)
        return ReportRefusal{QStringLiteral("Enter Date (from)."), from};
    if (m_to->maskedText() == kBlankMask)
        return ReportRefusal{QStringLiteral("Enter Date (to)."), to};
    if (!m_from->isValidDate())
        return ReportRefusal{QStringLiteral("Invalid Date (from)."), from};
    if (!m_to->isValidDate())
        return ReportRefusal{QStringLiteral("Invalid Date (to)."), to};
    if (m_to->date() < m_from->date())
        return ReportRefusal{QStringLiteral("Invalid Date range."), to};
    return std::nullopt;
}

std::optional<db::Recordset> frmDLActivationLog::query()
{
    if (const std::optional<app::ReportRefusal> refusal = criteriaRefusal()) {
        app::showRefusal(this, *refusal);
        return std::nullopt;
    }
    LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
    const ui::BusyCursor busy;
    if (m_frameDL->isEnabled())
        return gateway.statusLogOfLicence(m_number->text().trimmed());
    return gateway.statusLogOfPeriod(m_from->date(), m_to->date());
}

void frmDLActivationLog::fillLogList(const db::Recordset &rows)
{
    addRows(m_list, rows);
}

void frmDLActivationLog::search()
{
    m_list->clearRows();
    app::guarded(
        [this] {
            const std::optional<db::Recordset> rows = query();
            if (!rows)
                return;
            if (rows->isEmpty()) {
                ui::Messages::information(QStringLiteral("No record found."));
                return;
            }
            fillLogList(*rows);
        },
        ui::MessageKind::Critical, QStringLiteral("SYSTEM ERROR"));
}

void frmDLActivationLog::print()
{
    app::guarded(
        [this] {
            const std::optional<db::Recordset> rows = query();
            if (!rows)
                return;
            if (rows->isEmpty()) {
                ui::Messages::information(QStringLiteral("No record found."));
                return;
            }
            const QString criteria =
                m_frameDL->isEnabled()
                    ? QStringLiteral("For DL Number : ") + m_number->text()
                    : QStringLiteral("For Applition Date Range : ") + m_from->maskedText()
                          + QStringLiteral(" TO ") + m_to->maskedText();
            report::Report printout =
                statusLogReport(*rows, app::globals().strOfficeHead, windowTitle(), criteria,
                                app::getServerDateText(), app::getServerTimeText());
            // The printer stays in landscape after this report.
            print::PageOrientation::set(print::PageOrientation::Landscape);
            printout.showPreview(report::PreviewMode::Modal, this);
        },
        ui::MessageKind::Critical, QStringLiteral("SYSTEM ERROR"));
}

// ---- Status look-up ----

frmDLStatus::frmDLStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLStatus"));
    setWindowTitle(QStringLiteral("DL Status"));
    setFocusHighlight(false);
    setEscapeCloses(false);
    auto *layout = new QVBoxLayout(this);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("Driving License Number :"), this));
    m_number = ui::named(new QLineEdit(this), QStringLiteral("txtDLNo"));
    m_number->setMaxLength(16);
    numberRow->addWidget(m_number);
    numberRow->addStretch();
    layout->addLayout(numberRow);
    auto *frame = new QGroupBox(QStringLiteral("Status of Driving License "), this);
    auto *lists = new QVBoxLayout(frame);
    const QFont tahoma(QStringLiteral("Tahoma"));
    const auto addList = [&](const char *name, const char *label, const QStringList &headers,
                             const QList<int> &letters) {
        lists->addWidget(new QLabel(QString::fromLatin1(label), frame));
        ui::ReportListView *list = ui::named(new ui::ReportListView, QString::fromLatin1(name));
        list->setHeaders(headers);
        list->setFont(tahoma);
        setZWidths(list, letters);
        lists->addWidget(list);
        return list;
    };
    m_activations = addList("lsActivationDtls", "Activation Details:",
                            {QStringLiteral("Driving License No"), QStringLiteral("Activation Date")},
                            {22, 39});
    m_approvals = addList("lstApprovalDetails", "Approval Details:",
                          {QStringLiteral("Driving License No"), QStringLiteral("Approved By"),
                           QStringLiteral("Approval Date")},
                          {22, 17, 39});
    m_fees = addList("lstFeesDetails", "Fees Details:",
                     {QStringLiteral("Driving License No"), QStringLiteral("Inward No"),
                      QStringLiteral("Purpose"), QStringLiteral("Date")},
                     {22, 12, 39, 39});
    layout->addWidget(frame);
    addLeaveCheck(m_number, [this] {
        lookUp();
        return true;
    });
    m_number->setFocus();
}

void frmDLStatus::lookUp()
{
    m_activations->clearRows();
    m_approvals->clearRows();
    m_fees->clearRows();
    // The number exactly as typed; an empty cell stands for a missing value.
    const QString number = m_number->text();
    app::guarded(
        [&] {
            LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
            addRows(m_activations, gateway.activations(number));
            addRows(m_approvals, gateway.approvals(number));
            addRows(m_fees, gateway.applications(number));
        },
        ui::MessageKind::Plain);
}

// ---- Backlog search ----

frmOldDLSearch::frmOldDLSearch(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmOldDLSearch"));
    setWindowTitle(QStringLiteral("frmOldDLSearch"));
    setFocusHighlight(false);
    setEscapeCloses(false);
    setEnterMovesFocus(false);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Select DL No. Type"), this));
    m_type = ui::named(new QComboBox(this), QStringLiteral("cmbDLNoType"));
    row->addWidget(m_type);
    m_operator = ui::named(new QComboBox(this), QStringLiteral("cmbOperator"));
    row->addWidget(m_operator);
    m_number = ui::named(new QLineEdit, QStringLiteral("txtDLNo"));
    ui::makeUpperCase(m_number);
    row->addWidget(m_number, 1);
    auto *search = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    row->addWidget(search);
    layout->addLayout(row);
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwResult"));
    m_list->setHeaders({QStringLiteral("SL. NO."), QStringLiteral("Old Dl. Number"),
                        QStringLiteral("New Dl Number"), QStringLiteral("Dl Holder Name"),
                        QStringLiteral("BackLog By"), QStringLiteral("Back Log Date"),
                        QStringLiteral("Approved By"), QStringLiteral("Approved Date")});
    setTwipWidths(m_list, {500, 1440, 1440, 1440, 1440, 1440, 1440, 1440});
    layout->addWidget(m_list);
    auto *bottom = new QHBoxLayout;
    m_count = ui::named(new QLabel(QStringLiteral("TOTAL Record :"), this), QStringLiteral("lblCount"));
    bottom->addWidget(m_count);
    bottom->addStretch();
    m_print = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print Result"));
    m_print->hide();
    bottom->addWidget(m_print);
    layout->addLayout(bottom);
    m_type->addItems({QStringLiteral("OLD DL NUMBER"), QStringLiteral("NEW DL NUMBER")});
    m_operator->addItems({QStringLiteral("="), QStringLiteral("STARTS WITH"),
                          QStringLiteral("ENDS WITH"), QStringLiteral("CONTAINS")});
    m_type->setCurrentIndex(0);
    m_operator->setCurrentIndex(0);
    connect(search, &QPushButton::clicked, this, [this] { this->search(); });
    connect(m_print, &QPushButton::clicked, this, [this] { this->print(); });
}

std::optional<db::Recordset> frmOldDLSearch::query()
{
    if (m_type->currentIndex() < 0) {
        ui::Messages::plain(QStringLiteral("Select DL Number Type"));
        return std::nullopt;
    }
    if (m_operator->currentIndex() < 0) {
        ui::Messages::plain(QStringLiteral("Select Match Pattern"));
        return std::nullopt;
    }
    if (m_number->text().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter DL Number."));
        return std::nullopt;
    }
    static const NumberMatch matches[] = {NumberMatch::Equal, NumberMatch::StartsWith,
                                          NumberMatch::EndsWith, NumberMatch::Contains};
    return LicStatusGateway(db::cnnMain(), app::licenceSchema())
        .backlog(m_type->currentIndex() == 0, matches[m_operator->currentIndex()],
                 m_number->text());
}

void frmOldDLSearch::fillBacklogList(const db::Recordset &rows)
{
    m_list->clearRows();
    addRows(m_list, rows);
}

void frmOldDLSearch::search()
{
    m_print->hide();
    m_list->clearRows();
    m_count->setText(QStringLiteral("TOTAL Record :"));
    app::guarded([this] {
        const std::optional<db::Recordset> rows = query();
        if (!rows)
            return;
        if (rows->isEmpty()) {
            m_count->setText(QStringLiteral("TOTAL Record : 0"));
            ui::Messages::information(QStringLiteral("No Record Found."));
            return;
        }
        m_count->setText(QStringLiteral("TOTAL Record : ") + QString::number(rows->recordCount()));
        fillBacklogList(*rows);
        m_print->show();
    });
}

void frmOldDLSearch::print()
{
    app::guarded([this] {
        const std::optional<db::Recordset> rows = query();
        if (!rows)
            return;
        if (rows->isEmpty()) {
            ui::Messages::information(QStringLiteral("No Record Found."));
            m_print->hide();
            return;
        }
        const QString criteria = QStringLiteral("Report Criteria : ") + m_type->currentText()
                                 + QLatin1Char(' ') + m_operator->currentText() + QLatin1Char(' ')
                                 + m_number->text();
        backlogReport(*rows, app::globals().strOfficeHead, criteria, app::getServerDateText(),
                      app::getServerTimeText())
            .showPreview(report::PreviewMode::Modal, this);
    });
}

} // namespace qeb::licence
