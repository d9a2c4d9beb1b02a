// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/PlainLabels.h"

#include "platform/ui/ApplicationFilter.h"

#include <QEvent>
#include <QLabel>

namespace qeb::ui {

namespace {

/// A label left at the automatic format becomes plain text.
void makePlain(QLabel *label)
{
    if (label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
}

/// Sees each label as it is polished, which happens once, before it is first shown.
using PlainLabelFilter = WidgetEventFilter<QLabel, QEvent::Polish, makePlain>;

QPointer<PlainLabelFilter> s_plainLabels;

} // namespace

void keepLabelsPlain()
{
    installOnApplication(s_plainLabels);
}

// As the application is made, before the first window of any program that links the
// windows' base (whose constructor calls it as well).
Q_COREAPP_STARTUP_FUNCTION(keepLabelsPlain)

} // namespace qeb::ui
