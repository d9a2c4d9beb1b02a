// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmSaleOfForms.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportRefusal.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReloadingComboBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace qeb::forms {

namespace {

// Sells printed forms out of the current user's own stock, several forms to one sale. The stock is
// read into m_stock, choosing a form copies its description, price and count in hand to the entry,
// and the entry then becomes a row of the list. Clicking a row brings it back for change, with
// m_editing deciding whether the next add rewrites that row or appends one. The list's texts are
// the only record of the lines until save turns them into SaleLine values for the gateway. Code
// that changes the list must call listChanged afterwards, as Save depends on it.
enum Column { FormNo, Description, Quantity, UnitPrice, Amount };

const QString kAdd = QStringLiteral("&Add To List");
const QString kOk = QStringLiteral("&OK");

/// The quantity of @p typed digits. A number too long to read is more than any count in hand
/// and reads as the largest, so it is refused as more than was issued, never cut.
qint64 quantityOf(const QString &typed)
{
    // Empty text fails to convert too and would read as the largest number, so lineRefusal tests
    // for it first.
    bool ok = false;
    const qint64 quantity = typed.trimmed().toLongLong(&ok);
    return ok ? quantity : std::numeric_limits<qint64>::max();
}

} // namespace

frmSaleOfForms::frmSaleOfForms(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSaleOfForms"));
    setWindowTitle(QStringLiteral("Form Sale"));
    // Enter and Esc have no action of their own here.
    setEnterMovesFocus(false);
    setEscapeCloses(false);

    auto *grid = new QGridLayout;
    // A list to choose from, no typing.
    m_cboFormNo = ui::named(
        new ui::ReloadingComboBox(this, [this] { fillSaleFormList(); }, false),
        QStringLiteral("cboFormNo"));
    grid->addWidget(ui::addCaption(this, QStringLiteral("Select a Form"), QStringLiteral("Label1")),
                    0, 0);
    grid->addWidget(m_cboFormNo, 1, 0);
    m_txtFormDescription = ui::addBox(grid, 0, 1, QStringLiteral("txtFormDescription"),
                                      QStringLiteral("Description"), false, 1,
                                      QStringLiteral("Label2"));
    ui::makeReadOnly(m_txtFormDescription);
    m_txtFormDescription->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_txtQuantity = ui::addBox(grid, 0, 2, QStringLiteral("txtQuantity"),
                               QStringLiteral("Enter Quantity"), false, 1, QStringLiteral("Label3"));
    ui::makeDigitsOnly(m_txtQuantity);
    m_txtQuantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtUnitPrice = ui::addBox(grid, 0, 3, QStringLiteral("txtUnitPrice"),
                                QStringLiteral("Unit Price (Rs.)"), false, 1,
                                QStringLiteral("Label4"));
    ui::makeReadOnly(m_txtUnitPrice);
    m_txtUnitPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_cmdAddToList = ui::addButton(this, QStringLiteral("cmdAddToList"), kAdd);
    m_cmdRemoveFromList =
        ui::addButton(this, QStringLiteral("cmdRemoveFromList"), QStringLiteral("&Remove From List"));
    // Nothing is selected yet; rowClicked turns the button on.
    m_cmdRemoveFromList->setEnabled(false);
    m_lvwForms = ui::named(new ui::ReportListView(this), QStringLiteral("lvwForms"));
    m_lvwForms->setHeaders({QStringLiteral("Form No."), QStringLiteral("Description"),
                            QStringLiteral("Quantity"), QStringLiteral("Unit Price"),
                            QStringLiteral("Amount")});
    // A long description wraps, so the quantity, price and amount always show beside it.
    m_lvwForms->setYieldingColumn(Description);
    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    auto *cmdClose = ui::addButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ui::buttonRow({m_cmdAddToList, m_cmdRemoveFromList}));
    layout->addWidget(m_lvwForms);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSave, cmdClose}));
    ui::chainTabOrder({m_cboFormNo, m_txtFormDescription, m_txtQuantity, m_cmdAddToList,
                       m_cmdRemoveFromList, m_cmdSave, cmdClose});

    connect(m_cboFormNo, &QComboBox::activated, this, &frmSaleOfForms::formChosen);
    connect(m_cmdAddToList, &QPushButton::clicked, this, &frmSaleOfForms::addToList);
    connect(m_lvwForms, &ui::ReportListView::rowChosen, this, &frmSaleOfForms::rowClicked);
    connect(m_cmdRemoveFromList, &QPushButton::clicked, this, &frmSaleOfForms::removeFromList);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmSaleOfForms::save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // The stock goes only into m_stock here; the form box is filled from it by fillSaleFormList.
    // listChanged needs m_cmdSave and m_lvwForms, so it comes after both are built.
    loadSellerStock();
    listChanged();
    m_cboFormNo->setFocus();
}

