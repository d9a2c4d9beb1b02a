// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmTaxStatus.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxReceiptGateway.h"
#include "reports/tax/TaxReportKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

namespace {

using Desk = RoadTaxReceiptGateway::Desk;
using By = RoadTaxReceiptGateway::By;

} // namespace

// Shows how far a vehicle's tax is cleared and whether one of three kinds of arrear has been paid.
// The selected radio button decides which receipt showStatus looks for, and the answer is either a
// receipt row or a line saying that it is not paid. setExtent switches between the stages of the
// window: entry alone, status line, or status line with receipt. The clearance label lies outside
// those stages, so each place that returns to entry hides it separately. Going back into the
// number box returns the window to the entry stage.
frmTaxStatus::frmTaxStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxStatus"));
    setWindowTitle(QStringLiteral("Tax Status Form"));
    taxReportKeys(*this);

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
    // The control names double as the keys of m_boxes, under which showStatus finds the boxes
    // again. A name changed here must be changed in its fill table too.
    const std::pair<const char *, const char *> boxes[] = {
        {"txtRcptNo", "Receipt Number"}, {"txtRcptDt", "Receipt Date"}, {"txtAmount", "Amount"},
        {"txtServiceFee", "Service Fee"}, {"txtUserName", "User Name"}};
    int column = 0;
    for (const auto &[name, caption] : boxes) {
        QLineEdit *box = ui::addBox(row, 0, column++, QString::fromLatin1(name),
                                    QString::fromLatin1(caption), true);
        ui::makeDisplayOnly(box);
        m_boxes.insert(QString::fromLatin1(name), box);
    }
    layout->addWidget(m_receiptRow);
    layout->addStretch();
    ui::chainTabOrder({m_txtRegNo, m_optArrTax, m_optAddArrTax, m_optLifeTime, cmdShow,
                       cmdCancel, cmdExit});

    // One check is selected from the start, and the buttons exclude each other within their group
    // box, so showStatus can rely on a choice.
    m_optArrTax->setChecked(true);
    m_lblClearTo->hide();
    setExtent(Extent::Entry);
    // A result belongs to the number it was fetched for, so it is hidden as soon as the user
    // returns to the box to enter another.
    ui::onFocusIn(m_txtRegNo, [this] {
        setExtent(Extent::Entry);
        m_lblClearTo->hide();
    });
    // The queries run inside the guard, which deals with what showStatus throws and is told to use
    // an information message.
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        app::guarded([this] { showStatus(); }, ui::MessageKind::Information);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { clearStatus(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

// The stages build on each other: the status line shows in both later stages, the receipt row only
// in the last. The clearance label is not touched.
void frmTaxStatus::setExtent(Extent extent)
{
    m_extent = extent;
    m_lblNotStatus->setVisible(extent != Extent::Entry);
    m_receiptRow->setVisible(extent == Extent::Receipt);
}

// Turns the number into its key, shows the clearance date, then runs the check of the selected
// radio button. Its branches end by setting the extent, except for a missing number, which changes
// nothing on the window.
void frmTaxStatus::showStatus()
{
    const QString key = app::regnNoKeyOf(m_txtRegNo->text());
    if (key.isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter Registration Number"));
        return;
    }
    RoadTaxReceiptGateway receipts(db::cnnMain());
    m_lblClearTo->clear();
    m_lblClearTo->setText(QStringLiteral("Tax is cleared Till:") + receipts.clearedTill(key));
    m_lblClearTo->show();

    // A column the row leaves empty shows an empty box, in each of the three checks.
    const auto showReceipt = [this](const db::Recordset &row, const char *amount) {
        m_lblNotStatus->clear();
        const std::pair<const char *, const char *> fills[] = {
            {"txtRcptNo", "receipt_no"}, {"txtRcptDt", "receipt_dt"}, {"txtAmount", amount},
            {"txtServiceFee", "service_fee"}, {"txtUserName", "usr_cd"}};
        for (const auto &[box, column] : fills)
            m_boxes.value(QString::fromLatin1(box))
                ->setText(app::storedText(row.value(QString::fromLatin1(column))));
        setExtent(Extent::Receipt);
    };
    const auto notPaid = [this](const char *text) {
        m_lblNotStatus->setText(QString::fromLatin1(text));
        setExtent(Extent::Status);
    };
    if (m_optArrTax->isChecked()) {
        const db::Recordset row = receipts.arrearAsStored(key);
        // No row at all is treated differently from a row without a receipt number: here a message
        // box appears and the window goes back to entry, while the blank receipt number below
        // keeps the clearance label and shows the status line.
        if (row.isEmpty()) {
            ui::Messages::information(QStringLiteral("ARREAR TAX NOT PAID"));
            m_txtRegNo->setFocus();
            m_txtRegNo->selectAll();
            // Hidden explicitly, since setting the focus raises no focus-in event when the box
            // already has it.
            m_lblClearTo->hide();
            setExtent(Extent::Entry);
            return;
        }
        // A receipt number made up only of spaces counts as missing.
        if (row.text(QStringLiteral("receipt_no")).trimmed().isEmpty())
            return notPaid("ARREAR TAX NOT PAID");
        return showReceipt(row, "amount");
    }
    // The arrear check has returned by now, so two choices remain, and whatever is not the
    // additional tax is the lifetime difference. The flag selects both the desk and the matching
    // text.
    const bool additional = m_optAddArrTax->isChecked();
    const db::Recordset row =
        receipts.receipt(additional ? Desk::AdditionalTax : Desk::Lifetime, By::RegnNo, key);
    if (row.isEmpty())
        return notPaid(additional ? "ARREAR ON ADDITIONAL TAX NOT PAID"
                                  : "DIFF. ON ONE TIME AND LIFETIME TAX NOT PAID.");
    showReceipt(row, "amnt");
}

// Keeps the typed number but selects it, so that the next keystroke replaces it. The results are
// hidden rather than erased; showStatus overwrites them before showing them again.
void frmTaxStatus::clearStatus()
{
    m_txtRegNo->setFocus();
    m_txtRegNo->selectAll();
    setExtent(Extent::Entry);
    m_lblNotStatus->hide();
    m_lblClearTo->hide();
}

} // namespace qeb::taxreports
