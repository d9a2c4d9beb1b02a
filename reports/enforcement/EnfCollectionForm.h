// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "reports/enforcement/EnfCollectionReports.h"

#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::enforcementreports {

/**
 * @brief The criteria window the performance report and the collection by date and group
 * share: the typed period, the group, the kind of case, detail or consolidated, the
 * tax-collection choice and the consolidated format; PRINT checks them and prints.
 */
class EnfCollectionForm : public ui::Form
{
    Q_OBJECT

public:
    /// What differs between the two windows' criteria.
    struct Options
    {
        QString name;
        QString caption;
        QStringList taxCollection;         ///< the captions of optTaxColl, in order
        QList<EnfCollectionCriteria::TaxCollection> taxCollectionValues;
        int taxCollectionDefault = 0;
        int formatDefault = 1;
        int kindDefault = -1;              ///< -1: none chosen
    };

    explicit EnfCollectionForm(const Options &options, QWidget *parent = nullptr);

    /// The criteria as the controls hold them (after the checks passed).
    EnfCollectionCriteria criteria() const;
    /// The first refusal of the criteria and the control it concerns; empty when they pass.
    std::pair<QString, QWidget *> check() const;

protected:
    virtual void printDetail(const EnfCollectionCriteria &criteria) = 0;
    virtual void printConsolidated(const EnfCollectionCriteria &criteria) = 0;
    EnfCollectionHeading heading() const;
    /// Shows @p printout as the Detail preview: landscape while it is open.
    void showLandscape(const report::Report &printout);

private:
    void fillGroupList();
    void print();
    void clear();
    QRadioButton *option(QGroupBox *frame, QButtonGroup *group, const QString &name, int index,
                         const QString &caption);

    Options m_options;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
    QComboBox *m_cboGroup = nullptr;
    QButtonGroup *m_kind = nullptr;
    QButtonGroup *m_reportType = nullptr;
    QButtonGroup *m_taxColl = nullptr;
    QButtonGroup *m_format = nullptr;
    QGroupBox *m_frameConsFormat = nullptr;
};

/// The performance report: the cases' own and other offices' amounts.
class frmEnfPerformanceRep : public EnfCollectionForm
{
    Q_OBJECT

public:
    explicit frmEnfPerformanceRep(QWidget *parent = nullptr);

protected:
    void printDetail(const EnfCollectionCriteria &criteria) override;
    void printConsolidated(const EnfCollectionCriteria &criteria) override;
};

/// The collection by date and group: the cases' own amounts, with roll-up totals.
class frmEnfRepGrpDate : public EnfCollectionForm
{
    Q_OBJECT

public:
    explicit frmEnfRepGrpDate(QWidget *parent = nullptr);

protected:
    void printDetail(const EnfCollectionCriteria &criteria) override;
    void printConsolidated(const EnfCollectionCriteria &criteria) override;
};

} // namespace qeb::enforcementreports
