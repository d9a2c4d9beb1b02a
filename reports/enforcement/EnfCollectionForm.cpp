// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfCollectionForm.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qeb::enforcementreports {

namespace {

using Criteria = EnfCollectionCriteria;

const QString kNoDetail = QStringLiteral("There are no data for the given date range/user.");
const QString kNoLines = QStringLiteral("No record found.");
const QStringList kKinds = {QStringLiteral("Non-Suo moto cases"), QStringLiteral("Suo moto cases"),
                            QStringLiteral("All Cases")};
const QStringList kFormats = {QStringLiteral("Group wise gross"),
                              QStringLiteral("Group and date wise gross"),
                              QStringLiteral("Date wise gross")};

} // namespace

EnfCollectionForm::EnfCollectionForm(const Options &options, QWidget *parent)
    : ui::Form(parent)
    , m_options(options)
{
    setObjectName(options.name);
    setWindowTitle(options.caption);
    setEscapeCloses(false);
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    auto *dates = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *dateRow = new QHBoxLayout(dates);
    m_from = ui::named(new ui::MaskedDateBox(dates), QStringLiteral("mskFromDate"));
    m_to = ui::named(new ui::MaskedDateBox(dates), QStringLiteral("mskToDate"));
    dateRow->addWidget(ui::addCaption(dates, QStringLiteral("From Date :")));
    dateRow->addWidget(m_from);
    dateRow->addWidget(ui::addCaption(dates, QStringLiteral("To Date :")));
    dateRow->addWidget(m_to);
    layout->addWidget(dates);

    auto *groupRow = new QHBoxLayout;
    m_cboGroup = ui::named(new QComboBox(this), QStringLiteral("cboGroup"));
    groupRow->addWidget(ui::addCaption(this, QStringLiteral("Select Group")));
    groupRow->addWidget(m_cboGroup, 1);
    layout->addLayout(groupRow);

    const auto frame = [this, layout](const QString &name) {
        auto *box = ui::named(new QGroupBox(this), name);
        new QHBoxLayout(box);
        layout->addWidget(box);
        return box;
    };
    QGroupBox *kindFrame = frame(QStringLiteral("frameEnfType"));
    m_kind = new QButtonGroup(this);
    for (int i = 0; i < kKinds.size(); ++i)
        option(kindFrame, m_kind, QStringLiteral("optEnfType"), i, kKinds.at(i));
    QGroupBox *typeFrame = frame(QStringLiteral("frameReportType"));
    m_reportType = new QButtonGroup(this);
    option(typeFrame, m_reportType, QStringLiteral("optReportType"), 0, QStringLiteral("Consolidated"));
    option(typeFrame, m_reportType, QStringLiteral("optReportType"), 1, QStringLiteral("Detail"));
    QGroupBox *taxFrame = frame(QStringLiteral("frameTaxColl"));
    m_taxColl = new QButtonGroup(this);
    for (int i = 0; i < options.taxCollection.size(); ++i)
        option(taxFrame, m_taxColl, QStringLiteral("optTaxColl"), i, options.taxCollection.at(i));
    m_frameConsFormat = frame(QStringLiteral("frameConsFormat"));
    m_format = new QButtonGroup(this);
    for (int i = 0; i < kFormats.size(); ++i)
        option(m_frameConsFormat, m_format, QStringLiteral("optConsFormat"), i, kFormats.at(i));

    auto *cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&PRINT"));
    auto *cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    layout->addLayout(ui::buttonRow({cmdPrint, cmdClear, cmdExit}));

    if (options.kindDefault >= 0)
        m_kind->button(options.kindDefault)->setChecked(true);
    m_reportType->button(0)->setChecked(true);
    m_taxColl->button(options.taxCollectionDefault)->setChecked(true);
    m_format->button(options.formatDefault)->setChecked(true);
    connect(m_reportType, &QButtonGroup::idToggled, this, [this](int, bool) {
        m_frameConsFormat->setEnabled(m_reportType->checkedId() == 0);
    });
    connect(cmdPrint, &QPushButton::clicked, this, &EnfCollectionForm::print);
    connect(cmdClear, &QPushButton::clicked, this, &EnfCollectionForm::clear);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    fillGroupList();
    app::guarded([this] { app::startAtServerToday({m_from, m_to}); });
    m_kind->button(0)->setFocus();
}

