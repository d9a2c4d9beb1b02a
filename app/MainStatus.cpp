// SPDX-License-Identifier: LicenseRef-QEB
#include "app/MainStatus.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace qeb::app {

void setMainStatusText(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmMainMenu"))
            QMetaObject::invokeMethod(top, "setStatusText", Q_ARG(QString, text));
    }
}

} // namespace qeb::app
