// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::counter {

/// Records an audio or video clearance of a vehicle for a period paid for by a fee receipt.
class frmAudioVideoClearance : public ui::Form
{
    Q_OBJECT

public:
    explicit frmAudioVideoClearance(QWidget *parent = nullptr);

private:
    void save();

    QLineEdit *m_txtRegNo = nullptr;
    QRadioButton *m_optAudioVideo[2] = {};
    ui::DatePicker *m_dtpFromDate = nullptr;
    ui::DatePicker *m_dtpToDate = nullptr;
    QLineEdit *m_txtReceiptNo = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QString m_purpose; ///< the tag of the option last clicked
};

} // namespace qeb::counter
