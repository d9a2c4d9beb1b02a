// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QSize>

namespace qeb::workstation {

/// What a change of the display mode came to.
enum class DisplayModeChange {
    Changed,       ///< the display shows the mode, and keeps it for the user
    RestartNeeded, ///< the mode takes effect only after the computer restarts
    Refused        ///< the display does not support the mode, or cannot be changed
};

/**
 * @brief The workstation's display: its size and colour depth, a change of its mode, and the
 * restart a change may need.
 *
 * The program's own reads the primary screen; it cannot change the display mode (the
 * toolkit has no way to), so every change is Refused and a restart does nothing. A test
 * sets a stand-in (DisplayRecorder) with setDisplayStandIn().
 */
class Display
{
public:
    virtual ~Display() = default;

    /// The screen's width and height in device pixels, rounded to whole pixels.
    virtual QSize size() = 0;
    /// The screen's colour depth in bits per pixel.
    virtual int depth() = 0;
    /// Switches the display to @p width by @p height pixels at @p bits bits per pixel.
    virtual DisplayModeChange change(int width, int height, int bits) = 0;
    /// Restarts the computer.
    virtual void restart() = 0;
};

/// The display in use: the stand-in while one is set, else the program's own.
Display &display();

/**
 * @brief Puts @p standIn in place of the program's own display (nullptr: the program's own).
 * @return the stand-in used so far (nullptr for the program's own), to be put back later.
 */
Display *setDisplayStandIn(Display *standIn);

} // namespace qeb::workstation
