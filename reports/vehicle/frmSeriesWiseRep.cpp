// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmSeriesWiseRep.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "reports/vehicle/VehicleSeriesWiseGateway.h"

#include <QComboBox>
#include <QPushButton>

namespace qeb::vehicle {

namespace {

// Lists the approved transactions of one chosen field per registration series between two dates,
// then previews their totals or prints the vehicles of one series. The constructor builds the list
// and wires the controls, while declaration() supplies the criteria, checks and actions, whose
// lambdas call back into the window. m_state decides what cmdViewReport does: "V" fills the list,
// "P" previews the totals, and a View that leaves rows in the list moves on to "P". m_field
// carries the index of the clicked field to the queries; its negative values mean that no usable
// field is chosen. Refresh, Clear All and picking a field go back to "V".
const QString kSeriesTitle = ui::kMainWindowTitle;
const QString kFrom = QStringLiteral("mskStDt");
const QString kTo = QStringLiteral("mskEndDt");
const QString kField = QStringLiteral("cboRepField");
const QString kReassignment = QStringLiteral("No. of Re-assignment of Regn. Mark");

/// The text of a failure: @p prefix, the error's description (its code in brackets) and a full
/// stop.
QString failureText(const QString &prefix, const std::exception &error)
{
    return app::errorText(prefix, error) + QLatin1Char('.');
}

/// Runs @p part of View; its failure is told under the application title without an icon, as
/// @p prefix and failureText() say, and View goes on.
template <typename Part>
void goingOnAfterFailure(const QString &prefix, Part &&part)
{
    // Only failures derived from std::exception are told here; anything else passes on to the
    // caller.
    try {
        part();
    } catch (const std::exception &error) {
        ui::Messages::plain(failureText(prefix, error));
    }
}

} // namespace

// declaration() runs as an argument of the base constructor, before the members of this class
// exist, which is why it is static. The body can already look up the declared controls and buttons
// by name.
frmSeriesWiseRep::frmSeriesWiseRep(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwReport"));
    m_list->setHeaders({QStringLiteral("Series Name"), QString()});
    addContent(m_list);
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
    auto *field = control<QComboBox>(kField);
    // A filled combo box may start on its first entry; with no entry chosen it agrees with the
    // initial m_field of -1.
    field->setCurrentIndex(-1);
    // activated comes from the user's choice alone, not from setCurrentIndex(), and also when the
    // same entry is picked again. So after a failure has set m_field to -1, picking the field
    // still shown is enough to restore it.
    connect(field, &QComboBox::activated, this, [this](int index) {
        emptyList();
        setViewState(true);
        // The index goes to the gateway as it is, so its meaning rests on the order of
        // VehicleSeriesWiseGateway::fieldTexts().
        m_field = index;
    });
    for (const QString &name : {kFrom, kTo}) {
        connect(control<ui::MaskedDateBox>(name), &QLineEdit::textChanged, this, [this] {
            // Rows on show belong to the dates they were queried with, so the first edit removes
            // them. With an empty list an edit changes nothing.
            if (m_list->topLevelItemCount() > 0) {
                emptyList();
                setViewState(true);
            }
        });
    }
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // A click can also leave the row unselected, so the button follows the selection and not
        // the click itself.
        button(QStringLiteral("cmdPrintDetail"))->setEnabled(item && item->isSelected());
    });
    control<QWidget>(kFrom)->setFocus();
}

