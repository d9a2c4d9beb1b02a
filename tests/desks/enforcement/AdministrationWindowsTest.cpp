// SPDX-License-Identifier: LicenseRef-QEB
// The administration windows from the keyboard over the demo data: the officer master, the
// approval, the cancellation, the receipt certificate and the other-office tax entry.
#include "tests/desks/enforcement/EnfWindowFixture.h"

#include "desks/enforcement/EnfCollectionGateway.h"
#include "desks/enforcement/EnforcementWindows.h"
#include "desks/enforcement/frmDiffRTO.h"
#include "desks/enforcement/frmEnfApproval.h"
#include "desks/enforcement/frmEnfCancel.h"
#include "desks/enforcement/frmEnfOfficerInit.h"
#include "desks/enforcement/frmEnfPrintRcptCert.h"
#include "platform/db/Connection.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/NamedKeys.h"
#include "tests/support/WidgetHelpers.h"

#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace qeb::enforcement::test {
namespace {

using ui::MessageKind;

// Drives the windows by their control names with real keys and clicks, so upper-casing, look-ups
// on leaving a box and focus changes all take part. The results are then read from the database,
// the recorded messages and the previews.
class AdministrationWindows : public EnfWindowFixture
{
protected:
    // The text is cleared first, so the typed text replaces the old entry instead of joining it,
    // and an empty text leaves the box blank. Keys go to the inner line edit because an editable
    // combo box keeps its text there. The closing Tab matters: leaving the box is what starts its
    // look-up.
    void typeCombo(const char *name, const QString &text, Qt::Key key = Qt::Key_Tab)
    {
        auto *combo = child<QComboBox>(name);
        combo->setFocus();
        combo->setEditText(QString());
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), key);
    }
    QString box(const char *name) { return child(name)->text(); }
    bool enabled(const char *name) { return child<QPushButton>(name)->isEnabled(); }
    /// Clicks the option @p name on its round mark, as the operator does.
    void clickOption(const char *name) { qeb::test::clickThroughWindow(child<QRadioButton>(name)); }
};

