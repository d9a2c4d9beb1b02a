// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmDiffRTO.h"

#include "app/Guarded.h"
#include "app/ReportRefusal.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "desks/enforcement/EnfAdminGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

/// The keys an amount box drops: it takes digits and points only; Backspace does nothing,
/// Delete, the cursor keys and the window's keys work as usual.
bool droppedByAmount(const QKeyEvent &key)
{
    // The named keys are settled first because several of them, such as Return and Escape, carry a
    // control character as their text and would be dropped by the digit test at the end.
    switch (key.key()) {
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QString text = key.text();
    // Cursor and function keys produce no text and pass through.
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return !(c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
}

QLineEdit *amountBox(QWidget *parent, const char *name)
{
    auto *box = ui::named(new QLineEdit(parent), QString::fromLatin1(name));
    box->setMaxLength(12);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// Builds the boxes, wires them and then calls reset(), which also loads the office list for the
// first time. The object names given here matter beyond the layout: the checks name the box that
// gets the focus by them. The case number is not needed yet; save() reads it.
frmDiffRTO::frmDiffRTO(QWidget *parent)
    : EnfForm(QStringLiteral("frmDiffRTO"), QStringLiteral("Diff. RTO Tax Collection"),
              Focus::Green, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    m_cboRtoName = ui::typedComboBox(this, QStringLiteral("cboRtoName"));
    m_txtRecptNo = ui::named(new QLineEdit(this), QStringLiteral("txtRecptNo"));
    m_txtRecptNo->setMaxLength(11);
    app::makeReceiptBox(m_txtRecptNo, app::ReceiptLetters::Capitals);
    m_mkdRcptDt = ui::dateBox(this, QStringLiteral("mkdRcptDt"));
    m_mkdTaxFr = ui::dateBox(this, QStringLiteral("mkdTaxFr"));
    m_mkdTaxTo = ui::dateBox(this, QStringLiteral("mkdTaxTo"));
    m_txtTamount = amountBox(this, "txtTamount");
    m_txtPamt = amountBox(this, "txtPamt");
    m_txtTot = amountBox(this, "txtTot");
    // The total is worked out from the tax and the penalty, never typed.
    ui::makeReadOnly(m_txtTot);
    for (QLineEdit *amount : {m_txtTamount, m_txtPamt})
        ui::onKeyWhere(amount, droppedByAmount, {});
    // The order of this list is the order of the grid rows, caption in column 0 and control in
    // column 1.
    const QList<std::pair<const char *, QWidget *>> rows = {
        {"Tax Paid At:", m_cboRtoName}, {"Receipt No:", m_txtRecptNo},
        {"Receipt Date:", m_mkdRcptDt}, {"Tax From:", m_mkdTaxFr},
        {"Tax To:", m_mkdTaxTo},         {"Tax:", m_txtTamount},
        {"Penalty:", m_txtPamt},         {"Total:", m_txtTot}};
    int row = 0;
    for (const auto &[caption, control] : rows) {
        grid->addWidget(ui::addCaption(this, QString::fromLatin1(caption)), row, 0);
        grid->addWidget(control, row++, 1);
    }
    layout->addLayout(grid);
    auto *cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("S&ave"));
    auto *cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Cancel"));
    layout->addLayout(ui::buttonRow({cmdSave, cmdClear}));
    // The read-only total comes last, so tabbing goes from the penalty straight to Save.
    ui::chainTabOrder({m_cboRtoName, m_txtRecptNo, m_mkdRcptDt, m_mkdTaxFr, m_mkdTaxTo,
                       m_txtTamount, m_txtPamt, cmdSave, cmdClear, m_txtTot});

    for (QLineEdit *amount : {m_txtTamount, m_txtPamt})
        addLeaveCheck(amount, [this] {
            recomputeTotal();
            // True lets the focus go on: leaving an amount box updates the total but never holds
            // the user there. The amounts are judged at Save.
            return true;
        });
    // Enter moves on from the seven boxes before Save.
    const QList<QWidget *> entered{m_cboRtoName, m_cboRtoName->lineEdit(), m_txtRecptNo,
                                   m_mkdRcptDt, m_mkdTaxFr, m_mkdTaxTo, m_txtTamount, m_txtPamt};
    // The combo and its inner line edit are both in the list, so Enter moves on whichever of the
    // two the signal reports. The buttons are not, so Enter on them does not tab.
    connect(this, &ui::Form::enterPressed, this, [this, entered](QWidget *control) {
        if (entered.contains(control))
            tabFrom(control);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmDiffRTO::save);
    connect(cmdClear, &QPushButton::clicked, this, &frmDiffRTO::reset);
    reset();
    m_cboRtoName->setFocus();
}

// Empties the entry and reads the offices afresh. The case number stays, so a second receipt can
// be entered for the same case after a save.
void frmDiffRTO::reset()
{
    for (QLineEdit *box : {m_txtRecptNo, m_txtTamount, m_txtPamt, m_txtTot})
        box->clear();
    for (ui::MaskedDateBox *box : {m_mkdRcptDt, m_mkdTaxFr, m_mkdTaxTo})
        box->clear();
    // The old entries go before the read, so repeated resets do not pile up duplicates; if the
    // read fails the list stays empty.
    m_cboRtoName->clear();
    m_cboRtoName->setEditText(QString());
    app::guarded([this] {
        m_cboRtoName->addItems(EnfAdminGateway(db::cnnMain()).offices());
        // Adding entries to an empty combo makes the first one current, which would preselect an
        // office nobody chose.
        m_cboRtoName->setCurrentIndex(-1);
        m_cboRtoName->setEditText(QString());
    });
}

void frmDiffRTO::recomputeTotal()
{
    // A blank box counts as 0: tax "1200" and penalty "50.5" show 1250.5, tax "1200" alone shows
    // 1200. The sum is for display; save() stores the two amounts, not the total.
    m_txtTot->setText(app::plainNumber(readsAs(m_txtTamount->text()) + readsAs(m_txtPamt->text())));
}

bool frmDiffRTO::dateAccepted(ui::MaskedDateBox *box, const QString &blank,
                              const QString &invalid, const QDate &today)
{
    // Blank is tested first so that an untouched box gets its own message instead of the one for
    // an invalid date.
    if (box->isEmpty()) {
        app::showRefusal(this, {blank, box->objectName()});
        return false;
    }
    if (!ui::requireDate(box, invalid))
        return false;
    // Today itself is accepted, tomorrow is not. A null today switches this check off.
    if (today.isValid() && box->date() > today) {
        app::showRefusal(this, {QStringLiteral("Furure date can not be accepted."),
                                box->objectName()});
        return false;
    }
    return true;
}

bool frmDiffRTO::passesChecks(const QDate &today)
{
    const QString office = m_cboRtoName->currentText().trimmed();
    // At most one refusal is set, by the first test that fails, so the user sees one message at a
    // time. The list test comes after the blank test, because the office can be typed freely.
    std::optional<app::ReportRefusal> refusal;
    if (office.isEmpty())
        refusal = {QStringLiteral("Select a RTO/ARTO from list."), QStringLiteral("cboRtoName")};
    else if (!ui::isListed(m_cboRtoName, office))
        refusal = {QStringLiteral("Invalid RTO/ARTO name."), QStringLiteral("cboRtoName")};
    else if (m_txtRecptNo->text().trimmed().isEmpty())
        refusal = {QStringLiteral("Receipt no. is mandatory field and can not be blank."),
                   QStringLiteral("txtRecptNo")};
    if (refusal) {
        app::showRefusal(this, *refusal);
        return false;
    }
    // The chain stops at the first failure, so one message is shown and the order test is reached
    // only with two valid dates. Tax-to is passed a null today because the tax may be paid for a
    // period that ends in the future.
    if (!dateAccepted(m_mkdRcptDt, QStringLiteral("Enter receipt date."),
                      QStringLiteral("Invalid receipt date."), today)
        || !dateAccepted(m_mkdTaxFr, QStringLiteral("Enter tax from date."),
                         QStringLiteral("Invalid tax from date."), today)
        || !dateAccepted(m_mkdTaxTo, QStringLiteral("Enter tax to date."),
                         QStringLiteral("Invalid tax to date."), QDate())
        // The refusal of a reversed period puts the focus on the tax-to date.
        || !ui::requireDateOrder(m_mkdTaxFr->date(), m_mkdTaxTo->date(), m_mkdTaxTo,
                                 QStringLiteral("Tax to date can not be earlier than tax from"
                                                " date.")))
        return false;
    // A blank box, "0" and text that starts with no number all read as 0 and are refused here. The
    // penalty has no such check, as it may be zero.
    if (!(readsAs(m_txtTamount->text()) > 0)) {
        app::showRefusal(this, {QStringLiteral("invalid tax amount can not be zero."),
                                QStringLiteral("txtTamount")});
        return false;
    }
    return true;
}

void frmDiffRTO::save()
{
    app::guarded([this] {
        // The date comes from the server, so a wrong clock on the workstation does not decide what
        // counts as a future date.
        if (!passesChecks(db::cnnMain().serverToday()))
            return;
        // Puts the 0 that will be stored into the box, where the user sees it.
        if (m_txtPamt->text().trimmed().isEmpty())
            m_txtPamt->setText(QStringLiteral("0"));
        EnfAdminGateway::OtherOfficeTax tax;
        tax.office = m_cboRtoName->currentText().trimmed();
        tax.receiptNo = m_txtRecptNo->text().trimmed().toUpper();
        tax.receiptDate = m_mkdRcptDt->date();
        tax.taxFrom = m_mkdTaxFr->date();
        tax.taxTo = m_mkdTaxTo->date();
        // Read the same way as in the check and the total, so "12abc" is stored as the 12 that was
        // shown in the sum.
        tax.tax = readsAs(m_txtTamount->text());
        tax.penalty = readsAs(m_txtPamt->text());
        tax.enfNo = m_caseNo;
        EnfAdminGateway(db::cnnMain()).addOtherOfficeTax(tax);
        // Reached only when the insert did not throw; after a failure the entry stays in the boxes
        // for another try.
        reset();
    });
}

} // namespace qeb::enforcement
