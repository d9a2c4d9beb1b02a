// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceSearchControls.h"
#include "platform/ui/Form.h"

#include <QVariant>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qeb::dlcard {

/// Releases a collected licence card for a second print: finds its fee row,
/// and marks the application in the fee and hand-over rows.
class frmDLReprint : public ui::Form
{
    Q_OBJECT

public:
    explicit frmDLReprint(QWidget *parent = nullptr);

    /// As the licence view's: ctype 1 an empty text for null, 2 null unless
    /// the value sorts after the empty text, otherwise an empty value.
    static QVariant null_hand(const QVariant &xx, int ctype);

private:
    void search();
    void pick();
    void mark();

    LicenceSearchControls m_c;
    QLineEdit *m_DLN;
    QLineEdit *m_APN;
    QLineEdit *m_dlnmm;
    QPushButton *m_Reprint;
};

} // namespace qeb::dlcard
