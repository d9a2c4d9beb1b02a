// SPDX-License-Identifier: LicenseRef-QEB
// Cancelled and registered vehicles: the checks, the detail and the summary with their totals.
#include "tests/reports/vehicle/VehicleQueryFixture.h"

#include "platform/ui/MaskedDateBox.h"
#include "reports/vehicle/CancelRegisterReport.h"
#include "tests/support/WidgetHelpers.h"

#include <QRadioButton>
#include <QScopeGuard>

namespace qeb::vehicle::test {
namespace {

class CancelRegister : public VehicleQueryFixture
{
protected:
    void SetUp() override
    {
        VehicleQueryFixture::SetUp();
        openWindow("frmRepCanReplce");
    }
    void setDates(const QDate &from, const QDate &to)
    {
        child<ui::MaskedDateBox>("mskEdbxFromdate")->setDate(from);
        child<ui::MaskedDateBox>("mskEdbxTodate")->setDate(to);
    }
    void choose(const char *list, const QString &text)
    {
        auto *box = child<QComboBox>(list);
        box->setCurrentIndex(box->findText(text));
    }
    QString criteriaLine(int line) { return printed("lblRepCriteria").split(QStringLiteral("\r\n")).value(line); }
};

TEST_F(CancelRegister, ChecksInOrder)
{
    EXPECT_EQ(focused(), child<QWidget>("optCanRep_0"));
    EXPECT_EQ(child<QComboBox>("cboRegnType")->currentText(), QStringLiteral("ALL TYPE"));
    EXPECT_EQ(child<QComboBox>("cboVehClass")->currentText(), QStringLiteral("ALL CLASS"));
    expectRefusal("cmdShowDtl", QStringLiteral("Enter from date."), "mskEdbxFromdate");
    QTest::keyClicks(child("mskEdbxFromdate"), QStringLiteral("3102"));
    expectRefusal("cmdShowSum", QStringLiteral("Invalid from date."), "mskEdbxFromdate");
    child<ui::MaskedDateBox>("mskEdbxFromdate")->setDate(QDate(1994, 6, 1));
    expectRefusal("cmdShowSum", QStringLiteral("Enter to date."), "mskEdbxTodate");
    setDates(QDate(1994, 6, 2), QDate(1994, 6, 1));
    expectRefusal("cmdShowDtl", QStringLiteral("To date must be greater than or equals to from date."),
                  "mskEdbxTodate");
    setDates(QDate(1990, 1, 1), QDate(1990, 1, 1));
    expectRefusal("cmdShowDtl", QStringLiteral("No data found."), nullptr);
}

TEST_F(CancelRegister, RegistrationsDetailAndSummaryTotals)
{
    qeb::test::clickThroughWindow(child<QRadioButton>("optCanRep_1"));
    setDates(QDate(1994, 3, 1), QDate(1994, 5, 31));
    qeb::test::clickThroughWindow(button("cmdShowDtl"));
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    // DZ15 0001 is another state's; DV15 0008 replaces two numbers and prints twice.
    const QStringList numbers = column("Regn_no");
    EXPECT_EQ(numbers.size(), 9);
    EXPECT_FALSE(numbers.contains(QStringLiteral("DZ15  0001")));
    EXPECT_EQ(numbers.count(QStringLiteral("DV15  0008")), 2);
    EXPECT_EQ(printed("lblRepName"), QStringLiteral("REGISTRATION of Vehicle"));
    EXPECT_EQ(printed("lblCanRegDate"), QStringLiteral("Regn. Date"));
    EXPECT_EQ(printed("lblOldRegno"), QString());
    EXPECT_EQ(criteriaLine(0), QStringLiteral("Report Criteria(s) :"));
    EXPECT_EQ(criteriaLine(1), QStringLiteral("From : 01-Mar-1994 To : 31-May-1994"));
    EXPECT_EQ(criteriaLine(2), QStringLiteral("Regn. Type : ALL TYPE"));
    EXPECT_EQ(criteriaLine(3), QStringLiteral("Veh. Class : ALL CLASS"));
    EXPECT_TRUE(criteriaLine(5).startsWith(QStringLiteral("Report Date : ")));
    EXPECT_EQ(criteriaLine(6), QStringLiteral("Total vehicle found=9"));

    qeb::test::clickThroughWindow(button("cmdShowSum"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printed("lblRepName"), QStringLiteral("REGISTRATION of Vehicle(Row wise sub total)"));
    EXPECT_EQ(criteriaLine(1), QStringLiteral("From :01-Mar-1994 To :31-May-1994"));
    EXPECT_EQ(columnSum("subTot"), 8);
    EXPECT_EQ(criteriaLine(6), QStringLiteral("Total vehicle found=8"));
    EXPECT_EQ(column("RegnType").value(0), QStringLiteral("NEW"));

    choose("cboRegnType", QStringLiteral("REPLACEMENT VEHICLE"));
    qeb::test::clickThroughWindow(button("cmdShowDtl"));
    ASSERT_EQ(m_previews.size(), 3u);
    EXPECT_EQ(printed("lblOldRegno"), QStringLiteral("Old Reg. No."));
    // Ordered by type and class only: DV15 0008's two lines come in the database's order.
    QStringList old = column("Old_Regn_no");
    EXPECT_EQ(old.value(2), QStringLiteral("DV14  0003"));
    old.sort();
    EXPECT_EQ(old, (QStringList{QStringLiteral("DV14  0001"), QStringLiteral("DV14  0002"),
                                QStringLiteral("DV14  0003")}));
}

// Registrations are the numbers that begin with DV, whatever state code the office is set up
// with: DZ15 0001 is never listed, not even for an office configured with DZ.
TEST_F(CancelRegister, RegistrationsAreTheNumbersBeginningWithDV)
{
    qeb::test::clickThroughWindow(child<QRadioButton>("optCanRep_1"));
    setDates(QDate(1994, 3, 1), QDate(1994, 5, 31));
    const auto restore = qScopeGuard([] { app::globals().strStateCode = QStringLiteral("DV"); });
    for (const char *configured : {"DV", "DZ", ""}) {
        SCOPED_TRACE(configured);
        app::globals().strStateCode = QString::fromLatin1(configured);
        qeb::test::clickThroughWindow(button("cmdShowSum"));
        ASSERT_FALSE(m_previews.empty()) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(criteriaLine(6), QStringLiteral("Total vehicle found=8"));
        qeb::test::clickThroughWindow(button("cmdShowDtl"));
        const QStringList numbers = column("Regn_no");
        EXPECT_EQ(numbers.size(), 9);
        for (const QString &number : numbers)
            EXPECT_TRUE(number.startsWith(QLatin1String("DV"))) << number.toStdString();
    }
}

TEST_F(CancelRegister, CancellationsWithAndWithoutAVehicleRecord)
{
    setDates(QDate(1994, 6, 1), QDate(1994, 6, 3));
    qeb::test::clickThroughWindow(button("cmdShowDtl"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblCanRegDate"), QStringLiteral("Cancel Date"));
    EXPECT_EQ(column("Regn_no"), (QStringList{QStringLiteral("DV15  0007"), QStringLiteral("DV15  0004"),
                                              QStringLiteral("DV15  0099")}));
    EXPECT_EQ(column("RegnType").value(2), QStringLiteral("Unknown"));
    EXPECT_EQ(column("vhClassName").value(2), QStringLiteral("Unknown"));
    EXPECT_EQ(criteriaLine(1), QStringLiteral("From :01-Jun-1994 To :03-Jun-1994"));

    choose("cboVehClass", QStringLiteral("QC FIFTEEN VAN"));
    qeb::test::clickThroughWindow(button("cmdShowSum"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(column("vhClassName"), QStringList{QStringLiteral("QC FIFTEEN VAN")});
    EXPECT_EQ(criteriaLine(6), QStringLiteral("Total vehicle found=1"));

    qeb::test::clickThroughWindow(button("cmdClear"));
    EXPECT_EQ(child<QComboBox>("cboVehClass")->currentText(), QStringLiteral("ALL CLASS"));
    EXPECT_TRUE(child<ui::MaskedDateBox>("mskEdbxFromdate")->isEmpty());
}

} // namespace
} // namespace qeb::vehicle::test

namespace qeb::vehicle::test {
namespace {

TEST(CancelRegisterCriteria, CountInGroupsOfThree)
{
    VehicleCancelRegisterGateway::Criteria c;
    c.from = QDate(1994, 3, 1);
    c.to = QDate(1994, 3, 2);
    c.typeText = QStringLiteral("ALL TYPE");
    c.classText = QStringLiteral("ALL CLASS");
    const QString text = CancelRegisterReport::criteriaText(c, {{}, QStringLiteral("D"), QStringLiteral("T")},
                                                            1234567, false);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\nReport Date : DReport Time : T\r\nTotal vehicle found=1,234,567")))
        << text.toStdString();
}

} // namespace
} // namespace qeb::vehicle::test
