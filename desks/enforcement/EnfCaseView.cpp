// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCaseView.h"

#include "app/Guarded.h"
#include "desks/enforcement/EnfCase.h"
#include "desks/enforcement/EnfLookupGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qeb::enforcement {

namespace {

// Builds the read-only boxes that present one enforcement case, lays out its dues and fills or
// empties them. make() creates the widgets on a parent, placeDues() puts the dues into a grid, and
// show() and clear() then work through the stored pointers, so make() has to come first. show()
// skips columns without a value, so clear() belongs between two cases. Two further helpers look up
// an officer's category and react to a pick from an officer list.
ui::MaskedDateBox *shownDate(QWidget *parent, const char *name)
{
    ui::MaskedDateBox *box = ui::dateBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    // Read-only alone would still let the box take the focus; this keeps Tab and mouse clicks from
    // stopping here.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

QLabel *EnfCaseView::valueLabel(QWidget *parent, const QString &name)
{
    auto *label = ui::named(new QLabel(parent), name);
    label->setMinimumWidth(90);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// When no officer row carries the name, show is not called, so whatever the caller displayed
// before stays until the caller changes it.
void EnfCaseView::showOfficerCategory(const QString &name,
                                      const std::function<void(const QString &)> &show)
{
    app::guarded(
        [&] {
            if (const auto category = EnfLookupGateway(db::cnnMain()).officerCategory(name))
                show(*category);
        },
        ui::MessageKind::Plain);
}

// The combo box must already be editable, since lineEdit() is null otherwise. The activated signal
// comes from the user's choice and not from setting the index in code, so filling the list runs
// nothing. The connection ends when context is destroyed.
void EnfCaseView::whenOfficerPicked(QComboBox *officers, QObject *context,
                                    const std::function<void()> &picked)
{
    // The list box would take a typed name that matches an entry as picked when it is left;
    // only a pick from the list counts, so that reaction is cut off.
    QObject::disconnect(officers->lineEdit(), &QLineEdit::editingFinished, officers, nullptr);
    QObject::connect(officers, &QComboBox::activated, context, [picked] { picked(); });
}

EnfCaseView EnfCaseView::make(QWidget *parent)
{
    const auto value = [parent](const char *name) {
        return valueLabel(parent, QString::fromLatin1(name));
    };
    // The struct holds plain pointers and the widgets belong to the parent, so copies of it show
    // the same boxes and must not be used after the parent is gone.
    EnfCaseView v;
    v.seizBy = value("lblSeizBy");
    v.taxAmt = value("lblTaxAmt");
    v.taxFr = shownDate(parent, "DTPtaxAmtFr");
    v.taxTo = shownDate(parent, "DTPtaxAmtTo");
    v.penalty = value("lblPenalty");
    v.feesAmt = value("lblFeesAmt");
    v.onAcc = value("lblOnAcc");
    v.feeFr = shownDate(parent, "DTPfeeAmtFr");
    v.feeTo = shownDate(parent, "DTPfeeAmtTo");
    v.fine = value("lblFine");
    v.servFee = value("lblServFee");
    v.regnNo = value("lblRegnNo");
    v.seizureDt = shownDate(parent, "DTPSeizureDt");
    v.total = value("lblTotal");
    return v;
}

int EnfCaseView::placeDues(QGridLayout *grid, int row) const
{
    // The captions become children of this widget, so the grid has to be installed on its widget
    // before the call.
    QWidget *frame = grid->parentWidget();
    const auto caption = [frame](const char *text, const char *name = "") {
        return ui::addCaption(frame, QString::fromLatin1(text), QString::fromLatin1(name));
    };
    // Rows without a period leave from and to at null, and the loop then fills just columns 0 and
    // 1. Starting at row 0, the six entries take rows 0 to 5 and the result is 6.
    const struct
    {
        const char *caption;
        const char *name;
        QLabel *value;
        ui::MaskedDateBox *from = nullptr;
        ui::MaskedDateBox *to = nullptr;
    } dues[] = {
        {"Tax Amount :", "Label16", taxAmt, taxFr, taxTo},
        {"Penalty Amount :", "Label9", penalty},
        {"Fees Amount :", "Label10", feesAmt},
        {"On Account :", "Label11", onAcc, feeFr, feeTo},
        {"Fine :", "Label14", fine},
        {"Service Fees :", "Label15", servFee},
    };
    for (const auto &due : dues) {
        grid->addWidget(caption(due.caption, due.name), row, 0);
        grid->addWidget(due.value, row, 1);
        if (due.from) {
            grid->addWidget(caption("From ."), row, 2);
            grid->addWidget(due.from, row, 3);
            grid->addWidget(caption("To ."), row, 4);
            grid->addWidget(due.to, row, 5);
        }
        ++row;
    }
    return row;
}

void EnfCaseView::show(const EnfCase &c)
{
    // An empty text leaves the label as it is, so a value from an earlier case remains unless
    // clear() ran first.
    const auto put = [](QLabel *label, const QString &text) {
        if (!text.isEmpty())
            label->setText(text);
    };
    const auto putDate = [](ui::MaskedDateBox *box, const QDate &date) {
        if (date.isValid())
            box->setDate(date);
    };
    put(seizBy, c.enfOfficer);
    put(taxAmt, amountText(c.taxAmnt));
    put(penalty, amountText(c.penalty));
    put(feesAmt, amountText(c.feeAmnt));
    put(onAcc, c.feesHead);
    put(fine, amountText(c.fine));
    put(servFee, amountText(c.serviceFee));
    put(regnNo, c.regnNo);
    putDate(taxFr, c.taxFr);
    putDate(taxTo, c.taxTo);
    putDate(feeFr, c.feesFrom);
    putDate(feeTo, c.feesTo);
    putDate(seizureDt, c.slDate);
    // The sum is taken from the labels and not from the case, so the total agrees with what is on
    // screen, including an amount that was left standing. With 500 tax, 100 penalty and 50 fine
    // shown and the other two at 0, it is 650.
    double sum = 0;
    for (const QLabel *label : {taxAmt, penalty, feesAmt, fine, servFee})
        sum += readsAs(label->text());
    total->setText(plainNumber(sum));
}

// The total is emptied too, since it would otherwise stand beside empty amounts until the next
// show().
void EnfCaseView::clear()
{
    for (QLabel *label : {seizBy, taxAmt, penalty, feesAmt, onAcc, fine, servFee, regnNo, total})
        label->clear();
    for (ui::MaskedDateBox *box : {taxFr, taxTo, feeFr, feeTo, seizureDt})
        box->clear();
}

} // namespace qeb::enforcement
