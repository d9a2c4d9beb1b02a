// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "platform/db/Recordset.h"
#include "reports/vehicle/VehicleQueryCriteria.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qeb::vehicle {

/// The criteria of the dynamic vehicle query and its two reports: every vehicle selected, or
/// the number selected per class.
class frmDynamicRep : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDynamicRep(QWidget *parent = nullptr);

    /// The criteria as the controls hold them now.
    VehicleQueryCriteria criteria() const;
    /// The criteria text the last run built.
    QString criteriaText() const { return m_criteriaText; }

private:
    static app::ReportDeclaration declaration();
    static app::ReportAction run(bool detail);
    QWidget *buildCriteria();
    QComboBox *refilledList(const QString &name, std::function<void(QComboBox *)> fill);
    /// Fills @p list from @p rows (a gateway's list): the first column, or "code:description".
    void fillFromRows(QComboBox *list, const std::function<db::Recordset()> &rows,
                      bool emptyFirst, ui::MessageKind kind, const QString &prefix);
    void fillBodyTypes();
    void classPicked(int index);
    /// The refusals of a run, in order; the detail says more of a To date after today.
    static std::vector<app::ReportCheck> checks(bool detail);

    QString m_criteriaText;
    QString m_operatorTag;
    QComboBox *m_class = nullptr;
    QComboBox *m_bodyType = nullptr;
    QComboBox *m_operator = nullptr;
};

} // namespace qeb::vehicle
