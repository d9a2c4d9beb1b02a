// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmRegRptSearch.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/SaveFileDialog.h"
#include "reports/vehicle/ApprovedWorkbook.h"
#include "reports/vehicle/VehicleCountGateway.h"
#include "reports/vehicle/VehicleCountReport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QScopeGuard>
#include <climits>
#include <QVBoxLayout>

namespace qeb::vehicle {

namespace {

const QString kView = QStringLiteral("View &Summary Report");
const QString kPrint = QStringLiteral("Print &Summary Report");
const QString kQeb = QString(ui::kMainWindowTitle);
const QString kAppTitle = QString(ui::kApplicationTitle);
/// The value a summary row groups, which its detail lists (two rows may read "Unknown").
constexpr int kGroupedValue = Qt::UserRole + 1;
/// The summary rows the list shows at opening, where the screen has room for them.
constexpr int kSummaryRowsShown = 12;

struct GroupingOption
{
    const char *name;
    const char *caption;
    Grouping grouping;
};

// Left column top to bottom, then the right column.
const GroupingOption kGroupings[] = {
    {"optManu", "According  to  Manufacturer", Grouping::Manufacturer},
    {"optClass", "According  to  Vehicle Class", Grouping::VehicleClass},
    {"optModel", "According  to  Vehicle Model", Grouping::Model},
    {"OptFuel", "According  to  Fuel Used", Grouping::Fuel},
    {"OptOwner", "According  to Ownership Type", Grouping::Ownership},
    {"OptInsurence", "According  to Insurence Company", Grouping::Insurance},
    {"OptBodyType", "According  to Body Type", Grouping::BodyType},
    {"optRegnType", "According  to Registration Type", Grouping::RegnType},
    {"optTaxMode", "According  to Tax Mode", Grouping::TaxMode},
    {"optDealer", "According  to Dealer", Grouping::Dealer},
    {"optNorms", "According  to Norms", Grouping::Norms},
};

std::function<QString()> &pathChooser()
{
    static std::function<QString()> chooser;
    return chooser;
}

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> open;
    return open;
}

/// Leaves no option of the group of @p option chosen when it was the chosen one.
void uncheck(QRadioButton *option)
{
    QButtonGroup *group = option->group();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

/// One exclusive group per option frame: a click on the chosen option keeps it chosen.
QButtonGroup *exclusiveGroup(QWidget *owner)
{
    auto *group = new QButtonGroup(owner);
    group->setExclusive(true);
    return group;
}

} // namespace

void frmRegRptSearch::setWorkbookPathChooser(std::function<QString()> chooser)
{
    pathChooser() = std::move(chooser);
}

void frmRegRptSearch::setWorkbookOpener(std::function<bool(const QString &)> open)
{
    opener() = std::move(open);
}

frmRegRptSearch::frmRegRptSearch(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    addContent(buildCriteria());
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
    // The export is the window's default button.
    auto *exportButton = button(QStringLiteral("cmdExportToExcel"));
    exportButton->setDefault(true);
    control<QLineEdit>(QStringLiteral("mskStDt"))->setFocus();
}

QWidget *frmRegRptSearch::buildCriteria()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    auto *topRow = new QHBoxLayout(top);
    auto *dates = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        auto *box = ui::named(new QLineEdit, i == 0 ? QStringLiteral("mskStDt") : QStringLiteral("mskEndDt"));
        dates->addWidget(new QLabel(i == 0 ? QStringLiteral("Enter Starting Date :")
                                           : QStringLiteral("Enter End Date :")),
                         i, 0);
        dates->addWidget(box, i, 1);
        addLeaveCheck(box, [this, box] {
            dateLeft(box);
            return true;
        });
    }
    topRow->addLayout(dates);
    auto *status = ui::named(new QGroupBox(QStringLiteral("Registration Status")), QStringLiteral("Frame4"));
    auto *statusGrid = new QGridLayout(status);
    const char *statusNames[] = {"optAll", "optApprovedOnly", "optNonApproved", "optRegnOthers"};
    const char *statusCaptions[] = {"All Vehicles", "Approved Only", "Not Approved / Disapproved",
                                    "Others "};
    QButtonGroup *statuses = exclusiveGroup(status);
    for (int i = 0; i < 4; ++i) {
        m_status[i] = ui::named(new QRadioButton(QString::fromLatin1(statusCaptions[i])),
                                QString::fromLatin1(statusNames[i]));
        statuses->addButton(m_status[i]);
        statusGrid->addWidget(m_status[i], i / 2, i % 2);
        if (i < 3)
            connect(m_status[i], &QRadioButton::clicked, this, [this] { emptyList(); });
    }
    m_status[0]->setChecked(true);
    topRow->addWidget(status);
    column->addWidget(top);

    auto *middle = ui::named(new QGroupBox, QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(middle);
    auto *fitment = ui::named(new QGroupBox, QStringLiteral("frameSubClass"));
    auto *fitmentColumn = new QVBoxLayout(fitment);
    const char *fitCaptions[] = {"AC", "Audio", "Video", "None of the follwoing"};
    QButtonGroup *fitments = exclusiveGroup(fitment);
    for (int i = 0; i < 4; ++i) {
        auto *option = ui::named(new QRadioButton(QString::fromLatin1(fitCaptions[i])),
                                 QStringLiteral("optSubClass(%1)").arg(i));
        fitments->addButton(option);
        fitmentColumn->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this] { emptyList(); });
        option->setChecked(i == 3);
    }
    fitment->setVisible(false);
    int row = 0;
    QButtonGroup *groupings = exclusiveGroup(middle);
    for (const GroupingOption &g : kGroupings) {
        auto *option = ui::named(new QRadioButton(QString::fromLatin1(g.caption)),
                                 QString::fromLatin1(g.name));
        groupings->addButton(option);
        const bool right = row >= 7;
        grid->addWidget(option, right ? row - 7 : row, right ? 1 : 0);
        const bool showsFitment =
            g.grouping == Grouping::Manufacturer || g.grouping == Grouping::VehicleClass;
        connect(option, &QRadioButton::clicked, this, [this, fitment, showsFitment] {
            fitment->setVisible(showsFitment);
            emptyList();
        });
        ++row;
    }
    auto *category = ui::named(new QGroupBox, QStringLiteral("frameTrOrNTR"));
    auto *categoryRow = new QHBoxLayout(category);
    const int categoryOrder[] = {1, 2, 0};
    const char *categoryCaptions[] = {"All Vehicles", "Transport Vehicles", "Non-Transport Vehicles"};
    QButtonGroup *categories = exclusiveGroup(category);
    for (int i : categoryOrder) {
        auto *option = ui::named(new QRadioButton(QString::fromLatin1(categoryCaptions[i])),
                                 QStringLiteral("optTrOrNTR(%1)").arg(i));
        categories->addButton(option);
        categoryRow->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this] { emptyList(); });
        option->setChecked(i == 0);
    }
    grid->addWidget(category, 4, 1, 1, 1);
    auto *priceTick = ui::named(new QCheckBox(QStringLiteral("Price Range")), QStringLiteral("chkPrice"));
    grid->addWidget(priceTick, 5, 1);
    auto *priceFrame = ui::named(new QGroupBox, QStringLiteral("frmPrice"));
    auto *priceRow = new QHBoxLayout(priceFrame);
    for (int i = 0; i < 2; ++i) {
        auto *label = ui::named(new QLabel(i == 0 ? QStringLiteral("From") : QStringLiteral("To")),
                                i == 0 ? QStringLiteral("lblfrm") : QStringLiteral("lblto"));
        auto *box = ui::named(new QLineEdit, i == 0 ? QStringLiteral("txtfrm") : QStringLiteral("txtto"));
        box->setMaxLength(10);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
        priceRow->addWidget(label);
        priceRow->addWidget(box);
        label->setVisible(false);
        box->setVisible(false);
    }
    priceFrame->setVisible(false);
    grid->addWidget(priceFrame, 6, 1);
    // Only a mouse click shows or hides the price controls; the space bar leaves them.
    priceTick->installEventFilter(this);
    grid->addWidget(fitment, 0, 2, 5, 1);
    column->addWidget(middle);

    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwSummary"));
    m_list->setHeaders({QString(), QString(), QString()});
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const bool selected = item && item->isSelected();
        button(QStringLiteral("cmdPrintDetail"))->setEnabled(selected);
        button(QStringLiteral("cmdExportToExcel"))->setEnabled(selected);
    });
    column->addWidget(m_list);
    column->addWidget(ui::named(new QProgressBar, QStringLiteral("PBarForDataExp")));
    auto *count = ui::named(new QLabel, QStringLiteral("lblCno"));
    count->setStyleSheet(QStringLiteral("color: red"));
    column->addWidget(count);
    column->addWidget(ui::named(
        new QLabel(QStringLiteral("Enter Starting Date: Enter End Date: Enter Price Range And Then "
                                  "Export Data In Excel Format")),
        QStringLiteral("Label6")));
    return content;
}

