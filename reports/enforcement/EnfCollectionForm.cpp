// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfCollectionForm.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "reports/enforcement/EnfReportCollectionGateway.h"
#include "reports/enforcement/EnfReportStatementGateway.h"

#include <QComboBox>
#include <QRadioButton>

namespace qeb::enforcementreports {

namespace {

using Criteria = EnfCollectionCriteria;
using app::ReportCriterion;

// Builds the criteria window of two collection reports from an EnfCollectionSpec and turns its
// controls into the criteria of a report. PRINT runs its checks and then starts one of two further
// actions by name, for detail or consolidated; that action opens a gateway, reads the criteria and
// heading, and calls EnfCollectionReports. Controls are found by name throughout, so the names
// declared here must match those used for reading, clearing and enabling. Option sets are read by
// position, which ties the order of their captions to the choices made in criteria().
const QString kCollectionFrom = QStringLiteral("mskFromDate");
const QString kCollectionTo = QStringLiteral("mskToDate");
const QString kGroup = QStringLiteral("cboGroup");
// Serves as a list entry and as the text criteria() compares with, so both uses must share this
// constant.
const QString kAllGroups = QStringLiteral("All Group");
// These two are action names, not controls: PRINT passes one of them to run(), and the actions are
// declared under the same names.
const QString kDetail = QStringLiteral("printDetail");
const QString kConsolidated = QStringLiteral("printConsolidated");
const QString kNoDetail = QStringLiteral("There are no data for the given date range/user.");
const QString kNoLines = QStringLiteral("No record found.");
// The order is fixed by criteria(), which takes index 0 as non-suo-moto and 1 as suo-moto.
const QStringList kKinds = {QStringLiteral("Non-Suo moto cases"), QStringLiteral("Suo moto cases"),
                            QStringLiteral("All Cases")};
// The order is fixed by criteria(): 0 is by group, 1 by group and date, 2 by date.
const QStringList kFormats = {QStringLiteral("Group wise gross"),
                              QStringLiteral("Group and date wise gross"),
                              QStringLiteral("Date wise gross")};

// Joins prefix and index with an underscore, so optEnfType and 0 give optEnfType_0. Declaring,
// reading and clearing the options all go through here.
QString optionName(const char *prefix, int index)
{
    return QString::fromLatin1(prefix) + QLatin1Char('_') + QString::number(index);
}

/// The options @p prefix_0, _1, ... of @p captions in a frame of their own named @p frame,
/// side by side, @p chosen chosen (-1: none).
std::vector<ReportCriterion> options(const char *prefix, const QStringList &captions,
                                     const QString &frame, int chosen)
{
    std::vector<ReportCriterion> out;
    for (int i = 0; i < captions.size(); ++i) {
        ReportCriterion option = ReportCriterion::option(optionName(prefix, i), captions.at(i),
                                                         QString::fromLatin1(prefix));
        // The first option opens the frame and the later ones are placed beside it, so the set
        // needs no separate frame declaration.
        if (i == 0)
            option.inFrame(frame);
        else
            option.beside();
        // The index never equals -1, so a default of -1 leaves the whole set without a choice.
        if (i == chosen)
            option.chosen();
        out.push_back(option);
    }
    return out;
}

/// The index of the chosen option of @p prefix among @p count; -1 when none is chosen.
int chosenOption(const app::ReportForm &form, const char *prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        if (form.ticked(optionName(prefix, i)))
            return i;
    }
    return -1;
}

ui::MaskedDateBox *dateBox(const app::ReportForm &form, const QString &name)
{
    return form.control<ui::MaskedDateBox>(name);
}

// Used both for the list's declared rows and by CLEAR, so the two offer the same groups.
QStringList groupList(db::Connection &connection)
{
    return EnfReportStatementGateway(connection).officerGroups();
}

// Called when a printing action runs, not when the window is declared, so the date and time are
// those of the printout.
EnfCollectionHeading heading()
{
    return {app::globals().strOfficeHead, app::getServerDateText(), app::getServerTimeText()};
}

// The cast is unchecked: actions from declaration() may only run on an EnfCollectionForm, as they
// do when the constructor passes the declaration to the base class.
const Criteria criteriaOf(const app::ReportForm &form)
{
    return static_cast<const EnfCollectionForm &>(form).criteria();
}

} // namespace

