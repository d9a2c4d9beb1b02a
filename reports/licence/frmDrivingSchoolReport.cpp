// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmDrivingSchoolReport.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/OfficeHeading.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicSchoolReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>

namespace qeb::licence {

namespace {

// Lists driving school licences for a date range and prints what was listed. The constructor hands
// the declaration to the base form, adds the list and the message line, then fills the choices
// through load(). Show runs its checks and then listLicences(), which turns the controls into a
// SchoolListing, keeps it in m_kept and fills the list from the gateway. Print works from m_kept
// and the number of rows on screen, not from the controls, so criteria edited after Show do not
// alter the printout. Reset goes back through load().
const QString kSchool = QStringLiteral("cboDrivingSchool");
const QString kSchoolFrom = QStringLiteral("mskFromDate");
const QString kSchoolTo = QStringLiteral("mskToDate");
const QString kAction = QStringLiteral("cboActionType");
const QString kAllSchools = QStringLiteral("ALL SCHOOL");
const QString kByActivation = QStringLiteral("ACTIVATION DATE WISE");
const QString kNothing = QStringLiteral("No Records Found.Select Other School And Check Again");

} // namespace

// The message label must exist before load() runs, because load() clears it. The combo boxes and
// date boxes that load() looks up come from the declaration given to the base class.
frmDrivingSchoolReport::frmDrivingSchoolReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lstDchoolReport"));
    m_list->setHeaders({QStringLiteral("DATE"), QStringLiteral("DL SCHOOL NAME"),
                        QStringLiteral("DL HOLDER's NAME"), QStringLiteral("DL NUMBER")});
    ui::setColumnWidthsInZLetters(m_list, {15, 47, 34, 22});
    addContent(m_list);
    m_message = ui::named(new QLabel, QStringLiteral("lblMessge"));
    addContent(m_message);
    load(false);
}

app::ReportDeclaration frmDrivingSchoolReport::declaration()
{
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    using namespace app::reportChecks;
    // Presence and validity come before the comparisons, which need two real dates. A To date of 9
    // March against a From date of 10 March is refused with the focus put on the To box.
    show.checks = {
        given(kSchoolFrom, QStringLiteral("From Date can not be blank.")),
        given(kSchoolTo, QStringLiteral("To Date can not be blank.")),
        validDate(kSchoolFrom, QStringLiteral("Invalid from Date.")),
        validDate(kSchoolTo, QStringLiteral("Invalid to Date.")),
        inOrder(kSchoolFrom, kSchoolTo, QStringLiteral("To date can not be less than from date."))
            .focusOn(kSchoolTo),
        notAfterToday(kSchoolTo, QStringLiteral("To date can not be greater than current date.")),
    };
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmDrivingSchoolReport &>(form).listLicences();
        return std::nullopt;
    };
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    // This action declares no checks of its own: print() itself returns nothing when there is no
    // listing to print.
    print.step = [](app::ReportForm &form) {
        return static_cast<frmDrivingSchoolReport &>(form).print();
    };
    app::ReportAction reset{QStringLiteral("Command3"), QStringLiteral("Reset And  Clear")};
    reset.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmDrivingSchoolReport &>(form).load(true);
        return std::nullopt;
    };
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmDrivingSchoolReport");
    d.caption = QStringLiteral("Report on Driving School Details");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {app::ReportCriterion::choice(kSchool, QStringLiteral("Driving School:"))
                      .labelled(QStringLiteral("Label1"))
                      .typed(),
                  app::ReportCriterion::maskedDate(kSchoolFrom, QStringLiteral("From Date:"))
                      .labelled(QStringLiteral("Label2"))
                      .uncheckedDate(),
                  app::ReportCriterion::maskedDate(kSchoolTo, QStringLiteral("To Date:"))
                      .labelled(QStringLiteral("Label3"))
                      .uncheckedDate()
                      .beside(),
                  app::ReportCriterion::choice(kAction, QStringLiteral("Select Action Type:"))
                      .labelled(QStringLiteral("Label4"))
                      .typed()};
    d.actions = {show, print, reset};
    d.exitName.clear();
    return d;
}

void frmDrivingSchoolReport::load(bool reset)
{
    auto *schools = control<QComboBox>(kSchool);
    auto *actions = control<QComboBox>(kAction);
    app::guarded(
        [&] {
            // The all-schools entry is added before the query for the names, so it is still
            // offered when that query throws.
            schools->clear();
            m_message->clear();
            schools->addItem(kAllSchools);
            schools->addItems(
                LicSchoolGateway(db::cnnMain(), app::licenceSchema()).schoolNames());
        },
        ui::MessageKind::Plain);
    schools->setCurrentIndex(0);
    // The box accepts typed text, and listLicences() compares that text and not the index, so the
    // text is set as well.
    schools->setEditText(kAllSchools);
    actions->clear();
    actions->addItems({kByActivation, QStringLiteral("PUSH DATE WISE")});
    actions->setCurrentIndex(0);
    // The constructor passes false, as the list is still empty then. m_kept is left alone here;
    // print() is stopped by the empty list instead.
    if (reset)
        m_list->clearRows();
    control<ui::MaskedDateBox>(kSchoolFrom)->clear();
    control<ui::MaskedDateBox>(kSchoolTo)->clear();
}

// Any exception on the way ends up as text in the message line, so the caller sees a normal return
// whether the listing worked or not.
void frmDrivingSchoolReport::listLicences()
{
    m_message->clear();
    try {
        LicSchoolGateway gateway(db::cnnMain(), app::licenceSchema());
        // The empty school code stands for all schools and is replaced below when one school is
        // asked for. The flag is true just for the exact activation text; whatever else the action
        // box holds lists by push date.
        SchoolListing listing{QString(), text(kAction) == kByActivation, date(kSchoolFrom), date(kSchoolTo)};
        // The old listing and its rows go before anything can fail or return early, so print()
        // cannot pair earlier rows with new criteria.
        m_kept.reset();
        m_list->clearRows();
        if (text(kSchool) != kAllSchools) {
            // A school text that names no school lists nothing, not an earlier school.
            const std::optional<QString> code = gateway.schoolCode(text(kSchool).trimmed());
            if (!code) {
                m_message->setText(kNothing);
                return;
            }
            listing.schoolCode = *code;
        }
        // Kept before the query runs. If the query throws or finds nothing, the list stays empty
        // and print() stops on that.
        m_kept = listing;
        const db::Recordset rows = gateway.licences(listing);
        if (rows.isEmpty()) {
            m_message->setText(kNothing);
            return;
        }
        // The gateway's columns are number, school, holder and date (0 to 3), while the list shows
        // date, school, holder and number. A change to either order has to be matched here.
        for (const db::Recordset::Row &row : rows.rows()) {
            m_list->addRow({app::toDayText(row.value(3).toDate()),
                            row.value(1).toString(), row.value(2).toString(),
                            row.value(0).toString()});
        }
    } catch (const std::exception &e) {
        m_message->setText(app::errorText(e));
    }
}

std::optional<report::Report> frmDrivingSchoolReport::print()
{
    // Both tests are needed: after Reset the list is empty while m_kept may still hold the earlier
    // listing.
    if (m_list->topLevelItemCount() == 0 || !m_kept)
        return std::nullopt;
    const QString heading = app::readOfficeHeading(db::cnnMain());
    LicSchoolGateway gateway(db::cnnMain(), app::licenceSchema());
    return LicSchoolReport::fill(gateway, *m_kept, heading, app::getServerDateText(),
                                 app::getServerTimeText(), m_list->topLevelItemCount());
}

} // namespace qeb::licence
