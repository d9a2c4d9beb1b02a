// SPDX-License-Identifier: LicenseRef-QEB
// The keys of the licence report windows: each handles no key beyond what its description
// names, so Enter moves on only from the controls it names, Esc closes none and no focused box
// is coloured.
#include "tests/reports/licence/LicenceFixture.h"
#include "tests/support/NamedKeys.h"

namespace qeb::licence::test {
namespace {

using qeb::test::NamedKeysCase;

class LicenceWindowKeys : public LicenceFixture,
                          public ::testing::WithParamInterface<NamedKeysCase>
{
};

TEST_P(LicenceWindowKeys, EnterMovesOnOnlyWhereNamed)
{
    openWindow(GetParam().window);
    qeb::test::expectNamedKeys(qobject_cast<ui::Form *>(m_window.get()), GetParam());
}

const QStringList kEvery{QStringLiteral("*")};
const QStringList kNone{};
const QStringList kNumber{QStringLiteral("txtDLNo")};

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, LicenceWindowKeys,
    ::testing::Values(
        NamedKeysCase{"frmPL_NPL", {"cboDltype", "mskFromDate", "mskTodate"}},
        NamedKeysCase{"frmRepPendingDLRDL", {"cboDltype", "txtNoOfDays"}, "optDL_RDL_Pending"},
        NamedKeysCase{"frmRepPendingDLRDL", {"cboDltype", "mskFromDate", "mskTodate"},
                      "optAppReceive"},
        NamedKeysCase{"frmDLPeriodicalApprove", kEvery, nullptr, "cmdReport"},
        NamedKeysCase{"frmDLApprovalReport", {"mskFromdt", "mskTodt"}},
        NamedKeysCase{"frmDrivingSchoolReport", kNone},
        NamedKeysCase{"frmCardReceiptStatus", {"txtDlno"}},
        NamedKeysCase{"frmDLFeesConsReport", {"mskFromdt", "mskTodt"}},
        NamedKeysCase{"frmDLActivationLog", kNone, "optCriteria(1)"},
        NamedKeysCase{"frmDLStatus", kNone},
        NamedKeysCase{"frmOldDLSearch", kNone},
        NamedKeysCase{"frmDLNoticeTNT", kNumber},
        NamedKeysCase{"frmDLNoWiseVerLetter", kNumber},
        NamedKeysCase{"frmLetter1", kNumber},
        NamedKeysCase{"frmLernerLcApp", kNone},
        NamedKeysCase{"frmAppvfLL", kNone}),
    qeb::test::namedKeysCaseName);

} // namespace
} // namespace qeb::licence::test
