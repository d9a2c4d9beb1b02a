// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcCardRefreshGateway.h"
#include "platform/ui/Form.h"

#include <QHash>

class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Refreshes a queued card's data from the vehicle record.
class frmRCedit : public ui::Form
{
    Q_OBJECT

public:
    explicit frmRCedit(QWidget *parent = nullptr);

private:
    bool lookup();
    void update();
    void clearAll();

    QLineEdit *m_txtAppno;
    QHash<QString, QLineEdit *> m_boxes;
    QLineEdit *m_txtGrgAdd;
    QPushButton *m_cmdSave;
    QPushButton *m_cmdClear;
    QPushButton *m_cmdExit;
    RcRefreshValues m_values;
    bool m_lookedUp = false;
};

} // namespace qeb::rccard