// Runs through one window from start to end. Each part works on what the part before it left in
// the master, so moving a block changes the expected codes and lists.
TEST_F(AdministrationWindows, OfficerMasterAddsUpdatesAndLists)
{
    open(new frmEnfOfficerInit);
    // Until Add or Update has been chosen there is nothing to save and the entry frame stays
    // hidden.
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_FALSE(child<QGroupBox>("Frame1")->isVisible());
    click("cmdAdd");
    ASSERT_TRUE(child<QGroupBox>("Frame1")->isVisible());
    // Small letters turn into capitals in the box, so the officer is stored and later searched for
    // as J. BARUAH.
    type("txtName", QStringLiteral("j. baruah"), Qt::Key_Tab);
    EXPECT_EQ(box("txtName"), QStringLiteral("J. BARUAH"));
    // The name is filled in here and the group is still blank, so this message answers a missing
    // group as well.
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Plz insert Name"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Blank Data"));
    typeCombo("cmbCategory", QStringLiteral("mvi"));
    click("cmdSave");
    // Code, presence and group are joined into one text: 6 follows the demo's highest code 5, then
    // 'Y', then MVI, typed in small letters.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT enf_officer_cd || present || enf_catagory"
                                        " FROM tpx_enf_officer WHERE enf_officer_name = 'J. BARUAH'")),
              QStringLiteral("6YMVI"));
    // A successful Save ends the entry: the boxes are emptied and the button is off until Add or
    // Update is chosen again, so a second click cannot store the officer twice.
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_TRUE(box("txtName").isEmpty());

    // Update: leaving the name box shows the officer's group; Save regroups him.
    click("cmdUpdate");
    // The name list has to include the officer added a moment ago. findText gives -1 for a text
    // that is not in the list.
    EXPECT_GE(child<QComboBox>("cmbName")->findText(QStringLiteral("J. BARUAH")), 0);
    typeCombo("cmbName", QStringLiteral("P. BORA"));
    EXPECT_EQ(child<QComboBox>("cmbCat")->currentText(), QStringLiteral("POLICE"));
    typeCombo("cmbCat", QStringLiteral("MVI"));
    click("cmdSave");
    EXPECT_EQ(scalarText(QStringLiteral("SELECT enf_catagory FROM tpx_enf_officer"
                                        " WHERE enf_officer_name = 'P. BORA'")),
              QStringLiteral("MVI"));
    // An officer stored in small letters is found when picked from the list, as stored.
    exec(QStringLiteral("INSERT INTO tpx_enf_officer (enf_officer_cd, enf_officer_name, present,"
                        " enf_catagory) VALUES (90, 'm. small', 'Y', 'NG')"));
    click("cmdUpdate");
    auto *officers = child<QComboBox>("cmbName");
    ASSERT_GE(officers->findText(QStringLiteral("m. small")), 0);
    // Picked by its position and not typed, so the small letters reach the look-up as they are
    // stored.
    officers->setFocus();
    officers->setCurrentIndex(officers->findText(QStringLiteral("m. small")));
    EXPECT_EQ(officers->currentText(), QStringLiteral("m. small"));
    // Tab leaves the box, and that is when the group of the chosen officer is fetched.
    QTest::keyClick(officers->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(child<QComboBox>("cmbCat")->currentText(), QStringLiteral("NG"));
    // Taken out again so that he does not turn up in the printed list checked at the end.
    exec(QStringLiteral("DELETE FROM tpx_enf_officer WHERE enf_officer_cd = 90"));
    // A name that names no officer changes nothing.
    click("cmdUpdate");
    typeCombo("cmbName", QStringLiteral("NOBODY"));
    typeCombo("cmbCat", QStringLiteral("MVI"));
    // MVI is the group about to be saved, so a write to any officer of another group would raise
    // this number.
    const qint64 before = count(QStringLiteral("SELECT count(*) FROM tpx_enf_officer WHERE enf_catagory = 'MVI'"));
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Plz Select/Enter Data ...."));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enf_officer WHERE enf_catagory = 'MVI'")),
              before);

    click("cmdDelete");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Blank Officer Deleted Successfully"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enf_officer WHERE enf_officer_name IS NULL")), 0);
    click("cmdList");
    // Previews are collected by the fixture, so the printed page can be read here as data.
    ASSERT_EQ(m_previews.size(), 1u);
    QStringList names;
    for (const auto &item : m_previews.back().document.findAll(QStringLiteral("Text2")))
        names << item.text;
    // J. BARUAH and P. BORA now sort among the MVI officers because of the two Saves above, and K.
    // NATH, who has no group, closes the list.
    EXPECT_EQ(names, (QStringList{"H. GOGOI", "J. BARUAH", "P. BORA", "R. DAS", "K. NATH"}));

    exec(QStringLiteral("DELETE FROM tpx_enf_officer"));
    click("cmdList");
    EXPECT_EQ(lastMessage().text, QStringLiteral("No officer found"));
    // The count is still 1: an empty master brings a message in place of another preview.
    EXPECT_EQ(m_previews.size(), 1u);
}

