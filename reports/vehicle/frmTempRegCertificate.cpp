// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmTempRegCertificate.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "reports/vehicle/TempRegistrationDeclaration.h"
#include "reports/vehicle/TempRegistrationReport.h"

#include <QComboBox>

namespace qeb::vehicle {

namespace {

// Prints the temporary registration certificate of one mark. Leaving the date box runs the
// txtReportDtLeft action, which empties the list of marks, checks the date and loads that date's
// marks. The certificate step then looks up whatever text the mark box holds, so a typed mark need
// not be in the list. The checks, certificate and clear steps go through
// tempRegistrationDeclaration(), and the action for the date box is added to its result.
const QString kCertificateTitle = QStringLiteral("Temp Reg Certificate");
const QString kCertificateDay = QStringLiteral("txtReportDt");
const QString kCertificateMarks = QStringLiteral("cmbRegnNo");

} // namespace

frmTempRegCertificate::frmTempRegCertificate(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmTempRegCertificate::declaration()
{
    using app::ReportCriterion;
    const auto marksOf = [](const app::ReportForm &form) {
        return form.control<QComboBox>(kCertificateMarks);
    };
    // Emptying the list empties its box too, a mark typed there included.
    const auto emptyMarks = [marksOf](app::ReportForm &form) {
        marksOf(form)->clear();
        marksOf(form)->setEditText(QString());
    };
    const auto certificate = [](app::ReportForm &form) -> std::optional<report::Report> {
        const QString mark = form.text(kCertificateMarks);
        const auto found = VehicleTempRegistrationGateway::certificate(db::cnnMain(), mark);
        // A mark without a record is refused by an exception, which carries its own text, icon and
        // title to the form.
        if (!found)
            throw app::ReportRefused({QStringLiteral("Record not found for this Reg. No. "), {},
                                      ui::MessageKind::Information, kCertificateTitle});
        return TempRegistrationReport::certificate(*found, app::globals().strOfficeHead);
    };
    const auto clear = [emptyMarks](app::ReportForm &form) {
        form.control<ui::MaskedDateBox>(kCertificateDay)->clear();
        emptyMarks(form);
        // The focus returns to the date box, so leaving it with a new date loads the list again.
        form.control<QWidget>(kCertificateDay)->setFocus();
    };
    // The mark is used as typed: only an empty text is refused.
    app::ReportDeclaration d = tempRegistrationDeclaration(
        QStringLiteral("frmTempRegCertificate"), QStringLiteral("Temp Registration Certificate"),
        {ReportCriterion::maskedDate(kCertificateDay, QStringLiteral("Date :")).uncheckedDate(),
         ReportCriterion::choice(kCertificateMarks, QStringLiteral("Registration No. :"))
             .typed()
             .capitals()},
        {app::ReportCheck{[](const app::ReportForm &form) {
             return form.text(kCertificateMarks).isEmpty() ? QStringLiteral("Select Registration No. ")
                                                : QString();
         }}.shownAs(ui::MessageKind::Information, QStringLiteral("Temp Regn. Certificate"))},
        certificate, clear);

    // The list of marks belongs to the date last left in the date box: emptied as the box is
    // left, refilled when that date has registrations.
    app::ReportAction marks;
    // This action is started by leaving the date box; its name gives other code something to refer
    // to, and it has no caption.
    marks.name = QStringLiteral("txtReportDtLeft");
    marks.runsOnLeaving = kCertificateDay;
    marks.before = emptyMarks;
    marks.checks = {app::reportChecks::validDate(kCertificateDay, QStringLiteral("Invalid date"))
                        .focusOn(QString())
                        .shownAs(ui::MessageKind::Information, kCertificateTitle)};
    marks.step = [marksOf](app::ReportForm &form) -> std::optional<report::Report> {
        QComboBox *list = marksOf(form);
        const QStringList found =
            VehicleTempRegistrationGateway::marks(db::cnnMain(), form.date(kCertificateDay));
        // Set before the refusal below, which would otherwise skip it. A date without marks thus
        // leaves the box disabled until a later date yields some.
        list->setEnabled(!found.isEmpty());
        if (found.isEmpty())
            throw app::ReportRefused({QStringLiteral("No records found for the give date"), {},
                                      ui::MessageKind::Information, kCertificateTitle});
        list->addItems(found);
        // Adding items to an empty combo box selects the first one. Without this line that mark
        // would stand in the box and pass the check for an empty text, though nobody chose it.
        list->setCurrentIndex(-1);
        return std::nullopt;
    };
    d.actions.push_back(marks);
    // Report, Clear and Exit act after the list of the date box they leave is made.
    d.clicksActAfterChecks = true;
    return d;
}

} // namespace qeb::vehicle
