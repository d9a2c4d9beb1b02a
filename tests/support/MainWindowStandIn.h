// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QWidget>

namespace qeb::test {

/// Stands in for the main window in a window test: a top-level widget named frmMainMenu with
/// the status-text slot that app::setMainStatusText() calls, and nothing else.
class MainWindowStandIn : public QWidget
{
    Q_OBJECT

public:
    MainWindowStandIn() { setObjectName(QStringLiteral("frmMainMenu")); }

    QString statusText() const { return m_statusText; }

public slots:
    void setStatusText(const QString &text) { m_statusText = text; }

private:
    QString m_statusText;
};

} // namespace qeb::test