// The base class needs the declaration before m_spec exists, which is why declaration() is static
// and takes the spec as an argument. The copy in m_spec is kept for criteria(), which needs the
// tax-collection values later.
EnfCollectionForm::EnfCollectionForm(const EnfCollectionSpec &spec, QWidget *parent)
    : app::ReportForm(declaration(spec), parent)
    , m_spec(spec)
{
}

app::ReportDeclaration EnfCollectionForm::declaration(const EnfCollectionSpec &spec)
{
    namespace checks = app::reportChecks;
    // Copied to a local so that the actions capture the flag by value; they run long after the
    // spec reference may have ended.
    const bool performance = spec.performance;
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&PRINT")};
    // Presence and validity are listed ahead of the comparisons, which need two real dates to mean
    // anything.
    print.checks = {
        checks::given(kCollectionFrom, QStringLiteral("From Date can not be blank.")),
        checks::given(kCollectionTo, QStringLiteral("To Date can not be blank.")),
        checks::validDate(kCollectionFrom, QStringLiteral("Invalid from Date.")),
        checks::validDate(kCollectionTo, QStringLiteral("Invalid to Date.")),
        checks::notAfterToday(kCollectionFrom, QStringLiteral("From Date can not future date.")),
        checks::inOrder(kCollectionFrom, kCollectionTo,
                        QStringLiteral("From Date can not be greater than to date."))
            .focusOn(kCollectionTo),
        checks::given(kGroup, QStringLiteral("Please Select Group.")),
    };
    // Detail and consolidated preview differently; the button runs the one chosen.
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // Option 0 is Consolidated; anything else leads to the detail. The started action delivers
        // the report, so this step itself returns none.
        form.run(form.ticked(optionName("optReportType", 0)) ? kConsolidated : kDetail);
        return std::nullopt;
    };
    // The two printouts differ in their fill and in what they say when nothing is found.
    using Fill = decltype(&EnfCollectionReports::detail);
    // Fill is one pointer type, so detail and consolidated must keep the same signature. Flag and
    // pointer are captured by value, as the action outlives this function.
    const auto printing = [performance](const QString &name, Fill fill, const QString &none) {
        app::ReportAction action;
        action.name = name;
        action.step = [performance, fill](app::ReportForm &form) {
            // The connection is fetched and the gateway built anew on each run, and the criteria
            // are read at that moment.
            EnfReportCollectionGateway cases(db::cnnMain());
            return fill(cases, criteriaOf(form), heading(), performance);
        };
        action.noRows = none;
        return action;
    };
    app::ReportAction printDetail = printing(kDetail, &EnfCollectionReports::detail, kNoDetail);
    printDetail.noRowsTitle = QString(ui::kMainWindowTitle);
    printDetail.preview = report::PreviewMode::ModalMaximized;
    printDetail.orientation = QPageLayout::Landscape;
    const app::ReportAction printConsolidated =
        printing(kConsolidated, &EnfCollectionReports::consolidated, kNoLines);

    app::ReportAction clear{QStringLiteral("cmdClear"), QStringLiteral("&CLEAR")};
    clear.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // Goes to the first kind whatever the spec's default is, even when the window opened with
        // none chosen.
        form.control<QRadioButton>(optionName("optEnfType", 0))->setChecked(true);
        dateBox(form, kCollectionFrom)->clear();
        dateBox(form, kCollectionTo)->clear();
        form.control<QRadioButton>(optionName("optReportType", 0))->setChecked(true);
        // The group list is read afresh, with no group chosen.
        auto *groups = form.control<QComboBox>(kGroup);
        groups->clear();
        groups->addItem(kAllGroups);
        groups->addItems(groupList(db::cnnMain()));
        // A combo box that was empty selects the first item added, so the choice must be removed
        // after filling; the check on the group then asks for a new one.
        groups->setCurrentIndex(-1);
        return std::nullopt;
    };
    clear.errorTitle = QString(ui::kMainWindowTitle);

    app::ReportDeclaration d;
    d.name = spec.name;
    d.caption = spec.caption;
    d.criteria = {
        ReportCriterion::maskedDate(kCollectionFrom, QStringLiteral("From Date :"))
            .from(ReportCriterion::Start::ServerToday)
            .uncheckedDate()
            .inFrame(QStringLiteral("Frame1"))
            .movesOnAtEnter(),
        ReportCriterion::maskedDate(kCollectionTo, QStringLiteral("To Date :"))
            .from(ReportCriterion::Start::ServerToday)
            .uncheckedDate()
            .beside()
            .movesOnAtEnter(),
        ReportCriterion::choice(kGroup, QStringLiteral("Select Group"))
            .offering({kAllGroups})
            .offeringRowsFrom(groupList)
            .rowsErrorsShownAs(ui::MessageKind::Critical, QString(ui::kMainWindowTitle))
            .inFrame(QString())
            .movesOnAtEnter(),
    };
    // Appends to the criteria, so the order of the calls below is the order in which the sets are
    // declared.
    const auto add = [&d](std::vector<ReportCriterion> more) {
        d.criteria.insert(d.criteria.end(), more.begin(), more.end());
    };
    add(options("optEnfType", kKinds, QStringLiteral("frameEnfType"), spec.kindDefault));
    std::vector<ReportCriterion> types =
        options("optReportType", {QStringLiteral("Consolidated"), QStringLiteral("Detail")},
                QStringLiteral("frameReportType"), 0);
    // The consolidated format is chosen only for the consolidated lines.
    types.front().enabling({QStringLiteral("frameConsFormat")});
    add(types);
    add(options("optTaxColl", spec.taxCollection, QStringLiteral("frameTaxColl"),
                spec.taxCollectionDefault));
    // The frame name must equal the one the Consolidated option enables above.
    add(options("optConsFormat", kFormats, QStringLiteral("frameConsFormat"),
                spec.formatDefault));
    // The last two actions have no caption of their own and are reached through PRINT.
    d.actions = {print, clear, printDetail, printConsolidated};
    d.exitCaption = QStringLiteral("E&XIT");
    // Only the keys the window names, under the office's focus look.
    app::handleNamedKeysWithOfficeLook(d);
    d.firstFocus = optionName("optEnfType", 0);
    return d;
}