app::ReportDeclaration frmRegRptSearch::declaration()
{
    auto self = [](app::ReportForm &form) -> frmRegRptSearch & {
        return static_cast<frmRegRptSearch &>(form);
    };
    app::ReportAction summary{QStringLiteral("cmdRptGen"), kView};
    summary.step = [self](app::ReportForm &form) { return self(form).summary(); };
    summary.errorTitle = kAppTitle;

    app::ReportAction detail{QStringLiteral("cmdPrintDetail"), QStringLiteral("Print &Detail Report")};
    detail.step = [self](app::ReportForm &form) { return self(form).detail(); };
    detail.orientation = QPageLayout::Landscape;
    detail.errorTitle = kQeb;

    app::ReportAction refresh{QStringLiteral("cmdRefresh"), QStringLiteral("Refresh")};
    refresh.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).emptyList();
        form.button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
        form.run(QStringLiteral("cmdRptGen"));
        return std::nullopt;
    };

    app::ReportAction clear{QStringLiteral("cmdClearAll"), QStringLiteral("&Clear All")};
    clear.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).clearAll();
        return std::nullopt;
    };

    app::ReportAction exportAction{
        QStringLiteral("cmdExportToExcel"),
        QStringLiteral("Export Data In Excel Format (Only Approved Vehicles To Be Exported)")};
    exportAction.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).exportWorkbook();
        return std::nullopt;
    };
    exportAction.errorTitle = kQeb;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRegRptSearch");
    d.caption = QStringLiteral("Regn Report Search On Total Vehicle");
    d.actions = {summary, detail, refresh, clear, exportAction};
    d.buttonFrame = QStringLiteral("Frame3");
    d.firstFocus = QStringLiteral("mskStDt");
    return d;
}