// Goes from the look-up through the Save to a payment at the desk, then uses the same window for
// numbers it has to turn down.
TEST_F(AdministrationWindows, ApprovalOpensTheCollectionGate)
{
    open(new frmEnfApproval);
    type("txtENF_NO", QStringLiteral("sl101"), Qt::Key_Return);
    EXPECT_EQ(box("txtENF_NO"), QStringLiteral("SL101"));
    EXPECT_EQ(box("txtREGN_NO"), QStringLiteral("DK000 0031"));
    // Amounts are shown with two decimals, zero included, while a missing fee head leaves its box
    // empty.
    EXPECT_EQ(box("txtTAX_AMNT"), QStringLiteral("0.00"));
    EXPECT_EQ(box("txtPENALTY"), QStringLiteral("500.00"));
    EXPECT_TRUE(box("txtFEES_HEAD").isEmpty());
    // Enter looks the case up and moves on to the first option. Having the focus does not choose
    // it.
    EXPECT_EQ(focused(), child<QWidget>("optApproved_0"));
    ASSERT_TRUE(enabled("cmdSave"));
    child<QRadioButton>("optApproved_0")->setChecked(true);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Record Updated"));
    EXPECT_TRUE(box("txtREGN_NO").isEmpty());
    EXPECT_EQ(caseColumn(QStringLiteral("SL101"), "approved"), QStringLiteral("Y"));
    // The payment proves that the saved flag really opens the collection. It also makes SL101 a
    // paid case, which the first refusal below depends on.
    EXPECT_TRUE(EnfCollectionGateway(cnn()).collect(QStringLiteral("SL101"), QStringLiteral("DK000 0031"),
                                                    QStringLiteral("CASHIER1"))
                    .outcome == EnfCollectionGateway::Outcome::Paid);

    // Paid, approved, or not a number at all: refused, nothing shown, Save off.
    struct Refusal
    {
        const char *number;
        const char *message;
    };
    // Paid and unknown numbers get the same answer. SL099 has no flag at all and is treated as
    // approved.
    const Refusal table[] = {
        {"SL101", "Enforcement No. does not exits"},
        {"SL102", "Already Approved."},
        {"SL099", "Already Approved."},
        {"SL101' OR '1'='1", "Enforcement No. does not exits"},
    };
    for (const Refusal &r : table) {
        SCOPED_TRACE(r.number);
        type("txtENF_NO", QString::fromLatin1(r.number), Qt::Key_Tab);
        EXPECT_EQ(lastMessage().text, QString::fromLatin1(r.message));
        EXPECT_EQ(lastMessage().kind, MessageKind::Information);
        EXPECT_FALSE(enabled("cmdSave"));
        // The boxes stay empty after a refusal, so no details of an earlier case stand beside a
        // number that was turned down.
        EXPECT_TRUE(box("txtREGN_NO").isEmpty());
    }
    // SL101 was the one case waiting and has been approved, so a flag of 'N' anywhere would mean
    // that one of the refused numbers had changed something.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans WHERE approved = 'N'")), 0);
}

TEST_F(AdministrationWindows, RefusalClosesTheGateAndAPaymentMeanwhileIsNotApproved)
{
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = 'N' WHERE enf_no = 'SL102'"));
    open(new frmEnfApproval);
    type("txtENF_NO", QStringLiteral("SL102"), Qt::Key_Tab);
    ASSERT_TRUE(enabled("cmdSave"));
    // The option with index 1 is Not Approved, index 0 is Approved.
    child<QRadioButton>("optApproved_1")->setChecked(true);
    click("cmdSave");
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "approved"), QStringLiteral("N"));
    // The case was approved in the demo data before this test set it back, so the refusal at the
    // desk follows from the flag alone.
    EXPECT_EQ(EnfCollectionGateway(cnn()).collect(QStringLiteral("SL102"), QStringLiteral("DK000 0032"),
                                                  QStringLiteral("CASHIER1"))
                  .outcome,
              EnfCollectionGateway::Outcome::NotCollectable);
    // Shown, then paid at another desk (after an approval there): the Save changes nothing.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = 'N' WHERE enf_no = 'SL107'"));
    type("txtENF_NO", QStringLiteral("SL107"), Qt::Key_Tab);
    ASSERT_TRUE(enabled("cmdSave"));
    // The flag is left at 'N', just as the window saw it. The comparison of flags would therefore
    // let the Save through, and it is the payment that has to stop it.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET receipt_no = 'CB0999', payment_stat = 'Y'"
                        " WHERE enf_no = 'SL107'"));
    child<QRadioButton>("optApproved_0")->setChecked(true);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Enforcement No. does not exits"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL107"), "approved"), QStringLiteral("N"));
}