EnfCollectionCriteria EnfCollectionForm::criteria() const
{
    Criteria c;
    c.from = date(kCollectionFrom);
    c.to = date(kCollectionTo);
    // The typed texts are kept beside the parsed dates because the detail printouts show them as
    // entered, while the consolidated ones format the dates.
    c.fromText = dateBox(*this, kCollectionFrom)->text().trimmed();
    c.toText = dateBox(*this, kCollectionTo)->text().trimmed();
    c.groupText = text(kGroup);
    const QString group = c.groupText.trimmed();
    // "All Group" becomes an empty group, meaning no restriction, while groupText keeps the
    // wording for the heading.
    c.group = group == kAllGroups ? QString() : group;
    // With no kind chosen the index is -1: the kind falls to All and the caption stays empty, so
    // the detail title gets no addition.
    const int kind = chosenOption(*this, "optEnfType", 3);
    c.kind = kind == 0 ? Criteria::Kind::NonSuoMoto
                       : kind == 1 ? Criteria::Kind::SuoMoto : Criteria::Kind::All;
    c.kindCaption = kind >= 0 ? kKinds.at(kind) : QString();
    // Captions and values are parallel lists in the spec. An index of -1, or one beyond the
    // values, yields All.
    c.taxCollection = m_spec.taxCollectionValues.value(
        chosenOption(*this, "optTaxColl", int(m_spec.taxCollection.size())),
        Criteria::TaxCollection::All);
    // Index 1 and no choice both give the group and date format; with no choice the caption below
    // is empty.
    const int format = chosenOption(*this, "optConsFormat", 3);
    c.format = format == 0 ? Criteria::Format::GroupWise
                           : format == 2 ? Criteria::Format::DateWise
                                         : Criteria::Format::GroupAndDateWise;
    c.formatCaption = kFormats.value(format);
    return c;
}

} // namespace qeb::enforcementreports
