// SPDX-License-Identifier: LicenseRef-QEB
#include "main/ProgramWindows.h"

#include "access/AccessWindows.h"
#include "app/StartUp.h"
#include "counter/CounterWindows.h"
#include "desks/dlcard/DlCardWindows.h"
#include "desks/enforcement/EnforcementWindows.h"
#include "desks/forms/FormsWindows.h"
#include "desks/rccard/RcCardWindows.h"
#include "desks/tax/TaxWindows.h"
#include "enquiry/OwnerEnquiryWindows.h"
#include "enquiry/StatusEnquiryWindows.h"
#include "postal/PostalWindows.h"
#include "reports/cash/CashWindows.h"
#include "reports/enforcement/EnfReportWindows.h"
#include "reports/licence/LicenceWindows.h"
#include "reports/tax/TaxReportWindows.h"
#include "reports/vehicle/MisWindows.h"
#include "reports/vehicle/VehicleQueryWindows.h"
#include "shell/ShellWindows.h"
#include "vehiclerecord/print/RegistryWindows.h"

namespace qeb {

// Calls the registration function of one program area after another. main() runs it once the
// QApplication exists and before app::Main() opens the first window, so the names are known by the
// time a window is asked for. A new area needs its header and its call added here.
void registerProgramWindows()
{
    app::registerStartUpWindows();
    shell::registerShellWindows();
    access::registerAccessWindows();
    rccard::registerRcCardWindows();
    dlcard::registerDlCardWindows();
    enforcement::registerEnforcementWindows();
    cash::registerCashReportWindows();
    taxreports::registerTaxReportWindows();
    enforcementreports::registerEnforcementReportWindows();
    tax::registerTaxWindows();
    counter::registerCounterWindows();
    // The enquiry area registers in two calls, status and owner enquiries. The vehicle namespace
    // does so too, with its reports and its queries, so dropping one call loses only part of an
    // area.
    enquiry::registerStatusEnquiryWindows();
    enquiry::registerOwnerEnquiryWindows();
    vehicle::registerVehicleReportWindows();
    forms::registerFormsWindows();
    licence::registerLicenceWindows();
    vehicle::registerVehicleQueryWindows();
    postal::registerPostalWindows();
    vehiclerecord::registerRegistryWindows();
}

} // namespace qeb
