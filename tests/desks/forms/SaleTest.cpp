// SPDX-License-Identifier: LicenseRef-QEB
// The sale desk: the lines of a sale, the receipt number from the seller's book and the
// counts in hand.
#include "tests/desks/forms/FormsFixture.h"

#include "desks/forms/FormsSaleGateway.h"
#include "desks/forms/frmSaleOfForms.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/WidgetHelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <mutex>

namespace qeb::forms::test {
namespace {

using ui::MessageKind;
using ui::MessageRecorder;
using Outcome = FormsSaleGateway::Outcome;

class FormSale : public FormsFixture
{
protected:
    ui::ReportListView *lines() const { return child<ui::ReportListView>("lvwForms"); }

    /// Picks @p form, types @p quantity and presses Add.
    void add(const char *form, const QString &quantity)
    {
        if (*form)
            pick("cboFormNo", QString::fromLatin1(form));
        type("txtQuantity", quantity, Qt::Key_Tab);
        click("cmdAddToList");
    }

    QString bookCurrentNo()
    {
        return scalarText(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                         " WHERE book_no = 'CB02'"));
    }

    static SaleLine line(const char *form, qint64 quantity, qint64 rate)
    {
        return {QString::fromLatin1(form), QStringLiteral("A FORM"), quantity, rate};
    }
};

TEST_F(FormSale, AThreeFormSaleIsOneReceiptThatAdvancesTheBookOnce)
{
    open(new frmSaleOfForms);
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    // Only the forms the seller holds are offered.
    auto *forms = child<QComboBox>("cboFormNo");
    forms->showPopup();
    forms->hidePopup();
    EXPECT_EQ(forms->findText(QStringLiteral("F29")), -1);
    EXPECT_EQ(forms->count(), 3);

    pick("cboFormNo", QStringLiteral("F20"));
    EXPECT_EQ(child("txtFormDescription")->text(),
              QStringLiteral("FORM 20 APPLICATION FOR REGISTRATION"));
    EXPECT_EQ(child("txtUnitPrice")->text(), QStringLiteral("5"));
    add("", QStringLiteral("3"));
    add("F30", QStringLiteral("2"));
    add("F35", QStringLiteral("1"));
    ASSERT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
    ASSERT_EQ(lines()->topLevelItemCount(), 3);
    EXPECT_EQ(lines()->topLevelItem(1)->text(4), QStringLiteral("20"));
    EXPECT_TRUE(button("cmdSave")->isEnabled());

    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.take(),
              (QList<MessageRecorder::Message>{{MessageKind::Information, QStringLiteral("QEB"),
                                                QStringLiteral("Form sale information saved successfully.")}}));
    EXPECT_EQ(scalarText(QStringLiteral(
                  "SELECT string_agg(form_no || ' ' || cnt || ' ' || rate::int || ' ' || amnt::int"
                  " || ' ' || status, ',' ORDER BY form_no) FROM tpx_sale_form"
                  " WHERE receipt_no = 'CB020042' AND deal_cd = 'CASHIER1'"
                  " AND receipt_dt = current_date")),
              QStringLiteral("F20 3 5 15 A,F30 2 10 20 A,F35 1 10 10 A"));
    EXPECT_EQ(bookCurrentNo(), QStringLiteral("0043"));
    EXPECT_EQ(inHand("CASHIER1", "F20"), 92);
    EXPECT_EQ(inHand("CASHIER1", "F30"), 38);
    EXPECT_EQ(inHand("CASHIER1", "F35"), 24);
    EXPECT_EQ(lines()->topLevelItemCount(), 0);
    EXPECT_FALSE(button("cmdSave")->isEnabled());
}

// A description as long as the master holds wraps in its column: the quantity, the price and
// the amount stay in sight and no text is cut.
TEST_F(FormSale, ALongDescriptionLeavesThePriceAndAmountInSight)
{
    const QString longDescription =
        QStringLiteral("FORM 20 APPLICATION FOR REGISTRATION OF A MOTOR VEHICLE WITH THE "
                       "PARTICULARS OF ITS OWNER AND MAKER");
    ASSERT_LE(longDescription.size(), 100);
    exec(QStringLiteral("UPDATE tpx_form_cd SET form_desc = ? WHERE form_no = 'F20'"),
         {longDescription});
    auto *window = open(new frmSaleOfForms);
    add("F20", QStringLiteral("3"));
    add("F30", QStringLiteral("2"));
    ASSERT_EQ(lines()->topLevelItemCount(), 2);
    QTest::qWait(0);

    ui::ReportListView *list = lines();
    const int right = list->viewport()->width();
    for (int column = 0; column < list->columnCount(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_LE(list->header()->sectionViewportPosition(column) + list->columnWidth(column),
                  right);
        if (column == 1)
            continue;
        // Every other column shows its texts whole.
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QString text = list->topLevelItem(row)->text(column);
            EXPECT_LE(list->fontMetrics().horizontalAdvance(text), list->columnWidth(column))
                << text.toStdString();
        }
    }
    // The long description takes more than one line; the short one keeps to one.
    const QRect longRow = list->visualItemRect(list->topLevelItem(0));
    const QRect shortRow = list->visualItemRect(list->topLevelItem(1));
    EXPECT_GT(longRow.height(), shortRow.height());
    EXPECT_LE(window->width(), 1000);
}

