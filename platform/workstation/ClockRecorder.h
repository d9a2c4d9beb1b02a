// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/workstation/WorkstationClock.h"

#include <QList>

namespace qeb::workstation {

/**
 * @brief Takes the place of the system's clock while it lives (for tests): records every
 * time the program sets and answers with answer. The stand-in set before it comes back when
 * it is destroyed.
 */
class ClockRecorder : public ClockSetter
{
public:
    ClockRecorder();
    ~ClockRecorder() override;

    ClockRecorder(const ClockRecorder &) = delete;
    ClockRecorder &operator=(const ClockRecorder &) = delete;

    bool set(const QDateTime &localTime) override;

    /// Every time set so far, oldest first.
    QList<QDateTime> sets;
    /// What set() answers: true as if the system took it, false as if it refused.
    bool answer = true;

private:
    ClockSetter *m_previous = nullptr;
};

} // namespace qeb::workstation