// m_stock is assigned only once the read has succeeded, so a failure leaves the earlier stock in
// place, or an empty one on opening.
void frmSaleOfForms::loadSellerStock()
{
    app::guarded(
        [this] {
            m_stock = FormsSaleGateway(db::cnnMain()).sellerStock(app::globals().strCurrentUser);
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
}

// Works from m_stock without asking the database. The index -1 undoes Qt's choice of the first
// item in a newly filled box.
void frmSaleOfForms::fillSaleFormList()
{
    m_cboFormNo->clear();
    for (const StockRow &row : m_stock)
        m_cboFormNo->addItem(row.formNo);
    m_cboFormNo->setCurrentIndex(-1);
}

// Compares with the form number exactly as stored, which is how fillSaleFormList lists it. Without
// a match the boxes and m_inHand keep what they had.
void frmSaleOfForms::formChosen()
{
    const QString chosen = m_cboFormNo->currentText();
    for (const StockRow &row : m_stock) {
        if (row.formNo == chosen) {
            m_txtFormDescription->setText(row.description);
            m_txtUnitPrice->setText(QString::number(row.rate));
            m_inHand = row.inHand;
            return;
        }
    }
}

// The first failing test gives the refusal: form, then quantity, then stock. With 10 in hand, 0 is
// an invalid quantity, 11 is more than the stock and 10 passes.
std::optional<app::ReportRefusal> frmSaleOfForms::lineRefusal() const
{
    // The desk's refusals stand under the main window's title.
    app::ReportRefusal refusal{{}, {}, ui::MessageKind::Information,
                               QString(ui::kMainWindowTitle)};
    const QString form = m_cboFormNo->currentText().trimmed();
    const QString quantity = m_txtQuantity->text().trimmed();
    if (form.isEmpty()) {
        refusal.message = QStringLiteral("Select a form no.");
        refusal.focus = QStringLiteral("cboFormNo");
    } else if (quantity.isEmpty() || quantityOf(quantity) == 0) {
        refusal.message = quantity.isEmpty() ? QStringLiteral("Enter quantity.")
                                             : QStringLiteral("Invalid quantity.");
        refusal.focus = QStringLiteral("txtQuantity");
    } else if (m_inHand < quantityOf(quantity)) {
        refusal.message = FormsSaleGateway::message(FormsSaleGateway::Outcome::NotEnoughStock);
    } else {
        return std::nullopt;
    }
    return refusal;
}

bool frmSaleOfForms::isDuplicateForm()
{
    const QString form = m_cboFormNo->currentText().trimmed();
    // Outside editing this stays null, which no row equals, so the whole list is compared.
    const QTreeWidgetItem *selected = m_editing ? m_lvwForms->currentItem() : nullptr;
    for (int i = 0; i < m_lvwForms->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_lvwForms->topLevelItem(i);
        if (item != selected && item->text(FormNo).trimmed() == form) {
            ui::Messages::information(
                FormsSaleGateway::message(FormsSaleGateway::Outcome::DuplicateForm),
                ui::kMainWindowTitle);
            return true;
        }
    }
    return false;
}

// Both refusals come before the first change, so a refused line leaves the list and the entry as
// they were.
void frmSaleOfForms::addToList()
{
    if (const std::optional<app::ReportRefusal> refusal = lineRefusal()) {
        app::showRefusal(this, *refusal);
        return;
    }
    if (isDuplicateForm())
        return;

    // By now an empty, zero or too large quantity has been turned away. For 3 forms at a price of
    // 20 the row ends in 3, 20 and 60.
    const qint64 quantity = quantityOf(m_txtQuantity->text());
    const qint64 rate = m_txtUnitPrice->text().trimmed().toLongLong();
    // The order must follow Column, since the texts are written by position and read back by
    // column name.
    const QStringList texts{m_cboFormNo->currentText().trimmed(),
                            m_txtFormDescription->text().trimmed(), QString::number(quantity),
                            QString::number(rate), QString::number(quantity * rate)};
    // While editing, the current row is rewritten in place; if there is no current row, the line
    // is appended instead.
    QTreeWidgetItem *item = m_editing ? m_lvwForms->currentItem() : nullptr;
    if (item) {
        for (int column = 0; column < texts.size(); ++column)
            item->setText(column, texts[column]);
    } else {
        m_lvwForms->addRow(texts);
    }
    m_lvwForms->autoSizeColumns();
    setEditing(false);
    clearSaleEntry();
    listChanged();
}

// The form box is filled first, since clearSaleEntry may have left it without items to select
// from.
void frmSaleOfForms::rowClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_cmdRemoveFromList->setEnabled(item->isSelected());
    fillSaleFormList();
    // The list keeps the numbers as stored, the row its number trimmed.
    m_cboFormNo->setCurrentIndex(ui::listedIndex(m_cboFormNo, item->text(FormNo)));
    // Selecting by index does not send activated, so the call is made here; it also sets m_inHand,
    // against which the changed quantity is tested.
    formChosen();
    // The row's own texts go in after formChosen and replace what it took from the stock, so the
    // line keeps the description and price it was added with.
    m_txtFormDescription->setText(item->text(Description).trimmed());
    m_txtQuantity->setText(item->text(Quantity).trimmed());
    m_txtUnitPrice->setText(item->text(UnitPrice).trimmed());
    setEditing(true);
}

void frmSaleOfForms::removeFromList()
{
    QTreeWidgetItem *item = m_lvwForms->currentItem();
    if (!item || !item->isSelected())
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree.
    delete item;
    m_lvwForms->clearSelection();
    // The tree may make a neighbouring row current after a deletion. Resetting it keeps a later
    // step from working on a row the user did not pick.
    m_lvwForms->setCurrentItem(nullptr);
    m_cmdRemoveFromList->setEnabled(false);
    setEditing(false);
    clearSaleEntry();
    listChanged();
}

// The flag and the caption change together here, so the button shows OK exactly while a row is
// being changed.
void frmSaleOfForms::setEditing(bool editing)
{
    m_editing = editing;
    m_cmdAddToList->setText(editing ? kOk : kAdd);
}

// Empties the entry alone; callers end editing themselves with setEditing. With m_inHand at 0, a
// positive quantity exceeds the stock until a form is chosen.
void frmSaleOfForms::clearSaleEntry()
{
    m_cboFormNo->clear();
    m_txtFormDescription->clear();
    m_txtUnitPrice->clear();
    m_txtQuantity->clear();
    m_inHand = 0;
}

void frmSaleOfForms::listChanged()
{
    // A sale without lines takes no number.
    m_cmdSave->setEnabled(m_lvwForms->topLevelItemCount() > 0);
}

// The quantity and price read back without loss because addToList wrote them as plain digits. The
// amount is not passed on, as it is their product.
QList<SaleLine> frmSaleOfForms::saleLines() const
{
    QList<SaleLine> lines;
    for (int i = 0; i < m_lvwForms->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_lvwForms->topLevelItem(i);
        lines << SaleLine{item->text(FormNo).trimmed(), item->text(Description).trimmed(),
                          item->text(Quantity).toLongLong(), item->text(UnitPrice).toLongLong()};
    }
    return lines;
}

// If the save throws, the function ends before the outcome is looked at and the list stays.
// Outcomes other than Saved also keep the lines, so the user can change them and save again.
void frmSaleOfForms::save()
{
    using Outcome = FormsSaleGateway::Outcome;
    FormsSaleGateway::Sale sale;
    if (!app::guarded(
            [&] {
                sale = FormsSaleGateway(db::cnnMain())
                           .save(app::globals().strCurrentUser, saleLines());
            },
            ui::MessageKind::Critical, ui::kMainWindowTitle))
        return;
    ui::Messages::information(FormsSaleGateway::message(sale.outcome), ui::kMainWindowTitle);
    if (sale.outcome == Outcome::Saved) {
        clearSaleEntry();
        m_lvwForms->clearRows();
        m_cmdRemoveFromList->setEnabled(false);
        setEditing(false);
        // Must follow clearRows: it counts the rows left and so turns Save off.
        listChanged();
    }
    // What the seller holds now limits the next sale.
    if (sale.outcome == Outcome::Saved || sale.outcome == Outcome::NotEnoughStock)
        loadSellerStock();
}

} // namespace qeb::forms
