// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/batch/PostalBatchGateway.h"

class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::postal {

/**
 * @brief The date-wise batch windows of forwarding letters (frmRcApprovalBatchprt and its six
 * siblings): list the keys of a range of days, show their count, print the letters of all
 * rows or of a range of rows.
 */
class PostalBatchWindow : public ui::Form
{
    Q_OBJECT

public:
    explicit PostalBatchWindow(const BatchWindowSpec &spec, QWidget *parent = nullptr);

    /// Prints the letter of one key of the list (the window's Print_Letter).
    BatchLetterPrinter::Outcome printLetter(const QString &key);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void generate();
    void printRun();
    void choosePages(bool pages);

    BatchWindowSpec m_spec;
    QStringList m_keys;
    BatchLetterPrinter m_printer;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
    QPushButton *m_generate = nullptr;
    QProgressBar *m_listBar = nullptr;
    QFrame *m_frame2 = nullptr;
    QLineEdit *m_tbRec = nullptr;
    QRadioButton *m_optAll = nullptr;
    QRadioButton *m_optPage = nullptr;
    QLineEdit *m_tbPfrom = nullptr;
    QLineEdit *m_tbPto = nullptr;
    QProgressBar *m_printBar = nullptr;
};

} // namespace qeb::postal
