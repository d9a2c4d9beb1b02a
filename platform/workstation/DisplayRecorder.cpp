// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/workstation/DisplayRecorder.h"

namespace qeb::workstation {

// Copies the size and depth of the display in use, then installs itself in its place. Members
// initialise in the order they are declared, so m_previous must stay declared after screenSize and
// screenDepth: otherwise display() would already be this half-built object.
DisplayRecorder::DisplayRecorder()
    : screenSize(display().size()),
      screenDepth(display().depth()),
      m_previous(setDisplayStandIn(this))
{
}

DisplayRecorder::~DisplayRecorder()
{
    setDisplayStandIn(m_previous);
}

DisplayModeChange DisplayRecorder::change(int width, int height, int bits)
{
    changes.append({width, height, bits});
    return answer;
}

} // namespace qeb::workstation
