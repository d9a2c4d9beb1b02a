// SPDX-License-Identifier: LicenseRef-QEB
// Keys and clicks as the windows' descriptions give them, pressed through the window as the
// windowing system delivers them: a click while a box's check runs, and the office's keys and
// focus look where a description names none of its own.
#include "desks/enforcement/frmEnfFeeCollection.h"
#include "main/ProgramWindows.h"
#include "platform/ui/Form.h"
#include "tests/support/NamedKeys.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qeb::shell::test {
namespace {

class KeysAndClicks : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        registerProgramWindows();
    }
};

/// Empties the box @p name of @p window and types @p text into it; the focus stays there.
void typeInto(ui::Form *window, const char *name, const QString &text)
{
    auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

/// Types @p text into the box @p name of @p window and leaves it by Tab.
void typeAndLeave(ui::Form *window, const char *name, const QString &text)
{
    typeInto(window, name, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

template <typename T = QWidget>
T *control(ui::Form *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

/// Whether @p window (gone when it deleted itself on closing) is closed.
bool closed(ui::Form *window)
{
    return !window || !window->isVisible();
}

struct Case
{
    const char *name;
    const char *window;
    /// Puts the window in the state of the case; the focus ends in the box that is checked.
    std::function<void(ui::Form *)> prepare;
    /// Clicked through the window.
    const char *clicked;
    /// What the check (and the control, where it acts) says, in order.
    QStringList said;
    /// Whether the click took effect.
    std::function<bool(ui::Form *)> acted;
    bool acts;
    /// The modal window the check opens, closed as it shows (it takes the press as a message
    /// does).
    const char *opens = nullptr;
};

// Every window whose description says what a click on another control does while a box's
// check runs: where the box's step runs as it loses the focus, one click shows the step's
// message and the control acts; where the check refuses the box (or leaves the control off),
// the control does not act and the box keeps the focus.
TEST_F(KeysAndClicks, TheControlActsAfterALostFocusStepAndNotAfterARefusal)
{
    const auto shut = [](ui::Form *w) { return closed(w); };
    const auto previewed = [this](ui::Form *) { return !m_previews.empty(); };
    const auto particularsNotFound = [](ui::Form *w) { typeInto(w, "txtChasisno", "NONE"); };
    const auto reassignmentNotFound = [](ui::Form *w) {
        typeInto(w, "txtRegAssign", QStringLiteral("ZZ99 9999"));
    };
    const auto refreshWithUpdateOn = [](const QString &receipt) {
        return [receipt](ui::Form *w) {
            // Update stays on after Clear; a new number is then typed.
            typeAndLeave(w, "txtAppno", QStringLiteral("D00000001"));
            qeb::test::clickThroughWindow(control<QAbstractButton>(w, "cmdClear"));
            typeInto(w, "txtAppno", receipt);
        };
    };
    const auto halfTypedDate = [](const char *box) {
        return [box](ui::Form *w) { typeInto(w, box, QStringLiteral("12")); };
    };
    const auto regnWiseFound = [](const QString &number) {
        return [number](ui::Form *w) {
            typeAndLeave(w, "txtregs", QStringLiteral("DK000"));
            typeAndLeave(w, "txtNo", QStringLiteral("0007"));
            typeInto(w, "txtNo", number);
        };
    };
    const QString invalidDate = QStringLiteral("Please Insert A Valid Date. ! ");
    // The series typed, the number box clicked and a number of a vehicle with no case waiting
    // typed into it.
    const auto caseEntryFree = [](ui::Form *w) {
        typeInto(w, "txtReg", QStringLiteral("DK000"));
        qeb::test::clickThroughWindow(control(w, "txtNo"));
        ASSERT_EQ(QApplication::focusWidget(), control(w, "txtNo"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    };

    const Case cases[] = {
        // The box's step runs as it loses the focus: the control acts after its message.
        {"temp_certificate_exit", "frmTempRegCertificate", {}, "cmdExit",
         {"Invalid date"}, shut, true},
        {"temp_certificate_clear", "frmTempRegCertificate",
         [](ui::Form *w) {
             control<QComboBox>(w, "cmbRegnNo")->setEditText(QStringLiteral("DV15T1"));
             control(w, "txtReportDt")->setFocus();
         },
         "cmdClear", {"Invalid date"},
         [](ui::Form *w) {
             return control<QComboBox>(w, "cmbRegnNo")->currentText().isEmpty();
         },
         true},
        {"temp_certificate_report", "frmTempRegCertificate",
         [](ui::Form *w) {
             control<QComboBox>(w, "cmbRegnNo")->setEditText(QStringLiteral("DV15T1"));
             control(w, "txtReportDt")->setFocus();
         },
         // The step empties the list and the mark typed with it: Report then asks for one.
         "cmdReport", {"Invalid date", "Select Registration No. "},
         [this](ui::Form *) { return m_previews.empty() && messageTexts().size() == 2; }, true},
        {"particulars_exit", "frmSr_Ch_Eng", particularsNotFound, "Command1",
         {"SUCH CHASIS NUMBER DOES NOT EXIT"}, shut, true},
        {"particulars_engine_option", "frmSr_Ch_Eng", particularsNotFound, "Option2",
         {"SUCH CHASIS NUMBER DOES NOT EXIT"},
         [](ui::Form *w) {
             return control<QRadioButton>(w, "Option2")->isChecked()
                    && control(w, "txtEngNo")->isVisible();
         },
         true},
        {"tax_clearances_exit", "frmTaxDtls", {}, "Command1", {"There is no such Regn. No."},
         shut, true},
        {"reassignment_exit", "frmReAssingDtls", reassignmentNotFound, "CmdExit",
         {" No Reassignment History Found for the Said Vehicle"}, shut, true},
        {"reassignment_option", "frmReAssingDtls", reassignmentNotFound, "Option2",
         {" No Reassignment History Found for the Said Vehicle"},
         [](ui::Form *w) {
             return control<QRadioButton>(w, "Option2")->isChecked();
         },
         true},
        {"replacement_exit", "frmReplaceDtls", reassignmentNotFound, "CmdExit",
         {" No Replacement History Found for the said Vehicle"}, shut, true},
        {"tax_refund_exit", "FrmTaxrefund",
         [](ui::Form *w) {
             typeAndLeave(w, "txtReg", QStringLiteral("ZZ99"));
             typeInto(w, "txtNo", QStringLiteral("9999"));
         },
         "cmdExit", {"This vehicle does not registered here..."}, shut, true},
        {"case_entry_exit", "frmEnforcementAct",
         [](ui::Form *w) {
             typeAndLeave(w, "txtReg", QStringLiteral("DK000"));
             typeInto(w, "txtNo", QStringLiteral("31"));
         },
         "cmdExit", {"Collection is pending for the same Vehicle."}, shut, true},
        // A vehicle with no case waiting: the look-up opens the owner pop-up, and the button
        // acts once it is closed.
        {"case_entry_exit_after_owner", "frmEnforcementAct", caseEntryFree, "cmdExit", {}, shut,
         true, "frmEnfOwnDtls"},
        {"case_entry_clear_after_owner", "frmEnforcementAct", caseEntryFree, "cmdClear", {},
         [](ui::Form *w) {
             return control<QLineEdit>(w, "txtReg")->text().isEmpty()
                    && control<QLineEdit>(w, "txtNo")->text().isEmpty();
         },
         true, "frmEnfOwnDtls"},
        {"user_activity_approval", "frmQuery",
         [](ui::Form *w) {
             control<QComboBox>(w, "cmbUser")->setFocus();
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NOBODY"));
         },
         "cmdApproval", {"No Record Found ....."},
         [this](ui::Form *) { return !m_messages.messages().isEmpty(); },
         true},
        {"regn_wise_print_found", "frmVehNoWiseFeeCollection",
         regnWiseFound(QStringLiteral("0007")), "cmdPrint", {}, previewed, true},
        {"card_refresh_update_after_look_up", "frmRCedit",
         refreshWithUpdateOn(QStringLiteral("D00000004")), "cmdSave",
         {"The Record Has Been Updated"},
         [](ui::Form *w) { return control(w, "txtAppno")->isEnabled(); },
         true},

        // The check refuses the box (or leaves the control off): the control does not act.
        {"card_reprint_exit", "frmCardcashReprint", {}, "cmdexit",
         {"Invalid Govt. Reciept No."}, shut, false},
        {"print_status_exit", "frmRcPrintStatus", halfTypedDate("mskedFormDt"), "cmdExit",
         {invalidDate}, shut, false},
        {"print_status_print", "frmRcPrintStatus", halfTypedDate("mskedFormDt"), "cmdGenr",
         {invalidDate}, previewed, false},
        {"card_return_exit", "frmCardReturn", halfTypedDate("mskRtdate"), "cmdExit",
         {invalidDate}, shut, false},
        {"fee_collection_exit", "frmEnfFeeCollection",
         [](ui::Form *w) { typeInto(w, "txtSezNo", QStringLiteral("SL104")); }, "cmdExit",
         {enforcement::frmEnfFeeCollection::notCollectableMessage()},
         shut, false},
        {"card_refresh_update_refused", "frmRCedit",
         refreshWithUpdateOn(QStringLiteral("D00000008")), "cmdSave",
         {"There is No Such Record Regarding This Aplication No.!!!"},
         [this](ui::Form *) { return m_messages.count() > 1; }, false},
        {"regn_wise_print_not_found", "frmVehNoWiseFeeCollection",
         regnWiseFound(QStringLiteral("9999")), "cmdPrint", {"No record found."}, previewed,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<ui::Form> window(showByName(QString::fromLatin1(c.window)));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(activate(window));
        if (c.prepare)
            c.prepare(window);
        m_messages.clear();
        m_previews.clear();
        QWidget *box = QApplication::focusWidget();
        auto *clicked = control(window, c.clicked);
        ASSERT_NE(clicked, nullptr) << c.clicked;
        // Pressed through the window; a modal window the press opens gets the release, as the
        // operator lets the button go while it is up, and is then closed.
        QString opened;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !opened.isEmpty())
                return;
            opened = modal->objectName();
            qeb::test::releaseThroughWindow(clicked, Qt::LeftButton);
            modal->close();
        });
        closer.start(10);
        qeb::test::pressThroughWindow(clicked, Qt::LeftButton);
        closer.stop();
        if (opened.isEmpty() && window)
            qeb::test::releaseThroughWindow(clicked, Qt::LeftButton);
        EXPECT_EQ(opened, QString::fromLatin1(c.opens ? c.opens : ""));
        EXPECT_EQ(messageTexts(), c.said);
        EXPECT_EQ(c.acted(window.data()), c.acts);
        if (window) {
            if (auto *button = qobject_cast<QAbstractButton *>(clicked))
                EXPECT_FALSE(button->isDown()) << "the button is not left drawn pressed";
        }
        if (!c.acts && window) {
            EXPECT_EQ(QApplication::focusWidget(), box) << "the refused box keeps the focus";
        }
        delete window.data();
        QApplication::processEvents();
    }
}

// A window whose description names no key or no look of its own takes that of the office's
// convention: Enter moves on and Esc closes where it names no key, and a focused box is light
// green with its text selected where it names no look; keys it names are its own.
TEST_F(KeysAndClicks, AWindowTakesTheOfficesKeysAndLookWhereItsDescriptionNamesNone)
{
    const struct
    {
        const char *window;
        QStringList movesOn;
        bool escapeCloses;
    } cases[] = {
        {"frmSaleIntimationEntr", {QStringLiteral("*")}, true},
        {"frmUploadCsvFilePl", {}, false},
        {"frmMviCheckform", {}, false},
        {"frmRCReprint", {}, false},
        {"frmAudioVideoClearance", {}, false},
        {"frmHSRPStatus", {}, false},
        {"frmBlock15YrsVeh", {}, false},
        {"frmDuplicateTax", {}, false},
        {"Form1", {}, false},
        {"frmQuery", {}, false},
        // Enter moves on from its number box, but its look-up refuses the box left empty.
        {"frmFareMeterInfo", {}, false},
        {"frmBacklogDtls", {}, false},
        {"frmBulkTempRegn", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        QPointer<ui::Form> window(showByName(QString::fromLatin1(c.window)));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(activate(window));
        qeb::test::expectEnterMovesOnFrom(window, c.movesOn, c.escapeCloses,
                                          ui::Form::defaultFocusColour());
        delete window.data();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace qeb::shell::test
