// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxReceiptWindow.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/DayText.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxRegistrationFrame.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

// Builds a window that looks up the receipt on a vehicle's arrear case and offers one action on
// it. Leaving the number box runs lookUp, which asks the subclass for the case through findCase,
// keeps it in m_found and shows it in the locked boxes. The button then calls the subclass's act.
// Any change of the number empties the boxes and disables the button, so the action is offered
// only for the receipt on show.
TaxReceiptBoxes TaxReceiptBoxes::add(QWidget *parent, QWidget **panel)
{
    *panel = new QWidget(parent);
    auto *grid = new QGridLayout(*panel);
    TaxReceiptBoxes b;
    b.txtrecno = ui::addBox(grid, 0, 0, QStringLiteral("txtrecno"), QStringLiteral("Receipt No :"),
                            true);
    b.txtrecdate = ui::addBox(grid, 0, 1, QStringLiteral("txtrecdate"),
                              QStringLiteral("Receipt Date :"), true);
    b.txtAmount = ui::addBox(grid, 1, 0, QStringLiteral("txtAmount"), QStringLiteral("Amount :"),
                             true);
    b.txtPenalty = ui::addBox(grid, 1, 1, QStringLiteral("txtPenalty"),
                              QStringLiteral("Penalty :"), true);
    b.txtServiceFee = ui::addBox(grid, 2, 0, QStringLiteral("txtServiceFee"),
                                 QStringLiteral("Service  Fee :"), true);
    b.txtfr = ui::addBox(grid, 3, 0, QStringLiteral("txtfr"), QStringLiteral("Tax From :"), true);
    b.txtto = ui::addBox(grid, 3, 1, QStringLiteral("txtto"), QStringLiteral("Tax To :"), true);
    return b;
}

// The boxes must have been made by add first, since the pointers start null and are used
// unchecked.
void TaxReceiptBoxes::show(const TaxArrearCase &found)
{
    txtrecno->setText(found.receiptNo);
    txtrecdate->setText(app::toDayText(found.receiptDate));
    txtAmount->setText(TaxArrearCase::amountText(found.amount));
    txtPenalty->setText(TaxArrearCase::amountText(found.penalty));
    txtServiceFee->setText(TaxArrearCase::amountText(found.serviceFee));
    txtfr->setText(app::toDayText(found.taxFrom));
    txtto->setText(app::toDayText(found.taxTo));
}

void TaxReceiptBoxes::clear()
{
    // The cast holds because all returns nothing but the QLineEdit members; a box of another type
    // added there would break it.
    for (QWidget *box : all())
        static_cast<QLineEdit *>(box)->clear();
}

QList<QWidget *> TaxReceiptBoxes::all() const
{
    return {txtrecno, txtrecdate, txtAmount, txtPenalty, txtServiceFee, txtfr, txtto};
}

// findCase and act are pure virtual, so the constructor must not call them; it only stores lambdas
// that reach them later, once the subclass is built.
TaxReceiptWindow::TaxReceiptWindow(const QString &name, const QString &title,
                                   const QString &actionCaption, ui::MessageKind actionErrors,
                                   QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    // Enter moves on and Esc closes; a focused box is neither coloured nor selected.
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(registrationFrame(this, QStringLiteral("txtRegNo"), &m_txtRegNo));
    QWidget *panel = nullptr;
    m_row = TaxReceiptBoxes::add(this, &panel);
    layout->addWidget(panel);
    m_cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"), actionCaption);
    m_cmdReprint->setEnabled(false);
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addWidget(ui::buttonFrame(this, {m_cmdReprint, m_cmdCancel, m_cmdExit}));
    // The locked boxes come last, so Tab goes from the number straight to the buttons.
    ui::chainTabOrder(QList<QWidget *>{m_txtRegNo, m_cmdReprint, m_cmdCancel, m_cmdExit}
                      + m_row.all());

    addLeaveCheck(m_txtRegNo, [this] { return lookUp(); });
    // textChanged also fires when code sets the text, so a number changed by the program empties
    // the row too.
    connect(m_txtRegNo, &QLineEdit::textChanged, this, [this] { clearRow(); });
    connect(m_cmdReprint, &QPushButton::clicked, this,
            [this, actionErrors] { app::guarded([this] { act(); }, actionErrors); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        app::guarded(
            [this] {
                app::clearControls(this);
                // Disabled here as well, because textChanged stays silent when the number box was
                // already empty.
                m_cmdReprint->setEnabled(false);
                m_txtRegNo->setFocus();
            },
            ui::MessageKind::Information);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

// m_found keeps the earlier case; it is the disabled button that keeps the action from being
// clicked for it.
void TaxReceiptWindow::clearRow()
{
    m_row.clear();
    m_cmdReprint->setEnabled(false);
}

bool TaxReceiptWindow::lookUp()
{
    // An empty number passes, so the operator can leave the box without looking anything up.
    if (m_txtRegNo->text().trimmed().isEmpty())
        return true;
    // Set to true only as the last step, so a case not found, or an error on the way, leaves the
    // check failed.
    bool passed = false;
    app::guarded(
        [this, &passed] {
            // Cleared before the search, so a failed look-up does not leave the former receipt on
            // show.
            clearRow();
            const std::optional<TaxArrearCase> found = findCase(app::regnNoKeyOf(m_txtRegNo->text()));
            if (!found) {
                m_txtRegNo->setFocus();
                return;
            }
            m_found = *found;
            m_row.show(*found);
            // A case without a receipt number is still shown and passes the check, but there is no
            // receipt to act on.
            m_cmdReprint->setEnabled(!m_row.txtrecno->text().trimmed().isEmpty());
            passed = true;
        },
        ui::MessageKind::Information);
    return passed;
}

} // namespace qeb::tax
