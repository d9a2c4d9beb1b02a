// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

namespace qeb::postal {

/// The permit forwarding letter of one postal-fee receipt; the reprint window adds the
/// release of a printed letter for supervisors.
class PermitLetterWindow : public ui::Form
{
    Q_OBJECT
public:
    PermitLetterWindow(bool reprint, QWidget *parent = nullptr);

private:
    void printLetter();
    void allowReprint();

    QLineEdit *m_txtReceiptNo = nullptr;
};

class frmPostalOfferLetter : public PermitLetterWindow
{
    Q_OBJECT
public:
    explicit frmPostalOfferLetter(QWidget *parent = nullptr) : PermitLetterWindow(false, parent) {}
};

class frmPostalOfferLetterReprint : public PermitLetterWindow
{
    Q_OBJECT
public:
    explicit frmPostalOfferLetterReprint(QWidget *parent = nullptr)
        : PermitLetterWindow(true, parent)
    {
    }
};

} // namespace qeb::postal
