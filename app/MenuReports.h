// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qeb::app {

/// A report that a menu item prints straight away, without a window of its own: it reads,
/// tells what it found and shows its preview over @p parent (the main window).
using MenuReport = std::function<void(QWidget *parent)>;

/// Registers @p report under @p name (its area does, as it registers its windows), so the
/// menu runs it without knowing the area.
void registerMenuReport(const QString &name, MenuReport report);

/// Runs the report registered under @p name; false, running nothing, when there is none.
bool runMenuReport(const QString &name, QWidget *parent);

} // namespace qeb::app
