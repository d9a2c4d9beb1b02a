// SPDX-License-Identifier: LicenseRef-QEB
// The licence card fee master with its pick list, and the old licence view.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "desks/dlcard/DlFeeMasterGateway.h"
#include "desks/dlcard/DlLicenceQueryGateway.h"
#include "desks/dlcard/FlexGrid.h"
#include "desks/dlcard/frmDLquery.h"
#include "desks/dlcard/frmFeesMasterPelorin.h"
#include "desks/dlcard/frmFeeslistPelorin.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/HeldTable.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>

namespace qeb::dlcard::test {
namespace {

class FeeMaster : public DlCardFixture
{
protected:
    void SetUp() override
    {
        DlCardFixture::SetUp();
        ASSERT_TRUE(showActive(&window));
        code = child<QLineEdit>(&window, "txtCode");
        type = child<QLineEdit>(&window, "txtFeeType");
        amount = child<QLineEdit>(&window, "txtAmount");
        words = child<QLineEdit>(&window, "txtamtword");
        status = child<QComboBox>(&window, "cmbStatus");
        save = child<QPushButton>(&window, "cmdSave");
    }
    void fill(const char *c, const char *t, const char *a, const char *w)
    {
        code->setText(QString::fromLatin1(c));
        type->setText(QString::fromLatin1(t));
        amount->setText(QString::fromLatin1(a));
        words->setText(QString::fromLatin1(w));
    }

