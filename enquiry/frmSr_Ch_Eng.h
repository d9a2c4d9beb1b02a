// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::enquiry {

/// The particulars of the vehicle that carries an exact chassis or engine number.
class frmSr_Ch_Eng : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmSr_Ch_Eng(QWidget *parent = nullptr);

private:
    void search(bool byChassis);
    void clearParticulars();

    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QGroupBox *m_frame4 = nullptr;
    QLineEdit *m_txtChasisno = nullptr;
    QLineEdit *m_txtEngNo = nullptr;
    QPushButton *m_command1 = nullptr;
    QVector<QLabel *> m_values; ///< in the order of the query's columns, the class last
};

} // namespace qeb::enquiry
