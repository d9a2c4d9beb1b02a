// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QCloseEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::counter {

/**
 * @brief Counts the vehicles registered on the server's today per class and stage.
 *
 * A 500 ms timer moves the bar; its sixth tick runs the count, which fills the list row by
 * row as the bar moves on.
 */
class frmRCview : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRCview(QWidget *parent = nullptr);

    static QString designCaption() { return QStringLiteral("New Registration Status : "); }
    /// The tick routine: starts the count at the sixth tick, else moves the bar.
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void start();
    void fillStatusList();
    void refresh();

    ui::ReportListView *m_listviewRc = nullptr;
    QFrame *m_frmPgbr = nullptr;
    QProgressBar *m_pgbrShow = nullptr;
    QTimer *m_timerPgbr = nullptr;
    QLabel *m_reportTime = nullptr;
    QPushButton *m_cmdRefr = nullptr;
    QPushButton *m_cmdExit = nullptr;
    bool m_countStarted = false;
};

} // namespace qeb::counter
