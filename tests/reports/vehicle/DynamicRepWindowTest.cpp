// SPDX-License-Identifier: LicenseRef-QEB
// The dynamic query's criteria window walked from the keyboard, its refusals and its two
// previews.
#include "app/Today.h"
#include "platform/print/PageOrientation.h"
#include "tests/reports/vehicle/VehicleQueryFixture.h"
#include "tests/support/WidgetHelpers.h"

#include "app/Globals.h"
#include "platform/ui/Messages.h"
#include "shell/ShellWindows.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace qeb::vehicle::test {
namespace {

class DynamicRep : public VehicleQueryFixture
{
protected:
    void SetUp() override
    {
        VehicleQueryFixture::SetUp();
        openWindow("frmDynamicRep");
    }
    QComboBox *list(const char *name) { return child<QComboBox>(name); }
    /// Opens the list (which refills it) and picks @p text as the operator does.
    void pick(const char *name, const QString &text)
    {
        QComboBox *box = list(name);
        qeb::test::openAndCloseList(box);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << name << ": " << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QStringList items(const char *name)
    {
        QComboBox *box = list(name);
        qeb::test::openAndCloseList(box);
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

TEST_F(DynamicRep, ListsFillWhenOpenedAndBodyTypesFollowTheClass)
{
    EXPECT_EQ(focused(), list("cboFuel"));
    EXPECT_EQ(list("cboFuel")->count(), 0);
    const QStringList fuels = items("cboFuel");
    EXPECT_EQ(fuels.value(0), QStringLiteral(" "));
    EXPECT_TRUE(fuels.contains(QStringLiteral("QF HYDROGEN")));
    EXPECT_EQ(items("cboTaxMode"),
              (QStringList{QString(), QStringLiteral("Life Time"), QStringLiteral("One Time"),
                           QStringLiteral("Yearly"), QStringLiteral("Quaterly"),
                           QStringLiteral("Monthly"), QStringLiteral("Exempted")}));
    EXPECT_TRUE(items("cboRegnType").contains(QStringLiteral("V:REPLACEMENT VEHICLE")));

    pick("cboVehicleClass", QStringLiteral("QC FIFTEEN VAN"));
    EXPECT_FALSE(button("cmdClasswise")->isEnabled());
    EXPECT_EQ(items("cboBodyType"), (QStringList{QString(), QStringLiteral("QBV:QB VAN BODY")}));
    // Opening the class list again clears the class; the button waits for a pick.
    items("cboVehicleClass");
    EXPECT_TRUE(list("cboVehicleClass")->currentText().isEmpty());
    EXPECT_FALSE(button("cmdClasswise")->isEnabled());
    pick("cboVehicleClass", QStringLiteral(" "));
    EXPECT_TRUE(button("cmdClasswise")->isEnabled());
    const QStringList bodies = items("cboBodyType");
    EXPECT_TRUE(bodies.contains(QStringLiteral("QBT:QB TIPPER")));
    EXPECT_TRUE(bodies.contains(QStringLiteral("QBV:QB VAN BODY")));
}

TEST_F(DynamicRep, KeyFiltersTicksAndDateBoxes)
{
    type("txtCC", QStringLiteral("12.5.3"), Qt::Key_Tab);
    EXPECT_EQ(child("txtCC")->text(), QStringLiteral("12.53"));
    type("txtSeatCap", QStringLiteral("1.2a"), Qt::Key_Return);
    EXPECT_EQ(child("txtSeatCap")->text(), QStringLiteral("12"));
    EXPECT_EQ(focused(), child<QWidget>("txtWheelBase")); // Enter moved on in tab order

    auto *noc = child<QCheckBox>("ChkNoc");
    auto *cancel = child<QCheckBox>("ChkRcCancel");
    qeb::test::clickThroughWindow(noc);
    qeb::test::clickThroughWindow(cancel);
    EXPECT_FALSE(noc->isChecked());
    EXPECT_TRUE(cancel->isChecked());
    qeb::test::clickThroughWindow(cancel);
    EXPECT_FALSE(cancel->isChecked());
    EXPECT_FALSE(child<QCheckBox>("ChkReplacement")->isChecked());

    const struct
    {
        const char *typed;
        const char *shown;
    } dates[] = {{"01031994", "01/03/1994"}, {"31022000", "31022000"}, {"5.3.1994", "5.3.1994"}, {"5-Mar-1994", "05/03/1994"}};
    for (const auto &d : dates) {
        type("mskToDate", QString::fromLatin1(d.typed), Qt::Key_Tab);
        EXPECT_EQ(child("mskToDate")->text(), QString::fromLatin1(d.shown)) << d.typed;
    }
    EXPECT_EQ(m_messages.count(), 0);
    type("mskFromDate", QStringLiteral("1994"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Invalid Date."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_TRUE(child("mskFromDate")->text().isEmpty());
    EXPECT_EQ(focused(), child<QWidget>("mskFromDate"));
}

// Typed keys are filtered, pasted text is not: a measure box takes it as it stands, and the
// run reads the measure by the number it starts with.
TEST_F(DynamicRep, PastedMeasuresAreTakenAndReadByTheirLeadingNumber)
{
    keepOnlyOwnVehicles();
    auto *seats = child("txtSeatCap");
    seats->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("8 OR 1=1"));
    // Ctrl+V as the keyboard sends it: the key with a control character for its text.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QGuiApplication::sendEvent(seats, &paste);
    EXPECT_EQ(seats->text(), QStringLiteral("8 OR 1=1"));
    QTest::keyClicks(seats, QStringLiteral("x5"));
    EXPECT_EQ(seats->text(), QStringLiteral("8 OR 1=15"));
    seats->setText(QStringLiteral("8 OR 1=1"));
    click("cmdOK");
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(printed("lblQueryValue").contains(QStringLiteral("Seating Capacity>= : 8 OR 1=1")));
    EXPECT_EQ(column("txtxregn_no").size(),
              count(QStringLiteral("SELECT count(*) FROM owner WHERE seat_cap >= 8")));
}

TEST_F(DynamicRep, RefusalsOfBothRuns)
{
    expectRefusal("cmdOK", QStringLiteral("Enter at list one criteria."), nullptr);
    type("txtWheelBase", QStringLiteral("3000"), Qt::Key_Tab);
    expectRefusal("cmdClasswise", QStringLiteral("Enter at list one criteria."), nullptr);

    const QString tomorrow = slashed(today().addDays(1));
    child("mskFromDate")->setText(QStringLiteral("01/03/1994"));
    child("mskToDate")->setText(tomorrow);
    expectRefusal("cmdOK", QStringLiteral("To date is greater than current date."), "mskToDate");
    expectRefusal("cmdClasswise", QStringLiteral("Invalid To date."), "mskToDate");
    child("mskToDate")->setText(QStringLiteral("28/02/1994"));
    expectRefusal("cmdOK", QStringLiteral("Invalid From date."), "mskFromDate");
    child("mskFromDate")->setText(tomorrow);
    child("mskToDate")->clear();
    expectRefusal("cmdOK", QStringLiteral("Invalid from date."), "mskFromDate");
    // A To date without a From date is only checked against today.
    child("mskFromDate")->clear();
    child("mskToDate")->setText(tomorrow);
    pick("cboFuel", QStringLiteral("QF HYDROGEN"));
    expectRefusal("cmdClasswise", QStringLiteral("Invalid To date."), "mskToDate");
    child("mskToDate")->setText(QStringLiteral("01/01/1990"));

    type("mskTaxvalidupto", QStringLiteral("31022000"), Qt::Key_Tab);
    expectRefusal("cmdOK", QStringLiteral("Invalid Date."), "mskTaxvalidupto");
    child("mskTaxvalidupto")->clear();

    pick("cboTaxMode", QStringLiteral("Yearly"));
    expectRefusal("cmdOK", QStringLiteral("Please select a value from dropdown list(except blank)."),
                  "cboOperator1", QString(ui::kApplicationTitle));
}

TEST_F(DynamicRep, PreviewsCountTheirVehiclesAndPortraitAfter)
{
    keepOnlyOwnVehicles();
    child("mskFromDate")->setText(QStringLiteral("01/03/1994"));
    child("mskToDate")->setText(QStringLiteral("31/05/1994"));
    qeb::test::clickThroughWindow(button("cmdOK"));
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown().landscape);
    EXPECT_EQ(print::PageOrientation::current(), 1);
    const QStringList numbers = column("txtxregn_no");
    EXPECT_EQ(numbers.size(), 9); // DV15 0001-0004, 0006-0009 and DZ15 0001
    EXPECT_EQ(printed("lblTotal"), QString::number(numbers.size()));
    EXPECT_EQ(printed("lblRTOName"), app::globals().strOfficeHead);
    EXPECT_EQ(printed("lblRptDate"), app::getServerDateText());
    EXPECT_TRUE(printed("lblQueryValue").contains(QStringLiteral("Reg. Date From :01-Mar-1994")));
    EXPECT_EQ(column("txtxREGN_DT").value(0), QStringLiteral("05.03.1994"));

    qeb::test::clickThroughWindow(button("cmdClasswise"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printed("lblTotal"), QStringLiteral("9"));
    EXPECT_EQ(columnSum("txtclasswiseTot"), 9);
    EXPECT_EQ(column("txtxclassName"),
              (QStringList{QStringLiteral("QC FIFTEEN TRUCK"), QStringLiteral("QC FIFTEEN VAN"),
                           QStringLiteral("Unknown")}));

    // Nothing selected: each run says so in its own words.
    pick("cboManufac", QStringLiteral("ORVANE MOTORS"));
    m_messages.clear();
    print::PageOrientation::set(print::PageOrientation::Landscape);
    qeb::test::clickThroughWindow(button("cmdOK"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found."));
    EXPECT_EQ(m_messages.last().title, QString(ui::kApplicationTitle));
    EXPECT_EQ(print::PageOrientation::current(), 1);
    qeb::test::clickThroughWindow(button("cmdClasswise"));
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No record found."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(m_previews.size(), 2u);
}

// "&Video" marks V as "&View Detail Report" does: Alt+V moves between them and runs neither.
TEST_F(DynamicRep, AltVMovesBetweenTheVideoTickAndTheDetailReport)
{
    keepOnlyOwnVehicles();
    type("mskFromDate", QStringLiteral("01031994"), Qt::Key_Tab);
    type("mskToDate", QStringLiteral("31051994"), Qt::Key_Tab);
    EXPECT_TRUE(qeb::test::sharedMnemonicMovesFocus(child<QCheckBox>("chkVideo"),
                                                    button("cmdOK"), Qt::Key_V));
    EXPECT_TRUE(m_previews.empty());
    EXPECT_FALSE(child<QCheckBox>("chkVideo")->isChecked());
    EXPECT_EQ(child<QCheckBox>("chkVideo")->text(), QStringLiteral("&Video"));
    EXPECT_EQ(button("cmdOK")->text(), QStringLiteral("&View Detail Report"));
}

} // namespace
} // namespace qeb::vehicle::test

namespace qeb::vehicle::test {
namespace {

TEST(VehicleQueryWindows, MenuItemsOpenRegisteredWindows)
{
    registerVehicleQueryWindows();
    const QStringList menu = shell::menuWindowNames();
    for (const char *name : {"frmDynamicRep", "frmSeriesWiseRep", "frmRepCanReplce", "frm15Completed"}) {
        EXPECT_TRUE(menu.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(QString::fromLatin1(name))) << name;
    }
    // Opened by no menu item, registered by name.
    for (const char *name : {"frmTempDtRpt", "frmTempRegCertificate", "frmUserWiseReport"}) {
        EXPECT_FALSE(menu.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(QString::fromLatin1(name))) << name;
    }
}

} // namespace
} // namespace qeb::vehicle::test
