// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QApplication>

namespace qeb::ui {

/// The hourglass for the whole program while it lives, normal again on every way out.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace qeb::ui
