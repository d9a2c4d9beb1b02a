// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/report/RenderedDocument.h"
#include "reports/tax/TaxReportWindows.h"
#include "tests/support/WindowFixture.h"

#include <QDate>

namespace qeb::taxreports::test {

/// The window fixture with this area's windows registered and the office's state and RTO
/// codes of the demo heading.
class TaxReportsFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        app::globals().strStateCode = QStringLiteral("DV");
        app::globals().intRtoCode = 7;
        registerTaxReportWindows();
    }

    db::Connection &cnn() { return db::cnnMain(); }
    QDate today() { return cnn().serverToday(); }
};

} // namespace qeb::taxreports::test
