// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/workstation/ClockRecorder.h"

namespace qeb::workstation {

ClockRecorder::ClockRecorder()
    : m_previous(setClockStandIn(this))
{
}

ClockRecorder::~ClockRecorder()
{
    setClockStandIn(m_previous);
}

bool ClockRecorder::set(const QDateTime &localTime)
{
    sets.append(localTime);
    return answer;
}

} // namespace qeb::workstation
