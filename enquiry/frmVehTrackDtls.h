// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/**
 * @brief A registration series followed: its current number, its free special numbers and
 * booked fancy numbers and those of the next series; and whether one number is still free.
 */
class frmVehTrackDtls : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmVehTrackDtls(QWidget *parent = nullptr);

private:
    void showTrack();
    /// False when the number is refused (the focus stays in its box).
    bool testNumber();
    void clearLists();

    QLineEdit *m_txtRegNo = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QPushButton *m_command1 = nullptr;
    QLineEdit *m_txtCurRegNo = nullptr;
    QLineEdit *m_txtReg = nullptr;
    QLabel *m_lblAvailable = nullptr;
    QProgressBar *m_pb1 = nullptr;
    QVector<ui::ReportListView *> m_lists;
};

} // namespace qeb::enquiry
