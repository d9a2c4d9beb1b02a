// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"
#include "desks/forms/FormsSaleGateway.h"
#include "platform/ui/Form.h"

#include <QList>

#include <optional>

class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace qeb::ui {
class ReloadingComboBox;
class ReportListView;
}

namespace qeb::forms {

/// The sale desk of printed forms: the seller's forms in hand, the lines of one sale, and the
/// sale saved under one number of the seller's receipt book.
class frmSaleOfForms : public ui::Form
{
    Q_OBJECT

public:
    explicit frmSaleOfForms(QWidget *parent = nullptr);

    /// The lines of the list as they will be sold.
    QList<SaleLine> saleLines() const;
    /// Whether the form chosen, trimmed, is the trimmed form of a line of the list; the line
    /// being changed is passed over, since it may keep its own form. A duplicate is told
    /// ("Duplicate form selected.") before true is returned.
    bool isDuplicateForm();

private:
    void loadSellerStock();
    void fillSaleFormList();
    void formChosen();
    void addToList();
    /// Why the typed line cannot join the list; nothing when it can.
    std::optional<app::ReportRefusal> lineRefusal() const;
    void rowClicked(QTreeWidgetItem *item);
    void removeFromList();
    void save();
    void clearSaleEntry();
    void setEditing(bool editing);
    void listChanged();

    QList<StockRow> m_stock;
    qint64 m_inHand = 0;
    bool m_editing = false;

    ui::ReloadingComboBox *m_cboFormNo;
    QLineEdit *m_txtFormDescription;
    QLineEdit *m_txtQuantity;
    QLineEdit *m_txtUnitPrice;
    QPushButton *m_cmdAddToList;
    QPushButton *m_cmdRemoveFromList;
    ui::ReportListView *m_lvwForms;
    QPushButton *m_cmdSave;
};

} // namespace qeb::forms