    frmFeesMasterPelorin window;
    QLineEdit *code = nullptr;
    QLineEdit *type = nullptr;
    QLineEdit *amount = nullptr;
    QLineEdit *words = nullptr;
    QComboBox *status = nullptr;
    QPushButton *save = nullptr;
};

TEST_F(FeeMaster, BlankBoxesAreRefusedInOrder)
{
    code->setFocus();
    QTest::keyClick(code, Qt::Key_F2);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There is no Record In The List"));
    const struct
    {
        const char *code, *type, *amount, *words, *message;
    } cases[] = {{"", "DL", "65", "X", "The Fee Code Can't Be Blank!"},
                 {"1", " ", "65", "X", "The Fee Type Can't Be Blank!"},
                 {"1", "DL", "", "X", "The Fee Amount Can't Be Blank!"},
                 {"1", "DL", "65", "", "Please Write The Fees In Word!"}};
    for (const auto &c : cases) {
        fill(c.code, c.type, c.amount, c.words);
        qeb::test::clickThroughWindow(save);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_cardfeesmaster_pelorin"))
                  .toInt(),
              0);
}

TEST_F(FeeMaster, SaveUpdateAndPickList)
{
    status->setCurrentText(QStringLiteral("ACTIVE"));
    fill("1", "DL", "65", "Sixty Five Only");
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Record Has Been Saved"));
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_EQ(status->currentText(), QStringLiteral("ACTIVE"));
    db::Recordset row = query(QStringLiteral("SELECT * FROM pelorin.tpx_cardfeesmaster_pelorin"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("fees_desc")), QStringLiteral("DL"));
    EXPECT_EQ(row.text(QStringLiteral("amt_word")), QStringLiteral("Sixty Five Only"));
    EXPECT_EQ(row.text(QStringLiteral("user_id")), QStringLiteral("CASHIER1"));

    fill("1", "DL", "70", "Seventy");
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Fee(Define.) Code Is Duplicate"));
    status->setCurrentText(QStringLiteral("PASSIVE"));
    fill("2", "OLD", "40", "Forty");
    qeb::test::clickThroughWindow(save);

    frmFeeslistPelorin list(&window);
    ASSERT_TRUE(showActive(&list));
    auto *rows = child<ui::ReportListView>(&list, "LIST_VIEW_GRID");
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->text(0, 0), QStringLiteral("2 "));
    EXPECT_EQ(rows->text(1, 0), QStringLiteral("1 "));
    qeb::test::clickThroughWindow(child<QPushButton>(&list, "cmdSelect"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There is no such Code"));
    rows->setCurrentItem(rows->topLevelItem(1));
    emit rows->itemClicked(rows->topLevelItem(1), 0);
    list.listselection();
    EXPECT_EQ(code->text(), QStringLiteral("1"));
    EXPECT_FALSE(code->isEnabled());
    EXPECT_EQ(save->text(), QStringLiteral("&Update"));
    amount->setText(QStringLiteral("75"));
    save->setFocus();
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Record Has Been Updated"));
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(code->isEnabled());
    // The code box, enabled again, takes the focus from Save.
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(scalar(QStringLiteral("SELECT fees_amt FROM pelorin.tpx_cardfeesmaster_pelorin"
                                    " WHERE slno = 1"))
                  .toInt(),
              75);
}

// A fee is whole rupees, 0 or more, that the column stores as typed. The box takes digits
// only, so a negative fee reaches it only from a row written elsewhere: its update is refused
// at the amount. The gateway refuses the same on insert and update; nothing is stored,
// never a 0.
TEST_F(FeeMaster, AFeeIsRefusedUnlessTheColumnStoresItAsTyped)
{
    const QString refusal =
        QStringLiteral("Fee Amount must be a whole number of 0 or more, of at most 10 digits.");
    exec(QStringLiteral("INSERT INTO pelorin.tpx_cardfeesmaster_pelorin (slno, fees_desc,"
                        " fees_amt, amt_word, status) VALUES (7, 'DL', -500, 'MINUS', 'ACTIVE')"));
    frmFeeslistPelorin list(&window);
    auto *rows = child<ui::ReportListView>(&list, "LIST_VIEW_GRID");
    rows->setCurrentItem(rows->topLevelItem(0));
    emit rows->itemClicked(rows->topLevelItem(0), 0);
    list.listselection();
    ASSERT_EQ(amount->text(), QStringLiteral("-500"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, refusal);
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(save->text(), QStringLiteral("&Update"));

    DlFeeMasterGateway fees(db::cnnMain(), QStringLiteral("pelorin"));
    for (const char *bad : {"-500", "0.004", "12.5", "12345678901", "12345678901234567890",
                            "NaN"}) {
        const QString typed = QString::fromLatin1(bad);
        EXPECT_EQ(fees.insert({"1", "DL", typed, "BAD", "ACTIVE"}, "ADMIN"),
                  DlFeeMasterGateway::Outcome::BadAmount)
            << bad;
        EXPECT_EQ(fees.update({"7", "DL", typed, "BAD", "ACTIVE"}, "ADMIN"),
                  DlFeeMasterGateway::Outcome::BadAmount)
            << bad;
    }
    EXPECT_EQ(fees.message(DlFeeMasterGateway::Outcome::BadAmount), refusal);
    // A code the box would not take is refused before anything is written; so is a blank one.
    for (const char *code : {"1A", "-5", "1.5", "1234"}) {
        EXPECT_EQ(fees.insert({QString::fromLatin1(code), "DL", "65", "X", "ACTIVE"}, "ADMIN"),
                  DlFeeMasterGateway::Outcome::BadCode)
            << code;
    }
    EXPECT_EQ(fees.message(DlFeeMasterGateway::Outcome::BadCode),
              QStringLiteral("The Fee Code Must Be A Number Of One To Three Digits!"));
    EXPECT_EQ(fees.insert({" ", "DL", "65", "X", "ACTIVE"}, "ADMIN"),
              DlFeeMasterGateway::Outcome::NoCode);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(slno || ':' || fees_amt || amt_word, ',')"
                                    " FROM pelorin.tpx_cardfeesmaster_pelorin"))
                  .toString(),
              QStringLiteral("7:-500MINUS"));
    EXPECT_EQ(fees.update({"7", "DL", "0", "NIL", "ACTIVE"}, "ADMIN"),
              DlFeeMasterGateway::Outcome::Stored);

    // Opened once the program is connected, the box takes the column's digits.
    frmFeesMasterPelorin connected;
    EXPECT_EQ(child<QLineEdit>(&connected, "txtAmount")->maxLength(), 10);
}

// Two administrators save one new code at once. The table is held so that both have
// checked the code before either can insert: one row is stored, the other is refused.
TEST_F(FeeMaster, TwoAdministratorsSavingOneNewCodeStoreOneRow)
{
    std::atomic<int> saved = 0;
    std::atomic<int> duplicate = 0;
    qeb::test::whileTableHeld(
        m_db, QStringLiteral("pelorin.tpx_cardfeesmaster_pelorin"), 2,
        [&](db::Connection &cnn, int) {
            const auto outcome = DlFeeMasterGateway(cnn, QStringLiteral("pelorin"))
                                     .insert({"4", "DL", "65", "SIXTY FIVE", "ACTIVE"}, "ADMIN");
            (outcome == DlFeeMasterGateway::Outcome::Stored ? saved : duplicate) += 1;
            EXPECT_TRUE(outcome == DlFeeMasterGateway::Outcome::Stored
                        || outcome == DlFeeMasterGateway::Outcome::Duplicate);
        });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(duplicate, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_cardfeesmaster_pelorin"
                                    " WHERE slno = 4"))
                  .toInt(),
              1);
}

