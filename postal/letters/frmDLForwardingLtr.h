// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/letters/PostalDlLetterGateway.h"

class QLineEdit;
class QRadioButton;

namespace qeb::postal {

/// The DL forwarding letter: the first letter of an inward number (frmDLForwardingLtr), or a
/// same-day reprint and the letters of manual licences (frmDLForwardingLtrRe).
class DlForwardingLetterWindow : public ui::Form
{
    Q_OBJECT
public:
    DlForwardingLetterWindow(PostalDlLetterGateway::Mode mode, QWidget *parent = nullptr);

    /// The schema of manually issued licences, from the settings.
    static QString manualLicenceSchema();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void printLetter();

    PostalDlLetterGateway::Mode m_mode;
    QLineEdit *m_txtRcptNo = nullptr;
    QRadioButton *m_optInwardno = nullptr;
};

class frmDLForwardingLtr : public DlForwardingLetterWindow
{
    Q_OBJECT
public:
    explicit frmDLForwardingLtr(QWidget *parent = nullptr)
        : DlForwardingLetterWindow(PostalDlLetterGateway::Mode::First, parent)
    {
    }
};

class frmDLForwardingLtrRe : public DlForwardingLetterWindow
{
    Q_OBJECT
public:
    explicit frmDLForwardingLtrRe(QWidget *parent = nullptr)
        : DlForwardingLetterWindow(PostalDlLetterGateway::Mode::Reprint, parent)
    {
    }
};

} // namespace qeb::postal
