// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "reports/vehicle/MisWindows.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::vehicle::test {

/// The demo database, the vehicle windows registered, and helpers to read a preview.
class VehicleFixture : public qeb::test::WindowFixture
{
protected:
    // The base set-up runs first and the vehicle report windows are registered after it, so both
    // are in place when a test body starts.
    void SetUp() override
    {
        WindowFixture::SetUp();
        registerVehicleReportWindows();
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void choose(const char *name) const
    {
        qeb::test::clickThroughWindow(child<QRadioButton>(name));
    }

    // Asks the main connection for the server's date, not this machine's clock, which may stand on
    // another day.
    QDate today() { return db::cnnMain().serverToday(); }
    // Day first and padded with zeros: 5 March 1994 gives "05/03/1994".
    static QString slashed(const QDate &day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }
};

} // namespace qeb::vehicle::test