bool frmRegRptSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && watched == findChild<QCheckBox *>(QStringLiteral("chkPrice"))) {
        QTimer::singleShot(0, this, [this] { priceClicked(); });
    }
    return app::ReportForm::eventFilter(watched, event);
}

void frmRegRptSearch::showEvent(QShowEvent *event)
{
    app::ReportForm::showEvent(event);
    if (m_heightGiven)
        return;
    m_heightGiven = true;
    // At the height its criteria need the window leaves the summary list two rows; it opens
    // taller, as far as the screen allows, so that a grouping's rows show. A taller window
    // gives the list all its room.
    const int rowHeight = m_list->fontMetrics().height() + 4; // a line of text and its margin
    const int wanted = m_list->header()->sizeHint().height() + kSummaryRowsShown * rowHeight
                       + 2 * m_list->frameWidth();
    if (wanted <= m_list->height())
        return;
    int height = this->height() + wanted - m_list->height();
    if (const QScreen *shown = screen()) {
        // Before the window manager framed the window, allow for a title bar.
        const int frame = frameGeometry().height() > this->height()
                              ? frameGeometry().height() - this->height()
                              : style()->pixelMetric(QStyle::PM_TitleBarHeight);
        height = std::min(height, shown->availableGeometry().height() - frame);
    }
    if (height > this->height())
        resize(width(), height);
}

void frmRegRptSearch::priceClicked()
{
    const bool on = control<QCheckBox>(QStringLiteral("chkPrice"))->isChecked();
    for (const char *name : {"frmPrice", "lblfrm", "lblto", "txtfrm", "txtto"})
        control<QWidget>(QString::fromLatin1(name))->setVisible(on);
    if (on)
        emptyList();
}

