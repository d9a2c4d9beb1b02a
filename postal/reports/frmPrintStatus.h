// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/reports/PrintStatusReport.h"

class QLineEdit;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::postal {

/**
 * @brief The forwarding-letter print-status windows (frmRcPrintStatus,
 * frmDLFLetterPrintStatus, frmPermitFLetterStatus): the letters of a range of print days, or of
 * one number, as a report preview.
 */
class PrintStatusWindow : public ui::Form
{
    Q_OBJECT

public:
    explicit PrintStatusWindow(const PrintStatusSpec &spec, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool rc() const;
    void composeKey();
    void print();
    void refuse(const QString &text, QWidget *focus);

    const PrintStatusSpec &m_spec;
    QRadioButton *m_optDate = nullptr;
    QRadioButton *m_optNumber = nullptr;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtno = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    /// The registration key as last composed when the number box was left.
    QString m_key;
};

} // namespace qeb::postal
