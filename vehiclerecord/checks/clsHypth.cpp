// SPDX-License-Identifier: LicenseRef-QEB
// The financier liens: a face over the hypothecation gateway.
#include "vehiclerecord/checks/clsHypth.h"

#include "vehiclerecord/checks/RecordCheckHypothecationGateway.h"
#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

clsHypth::clsHypth()
    : clsHypth(db::cnnMain())
{
}

clsHypth::clsHypth(db::Connection &connection)
    : RecordCheckHypothecationGateway(connection)
    , m_cnn(connection)
{
}












} // namespace qeb::vehiclerecord