QRadioButton *EnfCollectionForm::option(QGroupBox *frame, QButtonGroup *group,
                                        const QString &name, int index, const QString &caption)
{
    auto *button = ui::named(new QRadioButton(caption, frame),
                             name + QLatin1Char('_') + QString::number(index));
    group->addButton(button, index);
    frame->layout()->addWidget(button);
    return button;
}

void EnfCollectionForm::fillGroupList()
{
    m_cboGroup->clear();
    m_cboGroup->addItem(QStringLiteral("All Group"));
    app::guarded(
        [this] {
            const db::Recordset groups = db::cnnMain().query(QStringLiteral(
                "SELECT DISTINCT enf_catagory FROM tpx_enf_officer WHERE enf_catagory IS NOT NULL"
                " ORDER BY enf_catagory"));
            for (const auto &row : groups.rows())
                m_cboGroup->addItem(row.at(0).toString());
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
    m_cboGroup->setCurrentIndex(-1);
}

std::pair<QString, QWidget *> EnfCollectionForm::check() const
{
    if (m_from->isEmpty())
        return {QStringLiteral("From Date can not be blank."), m_from};
    if (m_to->isEmpty())
        return {QStringLiteral("To Date can not be blank."), m_to};
    if (!m_from->isValidDate())
        return {QStringLiteral("Invalid from Date."), m_from};
    if (!m_to->isValidDate())
        return {QStringLiteral("Invalid to Date."), m_to};
    if (m_from->date() > db::cnnMain().serverToday())
        return {QStringLiteral("From Date can not future date."), m_from};
    if (m_to->date() < m_from->date())
        return {QStringLiteral("From Date can not be greater than to date."), m_to};
    if (m_cboGroup->currentText().trimmed().isEmpty())
        return {QStringLiteral("Please Select Group."), m_cboGroup};
    return {QString(), nullptr};
}

EnfCollectionCriteria EnfCollectionForm::criteria() const
{
    Criteria c;
    c.from = m_from->date();
    c.to = m_to->date();
    c.fromText = m_from->text().trimmed();
    c.toText = m_to->text().trimmed();
    c.groupText = m_cboGroup->currentText();
    const QString group = c.groupText.trimmed();
    c.group = group == QLatin1String("All Group") ? QString() : group;
    const int kind = m_kind->checkedId();
    c.kind = kind == 0 ? Criteria::Kind::NonSuoMoto
                       : kind == 1 ? Criteria::Kind::SuoMoto : Criteria::Kind::All;
    c.kindCaption = kind >= 0 ? kKinds.at(kind) : QString();
    c.taxCollection = m_options.taxCollectionValues.value(m_taxColl->checkedId(),
                                                          Criteria::TaxCollection::All);
    const int format = m_format->checkedId();
    c.format = format == 0 ? Criteria::Format::GroupWise
                           : format == 2 ? Criteria::Format::DateWise
                                         : Criteria::Format::GroupAndDateWise;
    c.formatCaption = kFormats.value(format);
    return c;
}

EnfCollectionHeading EnfCollectionForm::heading() const
{
    return {app::globals().strOfficeHead, app::getServerDateText(), app::getServerTimeText()};
}

void EnfCollectionForm::print()
{
    app::guarded([this] {
        const auto [refusal, control] = check();
        if (!refusal.isEmpty()) {
            ui::Messages::information(refusal);
            control->setFocus();
            return;
        }
        if (m_reportType->checkedId() == 0)
            printConsolidated(criteria());
        else
            printDetail(criteria());
    });
}

void EnfCollectionForm::showLandscape(const report::Report &printout)
{
    print::PageOrientation::set(print::PageOrientation::Landscape);
    const auto portrait = qScopeGuard([this] { print::PageOrientation::set(print::PageOrientation::Portrait); });
    printout.showPreview(report::PreviewMode::ModalMaximized, this);
}

void EnfCollectionForm::clear()
{
    m_kind->button(0)->setChecked(true);
    m_from->clear();
    m_to->clear();
    m_reportType->button(0)->setChecked(true);
    fillGroupList();
}

namespace {

EnfCollectionForm::Options performanceOptions()
{
    EnfCollectionForm::Options o;
    o.name = QStringLiteral("frmEnfPerformanceRep");
    o.caption = QStringLiteral("ENFORCEMENT PERFORMANCE REPORT");
    o.taxCollection = {QStringLiteral("All Cases"),
                       QStringLiteral("Tax && Fees Collected with other RTA")};
    o.taxCollectionValues = {Criteria::TaxCollection::All, Criteria::TaxCollection::OtherOffice};
    o.formatDefault = 1;
    return o;
}

EnfCollectionForm::Options groupDateOptions()
{
    EnfCollectionForm::Options o;
    o.name = QStringLiteral("frmEnfRepGrpDate");
    o.caption = QStringLiteral("ENFORCEMENT");
    o.taxCollection = {QStringLiteral("Tax && Fees Collected with this RTA"),
                       QStringLiteral("Tax && Fees Collected with other RTA"),
                       QStringLiteral("All Cases")};
    o.taxCollectionValues = {Criteria::TaxCollection::ThisOffice,
                             Criteria::TaxCollection::OtherOffice, Criteria::TaxCollection::All};
    o.formatDefault = 0;
    o.kindDefault = 0;
    return o;
}

} // namespace

frmEnfPerformanceRep::frmEnfPerformanceRep(QWidget *parent)
    : EnfCollectionForm(performanceOptions(), parent)
{
}

void frmEnfPerformanceRep::printDetail(const EnfCollectionCriteria &criteria)
{
    const db::Recordset rows = EnfCollectionReports::performanceDetail(db::cnnMain(), criteria);
    if (rows.isEmpty()) {
        ui::Messages::information(kNoDetail, ui::kMainWindowTitle);
        return;
    }
    showLandscape(EnfCollectionReports::fillPerformanceDetail(rows, criteria, heading()));
}

void frmEnfPerformanceRep::printConsolidated(const EnfCollectionCriteria &criteria)
{
    const db::Recordset lines = EnfCollectionReports::performanceLines(db::cnnMain(), criteria);
    if (lines.isEmpty()) {
        ui::Messages::information(kNoLines);
        return;
    }
    EnfCollectionReports::fillConsolidated(
        lines, criteria, heading(), EnfCollectionReports::selectionText(criteria),
        QStringLiteral("PREFORMANCE REEPORT OF ENFORCEMENT COLLECTION - GROUP WISE"),
        db::Recordset::closed())
        .showPreview(report::PreviewMode::Modal, this);
}

frmEnfRepGrpDate::frmEnfRepGrpDate(QWidget *parent)
    : EnfCollectionForm(groupDateOptions(), parent)
{
}

void frmEnfRepGrpDate::printDetail(const EnfCollectionCriteria &criteria)
{
    const db::Recordset rows = EnfCollectionReports::groupDateDetail(db::cnnMain(), criteria);
    if (rows.isEmpty()) {
        ui::Messages::information(kNoDetail, ui::kMainWindowTitle);
        return;
    }
    showLandscape(EnfCollectionReports::fillGroupDateDetail(rows, criteria, heading()));
}

void frmEnfRepGrpDate::printConsolidated(const EnfCollectionCriteria &criteria)
{
    const db::Recordset gross = EnfCollectionReports::gross(db::cnnMain(), criteria);
    const db::Recordset lines = EnfCollectionReports::groupDateLines(db::cnnMain(), criteria);
    if (gross.isEmpty() || lines.isEmpty()) {
        ui::Messages::information(kNoLines);
        return;
    }
    const QString selection = EnfCollectionReports::selectionText(criteria)
                              + QStringLiteral("\r\nReport format: ") + criteria.formatCaption;
    EnfCollectionReports::fillConsolidated(lines, criteria, heading(), selection, QString(), gross)
        .showPreview(report::PreviewMode::Modal, this);
}

} // namespace qeb::enforcementreports