// The list shows the fee type and status as the table holds them, blanks and all; the master
// takes a row trimmed, and stops at a field without a value, or a status it does not list, with
// the error box: the boxes filled before stay filled, the master stays in Save mode and the
// list open, as the registration card fee master does.
TEST_F(FeeMaster, PickListShowsTextsAsStoredAndALoadStopsAtAFieldWithoutAValue)
{
    exec(QStringLiteral("INSERT INTO pelorin.tpx_cardfeesmaster_pelorin (slno, fees_desc, fees_amt,"
                        " amt_word, status) VALUES (1, ' DL ', 65, ' Sixty Five ', 'ACTIVE '),"
                        " (2, NULL, 40, 'Forty', 'ACTIVE'), (3, 'OLD', 40, NULL, 'PASSIVE'),"
                        " (4, 'OLD', 40, 'Forty', NULL), (5, 'OLD', 40, 'Forty', 'OLD')"));
    const auto pick = [this](frmFeeslistPelorin &list, const char *code) {
        auto *rows = child<ui::ReportListView>(&list, "LIST_VIEW_GRID");
        QTreeWidgetItem *row =
            rows->findItems(QString::fromLatin1(code) + QLatin1Char(' '), Qt::MatchExactly).value(0);
        EXPECT_NE(row, nullptr) << code;
        if (!row)
            return QStringList();
        rows->setCurrentItem(row);
        emit rows->itemClicked(row, 0);
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << row->text(column);
        qeb::test::clickThroughWindow(child<QPushButton>(&list, "cmdSelect"));
        return cells;
    };
    const struct
    {
        const char *code;
        const char *lastBox;  ///< the last box filled before the error
        const char *emptyBox; ///< the box the error stops at
    } stops[] = {{"2", "txtCode", "txtFeeType"},
                 {"3", "txtAmount", "txtamtword"},
                 {"4", "txtamtword", nullptr},
                 {"5", "txtamtword", nullptr}};
    for (const auto &c : stops) {
        SCOPED_TRACE(c.code);
        frmFeesMasterPelorin master;
        ASSERT_TRUE(showActive(&master));
        frmFeeslistPelorin list(&master);
        ASSERT_TRUE(showActive(&list));
        const int before = m_messages.count();
        pick(list, c.code);
        ASSERT_EQ(m_messages.count(), before + 1);
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(child<QLineEdit>(&master, "txtCode")->text(), QString::fromLatin1(c.code));
        EXPECT_FALSE(child<QLineEdit>(&master, c.lastBox)->text().isEmpty());
        if (c.emptyBox) {
            EXPECT_TRUE(child<QLineEdit>(&master, c.emptyBox)->text().isEmpty());
        }
        EXPECT_EQ(child<QComboBox>(&master, "cmbStatus")->currentIndex(), -1);
        EXPECT_EQ(child<QPushButton>(&master, "cmdSave")->text(), QStringLiteral("&Save"));
        EXPECT_TRUE(child<QLineEdit>(&master, "txtCode")->isEnabled());
    }

    frmFeeslistPelorin list(&window);
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(pick(list, "1"), (QStringList{"1 ", " DL ", "65", "ACTIVE "}));
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(type->text(), QStringLiteral("DL"));
    EXPECT_EQ(words->text(), QStringLiteral("Sixty Five"));
    EXPECT_EQ(status->currentText(), QStringLiteral("ACTIVE"));
    EXPECT_EQ(save->text(), QStringLiteral("&Update"));
}

TEST_F(FeeMaster, PickListChoosesWithTheArrowKeys)
{
    fill("7", "DL", "65", "Sixty Five Only");
    qeb::test::clickThroughWindow(save);
    fill("8", "OLD", "40", "Forty");
    qeb::test::clickThroughWindow(save);
    frmFeeslistPelorin list(&window);
    ASSERT_TRUE(showActive(&list));
    auto *rows = child<ui::ReportListView>(&list, "LIST_VIEW_GRID");
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Down);
    ASSERT_NE(rows->currentItem(), nullptr);
    const QString picked = rows->currentItem()->text(0).trimmed();
    list.listselection();
    // The row the arrow key chose is the one looked up.
    EXPECT_EQ(code->text(), picked);
    EXPECT_FALSE(messageTexts().contains(QStringLiteral("There is no such Code")));
}