app::ReportDeclaration frmSeriesWiseRep::declaration()
{
    using app::ReportCriterion;
    // The steps receive the form when they run, because no window exists yet to capture. The cast
    // holds as long as this declaration is given to a frmSeriesWiseRep only.
    auto self = [](app::ReportForm &form) -> frmSeriesWiseRep & {
        return static_cast<frmSeriesWiseRep &>(form);
    };
    app::ReportAction refresh{QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh")};
    refresh.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        // The state has to be "V" before View runs: after a View that found rows it is "P", and
        // the run would preview the totals instead of refilling the list.
        self(form).setViewState(true);
        form.run(QStringLiteral("cmdViewReport"));
        return std::nullopt;
    };
    app::ReportAction view{QStringLiteral("cmdViewReport"), QStringLiteral("&View Report")};
    // The field last clicked: -1 none yet (or after a failure), -2 cleared by Clear All.
    const auto field = [](const app::ReportForm &form) {
        return static_cast<const frmSeriesWiseRep &>(form).m_field;
    };
    namespace checks = app::reportChecks;
    view.checks = {
        checks::given(kFrom, QStringLiteral("Enter from Date.")),
        checks::given(kTo, QStringLiteral("Enter to Date.")),
        checks::validDate(kFrom, QStringLiteral("Invalid from Date.")),
        checks::validDate(kTo, QStringLiteral("Invalid to Date.")),
        checks::notAfterToday(kFrom, QStringLiteral("From date can not be future date.")),
        checks::inOrder(kFrom, kTo, QStringLiteral("From date can not be greater than to date."))
            .focusOn(QString()),
        app::ReportCheck{[field](const app::ReportForm &form) {
            // Only -1 is answered here. After Clear All the field is -2, which passes this check
            // and is refused by the next one as an invalid parameter.
            return field(form) == -1 ? QStringLiteral("Select a report field.") : QString();
        }}.focusOn(kField),
        app::ReportCheck{[field](const app::ReportForm &form) {
            // Indexes 0 to 9 pass; -1, -2 and 10 do not, so viewReport() never queries with one of
            // the negative markers.
            return field(form) < 0 || field(form) > 9 ? QStringLiteral("Invalid report parameter.")
                                                      : QString();
        }},
    };
    for (app::ReportCheck &check : view.checks) {
        check.shownAs(ui::MessageKind::Information, kSeriesTitle);
        // A check that cannot run (the server's date out of reach) fails View as its query does.
        check.test = [test = std::move(check.test)](const app::ReportForm &form) {
            try {
                return test(form);
            } catch (const std::exception &error) {
                throw viewFailed(form, error);
            }
        };
    }
    view.step = [self](app::ReportForm &form) { return self(form).viewReport(); };
    // The query shows the busy pointer itself: the totals' preview is shown from the step.
    view.busyPointer = false;
    view.errorTitle = kSeriesTitle;
    view.after = [self](app::ReportForm &form) {
        auto &w = self(form);
        // Rows in the list turn the button into Print Report, and its next press previews the
        // totals. Without rows the state stays as it was.
        if (w.m_list->topLevelItemCount() > 0)
            w.setViewState(false);
    };
    app::ReportAction detail{QStringLiteral("cmdPrintDetail"), QStringLiteral("&Print Detail")};
    detail.checks = {app::ReportCheck{[](const app::ReportForm &form) {
        // A row can be current without being selected, so both are tested. printDetail() relies on
        // this check, as it uses currentItem() without a null test.
        const QTreeWidgetItem *row = static_cast<const frmSeriesWiseRep &>(form).m_list->currentItem();
        return !row || !row->isSelected() ? QStringLiteral("Select a series from list.") : QString();
    }}.shownAs(ui::MessageKind::Information, kSeriesTitle)};
    detail.step = [self](app::ReportForm &form) { return self(form).printDetail(); };
    detail.orientation = QPageLayout::Landscape;
    detail.errorTitle = kSeriesTitle;
    app::ReportAction clear{QStringLiteral("cmdClearAll"), QStringLiteral("&Clear All")};
    clear.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).clearAll();
        return std::nullopt;
    };

    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmSeriesWiseRep");
    d.caption = QStringLiteral("Series Wise Approved");
    d.criteria = {
        ReportCriterion::maskedDate(kFrom, QStringLiteral("Enter Starting Date :"))
            .uncheckedDate()
            .movesOnAtEnter(),
        ReportCriterion::maskedDate(kTo, QStringLiteral("Enter End Date :"))
            .uncheckedDate()
            .beside()
            .movesOnAtEnter(),
        ReportCriterion::choice(kField, QStringLiteral("Select field name"))
            .offering(VehicleSeriesWiseGateway::fieldTexts())
            .movesOnAtEnter(),
    };
    d.actions = {refresh, view, detail, clear};
    d.tabOrder = {kFrom, kTo, kField, QStringLiteral("cmdRefresh"), QStringLiteral("lvwReport"),
                  QStringLiteral("cmdViewReport"), QStringLiteral("cmdPrintDetail"),
                  QStringLiteral("cmdClearAll"), QStringLiteral("cmdExit")};
    d.firstFocus = kFrom;
    return d;
}

// Keeps m_state and the button's text in step; viewReport() goes by m_state alone. Only the way
// back to "V" touches cmdPrintDetail, since a row may be selected while the state is "P".
void frmSeriesWiseRep::setViewState(bool view)
{
    m_state = view ? QStringLiteral("V") : QStringLiteral("P");
    button(QStringLiteral("cmdViewReport"))
        ->setText(view ? QStringLiteral("&View Report") : QStringLiteral("&Print Report"));
    if (view)
        button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
}