// A description longer than its box is shown from its start as the form is picked: the clerk
// reads which form it is.
TEST_F(FormSale, APickedFormsDescriptionShowsItsStart)
{
    open(new frmSaleOfForms);
    pick("cboFormNo", QStringLiteral("F35"));
    QLineEdit *description = child("txtFormDescription");
    ASSERT_EQ(description->text(), QStringLiteral("FORM 35 NOTICE OF TERMINATION OF HIRE PURCHASE"));
    ASSERT_FALSE(qeb::test::showsWhole(description, description->text()))
        << "the description fits its box: nothing to scroll";
    EXPECT_TRUE(qeb::test::showsStart(description));
}

// The form chosen is a duplicate when any line of the list sells it, except the line being
// changed, which may keep its own form; a duplicate is told as it is found.
TEST_F(FormSale, IsDuplicateFormPassesOverOnlyTheLineBeingChanged)
{
    auto *window = open(new frmSaleOfForms);
    add("F35", QStringLiteral("1"));
    add("F30", QStringLiteral("2"));
    ASSERT_EQ(lines()->topLevelItemCount(), 2);
    const MessageRecorder::Message told{MessageKind::Information, QStringLiteral("QEB"),
                                        QStringLiteral("Duplicate form selected.")};
    m_messages.clear();
    pick("cboFormNo", QStringLiteral("F35"));
    EXPECT_TRUE(window->isDuplicateForm());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last(), told);
    pick("cboFormNo", QStringLiteral("F20"));
    EXPECT_FALSE(window->isDuplicateForm());
    EXPECT_EQ(m_messages.count(), 1);

    QTreeWidgetItem *first = lines()->topLevelItem(0);
    lines()->setCurrentItem(first);
    emit lines()->rowChosen(first);
    ASSERT_EQ(child<QComboBox>("cboFormNo")->currentText(), QStringLiteral("F35"));
    EXPECT_FALSE(window->isDuplicateForm()) << "the line being changed keeps its form";
    EXPECT_EQ(m_messages.count(), 1);
    pick("cboFormNo", QStringLiteral("F30"));
    EXPECT_TRUE(window->isDuplicateForm()) << "another line sells F30";
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last(), told);
}

// The list offers the form numbers and the box shows the description as the master stores
// them, blanks included; a line of the sale keeps them trimmed, and choosing the line again
// finds its form in the list.
TEST_F(FormSale, TheFormListAndDescriptionShowTheMastersTextsAsStored)
{
    exec(QStringLiteral("UPDATE tpx_form_cd SET form_no = 'F35 ', form_desc = ' ' || form_desc || ' '"
                        " WHERE form_no = 'F35'"));
    exec(QStringLiteral("UPDATE tpx_user_form_stock SET form_no = 'F35 ' WHERE form_no = 'F35'"));
    const QString description =
        scalarText(QStringLiteral("SELECT form_desc FROM tpx_form_cd WHERE form_no = 'F35 '"));
    open(new frmSaleOfForms);
    pick("cboFormNo", QStringLiteral("F35 "));
    EXPECT_EQ(child("txtFormDescription")->text(), description);
    add("", QStringLiteral("1"));
    ASSERT_EQ(lines()->topLevelItemCount(), 1);
    EXPECT_EQ(lines()->topLevelItem(0)->text(0), QStringLiteral("F35"));
    EXPECT_EQ(lines()->topLevelItem(0)->text(1), description.trimmed());

    QTreeWidgetItem *line = lines()->topLevelItem(0);
    qeb::test::clickRowThroughWindow(lines(), lines()->indexFromItem(line));
    EXPECT_EQ(child<QComboBox>("cboFormNo")->currentText(), QStringLiteral("F35 "));
    EXPECT_EQ(child("txtFormDescription")->text(), description.trimmed());
}

