// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <QHash>

class QLineEdit;
class QPushButton;

namespace qeb::rccard {

/// Follows a registration card through its stages and offers the hand-over.
class frmStatus_Delivery : public ui::Form
{
    Q_OBJECT

public:
    explicit frmStatus_Delivery(QWidget *parent = nullptr);

    /// The registration number looked up last (series and number as a key).
    QString registration;

private:
    void completeNumber();
    void lookup();
    void clearStages();

    QLineEdit *m_txtregs;
    QLineEdit *m_txtno;
    QHash<QString, QLineEdit *> m_stages;
    QPushButton *m_cmdGenr;
    QPushButton *m_cmdClear;
    QPushButton *m_cmdExit;
};

} // namespace qeb::rccard
