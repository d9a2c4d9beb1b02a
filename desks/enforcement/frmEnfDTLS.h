// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfForm.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qeb::db {
class Recordset;
}
namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::enforcement {

/// The enforcement details enquiry: cases by seizure list number, vehicle, seizure dates or
/// receipt, with the tax paid at other offices.
class frmEnfDTLS : public EnfForm
{
    Q_OBJECT

public:
    explicit frmEnfDTLS(QWidget *parent = nullptr);

    /// The 30 column headers of the list.
    static const QStringList &headers();

private:
    void showFrame(QGroupBox *frame);
    void search();
    void fillDetailsList(const db::Recordset &rows);

    QRadioButton *m_Option1 = nullptr;
    QRadioButton *m_Option2 = nullptr;
    QRadioButton *m_Option3 = nullptr;
    QRadioButton *m_optRcptNo = nullptr;
    QGroupBox *m_FrameSEZ = nullptr;
    QGroupBox *m_FrameREG = nullptr;
    QGroupBox *m_FrameDT = nullptr;
    QGroupBox *m_frameRcptNo = nullptr;
    QLineEdit *m_txtSez = nullptr;
    QLineEdit *m_txtReg = nullptr;
    QLineEdit *m_txtRcptNo = nullptr;
    ui::DatePicker *m_DTPicker1 = nullptr;
    ui::DatePicker *m_DTPicker2 = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    ui::ReportListView *m_ListView1 = nullptr;
};

} // namespace qeb::enforcement
