// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;

namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::enquiry {

/**
 * @brief The backlog records of the vehicle system, in one of three modes set by the menu
 * item that opens the window (which shows one entry frame and one search button): by
 * registration number (Frame4, cmdSrc1), approved in a range of days and entered in a range
 * of days but not yet approved (Frame1, cmdSrc2 and cmdSrc3).
 */
class frmBacklogDtls : public ui::Form
{
    Q_OBJECT

public:
    explicit frmBacklogDtls(QWidget *parent = nullptr);

    /// Adds the technical-data checkers of the number in the box to their list.
    void TechData();

private:
    void searchNumber();
    void searchApproved();
    void searchEntered();
    void showRangeRows(const QList<ListColumn> &columns, const TextRows &rows);

    QLineEdit *m_txtRegn = nullptr;
    ui::DatePicker *m_dtPicker1 = nullptr;
    ui::DatePicker *m_dtPicker2 = nullptr;
    ui::ReportListView *m_list = nullptr;
    QLabel *m_lblTechdta = nullptr;
    ui::ReportListView *m_lvwTech = nullptr;
    QLabel *m_lblNtDataVerBy = nullptr;
    ui::ReportListView *m_lvwNTech = nullptr;
};

} // namespace qeb::enquiry
