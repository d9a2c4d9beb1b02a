// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::cash {

/// The program's own collections of one vehicle, listed on leaving the number box and
/// printed in landscape.
class frmVehNoWiseFeeCollection : public ui::Form
{
    Q_OBJECT

public:
    explicit frmVehNoWiseFeeCollection(QWidget *parent = nullptr);

    /// The printout of the vehicle's collections; nothing when there is none.
    static std::optional<report::Report> fill(const QString &key, const QString &officeHead);

private:
    void search();
    void print();

    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtNo = nullptr;
    ui::ReportListView *m_lvwShowReport = nullptr;
    QPushButton *m_cmdPrint = nullptr;
};

} // namespace qeb::cash
