// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/ReceiptCheckWindow.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/TaxReportKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

namespace {

using Desk = RoadTaxReceiptGateway::Desk;
using By = RoadTaxReceiptGateway::By;

} // namespace

// Looks up one tax receipt, by its number or by the vehicle's registration, and shows it in a
// block of disabled boxes. The desk given at construction settles the title, the length of the
// receipt box, the set of result boxes, the key handling and the query. chooseMode() shows the
// entry boxes of the selected option. Show runs check(), which validates that entry, queries
// RoadTaxReceiptGateway and passes a fitting row to fill(). fill() finds the boxes by object name,
// so its names and those in the constructor's table have to agree.
ReceiptCheckWindow::ReceiptCheckWindow(const QString &name, Desk desk, QWidget *parent)
    : ui::Form(parent)
    , m_desk(desk)
{
    setObjectName(name);
    setWindowTitle(desk == Desk::ArrearTax ? QStringLiteral("ARREAR OF TAX : Reciept Checking")
                                           : QStringLiteral("Receipt Check"));
    taxReportKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *entry = new QGroupBox(QStringLiteral("Check by"), this);
    auto *entryRow = new QHBoxLayout(entry);
    m_byReceipt = ui::named(new QRadioButton(QStringLiteral("By Receipt No."), entry),
                            QStringLiteral("optCheckBy(0)"));
    m_byRegn = ui::named(new QRadioButton(QStringLiteral("By Regn. No."), entry),
                         QStringLiteral("optCheckBy(1)"));
    m_txtRegSrs = ui::named(new QLineEdit(entry), QStringLiteral("txtRegSrs"));
    // Six is also the width check() fills the series to when it builds the key; the number box
    // below takes at most four digits.
    m_txtRegSrs->setMaxLength(6);
    ui::makeUpperCase(m_txtRegSrs);
    m_txtRegNum = ui::named(new QLineEdit(entry), QStringLiteral("txtRegNum"));
    ui::makeDigitsOnly(m_txtRegNum, 4);
    m_txtRcptNo = ui::named(new QLineEdit(entry), QStringLiteral("txtRcptNo"));
    // A receipt number is stored in up to 15 characters (a book's number and the receipt's
    // own); the lifetime and additional-tax receipts print it as stored, the arrear receipt
    // behind a two-letter mark, and what the paper shows must fit the box.
    m_txtRcptNo->setMaxLength(desk == Desk::ArrearTax ? 17 : 15);
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    for (QWidget *w : {static_cast<QWidget *>(m_byReceipt), static_cast<QWidget *>(m_byRegn),
                       static_cast<QWidget *>(m_txtRegSrs), static_cast<QWidget *>(m_txtRegNum),
                       static_cast<QWidget *>(m_txtRcptNo)})
        entryRow->addWidget(w);
    layout->addWidget(entry);

    auto *results = new QGroupBox(this);
    // Disabling the group disables the boxes inside it, so they take neither focus nor typing,
    // while fill() can still set their text.
    results->setEnabled(false);
    auto *grid = new QGridLayout(results);
    // The name is the object name fill() searches for. Row and column alone decide the place on
    // screen, not the order in the list: "txtno" stands last in its list but sits at row 0, column
    // 0.
    struct Box
    {
        const char *name;
        const char *caption;
        int row;
        int column;
    };
    // The two sets spell similar names differently, as in "txtamount" and "txtAmount", and the
    // search by object name respects case. AdditionalTax and Lifetime share the second set and
    // differ only in two captions.
    const std::vector<Box> boxes =
        desk == Desk::ArrearTax
            ? std::vector<Box>{{"txtrecno", "Receipt No :", 1, 0}, {"txtrecdate", "Receipt Date :", 1, 1},
                               {"txtamount", "Amount :", 3, 0}, {"txtpenalty", "Penalty :", 3, 1},
                               {"txtservicefee", "Service  Fee :", 3, 2}, {"txtfr", "Tax From :", 2, 0},
                               {"txtto", "Tax To :", 2, 1}, {"txtRegnNo", "Regn. No. :", 0, 0},
                               {"txtCashierCD", "Cashier CD :", 0, 1}}
            : std::vector<Box>{
                  {"txtName", "Owner's Name", 1, 0}, {"txtregs", "Registration No.", 2, 0},
                  {"txtRcptdt", "Receipt Date", 3, 0},
                  {"txtRegDt", desk == Desk::AdditionalTax ? "Period From" : "Reg.Date", 0, 1},
                  {"txtRegto", desk == Desk::AdditionalTax ? "Period To" : "Reg. to", 1, 1},
                  {"txtAmount", "Amount", 4, 0}, {"txtPenalty", "Penalty", 5, 0},
                  {"txtServiceFee", "Service Fee", 6, 0}, {"txtUser", "User", 7, 0},
                  {"txtno", "Receipt No", 0, 0}};
    for (const Box &box : boxes) {
        QLineEdit *edit = ui::addBox(grid, box.row, box.column, QString::fromLatin1(box.name),
                                     QString::fromLatin1(box.caption), true);
        // Collected so that check() can clear whichever set was built without knowing its names.
        m_results << edit;
    }
    layout->addWidget(results);
    auto *cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&Show"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({cmdShow, cmdExit}));
    ui::chainTabOrder({m_byReceipt, m_byRegn, m_txtRegSrs, m_txtRegNum, m_txtRcptNo, cmdShow, cmdExit});

    // An entry box selects its trimmed text when it takes the focus; its colours stay.
    setFocusSelectsTrimmedText(true);
    for (QLineEdit *box : {m_txtRcptNo, m_txtRegSrs, m_txtRegNum})
        setFocusStyle(box, FocusStyle::Selected);
    if (desk == Desk::ArrearTax) {
        // The arrear-tax check sees every key first: Esc closes it, Enter moves on one control
        // per key, from a focused button too, which it never presses.
        setEscapeCloses(true);
        enterActsAsTab();
    } else {
        // No keys of the window's own: Enter moves on from the entry boxes only.
        enterMovesOnFrom(*this, {m_txtRcptNo, m_txtRegSrs, m_txtRegNum});
    }
    // clicked is sent for the user's clicks but not for setChecked(), which is why the constructor
    // calls chooseMode() itself after checking the first option. A click on the option already
    // chosen also counts and empties the entry.
    connect(m_byReceipt, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(m_byRegn, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { check(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_byReceipt->setChecked(true);
    chooseMode(true);
}

// The boxes are shown or hidden before the focus is set, because a hidden box cannot hold it. All
// three entries are emptied, so nothing typed in one mode is left over when the user comes back to
// it.
void ReceiptCheckWindow::chooseMode(bool byReceipt)
{
    m_txtRcptNo->setVisible(byReceipt);
    m_txtRegSrs->setVisible(!byReceipt);
    m_txtRegNum->setVisible(!byReceipt);
    (byReceipt ? m_txtRcptNo : m_txtRegSrs)->setFocus();
    m_txtRcptNo->clear();
    m_txtRegSrs->clear();
    m_txtRegNum->clear();
}

void ReceiptCheckWindow::check()
{
    // Emptied before anything is checked, so a refused entry or a search without a result never
    // leaves the previous receipt on show.
    for (QLineEdit *box : m_results)
        box->clear();
    QString value;
    // The default belongs to the first branch; the registration branch replaces it together with
    // the value, and the two must change as a pair.
    By by = By::ReceiptNo;
    if (m_byReceipt->isChecked()) {
        value = m_txtRcptNo->text().trimmed();
        if (value.isEmpty()) {
            ui::Messages::information(m_desk == Desk::AdditionalTax
                                          ? QStringLiteral("Input receipt no.")
                                          : QStringLiteral("Input Arrear Tax receipt no."));
            m_txtRcptNo->setFocus();
            return;
        }
    } else {
        // Series and number are tested separately, so the message and the focus point to the half
        // that is missing. The key is built only when both are there.
        if (m_txtRegSrs->text().trimmed().isEmpty()) {
            ui::Messages::information(QStringLiteral("Input Regn. no. series."));
            m_txtRegSrs->setFocus();
            return;
        }
        if (m_txtRegNum->text().trimmed().isEmpty()) {
            ui::Messages::information(QStringLiteral("Input Regn. no. digits."));
            m_txtRegNum->setFocus();
            return;
        }
        // The series trimmed before it is filled to six places, the number with its zeros.
        value = app::regnNoParts(m_txtRegSrs->text(), m_txtRegNum->text()).key();
        by = By::RegnNo;
    }
    // The lifetime desk searches more widely than its own kind, so that a receipt with another
    // tax_mode is still found and gets the more exact message below instead of "No data found.".
    const Desk desk = m_desk == Desk::Lifetime ? Desk::AnyMiscAccount : m_desk;
    const db::Recordset row = RoadTaxReceiptGateway(db::cnnMain()).receipt(desk, by, value);
    if (row.isEmpty()) {
        ui::Messages::information(m_desk == Desk::ArrearTax ? QStringLiteral("There Is No Such Record.")
                                                            : QStringLiteral("No data found."));
        return;
    }
    // Only the lifetime desk needs this test, because its query was widened above. It comes before
    // fill(), so the boxes stay empty when the mode is not "L".
    if (m_desk == Desk::Lifetime && row.text(QStringLiteral("tax_mode")) != QLatin1String("L")) {
        ui::Messages::information(QStringLiteral("This vehicle has not paid lifetime Tax."));
        return;
    }
    fill(row);
}

void ReceiptCheckWindow::fill(const db::Recordset &row)
{
    // The box found is used without a test, so the name must belong to the set the constructor
    // built for this desk, spelled with the same case.
    const auto set = [this](const char *box, const QString &text) {
        findChild<QLineEdit *>(QString::fromLatin1(box))->setText(text);
    };
    // Turns a column's stored value into text as it is. The arrear dates below do not use it; they
    // go through toDayText() instead.
    const auto plain = [&row](const char *column) {
        return app::storedText(row.value(QString::fromLatin1(column)));
    };
    // Arrear rows name their columns differently from the other desks' rows: "amount" and
    // "penelty" here, "amnt" and "pnlty" below. The early return keeps the names of the second
    // set, which this window does not have, from being searched.
    if (m_desk == Desk::ArrearTax) {
        set("txtrecno", plain("receipt_no"));
        set("txtrecdate", app::toDayText(row.value(QStringLiteral("receipt_dt")).toDate()));
        set("txtamount", plain("amount"));
        set("txtpenalty", plain("penelty"));
        set("txtservicefee", plain("service_fee"));
        set("txtfr", app::toDayText(row.value(QStringLiteral("tax_fr")).toDate()));
        set("txtto", app::toDayText(row.value(QStringLiteral("tax_to")).toDate()));
        set("txtRegnNo", plain("reg_no"));
        set("txtCashierCD", plain("usr_cd"));
        return;
    }
    set("txtName", plain("name"));
    set("txtregs", plain("reg_no"));
    set("txtRcptdt", plain("receipt_dt"));
    set("txtRegDt", plain("prd_fr"));
    set("txtRegto", plain("prd_to"));
    set("txtAmount", plain("amnt"));
    set("txtPenalty", plain("pnlty"));
    set("txtServiceFee", plain("service_fee"));
    set("txtUser", plain("usr_cd"));
    set("txtno", plain("receipt_no"));
}

} // namespace qeb::taxreports