// The window remembers the flag it read at the look-up. Here the stored one has moved from 'N' to
// 'Y' by the time of the Save, so the choice is dropped and the other workstation's decision
// stands.
TEST_F(AdministrationWindows, ASaveAfterAnotherWorkstationApprovedSaysSoAndChangesNothing)
{
    open(new frmEnfApproval);
    type("txtENF_NO", QStringLiteral("SL101"), Qt::Key_Tab);
    ASSERT_TRUE(enabled("cmdSave"));
    // Approved at another workstation while shown here.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = 'Y' WHERE enf_no = 'SL101'"));
    // The choice runs against the approval made meanwhile, so an unguarded write would show as an
    // 'N' in the table.
    child<QRadioButton>("optApproved_1")->setChecked(true);
    click("cmdSave");
    // The text says "since it was shown" because this window has not saved the case yet. After a
    // Save of its own the wording is a different one.
    EXPECT_EQ(lastMessage().text, QStringLiteral("The case has been approved at another"
                                                 " workstation since it was shown. Nothing is saved."));
    EXPECT_EQ(lastMessage().kind, MessageKind::Information);
    EXPECT_EQ(lastMessage().title, m_window->windowTitle());
    EXPECT_EQ(caseColumn(QStringLiteral("SL101"), "approved"), QStringLiteral("Y"));
    // The window lets go of the case, so the number has to be looked up again before another Save.
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_TRUE(box("txtREGN_NO").isEmpty());
}

// A chosen option stays chosen; Save after a Save writes the choice again for the same number,
// over what this window wrote, but not over what another workstation wrote since.
TEST_F(AdministrationWindows, RepeatedSavesWriteTheChoiceUntilAnotherWorkstationDecides)
{
    open(new frmEnfApproval);
    auto *approved = child<QRadioButton>("optApproved_0");
    auto *notApproved = child<QRadioButton>("optApproved_1");
    // Neither option is chosen at the start, so the window suggests no decision.
    EXPECT_FALSE(approved->isChecked());
    EXPECT_FALSE(notApproved->isChecked());
    type("txtENF_NO", QStringLiteral("SL101"), Qt::Key_Tab);
    ASSERT_TRUE(enabled("cmdSave"));
    clickOption("optApproved_0");
    clickOption("optApproved_0");
    EXPECT_TRUE(approved->isChecked()) << "a second click does not clear the choice";
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Record Updated"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL101"), "approved"), QStringLiteral("Y"));

    // Saved: Not Approved returns the case to 'N', and the number is found again.
    clickOption("optApproved_1");
    // The two options exclude each other, so choosing one clears the other.
    EXPECT_FALSE(approved->isChecked());
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Record Updated"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL101"), "approved"), QStringLiteral("N"));
    // The number is not typed again between the Saves. The window takes the flag it wrote last as
    // the one it knows: 'N' at the look-up, then 'Y', 'N' and 'Y' again.
    clickOption("optApproved_0");
    click("cmdSave");
    EXPECT_EQ(caseColumn(QStringLiteral("SL101"), "approved"), QStringLiteral("Y"));

    // Another workstation refuses it after this one's Save: the next Save says so.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = 'N' WHERE enf_no = 'SL101'"));
    // Approved is still chosen from the Save before. The window knows 'Y' and the table holds 'N',
    // so nothing is written even though the choice itself has not changed.
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("The case has been set to Not Approved at another"
                                                 " workstation since it was saved here. Nothing is"
                                                 " saved."));
    EXPECT_EQ(caseColumn(QStringLiteral("SL101"), "approved"), QStringLiteral("N"));
    // After the clash Save is off, unlike after a successful Save, where it can be used again.
    EXPECT_FALSE(enabled("cmdSave"));
}

// Exit leaves the number box as any control does: the case is looked up first, and its
// message, which lets the box go, takes the click but not the focus, so the next click closes.
// Enter after such a look-up moves on as everywhere in the window.
TEST_F(AdministrationWindows, ApprovalLooksTheNumberUpOnTheWayToExit)
{
    open(new frmEnfApproval);
    type("txtENF_NO", QStringLiteral("SL102"), Qt::Key_Return);
    EXPECT_EQ(lastMessage().text, QStringLiteral("Already Approved."));
    // The look-up turned the number down, yet Enter still moves the focus on to the first option.
    EXPECT_EQ(focused(), child<QWidget>("optApproved_0"));

    // No Tab or Enter follows the typing, so the number box still has the focus and its look-up is
    // yet to come when Exit is clicked.
    type("txtENF_NO", QStringLiteral("SL102"), Qt::Key_unknown);
    // Cleared so that the counts below cover just the messages raised on the way out.
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Already Approved.")});
    EXPECT_TRUE(m_window->isVisible()) << "the message took the click";
    // The first click did move the focus, so the number box has been left and the second click has
    // no look-up to start.
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_FALSE(m_window->isVisible());
    // Still the one message from the first click: closing the window does not look the number up
    // again.
    EXPECT_EQ(m_messages.count(), 1);
}

