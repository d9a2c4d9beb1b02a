// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/StatusEnquiryWindows.h"

#include "enquiry/frmActivationStatus.h"
#include "enquiry/frmBacklogDtls.h"
#include "enquiry/frmDorumService.h"
#include "enquiry/frmFareMeterInfo.h"
#include "enquiry/frmFitChkByWhom.h"
#include "enquiry/frmFitnessInformation.h"
#include "enquiry/frmPendingApp.h"
#include "enquiry/frmRcCancelInfo.h"
#include "enquiry/frmRecpCount.h"
#include "enquiry/frmRegnDtls.h"
#include "enquiry/frmRegnStatus.h"
#include "enquiry/frmServiceStatus.h"
#include "enquiry/frmSmCrdPusActRpt.h"
#include "enquiry/frmSmartCardReport.h"
#include "enquiry/frmVrfySCStat.h"
#include "platform/ui/WindowRegistry.h"

#include <functional>
#include <utility>
#include <vector>

namespace qeb::enquiry {

namespace {

template <typename W>
std::pair<const char *, ui::WindowRegistry::Factory> window(const char *name)
{
    return {name, [] { return new W; }};
}

const std::vector<std::pair<const char *, ui::WindowRegistry::Factory>> &windows()
{
    static const std::vector<std::pair<const char *, ui::WindowRegistry::Factory>> all = {
        window<frmServiceStatus>("frmServiceStatus"),
        window<frmDorumService>("frmDorumService"),
        window<frmPendingApp>("frmPendingApp"),
        window<frmRcCancelInfo>("frmRcCancelInfo"),
        window<frmRegnStatus>("frmRegnStatus"),
        window<frmRegnDtls>("frmRegnDtls"),
        window<frmVrfySCStat>("frmVrfySCStat"),
        window<frmSmCrdPusActRpt>("frmSmCrdPusActRpt"),
        window<frmFitnessInformation>("frmFitnessInformation"),
        window<frmSmartCardReport>("frmSmartCardReport"),
        window<frmActivationStatus>("frmActivationStatus"),
        window<frmFareMeterInfo>("frmFareMeterInfo"),
        window<frmFitChkByWhom>("frmFitChkByWhom"),
        window<frmBacklogDtls>("frmBacklogDtls"),
        window<frmRecpCount>("frmRecpCount"),
    };
    return all;
}

} // namespace

QStringList statusEnquiryWindowNames()
{
    QStringList names;
    for (const auto &entry : windows())
        names << QString::fromLatin1(entry.first);
    return names;
}

void registerStatusEnquiryWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    for (const auto &[name, factory] : windows())
        registry.add(QString::fromLatin1(name), factory);
}

} // namespace qeb::enquiry
