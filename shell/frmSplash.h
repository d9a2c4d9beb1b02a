// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QFrame;
class QTimer;

namespace qeb::shell {

/**
 * @brief The product's title between a successful logon and the main window: it closes on
 * the hundredth tick of its 50 ms timer, or at once on Enter or a double-click on its frame,
 * and then shows the main window.
 */
class frmSplash : public ui::Form
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

    /// The tick counter: 1 when loaded, 100 at most.
    int ticks() const { return m_ticks; }

public slots:
    /// One tick of Timer1: the hundredth after loading closes the splash.
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void finish();

    QFrame *m_frame = nullptr;
    QTimer *m_timer = nullptr;
    int m_ticks = 1;
    bool m_finished = false;
};

} // namespace qeb::shell