TEST_F(FormSale, AddToListRefusesWhatCannotBeSold)
{
    open(new frmSaleOfForms);
    const struct
    {
        const char *form;
        const char *quantity;
        const char *message; ///< empty: the line is taken
    } steps[] = {
        {"", "1", "Select a form no."},
        {"F35", "", "Enter quantity."},
        {"F35", "0", "Invalid quantity."},
        {"F35", "26", "Quantity is greater than issued amount."},
        // Every digit typed counts: leading zeros for nothing, and a number too large to read
        // is more than any count in hand.
        {"F35", "0000000000000", "Invalid quantity."},
        {"F35", "0000000026", "Quantity is greater than issued amount."},
        {"F35", "99999999999999999999999", "Quantity is greater than issued amount."},
        {"F35", "0000000000025", ""}, // all the seller holds
        {"F35", "1", "Duplicate form selected."},
        {"F30", "4", ""},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(std::string(s.form) + " " + s.quantity);
        m_messages.clear();
        add(s.form, QString::fromLatin1(s.quantity));
        if (*s.message) {
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last(), (MessageRecorder::Message{MessageKind::Information,
                                                                   QStringLiteral("QEB"),
                                                                   QString::fromLatin1(s.message)}));
            // The refused quantity stays as typed, not cut.
            EXPECT_EQ(child("txtQuantity")->text(), QString::fromLatin1(s.quantity));
        } else {
            EXPECT_EQ(m_messages.count(), 0);
        }
    }
    ASSERT_EQ(lines()->topLevelItemCount(), 2);
    EXPECT_EQ(lines()->topLevelItem(0)->text(2), QStringLiteral("25"));

    // A row clicked is changed in place and keeps its own form.
    QTreeWidgetItem *first = lines()->topLevelItem(0);
    lines()->setCurrentItem(first);
    emit lines()->rowChosen(first);
    EXPECT_EQ(button("cmdAddToList")->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(button("cmdRemoveFromList")->isEnabled());
    EXPECT_EQ(child<QComboBox>("cboFormNo")->currentText(), QStringLiteral("F35"));
    m_messages.clear();
    add("", QStringLiteral("20"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(first->text(2), QStringLiteral("20"));
    EXPECT_EQ(first->text(4), QStringLiteral("200"));
    EXPECT_EQ(button("cmdAddToList")->text(), QStringLiteral("&Add To List"));

    // Remove takes the selected row away.
    lines()->setCurrentItem(first);
    emit lines()->rowChosen(first);
    qeb::test::clickThroughWindow(button("cmdRemoveFromList"));
    ASSERT_EQ(lines()->topLevelItemCount(), 1);
    EXPECT_EQ(lines()->topLevelItem(0)->text(0), QStringLiteral("F30"));
    EXPECT_FALSE(button("cmdRemoveFromList")->isEnabled());
}

TEST_F(FormSale, StockSoldElsewhereMeanwhileRefusesTheSaleAtSave)
{
    open(new frmSaleOfForms);
    add("F20", QStringLiteral("2"));
    add("F35", QStringLiteral("5"));
    // Another workstation sold most of the seller's F35 since the window opened.
    exec(QStringLiteral("UPDATE tpx_user_form_stock SET cnt = 3"
                        " WHERE deal_cd = 'CASHIER1' AND form_no = 'F35'"));
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Quantity is greater than issued amount."));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_form WHERE receipt_no = 'CB020042'")),
              0);
    EXPECT_EQ(inHand("CASHIER1", "F20"), 95);
    EXPECT_EQ(bookCurrentNo(), QStringLiteral("0042"));
    EXPECT_EQ(lines()->topLevelItemCount(), 2);
    // The stock was read again: the window now limits F35 to the 3 in hand.
    m_messages.clear();
    lines()->clearRows();
    add("F35", QStringLiteral("4"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Quantity is greater than issued amount."));
}

// The gateway refuses two lines of one form, as the window does; nothing is written.
TEST_F(FormSale, TwoLinesOfOneFormAreRefusedAtSave)
{
    const FormsSaleGateway::Sale sale =
        FormsSaleGateway(db::cnnMain())
            .save(QStringLiteral("CASHIER1"), {{QStringLiteral("F20"), QStringLiteral("A"), 1, 5},
                                               {QStringLiteral("F35"), QStringLiteral("C"), 1, 10},
                                               {QStringLiteral("F20 "), QStringLiteral("A"), 2, 5}});
    EXPECT_EQ(sale.outcome, FormsSaleGateway::Outcome::DuplicateForm);
    EXPECT_EQ(sale.refusedForm, QStringLiteral("F20"));
    EXPECT_EQ(FormsSaleGateway::message(sale.outcome), QStringLiteral("Duplicate form selected."));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_form WHERE receipt_no = 'CB020042'")),
              0);
    EXPECT_EQ(inHand("CASHIER1", "F20"), 95);
    EXPECT_EQ(bookCurrentNo(), QStringLiteral("0042"));
}

