// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterHsrpGateway.h"
#include "platform/db/DbError.h"
#include "tests/counter/CounterFixture.h"

namespace qeb::counter::test::hsrp {
namespace {

using Gateway = CounterHsrpGateway;
using Check = Gateway::Check;

// Checks how the gateway sorts a vehicle's plate orders into outcomes, and what an exemption
// writes. A test first asks check() for the export details, copies them into an Exemption through
// exemptionOf, and hands that to exempt(). The results are then read back from hsrp_ex and
// verify_dtls, both after a success and after a write made to fail.
class HsrpGateway : public CounterFixture
{
protected:
    Gateway::Exemption exemptionOf(const QString &key)
    {
        // The export details come from check() itself, so the exemption repeats what the order
        // holds. The key has to be exportable at this point: once exempted, the same key answers
        // AlreadyExempted.
        const Gateway::Export found = m_gateway.check(key);
        EXPECT_EQ(found.check, Check::Exportable);
        Gateway::Exemption e;
        e.regnKey = key;
        e.exportDate = found.exportDate;
        e.exportFile = found.exportFile;
        e.exportedBy = found.exportedBy;
        e.remarks = QStringLiteral("PLATES DELAYED BY VENDOR'S STRIKE");
        e.user = QStringLiteral("CLERK1");
        return e;
    }

    Gateway m_gateway{cnn()};
};

TEST_F(HsrpGateway, ChecksThePlateOrdersInOrder)
{
    EXPECT_EQ(m_gateway.check(dc(13)).check, Check::NotExported);
    EXPECT_EQ(m_gateway.check(QString()).check, Check::NotExported);
    // Keys are matched with their padding: dc(15) is "DC    0015", so the same vehicle written
    // without the blanks is not found.
    EXPECT_EQ(m_gateway.check(QStringLiteral("DC0015")).check, Check::NotExported);
    EXPECT_EQ(m_gateway.check(dc(14)).check, Check::AlreadyFitted); // beside an awaited order
    const Gateway::Export awaited = m_gateway.check(dc(15));
    EXPECT_EQ(awaited.check, Check::Exportable);
    EXPECT_EQ(awaited.exportDate, QDate::currentDate().addDays(-20));
    EXPECT_EQ(awaited.exportedBy, QStringLiteral("CLERK1"));
    EXPECT_EQ(awaited.exportFile, QStringLiteral("HSRP0150.TXT"));
    EXPECT_EQ(m_gateway.check(dc(18)).exportedBy, QStringLiteral("NA"));
    // Half the plate columns filled: neither fitted nor awaited.
    EXPECT_THROW(m_gateway.check(dc(17)), db::DbError);
}

TEST_F(HsrpGateway, ExemptionTurnsTheApprovalsAndIsNotGivenTwice)
{
    const Gateway::Exemption e = exemptionOf(dc(15));
    // The 2 agrees with the flags read below: of three approvals, two end as Y and one stays H.
    EXPECT_EQ(m_gateway.exempt(e), 2);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', dt_export = current_date - 20,"
                                  " exp_file_no, exp_by, remarks, deal_cd,"
                                  " op_dt = current_date) FROM hsrp_ex WHERE regn_no = ?"),
                   {dc(15)}),
              QStringLiteral("t|HSRP0150.TXT|CLERK1|PLATES DELAYED BY VENDOR'S STRIKE|CLERK1|t"));
    // The approval without who and when stays waiting.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT string_agg(verified_flag, '' ORDER BY pur_cd)"
                                  " FROM verify_dtls WHERE regn_no = ?"),
                   {dc(15)}),
              QStringLiteral("YHY"));
    EXPECT_EQ(m_gateway.check(dc(15)).check, Check::AlreadyExempted);
}

TEST_F(HsrpGateway, NothingIsWrittenWhenTheExemptionFails)
{
    // An order without a file name: the empty name is refused.
    Gateway::Exemption noFile = exemptionOf(dc(16));
    // QString() equals any empty string here, so this holds whether the gateway returns a null or
    // an empty name.
    EXPECT_EQ(noFile.exportFile, QString());
    EXPECT_THROW(m_gateway.exempt(noFile), db::DbError);

    // The snapshot is taken before the trigger is made, and is compared after the failure to show
    // that no approval changed.
    const QStringList approvals = snapshot(QStringLiteral("verify_dtls"));
    failOn(QStringLiteral("verify_dtls"), QStringLiteral("UPDATE"));
    EXPECT_THROW(m_gateway.exempt(exemptionOf(dc(15))), db::DbError);
    // The trigger refuses only updates of verify_dtls, so a row inserted in hsrp_ex would remain
    // unless both writes succeed or fail together.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM hsrp_ex")), 0);
    EXPECT_EQ(snapshot(QStringLiteral("verify_dtls")), approvals);
}

} // namespace
} // namespace qeb::counter::test::hsrp