void frmRegRptSearch::emptyList()
{
    m_list->clearRows();
    button(QStringLiteral("cmdRptGen"))->setText(kView);
}

void frmRegRptSearch::dateLeft(QLineEdit *box)
{
    const QString t = box->text().trimmed();
    if (t.isEmpty())
        return;
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    if (eightDigits.match(t).hasMatch()) {
        const QString slashed = t.left(2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.right(4);
        if (app::parseDateText(slashed).isValid())
            box->setText(slashed);
        return;
    }
    const QDate day = app::parseDateText(box->text());
    if (!day.isValid()) {
        ui::Messages::information(QStringLiteral("Invalid Date."), kQeb);
        box->clear();
        return;
    }
    box->setText(day.toString(QStringLiteral("dd/MM/yyyy")));
}

QString frmRegRptSearch::criteriaRefusal(QString *focus, QString *title)
{
    *title = kAppTitle;
    if (control<QCheckBox>(QStringLiteral("chkPrice"))->isChecked()) {
        const auto valueOf = [this](const char *name) {
            return qint64(app::leadingNumber(control<QLineEdit>(QString::fromLatin1(name))->text()));
        };
        const qint64 from = valueOf("txtfrm");
        const qint64 to = valueOf("txtto");
        if (from < 1) {
            *focus = QStringLiteral("txtfrm");
            return QStringLiteral("Starting range of price also required.");
        }
        if (to < 1) {
            *focus = QStringLiteral("txtto");
            return QStringLiteral("End range of price also required.");
        }
        if (to < from) {
            *focus = QStringLiteral("txtfrm");
            return QStringLiteral("Starting range can not be greater than end range.");
        }
    }
    *title = kQeb;
    if (criteria().grouping == Grouping::None)
        return QStringLiteral("You Must Select Report Type.");
    const QString start = control<QLineEdit>(QStringLiteral("mskStDt"))->text().trimmed();
    const QString end = control<QLineEdit>(QStringLiteral("mskEndDt"))->text().trimmed();
    if (!start.isEmpty()) {
        const QDate from = app::parseDateText(start);
        *focus = QStringLiteral("mskStDt");
        if (!from.isValid())
            return QStringLiteral("Invalid Date.");
        if (from > db::cnnMain().serverToday())
            return QStringLiteral("Start date can not be greater than current date.");
        if (!end.isEmpty()) {
            const QDate to = app::parseDateText(end);
            if (!to.isValid()) {
                *focus = QStringLiteral("mskEndDt");
                return QStringLiteral("Invalid Date.");
            }
            if (to < from)
                return QStringLiteral("Start date can not be greater than end date.");
        }
    } else if (!end.isEmpty()) {
        *focus = QStringLiteral("mskStDt");
        return QStringLiteral("Start Date also required.");
    }
    focus->clear();
    *title = kAppTitle;
    if (!m_status[0]->isChecked()) {
        if (start.isEmpty())
            return QStringLiteral("Enter From Date");
        if (end.isEmpty())
            return QStringLiteral("Enter To Date");
    }
    return {};
}

VehicleCriteria frmRegRptSearch::criteria() const
{
    VehicleCriteria c;
    const QString start = findChild<QLineEdit *>(QStringLiteral("mskStDt"))->text().trimmed();
    const QString end = findChild<QLineEdit *>(QStringLiteral("mskEndDt"))->text().trimmed();
    c.from = start.isEmpty() ? QDate() : app::parseDateText(start);
    if (c.from.isValid())
        c.to = end.isEmpty() ? db::cnnMain().serverToday() : app::parseDateText(end);
    const RegnStatus statuses[] = {RegnStatus::All, RegnStatus::ApprovedOnly,
                                   RegnStatus::NotApproved, RegnStatus::Others};
    for (int i = 0; i < 4; ++i) {
        if (m_status[i]->isChecked())
            c.status = statuses[i];
    }
    for (const GroupingOption &g : kGroupings) {
        if (findChild<QRadioButton *>(QString::fromLatin1(g.name))->isChecked()) {
            c.grouping = g.grouping;
            break;
        }
    }
    const Fitment fitments[] = {Fitment::Ac, Fitment::Audio, Fitment::Video};
    for (int i = 0; i < 3; ++i) {
        if (findChild<QRadioButton *>(QStringLiteral("optSubClass(%1)").arg(i))->isChecked())
            c.fitment = fitments[i];
    }
    if (findChild<QRadioButton *>(QStringLiteral("optTrOrNTR(1)"))->isChecked())
        c.category = Category::Transport;
    else if (findChild<QRadioButton *>(QStringLiteral("optTrOrNTR(2)"))->isChecked())
        c.category = Category::NonTransport;
    c.priceRange = findChild<QCheckBox *>(QStringLiteral("chkPrice"))->isChecked();
    const auto valueOf = [this](const char *name) {
        return qint64(app::leadingNumber(findChild<QLineEdit *>(QString::fromLatin1(name))->text()));
    };
    c.priceFrom = valueOf("txtfrm");
    c.priceTo = valueOf("txtto");
    return c;
}

std::optional<report::Report> frmRegRptSearch::summary()
{
    QString focus, title;
    const QString refusal = criteriaRefusal(&focus, &title);
    if (!refusal.isEmpty())
        throw app::ReportRefused({refusal, focus, ui::MessageKind::Information, title});
    const VehicleCriteria c = criteria();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const db::Recordset rows = VehicleCountGateway(db::cnnMain()).counts(c);
    const bool manufacturer = c.grouping == Grouping::Manufacturer;
    const GroupingTexts texts = VehicleCountReport::texts(c.grouping, c.fitment);
    QPushButton *run = button(QStringLiteral("cmdRptGen"));
    std::optional<report::Report> printout;
    if (m_list->topLevelItemCount() == 0) {
        m_list->clearRows();
        if (rows.isEmpty()) {
            restore.dismiss();
            QApplication::restoreOverrideCursor();
            ui::Messages::information(QStringLiteral("No record found."), kQeb);
            return std::nullopt;
        }
        if (manufacturer)
            m_list->setHeaders({QStringLiteral("Manufacturer Name"), QStringLiteral("Class Name"),
                                QStringLiteral("No. Of Vehicle")});
        else
            m_list->setHeaders({texts.listHeading, QStringLiteral("No. Of Vehicle"), QString()});
        const int width = m_list->viewport()->width();
        const double shares[2][3] = {{0.6, 0.4, 0.0}, {0.4, 0.4, 0.2}};
        for (int i = 0; i < 3; ++i)
            m_list->setColumnWidth(i, int(width * shares[manufacturer ? 1 : 0][i]));
        for (int r = 0; r < rows.recordCount(); ++r) {
            const db::Recordset::Row &row = rows.rows().at(r);
            QStringList cells;
            if (manufacturer) {
                cells = {row.value(0).toString(), row.value(1).toString(),
                         app::valueText(row.value(2))};
            } else {
                const QVariant desc = row.value(rows.fieldIndex(QStringLiteral("cldsc")));
                cells = {desc.isNull() ? QStringLiteral("NA") : desc.toString(),
                         app::valueText(row.value(rows.fieldIndex(QStringLiteral("cnt")))),
                         QString()};
            }
            QTreeWidgetItem *item = m_list->addRow(cells);
            item->setData(0, Qt::UserRole, QStringLiteral("%1A").arg(r + 1));
            item->setData(0, kGroupedValue, row.value(rows.fieldIndex(QStringLiteral("grp"))));
            if (row.value(rows.fieldIndex(QStringLiteral("cldsc"))).toString().trimmed()
                == QLatin1String("Total")) {
                for (int i = 0; i < 3; ++i)
                    item->setForeground(i, Qt::blue);
            }
        }
    } else if (!rows.isEmpty()) {
        printout = VehicleCountReport::summary(
            rows, c, heading(), control<QLineEdit>(QStringLiteral("txtfrm"))->text(),
            control<QLineEdit>(QStringLiteral("txtto"))->text());
    }
    // The caption alternates once the list holds rows.
    if (run->text() == kPrint)
        run->setText(kView);
    else if (m_list->topLevelItemCount() > 0)
        run->setText(kPrint);
    return printout;
}

std::optional<report::Report> frmRegRptSearch::detail()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item || !item->isSelected())
        throw app::ReportRefused({QStringLiteral("Please select a row."), {},
                                  ui::MessageKind::Information, kQeb});
    const QString value = item->text(0).trimmed();
    if (value.isEmpty())
        throw app::ReportRefused(
            {QStringLiteral("Select a row for which the leftmost cell is not blank."), {},
             ui::MessageKind::Information, kQeb});
    VehicleCriteria c = criteria();
    if (!control<QWidget>(QStringLiteral("frameSubClass"))->isVisible())
        c.fitment = Fitment::None;
    const db::Recordset rows =
        VehicleCountGateway(db::cnnMain()).detail(c, item->data(0, kGroupedValue));
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
    if (rows.isEmpty())
        return std::nullopt;
    const VehicleCountReport::Heading head = heading();
    const QString end = control<QLineEdit>(QStringLiteral("mskEndDt"))->text().trimmed();
    return VehicleCountReport::detail(
        rows, c, value, head, control<QLineEdit>(QStringLiteral("mskStDt"))->text().trimmed(),
        end.isEmpty() ? head.date : end);
}

