// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

namespace qeb::licence {

struct NoticeFill;
class LicNoticePrinter;

/// A window that prints one order or letter for a typed licence number straight to the
/// default printer.
class LicNoticeForm : public ui::Form
{
    Q_OBJECT

public:
    /// Which printout the window makes.
    enum class Kind { VerificationNotice, VerificationLetter, NonTransportOrder };

    LicNoticeForm(Kind kind, const QString &name, const QString &caption,
                  QWidget *parent = nullptr);

private:
    void print();

    Kind m_kind;
    QLineEdit *m_number = nullptr;
};

/// The verification order, transport or non-transport wording.
class frmDLNoticeTNT : public LicNoticeForm
{
    Q_OBJECT

public:
    explicit frmDLNoticeTNT(QWidget *parent = nullptr);
};

/// The letter summoning a holder for verification.
class frmDLNoWiseVerLetter : public LicNoticeForm
{
    Q_OBJECT

public:
    explicit frmDLNoWiseVerLetter(QWidget *parent = nullptr);
};

/// The compact non-transport order, once per vehicle class.
class frmLetter1 : public LicNoticeForm
{
    Q_OBJECT

public:
    explicit frmLetter1(QWidget *parent = nullptr);
};

} // namespace qeb::licence
