// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/licence/LicStatusReport.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace qeb::licence {

// The criteria and checks the licence report windows share.

/// The two masked date boxes of a period, side by side, checked only by the buttons:
/// @p from captioned "From Date:" (label @p fromLabel), @p to "To Date:" (label @p toLabel).
std::vector<app::ReportCriterion> periodBoxes(const QString &from, const QString &fromLabel,
                                              const QString &to, const QString &toLabel);

/// A check refusing with @p text (focus on @p focus) when @p refused holds.
app::ReportCheck refusal(std::function<bool(const app::ReportForm &)> refused,
                         const QString &text, const QString &focus = {});

// The windows that print a period typed in two boxes, kTypedFrom and kTypedTo.
inline const QString kTypedFrom = QStringLiteral("mskFromdt");
inline const QString kTypedTo = QStringLiteral("mskTodt");

/// Their "Print": the boxes blank, then invalid (the To box first), each refused box focused
/// with its whole text selected; then From not after To, "From Date is greater than to date."
/// (the focus stays where it is); "No Data found." when the step finds nothing.
app::ReportAction typedPeriodPrint();
/// Such a window, @p name captioned @p caption, printing with @p print: the two boxes in
/// "Enter The Date", Exit; Enter moves on from either box and is the only key it handles.
app::ReportDeclaration typedPeriodWindow(const QString &name, const QString &caption,
                                         const app::ReportAction &print);

/// The office, @p criteria and the server's date and time a look-up's printout shows.
LookUpHead lookUpHead(const QString &criteria);

// The count windows: a kind list, then a period typed in two boxes.
inline const QString kCountKind = QStringLiteral("cboDltype");
inline const QString kCountFrom = QStringLiteral("mskFromDate");
inline const QString kCountTo = QStringLiteral("mskTodate");

/// The list kCountKind "Select DL Type:" offering @p kinds, then the From and To boxes; Enter in
/// any of the three moves on.
std::vector<app::ReportCriterion> countKindAndPeriod(const QStringList &kinds);
/// A DL service type is chosen.
app::ReportCheck countKindChosen();
/// The checks of the typed period, in their order: each box typed and a real date, From not
/// after the server's today, then the order of the two.
std::vector<app::ReportCheck> countPeriodChecks();
/// "Show" of a count window: its list lvwShowReport is emptied first, also when one of
/// @p checks then refuses; @p fill lists the counts.
app::ReportAction countShow(std::vector<app::ReportCheck> checks,
                            std::function<void(app::ReportForm &)> fill);

} // namespace qeb::licence
