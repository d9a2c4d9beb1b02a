// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/ReceiptCheckWindows.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxReports.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

namespace {

using Desk = RoadTaxReceiptGateway::Desk;
using By = RoadTaxReceiptGateway::By;

// Holds the enquiry windows of the tax desks: a vehicle's tax status, the check of one receipt,
// the lifetime-tax query and two lists of cancelled tax. In each, a button runs a guarded method
// that queries RoadTaxReceiptGateway or CancelledTaxTokens on the main connection and writes the
// values as text into boxes, labels or list rows. Boxes and labels are filled by object name, so
// the names given in a constructor must match those used when filling. dayText() serves the arrear
// receipt's dates and turns a value without a valid date into an empty string.
QString dayText(const QVariant &value)
{
    const QDate day = value.toDate();
    return day.isValid() ? app::toDayText(day) : QString();
}

} // namespace

// --- tax status ---------------------------------------------------------------------------

frmTaxStatus::frmTaxStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxStatus"));
    setWindowTitle(QStringLiteral("Tax Status Form"));
    // With these three off, Esc does not close the form and Enter does not move the focus. The
    // reset on entering the registration box is the form's own, connected further down.
    setFocusHighlight(false);
    setEscapeCloses(false);
    setEnterMovesFocus(false);

    auto *layout = new QVBoxLayout(this);
    auto *entry = new QGroupBox(QStringLiteral("Enter The Registration No :"), this);
    auto *entryRow = new QGridLayout(entry);
    m_txtRegNo = ui::named(new QLineEdit(entry), QStringLiteral("txtRegNo"));
    m_txtRegNo->setMaxLength(11);
    ui::makeUpperCase(m_txtRegNo);
    m_optArrTax = ui::named(new QRadioButton(QStringLiteral("Check For Arrear Of Tax"), entry),
                            QStringLiteral("optArrTax"));
    m_optAddArrTax = ui::named(
        new QRadioButton(QStringLiteral("Check For Additonal Arrear Of Tax"), entry),
        QStringLiteral("optAddArrTax"));
    m_optLifeTime = ui::named(
        new QRadioButton(QStringLiteral("Check For Diff. One Time And Lifetime Tax"), entry),
        QStringLiteral("optLifeTime"));
    entryRow->addWidget(m_txtRegNo, 0, 0);
    entryRow->addWidget(m_optArrTax, 0, 1);
    entryRow->addWidget(m_optAddArrTax, 1, 1);
    entryRow->addWidget(m_optLifeTime, 2, 1);
    layout->addWidget(entry);
    auto *cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&Show"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({cmdShow, cmdCancel, cmdExit}));

    m_lblClearTo = ui::addCaption(this, QString(), QStringLiteral("lblClearTo"));
    QFont bold = m_lblClearTo->font();
    bold.setBold(true);
    m_lblClearTo->setFont(bold);
    layout->addWidget(m_lblClearTo);
    m_lblNotStatus = ui::addCaption(this, QString(), QStringLiteral("lblNotStatus"));
    layout->addWidget(m_lblNotStatus);
    m_receiptRow = new QWidget(this);
    auto *row = new QGridLayout(m_receiptRow);
    // Object name and caption of each result box. The names also become the keys of m_boxes, and
    // showStatus() looks the boxes up by the same five, so a change here has to be made there too.
    const std::pair<const char *, const char *> boxes[] = {
        {"txtRcptNo", "Receipt Number"}, {"txtRcptDt", "Receipt Date"}, {"txtAmount", "Amount"},
        {"txtServiceFee", "Service Fee"}, {"txtUserName", "User Name"}};
    int column = 0;
    for (const auto &[name, caption] : boxes) {
        // The column counts up from 0 with each box, so the five stand side by side in the order
        // of the table.
        QLineEdit *box = ui::addBox(row, 0, column++, QString::fromLatin1(name),
                                    QString::fromLatin1(caption), true);
        ui::makeDisplayOnly(box);
        m_boxes.insert(QString::fromLatin1(name), box);
    }
    layout->addWidget(m_receiptRow);
    layout->addStretch();
    ui::chainTabOrder({m_txtRegNo, m_optArrTax, m_optAddArrTax, m_optLifeTime, cmdShow,
                       cmdCancel, cmdExit});

    // One option is checked from the start, and the three exclude one another. showStatus() relies
    // on this when it takes "neither of the first two" to mean the lifetime option.
    m_optArrTax->setChecked(true);
    // setExtent() does not govern this label, so each place that returns to the entry stage has to
    // hide it separately.
    m_lblClearTo->hide();
    setExtent(Extent::Entry);
    // The signal reports focus changes of the whole application, hence the comparison with the
    // registration box. Coming back to that box takes the last answer off the screen, so a new
    // number is never typed beside the status of an old one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == m_txtRegNo) {
            setExtent(Extent::Entry);
            m_lblClearTo->hide();
        }
    });
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        app::guarded([this] { showStatus(); }, ui::MessageKind::Information);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { clearStatus(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

// The three extents build on each other: Entry shows neither part, Status adds the line of text,
// and Receipt adds the row of boxes as well. At Receipt the line is visible too, so its text must
// be emptied when it has nothing to say.
void frmTaxStatus::setExtent(Extent extent)
{
    m_extent = extent;
    m_lblNotStatus->setVisible(extent != Extent::Entry);
    m_receiptRow->setVisible(extent == Extent::Receipt);
}

// Shows first how far the tax is cleared, then the answer for the chosen option. That answer takes
// one of three forms: a message with a return to the entry stage, a "not paid" line, or the
// receipt itself.
void frmTaxStatus::showStatus()
{
    const QString key = app::regnNoKeyOf(m_txtRegNo->text());
    // An empty key ends the method before the database is asked and before the labels change.
    if (key.isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter Registration Number"));
        return;
    }
    RoadTaxReceiptGateway receipts(db::cnnMain());
    // Emptied before the query, so that if clearedTill() fails the label does not keep the date of
    // the previous vehicle.
    m_lblClearTo->clear();
    m_lblClearTo->setText(QStringLiteral("Tax is cleared Till:") + receipts.clearedTill(key));
    m_lblClearTo->show();

    // The column of the amount is a parameter because arrear rows call it "amount" and the rows of
    // the other two options "amnt"; the other four columns have the same names in both.
    const auto showReceipt = [this](const db::Recordset &row, const char *amount) {
        // The line stays visible beside the receipt, so an earlier "not paid" text has to go.
        m_lblNotStatus->clear();
        const std::pair<const char *, const char *> fills[] = {
            {"txtRcptNo", "receipt_no"}, {"txtRcptDt", "receipt_dt"}, {"txtAmount", amount},
            {"txtServiceFee", "service_fee"}, {"txtUserName", "usr_cd"}};
        for (const auto &[box, column] : fills)
            m_boxes.value(QString::fromLatin1(box))
                ->setText(app::valueText(row.value(QString::fromLatin1(column))));
        setExtent(Extent::Receipt);
    };
    // Used where the form itself carries the answer: the text is set and the receipt row is
    // hidden, which also removes a receipt shown before.
    const auto notPaid = [this](const char *text) {
        m_lblNotStatus->setText(QString::fromLatin1(text));
        setExtent(Extent::Status);
    };
    if (m_optArrTax->isChecked()) {
        const db::Recordset row = receipts.receipt(Desk::ArrearTax, By::RegnNo, key);
        // With no arrear row at all the form goes back to the entry stage and drops the
        // cleared-till line. The hiding is done here and not left to the focus handler, since
        // setFocus() on a box that already has the focus signals no change.
        if (row.isEmpty()) {
            ui::Messages::information(QStringLiteral("ARREAR TAX NOT PAID"));
            m_txtRegNo->setFocus();
            m_txtRegNo->selectAll();
            m_lblClearTo->hide();
            setExtent(Extent::Entry);
            return;
        }
        // A row can exist without a receipt number. That counts as unpaid, but here the
        // cleared-till line stays and the answer appears in the form instead of a message box.
        if (row.text(QStringLiteral("receipt_no")).trimmed().isEmpty())
            return notPaid("ARREAR TAX NOT PAID");
        return showReceipt(row, "amount");
    }
    // False here means the lifetime option, as the arrear option has returned above. This one flag
    // then picks both the desk to query and the wording when no row is found.
    const bool additional = m_optAddArrTax->isChecked();
    const db::Recordset row =
        receipts.receipt(additional ? Desk::AdditionalTax : Desk::Lifetime, By::RegnNo, key);
    if (row.isEmpty())
        return notPaid(additional ? "ARREAR ON ADDITIONAL TAX NOT PAID"
                                  : "DIFF. ON ONE TIME AND LIFETIME TAX NOT PAID.");
    showReceipt(row, "amnt");
}

// Keeps the typed number and selects it, so the next key typed replaces it while a small
// correction is still possible. The chosen option stays as it is.
void frmTaxStatus::clearStatus()
{
    m_txtRegNo->setFocus();
    m_txtRegNo->selectAll();
    setExtent(Extent::Entry);
    m_lblNotStatus->hide();
    m_lblClearTo->hide();
}

// --- receipt checks -----------------------------------------------------------------------

ReceiptCheckWindow::ReceiptCheckWindow(const QString &name, Desk desk, QWidget *parent)
    : ui::Form(parent)
    , m_desk(desk)
{
    setObjectName(name);
    setWindowTitle(desk == Desk::ArrearTax ? QStringLiteral("ARREAR OF TAX : Reciept Checking")
                                           : QStringLiteral("Receipt Check"));
    setFocusHighlight(false);
    // Only the arrear-tax check closes on Esc.
    setEscapeCloses(desk == Desk::ArrearTax);

    auto *layout = new QVBoxLayout(this);
    auto *entry = new QGroupBox(QStringLiteral("Check by"), this);
    auto *entryRow = new QHBoxLayout(entry);
    m_byReceipt = ui::named(new QRadioButton(QStringLiteral("By Receipt No."), entry),
                            QStringLiteral("optCheckBy(0)"));
    m_byRegn = ui::named(new QRadioButton(QStringLiteral("By Regn. No."), entry),
                         QStringLiteral("optCheckBy(1)"));
    m_txtRegSrs = ui::named(new QLineEdit(entry), QStringLiteral("txtRegSrs"));
    m_txtRegSrs->setMaxLength(6);
    ui::makeUpperCase(m_txtRegSrs);
    m_txtRegNum = ui::named(new QLineEdit(entry), QStringLiteral("txtRegNum"));
    ui::makeDigitsOnly(m_txtRegNum, 4);
    m_txtRcptNo = ui::named(new QLineEdit(entry), QStringLiteral("txtRcptNo"));
    // The arrear receipt prints its stored text (up to 15 characters) behind a two-letter
    // mark, and what the paper shows must fit the box.
    m_txtRcptNo->setMaxLength(desk == Desk::ArrearTax ? 17 : 10);
    ui::makeUpperCase(m_txtRcptNo);
    for (QWidget *w : {static_cast<QWidget *>(m_byReceipt), static_cast<QWidget *>(m_byRegn),
                       static_cast<QWidget *>(m_txtRegSrs), static_cast<QWidget *>(m_txtRegNum),
                       static_cast<QWidget *>(m_txtRcptNo)})
        entryRow->addWidget(w);
    layout->addWidget(entry);

    auto *results = new QGroupBox(this);
    // A disabled group disables its children: the results can be filled by fill() but not focused
    // or edited.
    results->setEnabled(false);
    auto *grid = new QGridLayout(results);
    // The name links a box to fill(), which searches by it; row and column place the box in the
    // grid independently of the list order.
    struct Box
    {
        const char *name;
        const char *caption;
        int row;
        int column;
    };
    // The arrear set has its own names and four rows: receipt, period, money, then vehicle and
    // cashier. The other desks share one set, in which only the captions of "txtRegDt" and
    // "txtRegto" depend on the desk.
    const std::vector<Box> boxes =
        desk == Desk::ArrearTax
            ? std::vector<Box>{{"txtrecno", "Receipt No :", 0, 0}, {"txtrecdate", "Receipt Date :", 0, 1},
                               {"txtamount", "Amount :", 2, 0}, {"txtpenalty", "Penalty :", 2, 1},
                               {"txtservicefee", "Service  Fee :", 2, 2}, {"txtfr", "Tax From :", 1, 0},
                               {"txtto", "Tax To :", 1, 1}, {"txtRegnNo", "Regn. No. :", 3, 0},
                               {"txtCashierCD", "Cashier CD :", 3, 1}}
            : std::vector<Box>{
                  {"txtName", "Owner's Name", 1, 0}, {"txtregs", "Registration No.", 2, 0},
                  {"txtRcptdt", "Receipt Date", 3, 0},
                  {"txtRegDt", desk == Desk::AdditionalTax ? "Period From" : "Reg.Date", 0, 1},
                  {"txtRegto", desk == Desk::AdditionalTax ? "Period To" : "Reg. to", 1, 1},
                  {"txtAmount", "Amount", 4, 0}, {"txtPenalty", "Penalty", 5, 0},
                  {"txtServiceFee", "Service Fee", 6, 0}, {"txtUser", "User", 7, 0},
                  {"txtno", "Receipt No", 0, 0}};
    // m_results keeps the boxes in list order; that order does not matter, because the list serves
    // only to clear them all in check().
    for (const Box &box : boxes) {
        QLineEdit *edit = ui::addBox(grid, box.row, box.column, QString::fromLatin1(box.name),
                                     QString::fromLatin1(box.caption), true);
        m_results << edit;
    }
    layout->addWidget(results);
    auto *cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&Show"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({cmdShow, cmdExit}));
    ui::chainTabOrder({m_byReceipt, m_byRegn, m_txtRegSrs, m_txtRegNum, m_txtRcptNo, cmdShow, cmdExit});

    // An entry box selects its text when it takes the focus; its colours stay.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The focus signal covers the whole application, so the widget that gained the focus is
        // compared with the three entry boxes, and others are left alone.
        for (QLineEdit *box : {m_txtRcptNo, m_txtRegSrs, m_txtRegNum}) {
            if (now == box)
                box->selectAll();
        }
    });
    // clicked is not sent by setChecked(), so the first mode is set by the direct call at the end
    // of the constructor. Clicking the option already chosen runs chooseMode() again and empties
    // the entry.
    connect(m_byReceipt, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(m_byRegn, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { check(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_byReceipt->setChecked(true);
    chooseMode(true);
}

// Exactly one kind of entry is visible afterwards, and the focus goes to its first box. The
// clearing covers the hidden boxes as well, so no old text comes back into view with the next
// change of mode.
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

// Works in the order clear, validate, query, test, fill. Each refusal returns at once with one
// message, so fill() sees only a row that exists and suits the desk.
void ReceiptCheckWindow::check()
{
    for (QLineEdit *box : m_results)
        box->clear();
    QString value;
    // Matches the receipt branch, which sets only the value; the registration branch must set
    // both.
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
        // The two halves are tested one after the other, so the focus lands on the one that is
        // missing. Text made only of spaces counts as missing.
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
        // Reached only with both halves typed, so the key is never built from an empty box.
        value = app::makeRegnNoKey(m_txtRegSrs->text(), m_txtRegNum->text());
        by = By::RegnNo;
    }
    // For the lifetime desk the search covers more than lifetime receipts. Searching for those
    // alone would answer "No data found." for a vehicle that has a receipt of another mode, where
    // the test below can say more.
    const Desk desk = m_desk == Desk::Lifetime ? Desk::AnyMiscAccount : m_desk;
    const db::Recordset row = RoadTaxReceiptGateway(db::cnnMain()).receipt(desk, by, value);
    if (row.isEmpty()) {
        ui::Messages::information(m_desk == Desk::ArrearTax ? QStringLiteral("There Is No Such Record.")
                                                            : QStringLiteral("No data found."));
        return;
    }
    // Completes the wider search above: a row whose tax_mode is not "L" is reported and not shown.
    // The other desks skip the test.
    if (m_desk == Desk::Lifetime && row.text(QStringLiteral("tax_mode")) != QLatin1String("L")) {
        ui::Messages::information(QStringLiteral("This vehicle has not paid lifetime Tax."));
        return;
    }
    fill(row);
}

void ReceiptCheckWindow::fill(const db::Recordset &row)
{
    // Uses the search result directly, so each name passed must exist in the set built for m_desk.
    // The arrear branch and the rest of the method must therefore not mix their names.
    const auto set = [this](const char *box, const QString &text) {
        findChild<QLineEdit *>(QString::fromLatin1(box))->setText(text);
    };
    // Gives a column as display text. The shared set uses it for its dates as well, while the
    // arrear branch sends dates through dayText() so that a missing one shows as empty.
    const auto plain = [&row](const char *column) {
        return app::valueText(row.value(QString::fromLatin1(column)));
    };
    // The arrear desk has its own box names and its own column names, such as "amount" and
    // "penelty" against "amnt" and "pnlty". It returns before the shared set, whose boxes do not
    // exist in this window.
    if (m_desk == Desk::ArrearTax) {
        set("txtrecno", plain("receipt_no"));
        set("txtrecdate", dayText(row.value(QStringLiteral("receipt_dt"))));
        set("txtamount", plain("amount"));
        set("txtpenalty", plain("penelty"));
        set("txtservicefee", plain("service_fee"));
        set("txtfr", dayText(row.value(QStringLiteral("tax_fr"))));
        set("txtto", dayText(row.value(QStringLiteral("tax_to"))));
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

// --- lifetime query -----------------------------------------------------------------------

frmQryOnLTT::frmQryOnLTT(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmQryOnLTT"));
    setWindowTitle(QStringLiteral("Query On Diff. on One Time-Life Time Tax"));
    setFocusHighlight(false);
    setEscapeCloses(false);

    auto *layout = new QVBoxLayout(this);
    auto *options = new QHBoxLayout;
    m_byReceipt = ui::named(new QRadioButton(QStringLiteral("Search by Receipt No."), this),
                            QStringLiteral("optRegRecNo(1)"));
    m_byRegn = ui::named(new QRadioButton(QStringLiteral("Search by Regn. No."), this),
                         QStringLiteral("optRegRecNo(0)"));
    options->addWidget(m_byReceipt);
    options->addWidget(m_byRegn);
    layout->addLayout(options);
    m_frameRecpt = ui::named(new QGroupBox(this), QStringLiteral("frameRecpt"));
    auto *recpt = new QHBoxLayout(m_frameRecpt);
    recpt->addWidget(ui::addCaption(m_frameRecpt, QStringLiteral("Receipt. No.")));
    m_txtRcptNo = ui::named(new QLineEdit(m_frameRecpt), QStringLiteral("txtRcptNo"));
    ui::makeUpperCase(m_txtRcptNo);
    recpt->addWidget(m_txtRcptNo);
    m_frameRegn = ui::named(new QGroupBox(this), QStringLiteral("frameRegn"));
    auto *regn = new QHBoxLayout(m_frameRegn);
    regn->addWidget(ui::addCaption(m_frameRegn, QStringLiteral("Regn. No.")));
    m_txtRegnSr = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegnSr"));
    m_txtRegnSr->setMaxLength(6);
    ui::makeUpperCase(m_txtRegnSr);
    m_txtRegnNo = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegnNo"));
    ui::makeDigitsOnly(m_txtRegnNo, 4);
    regn->addWidget(m_txtRegnSr);
    regn->addWidget(m_txtRegnNo);
    layout->addWidget(m_frameRecpt);
    layout->addWidget(m_frameRegn);

    auto *result = new QGroupBox(this);
    auto *grid = new QGridLayout(result);
    // Object name, caption, and the row and column of the caption. The value takes the column
    // after it, so captions may stand only in columns 0 and 2: "Total Amt." is in column 2 and its
    // value in column 3.
    const std::tuple<const char *, const char *, int, int> labels[] = {
        {"lblRegNo", "Regn. No.", 0, 0},       {"lblRegDate", "Regn. Date", 0, 2},
        {"lblOwner", "Owner Name", 1, 0},      {"lblCollBy", "Collected by", 2, 0},
        {"lblRecptNo", "Receipt No.", 3, 0},   {"lblRecptDate", "Receipt Date", 3, 2},
        {"lblTaxAmt", "Tax amt.", 4, 0},       {"lblPenaltyAmt", "Penalty amt.", 4, 2},
        {"lblSrvFee", "Service fee", 5, 0},    {"lblTotAmt", "Total Amt.", 5, 2}};
    for (const auto &[name, caption, row, column] : labels) {
        grid->addWidget(ui::addCaption(result, QString::fromLatin1(caption)), row, column);
        QLabel *value = ui::addCaption(result, QString(), QString::fromLatin1(name));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        grid->addWidget(value, row, column + 1);
        // The list lets search() and cancel() empty the values together, while search() fills them
        // one by one by name.
        m_values << value;
    }
    layout->addWidget(result);
    auto *cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    layout->addLayout(ui::buttonRow({cmdSearch, cmdCancel, cmdExit}));
    ui::chainTabOrder({m_byReceipt, m_byRegn, m_txtRcptNo, m_txtRegnSr, m_txtRegnNo, cmdSearch,
                       cmdCancel, cmdExit});

    // The filter sits on the two options only; keys typed in the entry boxes do not pass through
    // it.
    m_byReceipt->installEventFilter(this);
    m_byRegn->installEventFilter(this);
    // One connection serves both directions. The options share a parent and exclude each other, so
    // choosing m_byRegn unchecks m_byReceipt and that sends toggled as well.
    connect(m_byReceipt, &QRadioButton::toggled, this, [this] { chooseMode(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_byReceipt->setChecked(true);
    chooseMode();
    m_byReceipt->setFocus();
}

// Lets the user start from an option and go on to its box with nearly any key. Tab, Backtab, Esc
// and the arrows keep their usual effect, and events other than key presses go straight to the
// base class. One range test covers the arrows, because Qt numbers Left, Up, Right and Down in
// sequence.
bool frmQryOnLTT::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Tab and the arrows still move between the controls.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape &&
            (key < Qt::Key_Left || key > Qt::Key_Down)) {
            // A key on an option goes into its box when that box is shown.
            if (watched == m_byRegn && m_frameRegn->isVisible()) {
                // Only the focus moves. Returning true consumes the key press, so that first
                // character is not typed into the box.
                m_txtRegnSr->setFocus();
                return true;
            }
            if (watched == m_byReceipt && m_frameRecpt->isVisible()) {
                m_txtRcptNo->setFocus();
                return true;
            }
            // Reached when the frame belonging to the focused option is not shown; the key is
            // dropped.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Reads the state of both options instead of taking a parameter, so it gives the same result
// however often it is called and whichever option changed.
void frmQryOnLTT::chooseMode()
{
    m_frameRegn->setVisible(m_byRegn->isChecked());
    m_frameRecpt->setVisible(m_byReceipt->isChecked());
}

void frmQryOnLTT::search()
{
    // The mode is read from the visible frame, which chooseMode() keeps in step with the checked
    // option. The same flag picks the value here and the kind of search below, so the two cannot
    // disagree.
    const bool byRegn = m_frameRegn->isVisible();
    const QString value = byRegn ? app::makeRegnNoKey(m_txtRegnSr->text(), m_txtRegnNo->text()) : m_txtRcptNo->text().trimmed();
    // Stops a blank value before the query. The labels have not been emptied yet, so the previous
    // result stays on show after this message.
    if (value.trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Either input Regn. No. or Receipt No."));
        m_byRegn->setFocus();
        return;
    }
    // From here on the old result is gone: a search that finds nothing or fails leaves the labels
    // empty.
    for (QLabel *label : m_values)
        label->clear();
    const db::Recordset row = RoadTaxReceiptGateway(db::cnnMain())
                                  .lifetimeWithOwner(byRegn ? By::RegnNo : By::ReceiptNo, value);
    if (row.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        return;
    }
    // Pairs each label with its column; the label names must be those of the constructor's table.
    // The total is taken from the row's totamt column and not added up here.
    const std::pair<const char *, const char *> fills[] = {
        {"lblRegNo", "reg_no"},        {"lblOwner", "o_name"},       {"lblCollBy", "usr_cd"},
        {"lblRecptNo", "receipt_no"},  {"lblRecptDate", "receipt_dt"}, {"lblTaxAmt", "amnt"},
        {"lblPenaltyAmt", "pnlty"},    {"lblSrvFee", "service_fee"}, {"lblTotAmt", "totamt"}};
    for (const auto &[label, column] : fills)
        findChild<QLabel *>(QString::fromLatin1(label))
            ->setText(app::valueText(row.value(QString::fromLatin1(column))));
    // Kept out of the table above because it alone asks valueText() to show a time of day when one
    // is set.
    findChild<QLabel *>(QStringLiteral("lblRegDate"))
        ->setText(app::valueText(row.value(QStringLiteral("regn_dt")), app::TimeOfDay::ShownWhenSet));
}

// Empties both kinds of entry, the hidden one included, and the result labels, so nothing of the
// last search is left.
void frmQryOnLTT::cancel()
{
    m_txtRegnSr->clear();
    m_txtRegnNo->clear();
    m_txtRcptNo->clear();
    for (QLabel *label : m_values)
        label->clear();
    // Leaves the window in registration mode, although it opens in receipt mode. If this changes
    // the option, m_byReceipt sends toggled and chooseMode() swaps the frames; if not, the right
    // frame is already shown.
    m_byRegn->setChecked(true);
}

// --- cancelled tax tokens -----------------------------------------------------------------

frmCanlRcpt::frmCanlRcpt(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCanlRcpt"));
    setWindowTitle(QStringLiteral("Search for Cancelled Tax-Token ::"));
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    auto *criteria = new QHBoxLayout;
    auto *fromFrame = new QGroupBox(QStringLiteral("Select Start Date :"), this);
    m_from = ui::named(new ui::DatePicker(fromFrame), QStringLiteral("DTPicker1"));
    (new QHBoxLayout(fromFrame))->addWidget(m_from);
    auto *toFrame = new QGroupBox(QStringLiteral("Select End Date :"), this);
    m_to = ui::named(new ui::DatePicker(toFrame), QStringLiteral("DTPicker2"));
    (new QHBoxLayout(toFrame))->addWidget(m_to);
    auto *cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("GO >>"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Exit"));
    criteria->addWidget(fromFrame);
    criteria->addWidget(toFrame);
    criteria->addWidget(cmdSearch);
    criteria->addWidget(cmdExit);
    layout->addLayout(criteria);
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    // Eleven headings, in the order of the query's columns: search() adds the values by position,
    // so a column moved in one place has to be moved in the other.
    m_list->setHeaders({QStringLiteral("Regn. No."), QStringLiteral("Tax_Amt"), QStringLiteral("Fine"),
                        QStringLiteral("Recp. No."), QStringLiteral("Recp. Dt."),
                        QStringLiteral("Tax From"), QStringLiteral("Tax Upto"),
                        QStringLiteral("Deal. CD."), QStringLiteral("Reason"),
                        QStringLiteral("Cancel Dt."), QStringLiteral("PUR_CD")});
    // Without this the header sends no sectionClicked, and the sorting connected below would not
    // run. As that sort goes by text, an amount of "1000" comes before "200".
    m_list->header()->setSectionsClickable(true);
    layout->addWidget(m_list, 1);
    auto *total = new QHBoxLayout;
    total->addWidget(ui::addCaption(this, QStringLiteral("Total Records  ::"), QStringLiteral("Label1")));
    m_lblTot = ui::addCaption(this, QString(), QStringLiteral("lblTot"));
    total->addWidget(m_lblTot);
    total->addStretch();
    layout->addLayout(total);

    // The workstation's date, as the window always opened.
    m_from->setDate(app::workstationToday());
    // Both ends start on the same day, so a search made without touching the pickers asks for that
    // one day.
    m_to->setDate(app::workstationToday());
    // A column click sorts ascending by the column's text.
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { m_list->sortItems(column, Qt::AscendingOrder); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        app::guarded([this] { search(); });
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmCanlRcpt::search()
{
    // List and total are emptied before the query, so a failed search does not leave old lines
    // under the new dates.
    m_list->clearRows();
    m_lblTot->clear();
    const db::Recordset lines = CancelledTaxTokens::repeated(db::cnnMain(), m_from->date(), m_to->date());
    for (const db::Recordset::Row &row : lines.rows()) {
        QStringList texts;
        // Takes as many values as the row has and adds them in query order, without naming a
        // column. A time of day is shown in any of them where one is set.
        for (int i = 0; i < row.size(); ++i)
            texts << app::valueText(row.at(i), app::TimeOfDay::ShownWhenSet);
        m_list->addRow(texts);
    }
    // Set even when the search finds nothing, so an empty list shows 0, while a blank total means
    // that no search has finished.
    m_lblTot->setText(QString::number(lines.recordCount()));
    // Done last, so that the widths can take the new rows into account.
    m_list->autoSizeColumns();
}

frmMonitorTaxCancel::frmMonitorTaxCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMonitorTaxCancel"));
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    auto *heading = ui::addCaption(this, QStringLiteral("MONITOR  TAX  CANCEL  CASE"), QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    // One frame title captions both pickers: the 50 spaces push "To Date" to the right, towards
    // the second picker. The placing depends on the font and the frame's width, not on the layout.
    auto *frame = new QGroupBox(QStringLiteral("  From Date  ::") + QString(50, QLatin1Char(' ')) +
                                    QStringLiteral("To Date  ::"),
                                this);
    auto *row = new QHBoxLayout(frame);
    m_from = ui::named(new ui::DatePicker(frame), QStringLiteral("DTPicker1"));
    m_to = ui::named(new ui::DatePicker(frame), QStringLiteral("DTPicker2"));
    // Both pickers get the same format, with the month as a short name, so day and month cannot be
    // confused: 05-Mar-2010.
    for (ui::DatePicker *picker : {m_from, m_to}) {
        picker->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        row->addWidget(picker);
    }
    auto *cmdShow = ui::addButton(frame, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));
    auto *cmdExit = ui::addButton(frame, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    row->addWidget(cmdShow);
    row->addWidget(cmdExit);
    layout->addWidget(frame);
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    // Four headings for the four values showLines() adds, in the same order.
    m_list->setHeaders({QStringLiteral("REGN_NO"), QStringLiteral("CANCEL_ON"),
                        QStringLiteral("CANCEL_BY"), QStringLiteral("TAX_PAID_ON")});
    layout->addWidget(m_list, 1);

    // Both dates start from the database server's day, which needs a query; it is guarded so that
    // an error there is dealt with on the spot and the buttons below still get connected.
    app::guarded([this] { app::startAtServerToday({m_from, m_to}); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { showLines(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmMonitorTaxCancel::showLines()
{
    // Cleared before the query, so the list never shows lines that belong to an earlier pair of
    // dates.
    m_list->clearRows();
    const db::Recordset rows = CancelledTaxTokens::monitor(db::cnnMain(), m_from->date(), m_to->date());
    for (const db::Recordset::Row &row : rows.rows()) {
        // Columns are read by position: 0 the vehicle, 1 the cancelling date, 2 who cancelled, 3
        // the payment date. A change in the order of the query's columns must be followed here.
        const QVariant paid = row.value(3);
        // Only the cancelling date asks for its time of day. A null payment date is written as a
        // single space, so the row still has its four texts.
        m_list->addRow({app::valueText(row.value(0)),
                        app::valueText(row.value(1), app::TimeOfDay::ShownWhenSet),
                        app::valueText(row.value(2)),
                        paid.isNull() ? QStringLiteral(" ") : app::valueText(paid)});
    }
    m_list->autoSizeColumns();
}

} // namespace qeb::taxreports
