// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StartUp.h"
#include "shell/ShellWindows.h"
#include "access/AccessWindows.h"
#include "desks/rccard/RcCardWindows.h"
#include "desks/dlcard/DlCardWindows.h"
#include "desks/enforcement/EnforcementWindows.h"
#include "desks/forms/FormsWindows.h"
#include "reports/cash/CashWindows.h"
#include "reports/tax/TaxReportWindows.h"
#include "reports/enforcement/EnfReportWindows.h"
#include "desks/tax/TaxWindows.h"
#include "counter/CounterWindows.h"
#include "enquiry/StatusEnquiryWindows.h"
#include "enquiry/OwnerEnquiryWindows.h"
#include "postal/PostalWindows.h"
#include "reports/vehicle/MisWindows.h"
#include "reports/licence/LicenceWindows.h"
#include "reports/vehicle/VehicleQueryWindows.h"
#include "vehiclerecord/print/RegistryWindows.h"

#include <QApplication>

namespace {

/// Every window of the program by its name; a menu item whose window is not registered
/// says that its function is not available yet.
void registerWindows()
{
    qeb::app::registerStartUpWindows();
    qeb::shell::registerShellWindows();
    qeb::access::registerAccessWindows();
    qeb::rccard::registerRcCardWindows();
    qeb::dlcard::registerDlCardWindows();
    qeb::enforcement::registerEnforcementWindows();
    qeb::cash::registerCashReportWindows();
    qeb::taxreports::registerTaxReportWindows();
    qeb::enforcementreports::registerEnforcementReportWindows();
    qeb::tax::registerTaxWindows();
    qeb::counter::registerCounterWindows();
    qeb::enquiry::registerStatusEnquiryWindows();
    qeb::enquiry::registerOwnerEnquiryWindows();
    qeb::vehicle::registerVehicleReportWindows();
    qeb::forms::registerFormsWindows();
    qeb::licence::registerLicenceWindows();
    qeb::vehicle::registerVehicleQueryWindows();
    qeb::postal::registerPostalWindows();
    qeb::vehiclerecord::registerRegistryWindows();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QEB"));
    QApplication::setApplicationVersion(QStringLiteral(QEB_PROGRAM_VERSION));
    registerWindows();
    // The start-up shows the settings or the logon window; the logon leads to the main
    // window, whose closing ends the loop. A window that ended the program at once has
    // left an exit for the loop, which then returns straight away.
    qeb::app::Main();
    return QApplication::exec();
}
