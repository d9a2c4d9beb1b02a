// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/enforcement/EnfCollectionReports.h"

#include <QList>
#include <QStringList>

namespace qeb::enforcementreports {

/// What differs between the two windows of the collection reports.
struct EnfCollectionSpec
{
    QString name;
    QString caption;
    QStringList taxCollection; ///< the captions of optTaxColl, in order
    QList<EnfCollectionCriteria::TaxCollection> taxCollectionValues;
    int taxCollectionDefault = 0;
    int formatDefault = 1;
    int kindDefault = -1; ///< -1: none chosen
    /// The performance report (its own and other offices' amounts); otherwise the collection
    /// by date and group.
    bool performance = false;
};

/**
 * @brief The criteria window the performance report and the collection by date and group
 * share: the typed period, the group, the kind of case, detail or consolidated, the
 * tax-collection choice and the consolidated format; PRINT checks them and previews the
 * detail (landscape) or the consolidated lines.
 */
class EnfCollectionForm : public app::ReportForm
{
    Q_OBJECT

public:
    explicit EnfCollectionForm(const EnfCollectionSpec &spec, QWidget *parent = nullptr);

    static app::ReportDeclaration declaration(const EnfCollectionSpec &spec);

    /// The criteria as the controls hold them (after the checks passed).
    EnfCollectionCriteria criteria() const;

private:
    EnfCollectionSpec m_spec;
};

} // namespace qeb::enforcementreports
