// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/print/printModule.h"

#include "app/Today.h"
#include "vehiclerecord/print/RcCertificateReport.h"
#include "vehiclerecord/print/VehicleParticularReport.h"
#include "vehiclerecord/print/RegistrationVehicleRecordGateway.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

namespace qeb::vehiclerecord {

// The result starts as Failed and is overwritten only where an outcome is known, so an error that
// leaves the lambda early still reports Failed.
VehicleDocumentResult printVehicleDocument(const QString &regNo, const QString &printType,
                                           const QString &purpose, QWidget *parent)
{
    // Nothing is written and no job is started before the preview: on a failure the reason is
    // all there is to tell.
    VehicleDocumentResult result = VehicleDocumentResult::Failed;
    // A return inside the lambda ends the lambda alone; the outcome travels out through result,
    // which is captured by reference.
    app::guarded(
        [&] {
            VehicleRecord record;
            // The two refusals show their message and end here, so a report is built only after
            // gather() has answered Record.
            switch (
                RegistrationVehicleRecordGateway(db::cnnMain()).gather(regNo, printType, record)) {
            case RegistrationVehicleRecordGateway::Found::NoSuchNumber:
                ui::Messages::information(QStringLiteral("There Is No Such Registration Number"));
                result = VehicleDocumentResult::NoSuchNumber;
                return;
            case RegistrationVehicleRecordGateway::Found::TaxCardRefused:
                ui::Messages::information(QStringLiteral("Tax Card is only for Transport Vehicle."));
                result = VehicleDocumentResult::TaxCardRefused;
                return;
            case RegistrationVehicleRecordGateway::Found::Record:
                break;
            }
            // Left empty, the optional marks a print type without a layout. Tax Card for an
            // accepted vehicle passes gather(), matches none of the comparisons below and ends as
            // NotPrinted, with no message.
            std::optional<report::Report> page;
            if (printType == QLatin1String("Particular"))
                page = VehicleParticularReport::fill(record, app::getServerDateText());
            else if (printType == QLatin1String("RC") || printType == QLatin1String("Duplicate RC"))
                page = RcCertificateReport::certificate(record, printType, purpose, app::globals().strOfficeHead);
            else if (printType == QLatin1String("Form-24"))
                page = RcCertificateReport::register24(record);
            if (!page) {
                result = VehicleDocumentResult::NotPrinted;
                return;
            }
            page->showPreview(report::PreviewMode::ModalMaximized, parent);
            // Set after the modal preview has returned, so an error while it is shown leaves
            // Failed in place.
            result = VehicleDocumentResult::Shown;
        },
        ui::MessageKind::Exclamation);
    return result;
}

} // namespace qeb::vehiclerecord
