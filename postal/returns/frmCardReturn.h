// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/common/CardKindOptions.h"
#include "postal/returns/PostalCardReturnGateway.h"

#include <QString>

// Declares the form's controls and the steps behind them; only the constructor is public, so the
// whole flow is driven from inside the class. The gateway is returned by value from gateway() and
// not held as a member. Lookups hand their result to showAddress() as an optional, so a missing
// address is an ordinary argument, not an error.
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::postal {

/// Records a card the post brought back: the card found by its letter or in the vehicle
/// or licence system, then saved once per return day.
class frmCardReturn : public ui::Form
{
public:
    explicit frmCardReturn(QWidget *parent = nullptr);

private:
    PostalCardReturnGateway gateway() const;
    PostalCardReturnGateway::Kind kind() const;
    bool computerised() const;
    QString reference() const;
    void chooseRc();
    void chooseDl();
    void choosePermit();
    void clear();
    void clearBoxes();
    bool leaveSerial();
    bool leaveRcNumber();
    bool leavePermit();
    bool leaveLicence();
    // The caller supplies both the mismatch text and the widget that goes with it, so one routine
    // can serve several boxes.
    bool matchThenShow(const QString &mismatch, QWidget *focus);
    void showLetterAddress();
    void showOwnerAddress();
    void showAddress(const std::optional<PostalCardReturnGateway::Address> &address);
    void save();

    CardKindOptions m_kinds;
    // The control pointers start null and must be assigned before a handler reads them.
    QRadioButton *m_optM = nullptr;
    QRadioButton *m_optC = nullptr;
    QRadioButton *m_opt1 = nullptr;
    QRadioButton *m_opt2 = nullptr;
    QRadioButton *m_opt4 = nullptr;
    QGroupBox *m_fSlno = nullptr;
    QGroupBox *m_frameRcpt = nullptr;
    QGroupBox *m_frameDL = nullptr;
    QGroupBox *m_frameRegNo = nullptr;
    QLineEdit *m_txtslno = nullptr;
    QLineEdit *m_txtRecptNo = nullptr;
    QLineEdit *m_tbDlno = nullptr;
    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtNo = nullptr;
    QLineEdit *m_tbOther = nullptr;
    QLineEdit *m_details[5] = {};
    ui::MaskedDateBox *m_date = nullptr;
    QString m_regnKey;
    bool m_detailsFound = false;
};

} // namespace qeb::postal
