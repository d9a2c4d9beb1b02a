// SPDX-License-Identifier: LicenseRef-QEB
// The keys of the vehicle query and temporary-registration windows: each handles no key beyond
// what its description names, so Enter moves on only from the controls it names, Esc closes
// none and no focused box is coloured.
#include "tests/reports/vehicle/VehicleQueryFixture.h"
#include "tests/support/NamedKeys.h"

#include "platform/ui/MaskedDateBox.h"

namespace qeb::vehicle::test {
namespace {

using qeb::test::NamedKeysCase;

class VehicleWindowKeys : public VehicleQueryFixture,
                          public ::testing::WithParamInterface<NamedKeysCase>
{
};

TEST_P(VehicleWindowKeys, EnterMovesOnOnlyWhereNamed)
{
    openWindow(GetParam().window);
    // A certificate date with registrations, so that leaving the box refuses nothing.
    if (auto *day = m_window->findChild<ui::MaskedDateBox *>(QStringLiteral("txtReportDt")))
        day->setDate(QDate(1994, 5, 10));
    qeb::test::expectNamedKeys(qobject_cast<ui::Form *>(m_window.get()), GetParam());
}

const QStringList kEvery{QStringLiteral("*")};

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, VehicleWindowKeys,
    ::testing::Values(NamedKeysCase{"frmDynamicRep", kEvery},
                      NamedKeysCase{"frmSeriesWiseRep", {"mskStDt", "mskEndDt", "cboRepField"}},
                      NamedKeysCase{"frmRepCanReplce", kEvery},
                      NamedKeysCase{"frm15Completed", {}},
                      NamedKeysCase{"frmTempDtRpt", {}},
                      NamedKeysCase{"frmTempRegCertificate", kEvery, nullptr, "cmdClear"},
                      NamedKeysCase{"frmUserWiseReport", kEvery, nullptr, "cmdReport"}),
    qeb::test::namedKeysCaseName);

} // namespace
} // namespace qeb::vehicle::test
