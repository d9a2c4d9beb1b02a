// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QBoxLayout;
class QRadioButton;
class QWidget;

namespace qeb::postal {

/// The kind options of a postal window that serves registrations, permits and licences.
struct CardKindOptions
{
    QRadioButton *rc = nullptr;
    QRadioButton *permit = nullptr;
    QRadioButton *dl = nullptr;
};

/// "RC" (optReg, chosen), "Permit" and "DL" in one group, side by side in @p row; the permit
/// and licence options carry the window's own names.
CardKindOptions addCardKindOptions(QWidget *parent, QBoxLayout *row, const QString &permitName,
                                   const QString &dlName);

/// Whether the licence kind can be read: without a usable licence schema the operator is told
/// so and "RC" is chosen again.
bool licenceKindAllowed(const CardKindOptions &kinds);

} // namespace qeb::postal