void frmSeriesWiseRep::emptyList()
{
    m_list->clearRows();
    // Removing rows sends no itemClicked, so the button has to be disabled here.
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
}

// The field's name is the text shown in the combo box, not looked up from m_field. printDetail()
// compares it with kReassignment, so the two texts must stay equal letter for letter.
SeriesWiseReport::Heading frmSeriesWiseRep::heading() const
{
    SeriesWiseReport::Heading h;
    h.fieldText = text(kField).trimmed();
    h.fromText = app::toDayText(date(kFrom));
    h.toText = app::toDayText(date(kTo));
    h.dateText = app::getServerDateText();
    h.timeText = app::getServerTimeText();
    return h;
}

// Returned and not thrown, so that each caller ends in a visible throw. With m_field back at -1
// the next View asks for a field until one is picked again, even though the combo box may still
// show the old one.
std::runtime_error frmSeriesWiseRep::viewFailed(const app::ReportForm &form,
                                                const std::exception &error)
{
    // The checks see the window as const; it is not, and a failed View forgets its field.
    const_cast<frmSeriesWiseRep &>(static_cast<const frmSeriesWiseRep &>(form)).m_field = -1;
    return std::runtime_error(failureText(QStringLiteral("ERROR :  "), error).toStdString());
}

std::optional<report::Report> frmSeriesWiseRep::viewReport()
{
    const QDate from = date(kFrom);
    const QDate to = date(kTo);
    db::Recordset rows;
    try {
        // Emptied before the query, so that neither a failure nor an empty result leaves the rows
        // of an earlier run on show.
        emptyList();
        // The pointer is busy only within the try block and is normal again before a message or
        // the totals' preview appears.
        const ui::BusyCursor busy;
        rows = VehicleSeriesWiseGateway::perSeries(db::cnnMain(), m_field, from, to);
    } catch (const std::exception &error) {
        throw viewFailed(*this, error);
    }
    if (rows.isEmpty())
        return std::nullopt;
    // Both branches show their own result, so the step hands no report back to the form.
    if (m_state == QLatin1String("V"))
        fillSeriesList(rows);
    else
        printSeriesTotals(rows, from, to);
    return std::nullopt;
}

void frmSeriesWiseRep::fillSeriesList(const db::Recordset &rows)
{
    // A failure keeps the rows added so far.
    goingOnAfterFailure(QStringLiteral("ERROR :"), [&] {
        // The second column has no heading until the first fill. The first column must stay the
        // series name, because printDetail() reads it back as the key of its query.
        m_list->setHeaders({QStringLiteral("Series Name"), text(kField).trimmed()});
        for (const db::Recordset::Row &row : rows.rows())
            m_list->addRow({row.value(0).toString(), row.value(1).toString()});
        m_list->autoSizeColumns();
    });
}

void frmSeriesWiseRep::printSeriesTotals(const db::Recordset &rows, const QDate &from,
                                         const QDate &to)
{
    // The totals are previewed here, so that a failure of the count or of the preview is told
    // as the totals' own.
    goingOnAfterFailure(QStringLiteral("ERROR : "), [&] {
        // Declared outside the inner block so that the busy pointer is gone before the modal
        // preview opens.
        std::optional<report::Report> printout;
        {
            const ui::BusyCursor busy;
            printout = SeriesWiseReport::totals(
                rows, VehicleSeriesWiseGateway::total(db::cnnMain(), m_field, from, to),
                heading());
        }
        printout->showPreview(report::PreviewMode::Modal, this);
    });
}

std::optional<report::Report> frmSeriesWiseRep::printDetail()
{
    const SeriesWiseReport::Heading h = heading();
    // The dates are read from the boxes again. They still match the listed rows, because editing a
    // date empties the list and disables this action.
    const db::Recordset rows = VehicleSeriesWiseGateway::vehicles(
        db::cnnMain(), m_field, date(kFrom), date(kTo), m_list->currentItem()->text(0).trimmed());
    return SeriesWiseReport::vehicles(rows, h.fieldText == kReassignment, h,
                                      app::globals().strOfficeHead);
}

void frmSeriesWiseRep::clearAll()
{
    control<ui::MaskedDateBox>(kFrom)->clear();
    control<ui::MaskedDateBox>(kTo)->clear();
    // Clearing the boxes empties the list through textChanged only if it held rows; these calls
    // reset the list, button and state in either case.
    emptyList();
    m_field = -2;
    setViewState(true);
    control<QWidget>(kFrom)->setFocus();
}

} // namespace qeb::vehicle