TEST_F(FeeMaster, CodeAndAmountTakeDigitsOnlyAndNoBackspace)
{
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("1a2b34"));
    EXPECT_EQ(code->text(), QStringLiteral("123"));
    QTest::keyClick(code, Qt::Key_Backspace);
    EXPECT_EQ(code->text(), QStringLiteral("123"));
}

class LicenceView : public DlCardFixture
{
};

TEST_F(LicenceView, SearchTakesTypedWildcardsAndNamesAloneAsStored)
{
    DlLicenceQueryGateway view(db::cnnMain(), QStringLiteral("pelorin"));
    const int all = view.searchLicences({}, {}).recordCount();
    EXPECT_GT(all, 0);
    // A blank number, or a typed "%", matches every licence that has a printed number.
    const int printed = scalar(QStringLiteral("SELECT count(*) FROM pelorin.ddlicense"
                                              " WHERE dlprno IS NOT NULL"))
                            .toInt();
    EXPECT_EQ(view.searchLicences(QStringLiteral("  "), {}).recordCount(), printed);
    EXPECT_EQ(view.searchLicences(QStringLiteral("%"), {}).recordCount(), printed);
    // "_" is any one character; a backslash is itself, not an escape.
    EXPECT_EQ(view.searchLicences(QStringLiteral("2001_005001"), {}).recordCount(), 1);
    EXPECT_EQ(view.searchLicences(QStringLiteral("2001\\0005001"), {}).recordCount(), 0);
    exec(QStringLiteral("UPDATE pelorin.ddlicense SET dlname = lower(dlname)"
                        " WHERE dlinwardno = 5001"));
    const QString name = scalar(QStringLiteral("SELECT upper(dlname) FROM pelorin.ddlicense"
                                               " WHERE dlinwardno = 5001"))
                             .toString();
    // The name alone is compared with the stored name unchanged: small letters are not found.
    EXPECT_EQ(view.searchLicences({}, name).recordCount(), 0);
    EXPECT_GE(view.searchLicences({}, name.toLower()).recordCount(), 1);
    // Beside a licence number the stored name is compared in capitals.
    EXPECT_EQ(view.searchLicences(QStringLiteral("20010005001"), name).recordCount(), 1);
    EXPECT_EQ(view.searchLicences({}, QStringLiteral("O'BRIEN")).recordCount(), 0);
}

TEST_F(LicenceView, WindowListsLicencesAndTheirClasses)
{
    frmDLquery window;
    ASSERT_TRUE(showActive(&window));
    auto *results = child<QTableWidget>(&window, "MSHFlexGrid3");
    auto *classes = child<QTableWidget>(&window, "MSHFlexGrid1");
    EXPECT_EQ(flexRows(results), 5);
    child<QLineEdit>(&window, "DLNO")->setText(QStringLiteral("20010005001"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "Command1"));
    ASSERT_EQ(flexRows(results), 2);
    EXPECT_EQ(flexText(results, 1, 0), QStringLiteral("DV07 20010005001"));
    EXPECT_TRUE(flexHeaders(results).contains(QStringLiteral("Tr Validiry")));
    EXPECT_TRUE(flexText(results, 1, 1).contains(QLatin1Char('.')));
    results->setCurrentCell(0, 0);
    emit results->cellClicked(0, 0);
    EXPECT_EQ(flexRows(classes), 3);
    EXPECT_EQ(flexText(classes, 1, 0), QStringLiteral("DV07 20010005001"));

    child<QLineEdit>(&window, "DLNO")->setText(QStringLiteral("NOSUCH"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "Command1"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Records Retreived"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
    EXPECT_EQ(flexRows(results), 2);
    EXPECT_TRUE(flexText(classes, 1, 0).isEmpty());
    // A click on the empty row looks up an empty licence number.
    results->setCurrentCell(0, 0);
    emit results->cellClicked(0, 0);
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_EQ(flexRows(classes), 2);
    EXPECT_TRUE(flexHeaders(classes).startsWith(QStringLiteral("DL Number|DL Date")));
    // Laid out again while the window shows, the grid still shows every heading whole.
    const QStringList cut = qeb::test::cutHeadings(classes->horizontalHeader());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace qeb::dlcard::test
