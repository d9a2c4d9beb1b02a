// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmMISCRcptChk.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportWindow.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "desks/tax/TaxMiscDayGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {
/// The look-up shows a miss and its errors under the main window's title.
const QString kMiscCheckTitle = QString(ui::kMainWindowTitle);
} // namespace

// Searches miscellaneous receipts by registration number or by receipt number and lists the
// matches. The two radio buttons swap which entry frame is visible, and their state also decides
// which query search() runs. A registration is not read from its boxes at search time: leaving the
// number box makes buildKey() store a padded key in m_regnKey, and typing in either box empties
// that key again. Changing a registration box also clears the list, so rows do not outlive the
// number they were found for.
frmMISCRcptChk::frmMISCRcptChk(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMISCRcptChk"));
    setWindowTitle(QStringLiteral("RECEIPT  CHECKING  FOR  MISC.  COLLECTION"));
    app::handleNamedKeysOnly(*this);

    m_optReg = ui::named(new QRadioButton(QStringLiteral("Registration No."), this), QStringLiteral("optReg"));
    m_optRecpt = ui::named(new QRadioButton(QStringLiteral("Receipt No."), this), QStringLiteral("optRecpt"));
    // Setting the button in code does not emit clicked, so chooseRegistration() does not run here.
    // It still fixes the starting mode, because search() reads this button to choose its query.
    m_optReg->setChecked(true);
    m_frameRegNo = ui::named(new QGroupBox(QStringLiteral("ENTER  REGN.  NO.  ::"), this),
                             QStringLiteral("frameRegNo"));
    auto *reg = new QHBoxLayout(m_frameRegNo);
    m_txtregs = ui::named(new QLineEdit(m_frameRegNo), QStringLiteral("txtregs"));
    ui::makeUpperCase(m_txtregs);
    m_txtNo = ui::named(new QLineEdit(m_frameRegNo), QStringLiteral("txtNo"));
    reg->addWidget(m_txtregs);
    reg->addWidget(m_txtNo);
    m_frameRcpt = ui::named(new QGroupBox(QStringLiteral("Enter Receipt No."), this), QStringLiteral("frameRcpt"));
    auto *rcpt = new QHBoxLayout(m_frameRcpt);
    m_txtRecptNo = ui::named(new QLineEdit(m_frameRcpt), QStringLiteral("txtRecptNo"));
    app::makeReceiptBox(m_txtRecptNo, app::ReceiptLetters::Capitals);
    rcpt->addWidget(m_txtRecptNo);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_list->setHeaders({QStringLiteral("REGN.NO."), QStringLiteral("ARR_DATE"), QStringLiteral("RCPT_NO"),
                        QStringLiteral("REMARKS"), QStringLiteral("TOTAL_AMT"), QStringLiteral("HEAD"),
                        QStringLiteral("FROM_DT"), QStringLiteral("TO_DATE"), QStringLiteral("Cashier Code")});

    auto *options = new QHBoxLayout;
    options->addWidget(m_optReg);
    options->addWidget(m_optRecpt);
    // The two frames share one place; both are shown at first, the registration frame on top.
    auto *frames = new QGridLayout;
    frames->addWidget(m_frameRegNo, 0, 0);
    frames->addWidget(m_frameRcpt, 0, 0);
    // The frames overlap in one grid cell and neither is hidden yet, so each paints its own
    // background; without that the lower frame would show through the upper one.
    m_frameRegNo->setAutoFillBackground(true);
    m_frameRcpt->setAutoFillBackground(true);
    m_frameRegNo->raise();
    // Entering the receipt box selects its trimmed text, by Tab or click too.
    setFocusSelectsTrimmedText(true);
    setFocusStyle(m_txtRecptNo, FocusStyle::Selected);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(frames);
    layout->addLayout(ui::buttonRow({m_cmdShow, m_cmdExit}));
    layout->addWidget(m_list);
    ui::chainTabOrder({m_txtregs, m_txtNo, m_txtRecptNo, m_cmdShow, m_cmdExit, m_optReg,
                       m_optRecpt, m_list});

    connect(m_optReg, &QRadioButton::clicked, this, [this] { chooseRegistration(); });
    connect(m_optRecpt, &QRadioButton::clicked, this, [this] { chooseReceipt(); });
    // textChanged also fires for text set by code, so the rows go however the number changes. The
    // key below hangs on textEdited instead, which fires for the user's typing alone.
    connect(m_txtregs, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    connect(m_txtNo, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    // This check returns true in every case, so it does not hold the focus. It serves as the
    // moment at which both registration boxes are taken to be filled and the key can be formed.
    addLeaveCheck(m_txtNo, [this] {
        buildKey();
        return true;
    });
    // An edited box no longer names the vehicle of the key; leaving the number box forms it
    // again.
    for (QLineEdit *box : {m_txtregs, m_txtNo})
        connect(box, &QLineEdit::textEdited, this, [this] { m_regnKey.clear(); });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] {
        app::guarded([this] { search(); }, ui::MessageKind::Critical, kMiscCheckTitle);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtregs->setFocus();
}

// Shows the wanted frame and hides the other, which ends the overlap of the starting layout. The
// entered texts are kept, so switching back finds them as they were.
void frmMISCRcptChk::chooseRegistration()
{
    m_frameRegNo->show();
    m_frameRcpt->hide();
    m_txtregs->setFocus();
}

void frmMISCRcptChk::chooseReceipt()
{
    m_frameRcpt->show();
    m_frameRegNo->hide();
    m_txtRecptNo->setFocus();
}

// Stores the result in m_regnKey instead of returning it, because search() runs later, from
// another control's signal.
void frmMISCRcptChk::buildKey()
{
    // Each box is padded by its length as typed, blanks and all.
    m_regnKey = app::padRegistrationBoxes(m_txtregs, m_txtNo, app::TypedParts::AsTyped);
}

// Reads the mode once into byVehicle, so the query and the wording of the miss message cannot
// disagree. The registration path passes the stored key, the receipt path the text of its box as
// it stands. A miss is reported and ends the method before the list is touched.
void frmMISCRcptChk::search()
{
    TaxMiscDayGateway check(db::cnnMain());
    const bool byVehicle = m_optReg->isChecked();
    const db::Recordset rows = byVehicle ? check.byRegistration(m_regnKey)
                                         : check.byReceipt(m_txtRecptNo->text());
    if (rows.isEmpty()) {
        ui::Messages::information(byVehicle ? QStringLiteral("REGN.NO. does not exist ...")
                                            : QStringLiteral("RECEIPT NO. does not exist ..."),
                                  kMiscCheckTitle);
        return;
    }
    m_list->clearRows();
    // Cells are fetched by column name, so the order of the query's columns does not matter here,
    // but renaming a column there means renaming it here. The lambda holds a reference to rows and
    // must not outlive this method.
    const auto at = [&rows](const db::Recordset::Row &row, const char *name) {
        return app::storedText(row.at(rows.fieldIndex(QLatin1String(name))));
    };
    for (const db::Recordset::Row &row : rows.rows()) {
        // The nine values follow the order of the nine headers set in the constructor, for example
        // arrear_amount fifth, under TOTAL_AMT. Moving one without the other puts values under the
        // wrong heading.
        m_list->addRow({at(row, "arrear_regn_no"), at(row, "arrear_dt"), at(row, "arrear_rcpt_no"),
                        at(row, "remarks"), at(row, "arrear_amount"), at(row, "head"),
                        at(row, "frd"), at(row, "tod"), at(row, "arrear_user_cd")});
    }
}

} // namespace qeb::tax
