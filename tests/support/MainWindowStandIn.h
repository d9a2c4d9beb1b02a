// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/MainStatus.h"

#include <QString>
#include <QWidget>

namespace qeb::test {

/// Stands in for the main window in a window test: a top-level widget named frmMainMenu that
/// registers itself as the target of app::setMainStatusText(), and nothing else.
class MainWindowStandIn : public QWidget
{
    Q_OBJECT

public:
    MainWindowStandIn()
    {
        setObjectName(QStringLiteral("frmMainMenu"));
        app::registerMainStatusSetter(this, [this](const QString &text) { setStatusText(text); });
    }

    QString statusText() const { return m_statusText; }

public slots:
    void setStatusText(const QString &text) { m_statusText = text; }

private:
    QString m_statusText;
};

} // namespace qeb::test
