// SPDX-License-Identifier: LicenseRef-QEB
#include "app/MenuReports.h"

#include <QHash>

namespace qeb::app {

namespace {

// Keeps menu reports by name in one table, made on first use; registering a name again replaces
// its report.
QHash<QString, MenuReport> &reports()
{
    static QHash<QString, MenuReport> registered;
    return registered;
}

} // namespace

void registerMenuReport(const QString &name, MenuReport report)
{
    reports().insert(name, std::move(report));
}

bool runMenuReport(const QString &name, QWidget *parent)
{
    // An unknown name gives an empty function, which the test below catches.
    const MenuReport report = reports().value(name);
    if (!report)
        return false;
    report(parent);
    return true;
}

} // namespace qeb::app