VehicleCountReport::Heading frmRegRptSearch::heading()
{
    return {app::globals().strOfficeHead, app::getServerDateText(), app::getServerTimeText()};
}

void frmRegRptSearch::clearAll()
{
    emptyList();
    for (const char *name : {"optManu", "optClass", "OptInsurence", "OptFuel", "OptOwner"})
        uncheck(control<QRadioButton>(QString::fromLatin1(name)));
    for (int i = 0; i < 4; ++i)
        uncheck(control<QRadioButton>(QStringLiteral("optSubClass(%1)").arg(i)));
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
    control<QLabel>(QStringLiteral("lblCno"))->clear();
}

std::optional<app::ReportRefusal> frmRegRptSearch::exportRefusal() const
{
    const auto refusal = [](const QString &text, const QString &focus, const QString &title) {
        return app::ReportRefusal{text, focus, ui::MessageKind::Information, title};
    };
    const QString startBox = QStringLiteral("mskStDt");
    const QString endBox = QStringLiteral("mskEndDt");
    const QString start = control<QLineEdit>(startBox)->text().trimmed();
    const QString end = control<QLineEdit>(endBox)->text().trimmed();
    const QDate from = app::parseDateText(start);
    const QDate to = app::parseDateText(end);
    if (!start.isEmpty()) {
        if (!from.isValid())
            return refusal(QStringLiteral("Invalid Date."), startBox, kQeb);
        if (from > db::cnnMain().serverToday())
            return refusal(QStringLiteral("Start date can not be greater than current date."),
                           startBox, kQeb);
        if (!end.isEmpty()) {
            if (!to.isValid())
                return refusal(QStringLiteral("Invalid Date."), endBox, kQeb);
            if (from > to)
                return refusal(QStringLiteral("Start date can not be greater than end date."),
                               startBox, kQeb);
        }
    } else if (!end.isEmpty()) {
        return refusal(QStringLiteral("Start Date also required."), startBox, kQeb);
    }
    if (start.isEmpty())
        return refusal(QStringLiteral("Enter Starting Date Please"), startBox, kAppTitle);
    if (end.isEmpty())
        return refusal(QStringLiteral("Enter End Date Please"), endBox, kAppTitle);
    const QString lowText = control<QLineEdit>(QStringLiteral("txtfrm"))->text().trimmed();
    const QString highText = control<QLineEdit>(QStringLiteral("txtto"))->text().trimmed();
    if (lowText.isEmpty())
        return refusal(QStringLiteral("Enter  Price Range From Please"), {}, kAppTitle);
    if (highText.isEmpty())
        return refusal(QStringLiteral("Enter  Price Range To Please"), {}, kAppTitle);
    const qint64 low = qint64(app::leadingNumber(lowText));
    const qint64 high = qint64(app::leadingNumber(highText));
    if (control<QCheckBox>(QStringLiteral("chkPrice"))->isChecked()) {
        if (low < 1)
            return refusal(QStringLiteral("Starting range of price also required."), {},
                           kAppTitle);
        if (high < 1)
            return refusal(QStringLiteral("End range of price also required."), {}, kAppTitle);
        if (high < low)
            return refusal(QStringLiteral("Starting range can not be greater than end range."),
                           {}, kAppTitle);
    }
    return std::nullopt;
}