// A paid case and an unknown number get the same message, and in both cases the Cancel button has
// to stay off.
TEST_F(AdministrationWindows, CancelMovesTheCaseAndRefusesAPaidOne)
{
    open(new frmEnfCancel);
    type("txtENF_NO", QStringLiteral("SL104"), Qt::Key_Tab);
    EXPECT_EQ(lastMessage().text, frmEnfCancel::notFoundMessage());
    EXPECT_EQ(lastMessage().title, m_window->windowTitle());
    EXPECT_FALSE(enabled("cmdCancel"));

    type("txtENF_NO", QStringLiteral("sl103"), Qt::Key_Tab);
    // The registration number appears as it is stored, both blanks included.
    EXPECT_EQ(box("txtREGN_NO"), QStringLiteral("AS01  4321"));
    EXPECT_EQ(box("txtTAX_AMNT"), QStringLiteral("1200.00"));
    EXPECT_EQ(box("txtFINE"), QStringLiteral("0.00"));
    ASSERT_TRUE(enabled("cmdCancel"));
    click("cmdCancel");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Record Canceled."));
    EXPECT_TRUE(box("txtREGN_NO").isEmpty());
    // The number stays in its box after the cancellation while the case details are emptied, so
    // the button can be pressed again for the same number.
    EXPECT_EQ(box("txtENF_NO"), QStringLiteral("SL103"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans WHERE enf_no = 'SL103'")), 0);
    // The user and the date check are joined into one text. The day is compared within the
    // database, so the workstation's clock plays no part.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT cancel_by || ':' || (cancel_dt::date = current_date)"
                                        " FROM tpx_enfocancel WHERE enf_no = 'SL103'")),
              QStringLiteral("CASHIER1:true"));

    // Pressed again, the case is gone: nothing is stored twice.
    click("cmdCancel");
    EXPECT_EQ(lastMessage().text, frmEnfCancel::notFoundMessage());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enfocancel")), 1);
}

