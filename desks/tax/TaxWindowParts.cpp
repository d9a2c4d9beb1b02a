// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxWindowParts.h"

#include "app/DayText.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>

namespace qeb::tax {

// Builds the widgets the receipt windows share: the registration number frame, and the panel of
// locked boxes that shows the receipt of an arrear case. Both builders return the parts through
// pointers while Qt's parent widgets own them, so nothing here is deleted by hand. The caller
// still has to place the frame and the panel in its own layout.
QGroupBox *registrationFrame(QWidget *parent, const QString &name, QLineEdit **box)
{
    auto *frame = new QGroupBox(QStringLiteral("Enter The Registration No :"), parent);
    auto *row = new QHBoxLayout(frame);
    auto *edit = ui::named(new QLineEdit(frame), name);
    edit->setMaxLength(11);
    ui::makeUpperCase(edit);
    // The palette is copied, changed and set back, so only the text colour of this one box
    // differs.
    QPalette blue = edit->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    edit->setPalette(blue);
    row->addWidget(edit);
    *box = edit;
    return frame;
}

// The returned struct holds plain pointers to boxes on the panel, so they are valid only as long
// as the panel lives. The fee stands alone in row 2, which puts the two tax dates side by side in
// row 3.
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

// Overwrites every box, so nothing of a case shown before remains.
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
    // Goes through all, so a box left out of that list would keep its old text; the cast needs
    // every entry to be a QLineEdit.
    for (QWidget *box : all())
        static_cast<QLineEdit *>(box)->clear();
}

// The order of this list is the tab order, so moving an entry changes how the focus travels.
QList<QWidget *> TaxReceiptBoxes::all() const
{
    return {txtrecno, txtrecdate, txtAmount, txtPenalty, txtServiceFee, txtfr, txtto};
}

QString noReceiptMessage()
{
    return QStringLiteral("No Receipt Is Recorded For This Vehicle (Tax Not Paid Or Receipt"
                          " Cancelled) !!!");
}

} // namespace qeb::tax
