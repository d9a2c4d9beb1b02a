// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLineEdit;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::licence {

/// Licence applications received in a period, or received in the last days and awaiting
/// approval, counted for new licences or renewals.
class frmRepPendingDLRDL : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRepPendingDLRDL(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

    /// Empties the days box and both date boxes.
    void ClearForm();

private:
    void choosePending(bool pending);
    void showCount();
    /// The days box's number; 0 when it is empty. Throws std::range_error when it is too long
    /// to read.
    qint64 typedDays() const;

    QRadioButton *m_pending = nullptr;
    QRadioButton *m_received = nullptr;
    QLineEdit *m_days = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::licence