TEST_F(FormSale, TheBookIsRefusedAtItsEndNumberAndWithoutABook)
{
    FormsSaleGateway desk(db::cnnMain());
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '000099', end_no = '000100'"
                        " WHERE book_no = 'CB02'"));
    const FormsSaleGateway::Sale first = desk.save(QStringLiteral("CASHIER1"), {line("F20", 1, 5)});
    EXPECT_EQ(first.outcome, Outcome::Saved);
    EXPECT_EQ(first.receiptNo, QStringLiteral("CB02000099"));
    EXPECT_EQ(bookCurrentNo(), QStringLiteral("000100"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT status FROM tpx_carduserreceipt WHERE book_no = 'CB02'")),
              QStringLiteral("R"));

    const qint64 rows = count(QStringLiteral("SELECT count(*) FROM tpx_sale_form"));
    const struct
    {
        const char *seller;
        Outcome outcome;
        const char *message;
    } refusals[] = {
        {"CASHIER1", Outcome::EndOfBook,
         "You have reached to the end of the receipt. Ask for new receipt book."},
        {"CLERK1", Outcome::NoBook, "No receipt available. Ask for new receipt book."},
    };
    exec(QStringLiteral("INSERT INTO tpx_user_form_stock VALUES ('CLERK1', 'F20', 10)"));
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.seller);
        const FormsSaleGateway::Sale sale =
            desk.save(QString::fromLatin1(r.seller), {line("F20", 1, 5)});
        EXPECT_EQ(sale.outcome, r.outcome);
        EXPECT_TRUE(sale.receiptNo.isEmpty());
        EXPECT_EQ(FormsSaleGateway::message(r.outcome), QString::fromLatin1(r.message));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_form")), rows);
    EXPECT_EQ(bookCurrentNo(), QStringLiteral("000100"));
    EXPECT_EQ(inHand("CASHIER1", "F20"), 94);
    EXPECT_EQ(inHand("CLERK1", "F20"), 10);
    // An empty sale takes no number.
    EXPECT_EQ(desk.save(QStringLiteral("CASHIER1"), {}).outcome, Outcome::NoLines);

    // A book whose numbers are no numbers numbers no receipt: the sale fails whole.
    for (const char *column : {"current_no", "end_no"}) {
      for (const char *value : {"00A1", "+50"}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(column), QLatin1String(value)).toStdString());
        exec(QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '000050', end_no = '000100'"
                            " WHERE book_no = 'CB02'"));
        exec(QStringLiteral("UPDATE tpx_carduserreceipt SET %1 = ? WHERE book_no = 'CB02'")
                 .arg(QLatin1String(column)),
             {QString::fromLatin1(value)});
        EXPECT_THROW(desk.save(QStringLiteral("CASHIER1"), {line("F20", 1, 5)}), db::DbError);
        EXPECT_FALSE(db::cnnMain().inTransaction());
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_form")), rows);
        EXPECT_EQ(inHand("CASHIER1", "F20"), 94);
      }
    }
}

TEST_F(FormSale, SalesAtOnceNeverShareANumberNorSellWhatIsNotHeld)
{
    // CASHIER1 holds 25 of F35: 16 sales of 2 at once, only 12 of them can be made.
    std::mutex guard;
    QStringList receipts;
    int refused = 0;
    atOnce(8, [&](db::Connection &cnn, int) {
        FormsSaleGateway desk(cnn);
        for (int i = 0; i < 2; ++i) {
            const FormsSaleGateway::Sale sale =
                desk.save(QStringLiteral("CASHIER1"), {line("F35", 2, 10)});
            const std::lock_guard<std::mutex> lock(guard);
            if (sale.outcome == Outcome::Saved)
                receipts << sale.receiptNo;
            else if (sale.outcome == Outcome::NotEnoughStock)
                ++refused;
        }
    });
    EXPECT_EQ(receipts.size(), 12);
    EXPECT_EQ(refused, 4);
    receipts.removeDuplicates();
    EXPECT_EQ(receipts.size(), 12);
    EXPECT_EQ(bookCurrentNo(), QStringLiteral("0054"));
    EXPECT_EQ(inHand("CASHIER1", "F35"), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT receipt_no) FROM tpx_sale_form"
                                   " WHERE form_no = 'F35' AND deal_cd = 'CASHIER1'")),
              12);
}

} // namespace
} // namespace qeb::forms::test
