// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"
#include "app/ReportWindow.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
class ReportListView;
}

namespace qeb::licence {

/// The card-fee receipts of a licence number or of the numbers beginning with it.
class frmCardReceiptStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmCardReceiptStatus(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

/// The approved applications of one licence or of a period, with the dates of each service
/// and the days it took.
class frmDLActivationLog : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDLActivationLog(QWidget *parent = nullptr);

    /// Fills the list from a status-log result.
    void fillLogList(const db::Recordset &rows);

private:
    void chooseCriterion();
    /// The status log of the criteria; nothing when a check refused.
    /// Why the criteria cannot be searched; nothing when they can.
    std::optional<app::ReportRefusal> criteriaRefusal() const;
    std::optional<db::Recordset> query();
    void search();
    void print();

    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byDates = nullptr;
    QGroupBox *m_frameDL = nullptr;
    QGroupBox *m_frameDate = nullptr;
    QLineEdit *m_number = nullptr;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
    ui::ReportListView *m_list = nullptr;
};

/// One licence number's card activations, approvals and applications, looked up on
/// leaving the number box.
class frmDLStatus : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDLStatus(QWidget *parent = nullptr);

private:
    void lookUp();

    QLineEdit *m_number = nullptr;
    ui::ReportListView *m_activations = nullptr;
    ui::ReportListView *m_approvals = nullptr;
    ui::ReportListView *m_fees = nullptr;
};

/// Backlog licences found by their old or new number, exactly or by a pattern.
class frmOldDLSearch : public ui::Form
{
    Q_OBJECT

public:
    explicit frmOldDLSearch(QWidget *parent = nullptr);

    void fillBacklogList(const db::Recordset &rows);

private:
    /// The backlog rows of the choices; nothing when a check refused.
    std::optional<db::Recordset> query();
    void search();
    void print();

    QComboBox *m_type = nullptr;
    QComboBox *m_operator = nullptr;
    QLineEdit *m_number = nullptr;
    ui::ReportListView *m_list = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace qeb::licence
