// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/OwnerEnquiryForm.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qeb::enquiry {

/// What the vehicle system holds of a vehicle's departure on a no-objection certificate.
class frmNOCinf : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    explicit frmNOCinf(QWidget *parent = nullptr);

private:
    void search();
    void clearValues();
    QLabel *value(const char *name) const;

    QLineEdit *m_txtReg = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QVector<QLabel *> m_values;
    QLabel *m_lblVerified = nullptr;
    QLabel *m_lblNotVerified = nullptr;
    QLabel *m_lblVerifiedBy = nullptr;
    QLabel *m_lblVeifiedOn = nullptr;
};

} // namespace qeb::enquiry