// The certificate is reached in three steps: search the vehicle, select a receipt, view it. Each
// step is first tried with something that has to fail.
TEST_F(AdministrationWindows, CertificateOfADisposedReceiptOnly)
{
    open(new frmEnfPrintRcptCert);
    type("txtRegSr", QStringLiteral("dk000"), Qt::Key_Return);
    EXPECT_EQ(box("txtRegSr"), QStringLiteral("DK000"));
    // The letter is dropped as it is typed, so the number box keeps digits only.
    type("txtRegNo", QStringLiteral("99x"), Qt::Key_Return);
    EXPECT_EQ(box("txtRegNo"), QStringLiteral("99"));
    click("cmdSearch");
    EXPECT_EQ(lastMessage().text, QStringLiteral("No receipt found for this registration no."));

    // A short number is filled with zeros, as the vehicle's number is stored.
    type("txtRegNo", QStringLiteral("35"), Qt::Key_Return);
    click("cmdSearch");
    auto *list = child<ui::ReportListView>("lvwReceipts");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // Column 5 shows the disposal mark. With 'N' the receipt can be selected, but View stays off.
    EXPECT_EQ(list->text(0, 5), QStringLiteral("N"));
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_FALSE(enabled("cmdView"));

    // Blanks typed before the series do not count.
    type("txtRegSr", QStringLiteral(" dk000"), Qt::Key_Return);
    type("txtRegNo", QStringLiteral("0038"), Qt::Key_Return);
    click("cmdSearch");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // After a new search no receipt is selected. The button then answers with a message, so a row
    // has to be chosen for the very list that is shown.
    click("cmdView");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please select a receipt no."));
    list->setCurrentItem(list->topLevelItem(0));
    ASSERT_TRUE(enabled("cmdView"));
    // Each View draws a reference of its own, even for the same receipt. Two clicks use up 1 and
    // 2, so the last preview carries number 2 and the counter ends at 3.
    click("cmdView");
    click("cmdView");
    ASSERT_EQ(m_previews.size(), 2u) << messageTexts().join(QLatin1Char('|')).toStdString();
    const auto &doc = m_previews.back().document;
    EXPECT_EQ(doc.find(QStringLiteral("lblRefno"))->text, QStringLiteral("ENF/RCPT/CER/2"));
    // The demo receipt is dated fifteen days before today, so the expected date has to be worked
    // out. The C locale keeps its digits the same on any machine.
    const QString paid = QLocale::c().toString(QDate::currentDate().addDays(-15), QStringLiteral("dd.MM.yyyy"));
    // Penalty and fine are the amounts paid here, so the sentence has no tax or fee phrase and no
    // period.
    EXPECT_EQ(doc.find(QStringLiteral("lblCertificate"))->text,
              QStringLiteral("This is to certify that with penalty of Rs. 400 with fine of Rs. 100"
                             " was deposited at this office on ")
                  + paid
                  + QStringLiteral(" vide receipt no. CB0345 against vehcle having registration"
                                   " number DK000 0038."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT curr_no FROM tpx_receipt_cert_slno")).toInt(), 3);
}

// One complete entry with a single thing wrong, the message it has to bring and the box that has
// to get the focus.
struct EntryCase
{
    const char *name;
    const char *office;
    const char *receipt;
    int receiptDay; ///< days from today; 99: blank, 98: half typed
    int fromDay;
    int toDay;
    const char *tax;
    const char *message;
    const char *focus;
};

// Turns a distance from today into the digits typed into a masked date box, so the table holds
// good on any day. 5 March 2024 becomes 05032024. The marks 98 and 99 are taken out first and
// cannot be used as distances.
QString dateDigits(int fromToday)
{
    if (fromToday == 99)
        return QString();
    // Two digits leave the date unfinished, which is neither blank nor a date and has a message of
    // its own.
    if (fromToday == 98)
        return QStringLiteral("12");
    return QLocale::c().toString(QDate::currentDate().addDays(fromToday), QStringLiteral("ddMMyyyy"));
}

// The rows follow the order of the checks, from the office down to the tax amount. As a row has
// one fault, its message shows that the earlier checks let it pass.
TEST_F(AdministrationWindows, OtherOfficeEntryChecksInOrderThenStores)
{
    // The limits are tested closely: a receipt dated one day ahead is refused, and so is a period
    // that ends one day before it starts (-30 to -31). A tax typed as a single point counts as
    // zero.
    const EntryCase table[] = {
        {"no office", "", "TK1", -5, -400, -30, "100", "Select a RTO/ARTO from list.", "cboRtoName"},
        {"other case", "arto darang", "TK1", -5, -400, -30, "100", "Invalid RTO/ARTO name.", "cboRtoName"},
        {"no receipt", "ARTO DARANG", " ", -5, -400, -30, "100", "Receipt no. is mandatory field and can not be blank.", "txtRecptNo"},
        {"no receipt date", "ARTO DARANG", "TK1", 99, -400, -30, "100", "Enter receipt date.", "mkdRcptDt"},
        {"half receipt date", "ARTO DARANG", "TK1", 98, -400, -30, "100", "Invalid receipt date.", "mkdRcptDt"},
        {"future receipt", "ARTO DARANG", "TK1", 1, -400, -30, "100", "Furure date can not be accepted.", "mkdRcptDt"},
        {"no tax from", "ARTO DARANG", "TK1", -5, 99, -30, "100", "Enter tax from date.", "mkdTaxFr"},
        {"half tax from", "ARTO DARANG", "TK1", -5, 98, -30, "100", "Invalid tax from date.", "mkdTaxFr"},
        {"future tax from", "ARTO DARANG", "TK1", -5, 1, 30, "100", "Furure date can not be accepted.", "mkdTaxFr"},
        {"no tax to", "ARTO DARANG", "TK1", -5, -400, 99, "100", "Enter tax to date.", "mkdTaxTo"},
        {"half tax to", "ARTO DARANG", "TK1", -5, -400, 98, "100", "Invalid tax to date.", "mkdTaxTo"},
        {"reversed period", "ARTO DARANG", "TK1", -5, -30, -31, "100", "Tax to date can not be earlier than tax from date.", "mkdTaxTo"},
        {"zero tax", "ARTO DARANG", "TK1", -5, -400, -30, ".", "invalid tax amount can not be zero.", "txtTamount"},
    };
    auto *window = new frmDiffRTO;
    // The entry belongs to a case and has no box for its number, so the number is given before the
    // window opens. It ends up in sizr_lst_no.
    window->setCaseNo(QStringLiteral("SL101"));
    open(window);
    // These boxes are filled anew for each row, so a fault typed in the row before cannot bring up
    // the message.
    for (const EntryCase &c : table) {
        SCOPED_TRACE(c.name);
        typeCombo("cboRtoName", QString::fromLatin1(c.office));
        type("txtRecptNo", QString::fromLatin1(c.receipt), Qt::Key_Tab);
        type("mkdRcptDt", dateDigits(c.receiptDay), Qt::Key_Tab);
        type("mkdTaxFr", dateDigits(c.fromDay), Qt::Key_Tab);
        type("mkdTaxTo", dateDigits(c.toDay), Qt::Key_Tab);
        type("txtTamount", QString::fromLatin1(c.tax), Qt::Key_Tab);
        click("cmdSave");
        EXPECT_EQ(lastMessage().text, QString::fromLatin1(c.message));
        // The focus goes to the box at fault, which saves the operator from searching for it.
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    }
    // None of the refused entries may leave a row behind, otherwise the single row expected below
    // would not be single.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enf_oth_rto_tax WHERE sizr_lst_no = 'SL101'")), 0);

    // Typed as 12.5.3 (Backspace does nothing), a blank penalty: 12.5 and 0 are stored.
    typeCombo("cboRtoName", QStringLiteral(" ARTO DARANG "));
    type("txtRecptNo", QStringLiteral("tk77"), Qt::Key_Tab);
    // Today is accepted as a receipt date, which together with the refused row for tomorrow marks
    // the limit.
    type("mkdRcptDt", dateDigits(0), Qt::Key_Tab);
    type("mkdTaxFr", dateDigits(-365), Qt::Key_Tab);
    // A tax period may end in the future. The ban on later dates covers the receipt and the start
    // of the period.
    type("mkdTaxTo", dateDigits(30), Qt::Key_Tab);
    // The letter and the minus sign are refused while typing, but a second point is let in.
    type("txtTamount", QStringLiteral("12.5.3a-"), Qt::Key_Backspace);
    EXPECT_EQ(box("txtTamount"), QStringLiteral("12.5.3"));
    type("txtPamt", QString(), Qt::Key_Tab);
    // The total reads 12.5.3 up to its second point and takes the blank penalty as 0, giving 12.5.
    EXPECT_EQ(box("txtTot"), QStringLiteral("12.5"));
    click("cmdSave");
    const db::Recordset row = query(QStringLiteral(
        "SELECT rtoname, token_no, amnt, taxpen, token_dt::date AS d FROM tpx_enf_oth_rto_tax"
        " WHERE sizr_lst_no = 'SL101'"));
    ASSERT_EQ(row.recordCount(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(row.text(QStringLiteral("rtoname")), QStringLiteral("ARTO DARANG"));
    EXPECT_EQ(row.text(QStringLiteral("token_no")), QStringLiteral("TK77"));
    EXPECT_EQ(row.number(QStringLiteral("amnt")), 12.5);
    EXPECT_EQ(row.number(QStringLiteral("taxpen")), 0);
    EXPECT_EQ(row.date(QStringLiteral("d")), QDate::currentDate());
    // Saved: the window is empty again.
    EXPECT_TRUE(box("txtRecptNo").isEmpty());
    EXPECT_TRUE(box("txtTamount").isEmpty());
}

// The administration's keys: Enter moves on only from the boxes a window names (from every
// control where the window sees every key first, a button too, which it does not press), and
// Esc closes none of them. The approval, the receipt certificate and the other-office tax
// entry show the focused box light green, the cancellation none.
TEST_F(AdministrationWindows, EnterMovesOnOnlyWhereAWindowSaysAndEscClosesNothing)
{
    // Stands for every control of a window that handles the keys before its controls do.
    const QStringList every{QStringLiteral("*")};
    struct Case
    {
        // A function and not a finished window, so each one is created when its turn comes.
        std::function<QWidget *()> make;
        QStringList moves;               ///< Enter moves on from these, {"*"}: from every control
        std::vector<const char *> stays; ///< and stays in these (as in every other control)
        const char *button = nullptr;    ///< a button Enter moves on from without pressing it
        bool officeLook = true;          ///< the focused box light green
    };
    // The first two windows see the keys first and are therefore also tried with a button. The
    // other two name their boxes, and the list or the total box is where Enter has to stay.
    const Case cases[] = {
        {[] { return new frmEnfApproval; }, every, {}, "cmdExit"},
        {[] { return new frmEnfCancel; }, every, {}, "cmdExit", false},
        {[] { return new frmEnfPrintRcptCert; }, {"txtRegSr", "txtRegNo"}, {"lvwReceipts"}},
        {[] { return new frmDiffRTO; },
         {"cboRtoName", "txtRecptNo", "mkdRcptDt", "mkdTaxFr", "mkdTaxTo", "txtTamount", "txtPamt"},
         {"txtTot"}},
    };
    for (const Case &c : cases) {
        QWidget *window = open(c.make());
        SCOPED_TRACE(window->objectName().toStdString());
        for (const char *name : c.stays) {
            auto *control = child<QWidget>(name);
            ASSERT_NE(control, nullptr) << name;
            // Makes sure that the control can have the focus at all. Otherwise "Enter stays here"
            // would be true without meaning anything.
            EXPECT_TRUE(qeb::test::takesFocus(window, control)) << name;
        }
        // An absent colour tells the helper that the window does not tint its focused box, as with
        // the cancellation.
        qeb::test::expectEnterMovesOnFrom(
            qobject_cast<ui::Form *>(window), c.moves, false,
            c.officeLook ? std::optional(ui::Form::defaultFocusColour()) : std::nullopt);
        // Esc goes to whichever control has the focus after the Enter round.
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        // The button is Exit, so a window that is still visible shows that Enter moved on without
        // pressing it.
        if (c.button) {
            qeb::test::expectEnterMovesOnFromButton(qobject_cast<ui::Form *>(window), c.button);
            EXPECT_TRUE(window->isVisible());
        }
        // Moving through empty boxes must not set off a look-up message, which would also disturb
        // the focus being tested.
        EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
    }
}

// Opens the windows the way the shell does, through the registry by name, not by constructing
// them.
TEST_F(AdministrationWindows, WindowsOpenByTheirNamesWithTheMenuCaption)
{
    // The registry can only find the names once they are registered, so this comes before the
    // loop.
    registerEnforcementWindows();
    for (const char *name : {"frmEnfOfficerInit", "frmEnfCancel", "frmEnfApproval",
                             "frmEnfPrintRcptCert", "frmDiffRTO"}) {
        SCOPED_TRACE(name);
        const QString window = QString::fromLatin1(name);
        // The other-office entry is opened by its case, never by the menu.
        EXPECT_EQ(shell::MenuCatalogue::instance().windowNames().contains(window),
                  window != QLatin1String("frmDiffRTO"));
        ui::WindowRegistry::ShowOptions options;
        options.caption = QStringLiteral("Caption From The Menu");
        // Run on every window here, with or without a case number of its own: Qt keeps an unknown
        // name as a dynamic property, so the value can be read back in each case.
        options.prepare = [](QWidget *w) { w->setProperty("caseNo", QStringLiteral("SL101")); };
        QWidget *shown = ui::WindowRegistry::instance().showModeless(window, options);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), window);
        // The caption passed in the options has to replace whatever title the window gives itself.
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Caption From The Menu"));
        EXPECT_EQ(shown->property("caseNo").toString(), QStringLiteral("SL101"));
        EXPECT_EQ(m_messages.count(), 0);
        // The test removes the window itself, so the next one opens without an earlier one
        // standing beside it.
        delete shown;
    }
}

} // namespace
} // namespace qeb::enforcement::test