void frmRegRptSearch::exportWorkbook()
{
    auto *count = control<QLabel>(QStringLiteral("lblCno"));
    count->clear();
    // A refusal ends the export before anything is disabled.
    if (const std::optional<app::ReportRefusal> refusal = exportRefusal())
        throw app::ReportRefused(*refusal);
    auto *startBox = control<QLineEdit>(QStringLiteral("mskStDt"));
    auto *endBox = control<QLineEdit>(QStringLiteral("mskEndDt"));
    const QDate from = app::parseDateText(startBox->text().trimmed());
    const QDate to = app::parseDateText(endBox->text().trimmed());
    const qint64 low =
        qint64(app::leadingNumber(control<QLineEdit>(QStringLiteral("txtfrm"))->text()));
    const qint64 high =
        qint64(app::leadingNumber(control<QLineEdit>(QStringLiteral("txtto"))->text()));

    const QStringList buttons{QStringLiteral("cmdRptGen"),  QStringLiteral("cmdPrintDetail"),
                              QStringLiteral("cmdExportToExcel"), QStringLiteral("cmdRefresh"),
                              QStringLiteral("cmdClearAll"), QStringLiteral("cmdExit")};
    for (const QString &name : buttons)
        button(name)->setEnabled(false);
    auto *progress = control<QProgressBar>(QStringLiteral("PBarForDataExp"));
    bool failed = true;
    auto enable = qScopeGuard([&] {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        for (const QString &name : buttons) {
            if (!failed || name == QLatin1String("cmdClearAll") || name == QLatin1String("cmdExit"))
                button(name)->setEnabled(true);
        }
    });
    VehicleCountGateway gateway(db::cnnMain());
    const qint64 rows = gateway.approvedExportCount(from, to, low, high);
    if (rows > 65000)
        ui::Messages::exclamation(QStringLiteral("Number Of Records Are More Than 65000.Use Higher "
                                                 "Version Than Office Xp To Get All Record"));
    if (rows > 0) {
        count->setText(QStringLiteral("No Of Records To Be Exported:  %1").arg(rows));
        progress->setMaximum(int(std::min<qint64>(rows, INT_MAX)));
    }
    print::PageOrientation::set(print::PageOrientation::Landscape);
    if (rows == 0) {
        failed = false;
        ui::Messages::exclamation(QStringLiteral(
            "No Data Found Within This Criteria.Please Change Criteria And Export Again"));
        return;
    }
    const QString suffix = QStringLiteral("xlsx");
    const QString path = ui::savePathWithSuffix(
        pathChooser() ? pathChooser()()
                      : ui::askSavePath(this, QStringLiteral("Workbook (*.xlsx)"), suffix),
        suffix);
    if (path.isEmpty()) {
        failed = false;
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ApprovedWorkbook::Heading heading{app::globals().strOfficeHead, startBox->text(),
                                            endBox->text(), app::getServerDateText(),
                                            app::getServerTimeText()};
    ApprovedWorkbook::write(db::cnnMain(), path, VehicleCountGateway::approvedExport(from, to, low, high),
                            heading, [progress](qint64 n) {
                                progress->setValue(int(std::min<qint64>(n, progress->maximum())));
                            });
    failed = false;
    QApplication::restoreOverrideCursor();
    // The workbook is shown as it is written; the operator learns where it lies, also when no
    // program opens it.
    const bool opened = opener() ? opener()(path)
                                 : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    const QString saved =
        QStringLiteral("The workbook is saved as %1").arg(QDir::toNativeSeparators(path));
    if (opened)
        ui::Messages::information(saved + QLatin1Char('.'), kAppTitle);
    else
        ui::Messages::critical(saved + QStringLiteral(", but no program could open it."), kQeb);
    progress->setValue(0);
}

} // namespace qeb::vehicle
