// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/PlainLabels.h"

#include "platform/ui/ApplicationFilter.h"

#include <QEvent>
#include <QLabel>

namespace qeb::ui {

namespace {

/// Sees each widget as it is polished, which happens once, before it is first shown.
class PlainLabelFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *label = qobject_cast<QLabel *>(watched);
            if (label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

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
