// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/workstation/Display.h"

#include <QList>

namespace qeb::workstation {

/**
 * @brief Takes the place of the display while it lives (for tests): shows the size and depth
 * the test sets (at first those of the display in use before it), answers every change with
 * answer, and records the changes and restarts asked. The display in use before it comes
 * back when it is destroyed.
 */
class DisplayRecorder : public Display
{
public:
    struct Mode
    {
        int width = 0;
        int height = 0;
        int bits = 0;

        bool operator==(const Mode &) const = default;
    };

    DisplayRecorder();
    ~DisplayRecorder() override;

    DisplayRecorder(const DisplayRecorder &) = delete;
    DisplayRecorder &operator=(const DisplayRecorder &) = delete;

    QSize size() override { return screenSize; }
    int depth() override { return screenDepth; }
    DisplayModeChange change(int width, int height, int bits) override;
    void restart() override { ++restarts; }

    QSize screenSize;
    int screenDepth = 0;
    /// What every change answers.
    DisplayModeChange answer = DisplayModeChange::Refused;
    /// Every change asked, oldest first.
    QList<Mode> changes;
    int restarts = 0;

private:
    Display *m_previous = nullptr;
};

} // namespace qeb::workstation
